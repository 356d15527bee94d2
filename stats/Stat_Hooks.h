#pragma once
// What the statistics writers reach outside the statistics files: the current player and the
// hi-score window. The program fills the window hook in at start-up; tests and preview engines
// leave it empty.
#include <QString>
#include <functional>

struct TStatHooks {
    // Opens the hi-score window: kind, the row to show, the caption, the game to start (-1 none).
    std::function<void(int iType, int iRow, const QString& sCaption, int iStartGame)> HiScores_ShowForm;
    // The pause after a damage message; empty: a wait of that long without processing messages.
    std::function<void(int iMilliseconds)> Pause;
};

TStatHooks& fnStatHooks();

// The players object's current player; before that object exists, the one the settings name
// ([Preference] "UserDefault").
QString fnStatCurrentPlayer();
void fnStatHiScores_ShowForm(int iType, int iRow, const QString& sCaption, int iStartGame);
void fnStatPause(int iMilliseconds);
