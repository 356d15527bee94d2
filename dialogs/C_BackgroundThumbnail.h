#pragma once
// The thumbnail of one background as the pickers show it: built-in pictures from their small
// picture in the resource library, pack pictures from the pack (or the "available with the pack"
// picture), the player's own pictures painted by the renderer, colours as a plain fill.
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

class QObject;

class TMahJong_graphic;

constexpr QSize kBackgroundThumbnailSize(250, 156);

// sText: the entry's text; for the player's own pictures the stored "name (folder/)" text.
// dColour: a fixed colour's value; dCustomColour: the custom colour. Never null.
QImage fnBackgroundThumbnail(TMahJong_graphic& engine, int iTag, const QString& sText, double dColour, double dCustomColour,
                             QSize size = kBackgroundThumbnailSize);
// The same for one of the player's own pictures without waiting for it: the thumbnail when it has been
// decoded already, or the card saying why the file cannot be shown; else a null picture, and the file
// is decoded off the user-interface thread, after which fnArrived is called (unless context is gone).
QImage fnOwnPictureThumbnail(const QString& sText, QObject* context, const std::function<void()>& fnArrived,
                             QSize size = kBackgroundThumbnailSize);
