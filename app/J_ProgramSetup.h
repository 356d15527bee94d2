#pragma once
// What the program sets on the application object before any window exists: its name (and no
// display name, which Qt would append to every caption), the font substitutions, the one look of
// all windows, their placement over the main window and the screen memory of large windows touched
// ahead of their first paint; the session bus is connected meanwhile.
class QApplication;

void fnSetUpApplication(QApplication& app);
