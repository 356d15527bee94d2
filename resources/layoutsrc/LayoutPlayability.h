#pragma once
// Can a pairs layout be taken apart pair by pair with at least two tiles free at every step?
// The winnable deal builds its pairs that way, so a layout that runs short of free tiles may
// deal an unwinnable game.
#include "LayoutSource.h"

struct TPlayabilityResult {
    bool bClears = true;
    QString sStrategy; // the first strategy that ran short, empty when the layout passed
    int iTilesLeft = 0; // tiles on the board at that moment
    int iFreeTiles = 0; // free tiles among them (0 or 1)
    int iRandomRuns = 0; // seeded random orders played
    int iRandomStuck = 0; // how many of them ran short
};

// Plays the layout under the standard free-tile rule (a tile is free when no tile lies on it and its left
// or right side is open). Every fixed strategy (scan order, highest or lowest level first, top rows first,
// fewest tiles freed) must clear the board; of the seeded random orders, which stand in for the orders a
// deal may take, at most a quarter may run short: a random order can always strand a small stack at the end.
TPlayabilityResult fnCheckPairsPlayable(const TLayoutSource& layout);
