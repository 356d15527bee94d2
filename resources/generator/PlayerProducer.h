#pragma once
#include "ResourceWriter.h"

#include <QImage>
#include <QVector>

// The 15 standard player pictures "player00005" .. "player00019" (BMP 120 x 140, 24-bit)
// and their index "common_players" for the picture chooser.
QVector<QImage> producePlayers(ResourceWriter& out);
