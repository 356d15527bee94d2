#include "AppIconProducer.h"
#include "ImageTools.h"
#include "MahjongFacePainter.h"
#include "TileBodyPainter.h"
#include "TileSetStyle.h"

#include <QDir>

#include <algorithm>

using namespace ImageTools;

namespace {
constexpr int kSupersample = 4;
constexpr int kRedDragon = 32;
constexpr int kOneCircle = 10;
constexpr int kOneBamboo = 19;

// One tile with its face, its top-left front corner at `at`, `scale` logical units per tile unit.
void paintTile(QPainter& p, const TileBodyPainter& body, const MahjongFacePainter& faces, int face, QPointF at, double scale)
{
    p.save();
    p.translate(at);
    p.scale(scale, scale);
    body.paintBody(p, 1);
    body.paintFront(p, QPointF(face * 37 % 200, face * 71 % 200));
    faces.paint(p, face, body.frontRect());
    p.restore();
}
} // namespace

QImage drawAppIcon(int size)
{
    TileSetStyle style = tileSetStyles().first();
    // Strokes about a pixel thicker at every size, so that the small icons keep their glyph.
    style.embolden = std::max(style.embolden, 160.0 / size);
    const TileBodyPainter body(style);
    const MahjongFacePainter faces(style);
    const QSizeF tile = style.bodyLogical();
    constexpr double kCanvas = 256;
    return render(QSize(size, size), QSizeF(kCanvas, kCanvas), kSupersample, [&](QPainter& p) {
        if (size <= 32) {
            // Too small for a stack to read: one tile, as large as the square allows.
            const double scale = (kCanvas - 8) / std::max(tile.width(), tile.height());
            paintTile(p, body, faces, kRedDragon, QPointF((kCanvas - tile.width() * scale) / 2, (kCanvas - tile.height() * scale) / 2), scale);
            return;
        }
        // Two tiles side by side and a third resting across them, raised half a tile: a small pile.
        const double w = body.frontRect().width(), h = body.frontRect().height(), d = style.depth;
        const QSizeF pile(2 * w + d, 1.5 * h + d);
        const double scale = (kCanvas - 8) / std::max(pile.width(), pile.height());
        const QPointF origin((kCanvas - pile.width() * scale) / 2, (kCanvas - pile.height() * scale) / 2);
        auto at = [&](double x, double y) { return origin + QPointF(x, y) * scale; };
        paintTile(p, body, faces, kOneCircle, at(0, 0.5 * h), scale);
        paintTile(p, body, faces, kOneBamboo, at(w, 0.5 * h), scale);
        paintTile(p, body, faces, kRedDragon, at(0.5 * w - d, 0), scale);
    });
}

bool writeAppIcons(const QString& folder, const QVector<int>& sizes)
{
    if (!QDir().mkpath(folder))
        return false;
    for (int size : sizes)
        if (!drawAppIcon(size).save(QDir(folder).filePath(QStringLiteral("%1.png").arg(size)), "PNG"))
            return false;
    return true;
}
