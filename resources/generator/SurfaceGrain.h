#pragma once
#include "TileSetStyle.h"

#include <QImage>

// Tileable translucent textures laid over tile fronts and edges (paper stains, stone
// speckles, ivory fibres). An empty picture means a plain surface.
QImage surfaceGrain(Surface surface, uint64_t seed);
QImage edgeGrain(Surface surface, uint64_t seed);
