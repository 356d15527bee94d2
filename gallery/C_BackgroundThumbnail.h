#pragma once
// The thumbnail of one background as the pickers show it: built-in pictures from their small
// picture in the resource library, pack pictures from the pack (or the "available with the pack"
// picture), the player's own pictures decoded off the user-interface thread, colours as a plain fill.
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

class QObject;

class TMahJong_graphic;

constexpr QSize kBackgroundThumbnailSize(250, 156);

// sText: the entry's text; for the player's own pictures the stored "name (folder/)" text.
// dColour: a fixed colour's value; dCustomColour: the custom colour.
// A player's own picture not decoded yet gives a null picture: it is decoded off the user-interface
// thread, and fnArrived is called once it has been (unless context is gone by then). A picture file that
// cannot be shown gives a card saying why.
QImage fnBackgroundThumbnail(TMahJong_graphic& engine, int iTag, const QString& sText, double dColour, double dCustomColour,
                             QObject* context, const std::function<void()>& fnArrived, QSize size = kBackgroundThumbnailSize);
