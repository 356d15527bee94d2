#pragma once
// What the program sets on the application object before any window exists: its name (and no
// display name, which Qt would append to every caption), the font substitutions, the one look of
// all windows and their placement over the main window.
class QApplication;

void fnSetUpApplication(QApplication& app);
