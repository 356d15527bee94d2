#pragma once
// What the statistics writers need from outside the statistics files: the current player (the
// players object's name) and the hi-score window. The program fills these in at start-up; tests and
// preview engines leave the window empty.
#include <QString>
#include <functional>

struct TStatHooks {
    std::function<QString()> CurrentPlayer;
    // Opens the hi-score window: kind, the row to show, the caption, the game to start (-1 none).
    std::function<void(int iType, int iRow, const QString& sCaption, int iStartGame)> HiScores_ShowForm;
};

TStatHooks& fnStatHooks();

// The hook's answer; without one, the player the settings name as current ([Preference] "UserDefault").
QString fnStatCurrentPlayer();
void fnStatHiScores_ShowForm(int iType, int iRow, const QString& sCaption, int iStartGame);
