#pragma once
// The player's preferences: read once at start-up from the settings file into the engine's fields,
// which the game then reads; a few keys written back at shut-down. A value that is missing, or that
// the game could not use (an unknown size letter, a number out of range), takes its default.
#include <QString>
#include <QStringList>

class TMahJong_graphic;

// Reads every start-up preference into the engine's fields (the tile set itself is not loaded here).
void fnReadPreferences(TMahJong_graphic& oJong);
// The library pictures the first activation will read for the tile set and the background the
// settings name, as far as they can be told before the preferences are read: decoded ahead meanwhile.
QStringList fnStartupLibraryPictures();

// [Parameters] "Run_Exe" grows by one per start while below 51; returns the new value.
int fnAdvanceRunCounter();

// At shut-down: [Settings] "Random_Game_Type", and with automatic tile size the size in use.
void fnSavePreferencesAtClose(const TMahJong_graphic& oJong);

// A game of the other score type was loaded: that type's tile set comes from the settings ("01_Tile_Set"
// and so on, defaulting to the type's default set), becomes the current set and is loaded.
void fnLoadTileSetOfScoreType(TMahJong_graphic& oJong);
