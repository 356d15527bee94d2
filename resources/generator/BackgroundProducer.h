#pragma once
#include "ResourceWriter.h"

#include <QImage>
#include <QVector>

struct Backgrounds
{
    QVector<QImage> large;  // b410, b411, b412, b413, b701
    QVector<QImage> thumbs; // their thumbnails, then "background_available_gp"
};

// The large backgrounds (JPEG 1920 x 1200, b413 1921 x 1200), their 250 x 156 thumbnails
// "bNNN_thumb", and the thumbnail that stands for a graphics-pack background.
Backgrounds produceBackgrounds(ResourceWriter& out);
