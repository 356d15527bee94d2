#pragma once
// The score breakdown shown at the end of every memory game: matches and misses with their points,
// the total and the score a win needed.
#include "TDlgForm.h"

class QLabel;
class QPushButton;
class TMahJong_Base;

// The breakdown of a memory game's score.
struct TMemoryTotals {
    int iTiles = 0;
    int iMatches = 0;
    int iPointsPerMatch = 0;
    int iMisses = 0;
    int iPointsPerMiss = 0;
    int iTotal = 0;
    int iScoreToWin = 0;
    bool bWon = false;

    static TMemoryTotals fnFromGame(const TMahJong_Base& engine);
};

class TfrmJMemoryShowTotals : public TDlgForm {
    Q_OBJECT
public:
    explicit TfrmJMemoryShowTotals(const TMahJong_Base& engine, QWidget* parent = nullptr);

    // The labels are filled at the first showing only.
    bool FFirstDisplay = true;
    void FillLabels();

    QLabel* lblGameWonLost;
    QLabel* imgWon;
    QLabel* imgLost;
    QLabel* lblTiles;
    QLabel* lblMatches;
    QLabel* lblMatchesTotal;
    QLabel* lblMisses;
    QLabel* lblMissesTotal;
    QLabel* lblTotal;
    QLabel* lblScoreToWin;
    QLabel* lblTotal2;
    QPushButton* btnOK;

protected:
    void showEvent(QShowEvent* event) override;

private:
    const TMahJong_Base& m_oEngine;
};

// Shows the breakdown of the game that just ended over `owner`.
void fnMemoryShowTotals_ShowForm(const TMahJong_Base& engine, QWidget* owner);
