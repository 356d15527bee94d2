#pragma once
// The program's one look: a style sheet for every window, in the colours of the main window's bars,
// the game picker and the hi-score window (parchment ground, deep red buttons with a gold edge, dark
// menus). Applied once at start-up; a window with a style sheet of its own keeps what it sets.
#include <QString>

class QApplication;

QString fnProgramStyleSheet();
void fnApplyProgramStyle(QApplication& app);
