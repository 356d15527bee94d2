#pragma once
#include "ResourceWriter.h"

#include <QImage>
#include <QVector>

// The 34 small background textures "bNNN" (JPEG). Each repeats without a seam, since the
// board tiles pictures smaller than 512 x 384 from the top-left corner.
QVector<QImage> produceTextures(ResourceWriter& out);
