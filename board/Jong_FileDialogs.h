#pragma once
// The open and save file dialogs of the game: saved games, layout import and export, background and
// player pictures. Each kind has its filter, title and remembered folder.
#include <QString>

class TMahJong_interface;

// Open kinds: 7 import a layout, 4 open a saved game (started at once), 20 add a background, 21 import
// a picture. False when cancelled or the file's type does not fit the kind.
bool fnShowOpenDialogBox(TMahJong_interface& oJong, int iOpenType, QString& sFilename);
// Save kinds: 4 export a layout, 2 save the running game (written at once). sInitialFileName, when
// given, is the name proposed. False when cancelled or the game could not be written.
bool fnShowSaveDialogBox(TMahJong_interface& oJong, int iSaveType, const QString& sInitialFileName, QString& sFileName);
// Whether a saved-game file reads and checks in full, so that a damaged one is refused before the
// running game is ended for it. Shows the reader's message when it does not.
bool fnIsLoadableGameFile(const QString& sFileName);
