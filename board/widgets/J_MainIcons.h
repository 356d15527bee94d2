#pragma once
// The pictures of the main window's tool bars, drawn from small vector shapes so they stay sharp at
// any size and pixel ratio.
#include <QColor>
#include <QIcon>
#include <QString>

// "new", "select", "undo", "redo", "tiles", "layout", "hiscores", "hint"; the layout editor's "save",
// "saveas", "play", "left", "right", "up", "down", "center", "clearall", "options", "info", "exit". An
// unknown name gives an empty icon. The disabled look is the picture faded.
QIcon fnToolBarIcon(const QString& sName, const QColor& oColour, const QColor& oAccent);
