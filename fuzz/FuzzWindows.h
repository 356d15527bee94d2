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

} // namespace fuzz
