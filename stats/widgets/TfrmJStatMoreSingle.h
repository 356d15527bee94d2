#pragma once
// More about one player's results in one game: longest streaks, progression, current session, chance
// of winning, and every player's results compared.
#include "TStatPageDialog.h"

QT_BEGIN_NAMESPACE
class QButtonGroup;
QT_END_NAMESPACE

class TMahJong_Base;
class TStatChart;

class TfrmJStatMoreSingle : public TStatPageDialog {
    Q_OBJECT
public:
    enum TPage { pgSequences, pgProgression, pgSession, pgChance, pgPlayers };
    // The values "Players' Statistics" compares.
    enum TPlayersValue { pvPercWon, pvNumWon, pvAverageScore };

    TfrmJStatMoreSingle(TMahJong_Base& engine, QWidget* parent = nullptr);

    // Reads the player's record of the game and shows the "Longest Streaks" page.
    void ShowGraphs(int iGameNum, const QString& sPlayer);

    void fnShowSequences();
    void fnShowProgression();
    void fnShowSession();
    void fnShowChanceOfWinning();
    void fnShowPlayers();
    void btnZoomClick();

    TStatChart* ChartSequences = nullptr;
    TStatChart* ChartProgression = nullptr;
    TStatChart* ChartSession = nullptr;
    TStatChart* ChartChanceOfWinning = nullptr;
    TStatChart* ChartPlayers = nullptr;
    QButtonGroup* rgValues = nullptr;
    QPushButton* btnZoom = nullptr;
    QPushButton* btnOK = nullptr;

private:
    TMahJong_Base& m_oEngine;
    int FGameNum = -1;
    QString FGameName;
    QString FPlayer;
    int FSesVin = 0;
    int FSesPer = 0;
    int FTotVin = 0;
    int FTotPer = 0;
    int FSerVin = 0;
    int FSerPer = 0;
    int FTmpSerVin = 0;
    int FTmpSerPer = 0;
    qint64 FTotScore1 = 0;
};
