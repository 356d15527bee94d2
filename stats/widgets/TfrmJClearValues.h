#pragma once
// The clear-values chooser: clear everything at once, or pick the kind of values to clear.
#include "TStatDialog.h"

QT_BEGIN_NAMESPACE
class QComboBox;
class QLabel;
class QRadioButton;
QT_END_NAMESPACE

class TMahJong_Base;

class TfrmJClearValues : public TStatDialog {
    Q_OBJECT
public:
    enum TSelect { selStatistics, selHiScores, selLog };

    TfrmJClearValues(TMahJong_Base& engine, QWidget* parent = nullptr);

    void btnOKClick();

    QRadioButton* rbAll = nullptr;
    QRadioButton* rbSelect = nullptr;
    QComboBox* cboSelect = nullptr;
    QLabel* lblDescription = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btncancel = nullptr;

private:
    // The description and the enabling for the choice made.
    void fl_OpenPage();
    void fnClearAll();

    TMahJong_Base& m_oEngine;
};
