#pragma once
#include "ResourceWriter.h"

#include <QImage>
#include <QVector>

// The sprites that burst from a removed pair: "remove_tile_01_01a", "_01b" (sparks for
// winds), "_03b" (embers for dragons), "_04a", "_04b" (petals for flowers and seasons) and
// "_05a" (glints for the suits and matching tiles).
QVector<QImage> produceParticles(ResourceWriter& out);
