#pragma once
#include "ResourceWriter.h"
#include "TileSetStyle.h"

#include <QImage>
#include <QVector>

// The pictures of one built-in set as the game loads them.
struct RenderedTileSet
{
    const TileSetStyle* style = nullptr;
    QVector<QImage> faces; // 42 fronts at the sheet's cell size
    QImage bodies[3];      // border styles 1 to 3 at the catalogue's body size
};

// Draws a set's 42 fronts and three bodies and writes "tiles_x_NNN" (the face sheet) and
// "tiles_x_NNN_1_3d_border" .. "_3_3d_border".
RenderedTileSet produceTileSet(const TileSetStyle& style, ResourceWriter& out);

// The face sheet: 9 x 5 equal cells framed by 1-pixel lines; cells 34, 35 and 44 stay empty.
QImage assembleFaceSheet(QSize sheetSize, const QVector<QImage>& faces);

// One tile put together the way the board draws it: the body scaled to (w + b) x (h + b),
// the front scaled to w x h on top at the corner.
QImage composeTile(const RenderedTileSet& set, int face, int borderStyle, QSize front, int depth);
