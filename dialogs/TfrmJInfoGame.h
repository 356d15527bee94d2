#pragma once
// The game-information panel: the counts of the running game (tiles, levels, matches), filled in by
// the main window's status-bar refresh.
#include "TfrmJInfoPanel.h"

class TfrmJInfoGame : public TfrmJInfoPanel {
    Q_OBJECT
public:
    TfrmJInfoGame(TfrmJMain& frmMain, TMahJong_interface& oJong);

    QLabel* lblTilesTotal = nullptr;
    QLabel* lblTilesMatched = nullptr;
    QLabel* lblTilesLeft = nullptr;
    QLabel* lblLevels = nullptr;
    QLabel* lblMatchesNum = nullptr;
    QLabel* lblPossibleMatches = nullptr;

    // The numbers; all empty without a game.
    void fnSetGameInfo(const TJongGameInfo& info);
    // The player closed the panel: hidden, no longer wanted with the next game.
    void FormClose();
    QPoint fnFirstPlace() const override;

protected:
    // Whether the player wants the panel with each game: it may be hidden just now (no game yet).
    bool fl_SavedVisible() const override;
};
