#pragma once
// Keeps only the newest records of the game log, or empties it.
#include "TStatDialog.h"

QT_BEGIN_NAMESPACE
class QLabel;
class QLineEdit;
QT_END_NAMESPACE

class TMahJong_Base;

class TfrmJStatisDeleteLog : public TStatDialog {
    Q_OBJECT
public:
    TfrmJStatisDeleteLog(TMahJong_Base& engine, QWidget* parent = nullptr);

    void edtNumChange();
    void btnOKClick();
    void btnClearAllClick();
    // Closing re-creates any statistics file that is missing.
    void done(int result) override;

    // The log's record count when the window opened.
    int m_iLogRec = 0;

    QLabel* lblRecCount = nullptr;
    QLineEdit* edtNum = nullptr;
    QLabel* lblClear = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnClearAll = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    TMahJong_Base& m_oEngine;
};
