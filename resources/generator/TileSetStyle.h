#pragma once
#include <QColor>
#include <QSize>
#include <QString>
#include <QVector>

// What the front surface of a tile is made of.
enum class Surface { Ivory, AgedPaper, Flat, Stone, Cream };

// The look and the picture sizes of one built-in tile set.
struct TileSetStyle
{
    QString code;     // "001"
    QString name;     // "Classic"
    bool mahjong = true;
    bool square = false;

    // Picture sizes: the face sheet and the tile bodies, in pixels.
    QSize sheet;
    QSize bodyPixels;
    // Edge depth the bodies are designed for, in sheet-cell pixels.
    double depth = 22;

    // Front surface.
    Surface surface = Surface::Ivory;
    QColor faceLight;  // top-left of the front
    QColor faceDark;   // bottom-right of the front
    QColor outline;    // thin line round the tile

    // Edge: a front layer (the face material seen from the side) and a back layer.
    QColor edgeFront;
    QColor edgeBack;
    double edgeSplit = 0.5; // share of the depth taken by the front layer

    // Inks.
    QColor ink;
    QColor red;
    QColor green;
    QColor blue;
    QString cjkFont;
    double glyphScale = 1.0;   // size of the Chinese characters
    double symbolScale = 1.0;  // size of pips, sticks and pictures
    double embolden = 0;       // thickening of glyph strokes, in cell pixels
    bool flatInk = false;      // plain colours, no gradients
    bool engraved = false;     // symbols cut into the surface
    bool cornerIndex = false;  // number or letter in the top-left corner
    bool innerFrame = false;   // thin red frame inside the front
    bool brushInk = false;     // uneven, streaky ink as from a brush

    QSize cell() const { return QSize((sheet.width() - 10) / 9, (sheet.height() - 6) / 5); }
    QSizeF bodyLogical() const { return QSizeF(cell().width() + depth, cell().height() + depth); }
};

// The ten built-in sets in the order of their numbers.
const QVector<TileSetStyle>& tileSetStyles();
