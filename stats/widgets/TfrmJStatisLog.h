#pragma once
// The game log in a grid, newest first, filtered by game and player; the deal of a row can be played
// again.
#include "TStatDialog.h"

QT_BEGIN_NAMESPACE
class QComboBox;
class QLabel;
class QTableView;
QT_END_NAMESPACE

class TMahJong_Base;
class TStatLogModel;

class TfrmJStatisLog : public TStatDialog {
    Q_OBJECT
public:
    // Logs longer than this are shown as their recent part unless the player asks for all records.
    static constexpr int kPageRecords = 5000;
    static constexpr int kRecentLines = 10000;

    TfrmJStatisLog(TMahJong_Base& engine, QWidget* parent = nullptr);

    // Fills the grid; the opener fills the filters first.
    void CreateVars();
    // Refills the grid from the log for the filters and the browse choice.
    void cboTipoChange();
    void btnPlayClick();

    TStatLogModel* Model() const { return m_oModel; }

    bool m_bPlayGame = false;
    QWidget* m_oOwnerForm1 = nullptr;
    QWidget* m_oOwnerForm2 = nullptr;

    QComboBox* cboGames = nullptr;
    QComboBox* cboPlayers = nullptr;
    QComboBox* cboBrowse = nullptr;
    QLabel* lblBrowse = nullptr;
    QLabel* lblRecCount = nullptr;
    QTableView* sgLog = nullptr;
    QPushButton* btnPlay = nullptr;
    QPushButton* btnOK = nullptr;

private:
    // The calling windows and this one step aside (bHide) or come back.
    void fnHideCallers(bool bHide);

    TMahJong_Base& m_oEngine;
    TStatLogModel* m_oModel = nullptr;
};
