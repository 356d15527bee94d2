#pragma once
#include "ResourceWriter.h"

#include <QImage>
#include <QVector>

// Pictures of the windows: the picker pages ("sel_game_bck", "sel_game_top",
// "sel_game_bottom"), the game-preview frame and shadow, the background picker's frame and
// shadow, "pause_image" and the player picture's close icon. Returned for the contact sheet.
QVector<QImage> produceInterfaceArt(ResourceWriter& out);
