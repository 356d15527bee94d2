/*
 * Composes PNG sheets that show finished artwork side by side: rows of faces, sample tile stacks
 * with shadows and overlays, and a grid of backgrounds. The painting functions size a sheet, fill
 * it with a plain colour, paint, end the painter and only then pass the sheet to save.
 * writeBackgrounds just prepares its pictures and leaves the grid to writeImages. Nothing is
 * returned; a sheet that cannot be written ends in an exception.
 */
#include "ContactSheets.h"
#include "ImageTools.h"

#include <QPainter>
#include <cmath>
#include <stdexcept>

using namespace ImageTools;

namespace ContactSheets {

namespace {
// QImage::save creates no folders, so the target folder must already exist.
void save(const QImage& image, const QString& path)
{
    if (!image.save(path, "PNG"))
        throw std::runtime_error("cannot write " + path.toStdString());
}
} // namespace

// The first face of a set stands for all of them in the size sums, so each set needs at least one
// face, and faces of equal size. With faces 88 wide a row takes 42 * (88 + 4) + 4 = 3868 pixels;
// the widest set decides the sheet.
void writeFaces(const QString& folder, const QVector<RenderedTileSet>& sets)
{
    const int gap = 4;
    int rowWidth = 0;
    int height = gap;
    for (const RenderedTileSet& set : sets) {
        rowWidth = std::max(rowWidth, 42 * (set.faces[0].width() + gap) + gap);
        height += set.faces[0].height() + gap;
    }
    QImage sheet(rowWidth, height, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0x3B, 0x5E, 0x45));
    QPainter p(&sheet);
    int y = gap;
    for (const RenderedTileSet& set : sets) {
        int x = gap;
        for (const QImage& face : set.faces) {
            p.drawImage(QPoint(x, y), face);
            x += face.width() + gap;
        }
        y += set.faces[0].height() + gap;
    }
    p.end();
    save(sheet, folder + QStringLiteral("/faces.png"));
}

void writeImages(const QString& folder, const QString& fileName, const QVector<QImage>& originals, int columns,
                 QColor background, int widest)
{
    QVector<QImage> images;
    // At widest 480, a 1920 x 1200 picture gets height 1200 * 480 / 1920 = 300. The floor of 1
    // keeps a very flat picture from being scaled to height 0.
    for (const QImage& i : originals)
        images << (i.width() > widest ? scaledSmooth(i, QSize(widest, std::max(1, i.height() * widest / i.width()))) : i);
    const int gap = 8;
    int cellW = 0, cellH = 0;
    for (const QImage& i : images) {
        cellW = std::max(cellW, i.width());
        cellH = std::max(cellH, i.height());
    }
    // Rounds up so that a partly filled last row gets its space: 9 pictures in 8 columns give (9 +
    // 7) / 8 = 2 rows. columns must be at least 1.
    const int rows = (int(images.size()) + columns - 1) / columns;
    QImage sheet(columns * (cellW + gap) + gap, rows * (cellH + gap) + gap, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(background);
    QPainter p(&sheet);
    for (int i = 0; i < images.size(); ++i)
        p.drawImage(QPoint(gap + (i % columns) * (cellW + gap), gap + (i / columns) * (cellH + gap)), images[i]);
    p.end();
    save(sheet, folder + '/' + fileName);
}

void writeTilesAtLargestSize(const QString& folder, const QVector<RenderedTileSet>& sets, const QVector<QImage>& overlays)
{
    // Each set at its largest size, placed and overlaid the way the board does it: shadows
    // first, then tiles left to right (edges hidden under the next tile), a second level shifted up-left by the edge depth;
    // tile 2 selected, tile 3 under the mouse, tile 4 hinted.
    const int rowHeight = 200;
    QImage sheet(7 * 88 + 120, int(sets.size()) * rowHeight + 20, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0x2F, 0x5D, 0x46));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    int y = 40;
    for (const RenderedTileSet& set : sets) {
        const bool square = set.style->square;
        const int w = set.style->code == QLatin1String("003") ? 76 : 88;
        const int h = square ? w : (w == 76 ? 102 : 120);
        const int b = w == 76 ? 20 : 22;
        // overlays is read in groups of four: entries 0 to 3 for oblong sets, 4 to 7 for square
        // ones, with the shadow last in its group.
        const int family = square ? 4 : 0;
        const QImage& shadowPicture = overlays[family + 3];
        const QSize refBody = square ? QSize(110, 110) : QSize(110, 142);
        const QSize refFront = square ? QSize(88, 88) : QSize(88, 120);
        // The shadow scales with the whole body, front plus edge depth, while the other overlays
        // scale with the front alone. For an oblong set of code 003 the width factors are 96 / 110
        // and 76 / 88.
        const QImage shadow = scaledSmooth(shadowPicture, QSize(shadowPicture.width() * (w + b) / refBody.width(),
                                                                shadowPicture.height() * (h + b) / refBody.height()));
        auto overlay = [&](int k) {
            const QImage& o = overlays[family + k];
            return scaledSmooth(o, QSize(o.width() * w / refFront.width(), o.height() * h / refFront.height()));
        };
        struct Placed { int x, y, face, level; };
        const int faces[6] = {1, 10, 19, 28, 32, 35};
        QVector<Placed> tiles;
        for (int i = 0; i < 5; ++i)
            tiles << Placed{30 + i * w, y, faces[i], 1};
        // Halfway between tiles 1 and 2 is 30 + 88 + 44 = 162; less the depth of 22 the upper tile
        // starts at 140.
        tiles << Placed{30 + w + w / 2 - b, y - b, faces[5], 2};
        for (int level = 1; level <= 2; ++level) {
            for (const Placed& t : tiles)
                if (t.level == level) {
                    const int dx = int(std::nearbyint((shadow.width() - (w + b)) / 2.0));
                    const int dy = int(std::nearbyint((shadow.height() - (h + b)) / 2.0));
                    p.drawImage(QPoint(t.x - dx, t.y - dy), shadow);
                }
            for (int i = 0; i < int(tiles.size()); ++i)
                if (tiles[i].level == level)
                    p.drawImage(QPoint(tiles[i].x, tiles[i].y), composeTile(set, tiles[i].face, i % 3 + 1, QSize(w, h), b));
            // Painted before level 2, so the upper tile covers whatever part of an overlay it
            // overlaps. The offset is halved twice: an overlay 108 wide on a front of 88 gives wSH
            // = 10 + 3 = 13, and 6.5 rounds to the even 6.
            if (level == 1)
                for (int k = 0; k < 3; ++k) {
                    const QImage o = overlay(k == 0 ? 1 : k == 1 ? 0 : 2);
                    const int wSH = int(std::nearbyint((o.width() - w) / 2.0)) + 3;
                    const int hSH = int(std::nearbyint((o.height() - h) / 2.0)) + 3;
                    const Placed& t = tiles[k + 2];
                    p.drawImage(QPoint(t.x - int(std::nearbyint(wSH / 2.0)), t.y - int(std::nearbyint(hSH / 2.0))), o);
                }
        }
        y += rowHeight;
    }
    p.end();
    save(sheet, folder + QStringLiteral("/tiles_largest_size.png"));
}

void writeBackgrounds(const QString& folder, const QVector<QImage>& large, const QVector<QImage>& thumbs,
                      const QVector<QImage>& textures)
{
    // Large pictures at a quarter of their size, then the thumbnails, then every texture
    // repeated 2 x 2 so that seams would show.
    QVector<QImage> items;
    for (const QImage& image : large)
        items << scaledSmooth(image, image.size() / 4);
    for (const QImage& image : thumbs)
        items << image;
    for (const QImage& texture : textures) {
        QImage tiled(240, 240, QImage::Format_RGB32);
        QPainter p(&tiled);
        p.fillRect(tiled.rect(), QBrush(scaledSmooth(texture, QSize(120, 120))));
        items << tiled;
    }
    // The largest picture sets every cell: with quarter pictures 480 wide the sheet is 8 * (480 +
    // 8) + 8 = 3912 pixels across.
    writeImages(folder, QStringLiteral("backgrounds.png"), items, 8, QColor(0x30, 0x30, 0x30));
}

} // namespace ContactSheets
