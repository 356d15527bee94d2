#pragma once
#include "ResourceWriter.h"

#include <QImage>
#include <QVector>

// The overlays shared by all sets ("layer_0001_..." for rectangular tiles, "layer_0002_..."
// for square ones: highlight, select, suggestmove, shadow) and the editor's "tile_pointer".
// Returns the eight overlays in that order.
QVector<QImage> produceOverlays(ResourceWriter& out);

// The editor's pointer: a see-through tile outline, at any size.
QImage tilePointer(QSize size);
