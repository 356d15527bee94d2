#include "ContactSheets.h"
#include "ImageTools.h"

#include <QPainter>
#include <stdexcept>

using namespace ImageTools;

namespace ContactSheets {

namespace {
void save(const QImage& image, const QString& path)
{
    if (!image.save(path, "PNG"))
        throw std::runtime_error("cannot write " + path.toStdString());
}
} // namespace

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

void writeImages(const QString& folder, const QString& fileName, const QVector<QImage>& images, int columns, QColor background)
{
    const int gap = 8;
    int cellW = 0, cellH = 0;
    for (const QImage& i : images) {
        cellW = std::max(cellW, i.width());
        cellH = std::max(cellH, i.height());
    }
    const int rows = (int(images.size()) + columns - 1) / columns;
    QImage sheet(columns * (cellW + gap) + gap, rows * (cellH + gap) + gap, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(background);
    QPainter p(&sheet);
    for (int i = 0; i < images.size(); ++i)
        p.drawImage(QPoint(gap + (i % columns) * (cellW + gap), gap + (i / columns) * (cellH + gap)), images[i]);
    p.end();
    save(sheet, folder + '/' + fileName);
}

void writeTilesAtLargestSize(const QString& folder, const QVector<RenderedTileSet>& sets, const QImage overlays[8])
{
    Q_UNUSED(folder);
    Q_UNUSED(sets);
    Q_UNUSED(overlays);
}

void writeBackgrounds(const QString& folder, const QVector<QImage>& large, const QVector<QImage>& thumbs,
                      const QVector<QImage>& textures)
{
    Q_UNUSED(folder);
    Q_UNUSED(large);
    Q_UNUSED(thumbs);
    Q_UNUSED(textures);
}

} // namespace ContactSheets
