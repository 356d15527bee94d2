#pragma once
// What the fuzz targets of windows add to FuzzSupport: a widget application, the program's resource
// library open (tile pictures for previews and boards), the fonts the windows name, and "Ann" as the
// current player.
#include <QString>

namespace fuzz {

// Once per process, instead of fnStart; later calls do nothing.
void fnStartWindows();
// The preview cache folder, ending with "/".
QString fnPreviewFolder();
// A picture of the player's own at a fixed path outside the data folder, so that seeds can name it;
// written on first use.
QString fnOwnPicturePath();

} // namespace fuzz
