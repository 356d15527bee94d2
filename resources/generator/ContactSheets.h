#pragma once
#include "TileSetProducer.h"

#include <QImage>
#include <QString>
#include <QVector>

// Review pictures written beside the content (not packed into the library).
namespace ContactSheets {

// All 42 faces of every set, one row per set.
void writeFaces(const QString& folder, const QVector<RenderedTileSet>& sets);
// Tiles of every set at the largest size, stacked as on the board, with the overlays.
void writeTilesAtLargestSize(const QString& folder, const QVector<RenderedTileSet>& sets, const QVector<QImage>& overlays);
// Every background: the large pictures, their thumbnails and the textures.
void writeBackgrounds(const QString& folder, const QVector<QImage>& large, const QVector<QImage>& thumbs,
                      const QVector<QImage>& textures);
// Pictures in a grid; any wider than `widest` are shown scaled down.
void writeImages(const QString& folder, const QString& fileName, const QVector<QImage>& images, int columns,
                 QColor background, int widest = 100000);

} // namespace ContactSheets
