/*
 * Renders one set into 42 separate fronts and three bodies, then writes them as a face sheet and
 * three body pictures. The same images are returned, so later steps can put tiles together without
 * painting again. Face and border numbers count from 1 in calls and from 0 in the arrays. The
 * result keeps a pointer to the style, which therefore must outlive it.
 */
#include "TileSetProducer.h"
#include "ImageTools.h"
#include "MahjongFacePainter.h"
#include "MatchingFacePainter.h"
#include "TileBodyPainter.h"

#include <QPainter>

using namespace ImageTools;

namespace {
constexpr int kSupersample = 3;
constexpr int kEmptyCells[3] = {34, 35, 44};

bool isEmptyCell(int index)
{
    for (int e : kEmptyCells)
        if (e == index)
            return true;
    return false;
}
} // namespace

QImage assembleFaceSheet(QSize sheetSize, const QVector<QImage>& faces)
{
    // The 10 and 6 are the line pixels: a width of 748 gives cells of 82, and 9 * 83 + 1 is 748
    // again.
    const int w0 = (sheetSize.width() - 10) / 9;
    const int h0 = (sheetSize.height() - 6) / 5;
    QImage sheet = transparentImage(sheetSize);
    QPainter p(&sheet);
    const QColor line(0x80, 0x80, 0x80);
    for (int c = 0; c <= 9; ++c)
        p.fillRect(QRect(c * (w0 + 1), 0, 1, 5 * (h0 + 1) + 1), line);
    for (int r = 0; r <= 5; ++r)
        p.fillRect(QRect(0, r * (h0 + 1), 9 * (w0 + 1) + 1, 1), line);
    // Counts fronts apart from cells: after the gap at 34 and 35, cell 36 takes faces[34], and
    // cell 43 takes faces[41].
    int face = 0;
    for (int index = 0; index < 45; ++index) {
        if (isEmptyCell(index))
            continue;
        const int c = index % 9;
        const int r = index / 9;
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPoint(c * w0 + c + 1, r * h0 + r + 1), faces[face++]);
    }
    return sheet;
}

RenderedTileSet produceTileSet(const TileSetStyle& style, ResourceWriter& out)
{
    RenderedTileSet set;
    set.style = &style;
    const TileBodyPainter body(style);
    const MahjongFacePainter mahjong(style);
    const MatchingFacePainter matching(style);
    const QSize cell = style.cell();

    for (int face = 1; face <= 42; ++face) {
        set.faces << render(cell, kSupersample, [&](QPainter& p) {
            // The crop of a whole style-1 tile keeps the rounded corners' edge pixels, so
            // a front drawn over its edges on the board leaves no notch.
            body.paintEdge(p, 1);
            // Face 1 gets the offset (37, 71) and face 6 gets (22, 26), so neighbouring fronts
            // show different parts of the grain.
            body.paintFront(p, QPointF(face * 37 % 200, face * 71 % 200));
            const QRectF front = body.frontRect();
            if (style.mahjong)
                mahjong.paint(p, face, front);
            else
                matching.paint(p, face, front);
        });
    }
    for (int s = 0; s < 3; ++s)
        set.bodies[s] = body.bodyImage(s + 1);

    const QString base = QStringLiteral("tiles_x_") + style.code;
    out.png(base, assembleFaceSheet(style.sheet, set.faces));
    for (int s = 0; s < 3; ++s)
        out.png(base + QStringLiteral("_%1_3d_border").arg(s + 1), set.bodies[s]);
    return set;
}

QImage composeTile(const RenderedTileSet& set, int face, int borderStyle, QSize front, int depth)
{
    QImage tile = transparentImage(front + QSize(depth, depth));
    QPainter p(&tile);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The body goes first, because the face has to cover its blank front. A front of 38 x 52 with
    // depth 8 gives a 46 x 60 tile.
    p.drawImage(QPoint(0, 0), scaledSmooth(set.bodies[borderStyle - 1], tile.size()));
    p.drawImage(QPoint(0, 0), scaledSmooth(set.faces[face - 1], front));
    return tile;
}
