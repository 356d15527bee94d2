#pragma once
// Can a pairs layout be taken apart pair by pair with at least two tiles free at every step?
// The winnable deal builds its pairs that way, so a layout that runs short of free tiles may
// deal an unwinnable game.
#include "LayoutSource.h"

struct TPlayabilityResult {
    bool bClears = true;
    QString sStrategy; // the first order that ran short, empty when the layout passed
    int iTilesLeft = 0; // tiles on the board at that moment
    int iFreeTiles = 0; // free tiles among them (0 or 1)
    int iRandomRuns = 0; // seeded random orders played
    int iRandomStuck = 0; // how many of them ran short
};

// Plays the layout under the standard free-tile rule (a tile is free when no tile lies on it and its left
// or right side is open). Two orders must clear the board: taking the highest free tiles first, and the
// deal's own choice of pairs for a set of fixed shuffle numbers. Of the seeded random orders at most a
// quarter may run short: any order at all can strand a small stack at the end of some layouts, and a
// layout where that is common is fragile.
TPlayabilityResult fnCheckPairsPlayable(const TLayoutSource& layout);
