#pragma once
// More about one player's results over every game: won, lost and not played, progression, chance of
// winning, and the list of games and the game log, from which a game can be started.
#include "TStatPageDialog.h"

#include <QStringList>

class TMahJong_Base;
class TStatChart;

class TfrmJStatMoreTotal : public TStatPageDialog {
    Q_OBJECT
public:
    enum TPage { pgPercWon, pgProgression, pgChance };

    TfrmJStatMoreTotal(TMahJong_Base& engine, QWidget* parent = nullptr);

    // Shows the "Won, Lost, Not Played" page for the player.
    void ShowGraphs(const QString& sPlayer);
    // Whether a game was started from this window.
    bool PlayGame() const { return FPlayGame; }

    void fnShowPercWon();
    void fnShowProgression();
    void fnShowChanceOfWinning();
    void lblBtnListClick();
    void lblBtnLogClick();
    void btnZoomClick();

    // The statistics window behind this one.
    QWidget* m_oOwnerForm1 = nullptr;

    TStatChart* ChartPercWon = nullptr;
    TStatChart* ChartProgression = nullptr;
    TStatChart* ChartChanceOfWinning = nullptr;
    QPushButton* btnZoom = nullptr;
    QPushButton* lblBtnList = nullptr;
    QPushButton* lblBtnLog = nullptr;
    QPushButton* btnOK = nullptr;

private:
    QString fnTitle() const;

    TMahJong_Base& m_oEngine;
    QString FPlayer;
    bool FPlayGame = false;
    QStringList FGameListWithCustomized;
};
