#pragma once
// The program's start-up and shut-down: the resource library, the game's one engine object, the
// tile-set catalogue and the menu-command object, and the controller's part of the main window's
// first activation and close.
#include <QString>

class C_TMenu;
class TMahJong_interface;
class TTilesList;
class TfrmJMain;

// Loads the resource library from the folder (the program's own folder when empty) and creates the
// graphics-pack manager and, with bSounds, the sound facade. When the library cannot be loaded the
// player is told "Can't find/load " and the path, and the result is false: the program must stop.
bool fnMahJongInitialize(const QString& sInstallFolder = QString(), bool bSounds = true);
// Creates the engine object, the tile-set catalogue and the menu-command object.
void fnCreateClasses();
// Frees what fnCreateClasses created.
void fnMainFormDestroy();
// The start-up sound, before the preferences are read.
void fnPlaySoundSplash();

// The objects of fnCreateClasses (nullptr outside their lifetime).
TMahJong_interface* fnMahJong();
TTilesList* fnTilesList();
C_TMenu* fnMenu();

// Reads the preferences and prepares the player, the tile set and the counters.
void fnMainFormCreate(TfrmJMain& frmMain, TMahJong_interface& oJong);
// The rest of start-up, once: the window shown and fitted, the background, the held game or the
// last game played.
void fnfrmMainOnActivate(TfrmJMain& frmMain, TMahJong_interface& oJong);
// The controller's part of an allowed close: settings written, resource library freed.
void fnMainFormClose(TfrmJMain& frmMain, TMahJong_interface& oJong);
