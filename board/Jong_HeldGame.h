#pragma once
// The held game: the unfinished game written when the program closes and resumed at the next start.
#include <QString>

class TMahJong_interface;

// Data folder + "stat_e01.dat".
QString fnHoldAndExitFileName();
// Writes the running game to the held-game file. The game stops counting as running first, so the
// end of game that follows posts nothing. False when the file could not be written.
bool fnHoldAndExitSave(TMahJong_interface& oJong);
// Whether the held-game file exists; with bLoad the held game is started from it for the current
// player (the file reader deletes the file once the game is on the board).
// A held-game file the reader refuses is reported once and moved aside (see below).
bool fnHoldAndExitLoad(TMahJong_interface& oJong, bool bLoad);
// Where a damaged held game is kept: "stat_e01_damaged.dat", numbered from 2 when that is taken.
QString fnHoldAndExitDamagedFileName();
