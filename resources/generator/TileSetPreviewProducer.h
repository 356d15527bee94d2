#pragma once
#include "ResourceWriter.h"
#include "TileSetProducer.h"

#include <QVector>

// The pictures of the tile-set picker and of the game previews: the 49 set previews
// ("preview_tiles_mahjong_..." and "preview_tiles_matching_..."), their shadows, and the
// tiny tile sets "preview_001" and "preview_002" with their bodies and pointers.
// Returns the previews in catalogue order, for the contact sheets.
QVector<QImage> produceTileSetPreviews(const QVector<RenderedTileSet>& sets, ResourceWriter& out);
