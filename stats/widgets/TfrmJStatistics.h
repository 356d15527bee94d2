#pragma once
// The statistics window: one player's games won and lost, for one game or summed over every game.
#include "TStatDialog.h"

QT_BEGIN_NAMESPACE
class QLabel;
class QStackedWidget;
QT_END_NAMESPACE

class TMahJong_Base;
class TStatChart;
class TfrmJStatChangePlayerGame;

class TfrmJStatistics : public TStatDialog {
    Q_OBJECT
public:
    enum TTab { tabSingleGame = 0, tabAllGames = 1 };

    TfrmJStatistics(TMahJong_Base& engine, QWidget* parent = nullptr);

    void fnUpdateGraph_Single();
    void fnUpdateGraph_All();
    void SelectTab(int tab);
    int SelectedTab() const { return FSelectedTab; }
    int SelectedGame() const { return ml_iSelectedGame; }
    // The chooser's player, or the current player when none is chosen.
    QString SelectedPlayer() const;
    TfrmJStatChangePlayerGame* Chooser() const { return frmJStatChangePlayerGame; }

    void lblBtnChangePlayerGameClick();
    void mnuClearstatisticsClick();
    void btnAdvancedClick();
    void lblBtnSingleGameAdvancedClick();
    void lblBtnTotalAdvancedClick();

    QPushButton* btnSingleGame = nullptr;
    QPushButton* btnAllGames = nullptr;
    QPushButton* btnAdvanced = nullptr;
    QPushButton* lblBtnChangePlayerGame = nullptr;
    QPushButton* lblBtnClearValues = nullptr;
    QPushButton* btnOK = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblPlayer = nullptr;
    TStatChart* ChartSingle = nullptr;
    TStatChart* ChartTotal = nullptr;

private:
    void FillComboBoxItems();
    // Won and lost of one game (or summed over the chooser's games) drawn as the page's two bars.
    void fnShowWonLost(TStatChart* chart, int iWon, int iLost);

    TMahJong_Base& m_oEngine;
    QStackedWidget* m_oPages = nullptr;
    TfrmJStatChangePlayerGame* frmJStatChangePlayerGame = nullptr;
    int ml_iSelectedGame = -1;
    bool m_bGraph_All_calculated = false;
    int FSelectedTab = tabSingleGame;
};
