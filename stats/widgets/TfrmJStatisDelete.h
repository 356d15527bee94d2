#pragma once
// Clears the per-game results or the hi-scores of one or all players for one or all games.
#include "TStatDialog.h"

QT_BEGIN_NAMESPACE
class QComboBox;
class QGroupBox;
class QLabel;
QT_END_NAMESPACE

class TMahJong_Base;

class TfrmJStatisDelete : public TStatDialog {
    Q_OBJECT
public:
    TfrmJStatisDelete(TMahJong_Base& engine, QWidget* parent = nullptr);

    // Sets the texts for the kind of values; called when the window is shown.
    void FormShow();
    void btnOKClick();

    // 0 per-game results, 1 hi-scores.
    int m_iWhichStatistics = 0;

    QGroupBox* grbClear = nullptr;
    QComboBox* cboPlayers = nullptr;
    QComboBox* cboGames = nullptr;
    QLabel* lblClear = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnulla = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TMahJong_Base& m_oEngine;
};
