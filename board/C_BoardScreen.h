#pragma once
// What the board widget shows, in logical pixels of the board: the board picture (or, while the deal
// falls, the clean background with the falling tiles, or a picture an animation draws on), and over
// it the removal animation's sprites, a peeking tile and the editor's tile pointer. Only the areas
// the renderer reports as changed are painted again, each rectangle on its own.
#include <QImage>
#include <QRectF>
#include <QRegion>

class QPainter;
class TMahJong_graphic;

// A picture floating over the board: where it lies unturned, its opacity, its turn about its centre
// in degrees.
struct TScreenSprite {
    QImage oPicture;
    QRectF oPlace;
    qreal dOpacity = 1.0;
    qreal dRotation = 0.0;
};

// Paints what the board shows over region.
void fnPaintBoardScreen(QPainter& painter, const TMahJong_graphic& engine, const QRegion& region);
