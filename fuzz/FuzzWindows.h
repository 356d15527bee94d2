#pragma once
// What the fuzz targets of windows add to FuzzSupport: a widget application, the program's resource
// library open (tile pictures for previews and boards), the fonts the windows name, and "Ann" as the
// current player.
#include <QString>

class TMahJong_interface;

namespace fuzz {

// Once per process, instead of fnStart; later calls do nothing.
void fnStartWindows();
// The preview cache folder, ending with "/".
QString fnPreviewFolder();
// One game object for the whole run: the catalogue of games, the editor's grid, a 1200 x 800 screen
// with a 1000 x 700 board.
TMahJong_interface& fnEngine();
// Saves a custom layout of four tiles in a row under that name through the engine; its number, or -1.
int fnSaveFourTileLayout(const QString& sName);
// A picture of the player's own at a fixed path outside the data folder, so that seeds can name it;
// written on first use.
QString fnOwnPicturePath();

} // namespace fuzz
