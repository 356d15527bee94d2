#pragma once
// The first ten rows of a game's hi-score list; another game can be chosen.
#include "TStatDialog.h"

QT_BEGIN_NAMESPACE
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
QT_END_NAMESPACE

class TMahJong_Base;

class TfrmJHiScore : public TStatDialog {
    Q_OBJECT
public:
    static constexpr int kRows = 10;

    TfrmJHiScore(TMahJong_Base& engine, QWidget* parent = nullptr);

    // Fills the game list, selects ml_iStartGame and shows its table; the opener sets the fields first.
    void CreateVars();
    // The caption and table of the selected game.
    void m_ShowHiScores();
    void mnuClearScoresClick();
    void mnuDontShowClick();

    // The game shown first (the current game unless the opener sets it).
    int ml_iStartGame = -1;
    // A caption set by the opener (the congratulation); empty otherwise.
    QString m_sStartCaption;
    // The row of a new entry in the first game shown, -1 when none.
    int m_iSelectRow = -1;
    // The window opened on a new entry: its row is highlighted.
    bool m_bNewEntry = false;

    QComboBox* cboGames = nullptr;
    QLabel* lblNum[kRows] = {};
    QLabel* lblPlayer[kRows] = {};
    QLabel* lblScore[kRows] = {};
    QLabel* lblTime[kRows] = {};
    QLabel* lblWL[kRows] = {};
    QLabel* lblDate[kRows] = {};
    QFrame* rowFrame[kRows] = {};
    QMenu* mnuPopup = nullptr;
    QAction* mnuClearScores = nullptr;
    QAction* mnuSepDontShow = nullptr;
    QAction* mnuDontShow = nullptr;
    QPushButton* btnOptions = nullptr;
    QPushButton* btnClose = nullptr;

private:
    TMahJong_Base& m_oEngine;
};
