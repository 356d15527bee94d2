#pragma once
// Numbers and codes that several folders share, named once here: they are stored in files and
// settings, so their values never change.
#include <QLatin1String>

// How a game starts. The layout file reader takes the same numbers as its load kinds and adds 6 to 8.
constexpr int kStartNewGame = 1;        // a new random shuffle number for the chosen game
constexpr int kStartRestart = 2;        // the current deal again
constexpr int kStartGivenShuffle = 3;   // the shuffle number the caller has set
constexpr int kStartSavedGame = 4;      // a saved game file
constexpr int kStartHeldGame = 5;       // the held game file
constexpr int kLoadEditor = 6;          // the layout alone: the layout editor and the previews
constexpr int kLoadExportedLayout = 7;  // an exported layout opened from a file
constexpr int kLoadBookmark = 8;        // the bookmark of the running game

// Score types, as the settings, saved games and statistics store them.
constexpr QLatin1String kMahJongScoring("01", 2);
constexpr QLatin1String kMatchingScoring("02", 2);

// Game numbers from here on are the player's own layouts; below are the built-in ones.
constexpr int kFirstCustomGame = 10000;

// The background picture of a new player and of every reset.
constexpr int kDefaultBackground = 413;
