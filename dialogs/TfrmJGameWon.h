#pragma once
// The game-won window: the player's record for this game (games played, won and lost in a bar
// chart) and the ways on: a new deal, another game, a random game or the statistics.
#include "TDlgForm.h"

#include <functional>

class QChart;
class QChartView;
class QLabel;
class QPushButton;
class QStackedBarSeries;
class QToolButton;
class TMahJong_Base;

// What the window's choices do; the game controller fills them in. An empty one does nothing.
struct TGameWonActions {
    std::function<void()> NewGame;    // a new deal of the same game (start kind 1, no file)
    std::function<void()> SelectGame; // the main window's select-game command
    std::function<void()> RandomGame; // a random game of the engine's random-game type
    std::function<void()> Statistics; // the statistics window (which refuses when statistics are off)
};

// The player's record for one game, as the chart shows it.
struct TGameWonRecord {
    int iWon = 0;
    int iLost = 0;
    QString fnGamesPlayed() const;
    QString fnWonLabel() const;
    QString fnLostLabel() const;
};

class TfrmJGameWon : public TDlgForm {
    Q_OBJECT
public:
    TfrmJGameWon(TMahJong_Base& engine, TGameWonActions actions, QWidget* parent = nullptr);

    // Reads the current player's record of the game and redraws the chart.
    void m_AggiornaGrafTot(int iGame, const QString& sPlayer);
    const TGameWonRecord& Record() const { return m_oRecord; }

    QLabel* lblGamesPlayed;
    QChartView* ChartSingle;
    QStackedBarSeries* SeriesSingle;
    QToolButton* tbNewGame;
    QToolButton* tbSelectGame;
    QToolButton* tbRandomGame;
    QToolButton* tbStatistics;
    QPushButton* tbCancel;

public slots:
    void done(int result) override;

private:
    void fnRunAndClose(const std::function<void()>& action, bool bUpdateAllForms);

    TMahJong_Base& m_oEngine;
    TGameWonActions m_oActions;
    TGameWonRecord m_oRecord;
};

void fnGameWon_ShowForm(TMahJong_Base& engine, const TGameWonActions& actions, QWidget* owner);
