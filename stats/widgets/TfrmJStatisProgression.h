#pragma once
// The progression curve in a window of its own: month bounds, the whole curve or a scrolled part of
// a finer one, and zoom.
#include "TStatDialog.h"

#include <QStringList>

QT_BEGIN_NAMESPACE
class QCheckBox;
class QComboBox;
class QScrollBar;
QT_END_NAMESPACE

class TMahJong_Base;
class TStatChart;

class TfrmJStatisProgression : public TStatDialog {
    Q_OBJECT
public:
    TfrmJStatisProgression(TMahJong_Base& engine, QWidget* parent = nullptr);

    // Creates the window for a curve drawn as the advanced windows draw it, and shows it modally.
    static void fnShowZoom(TMahJong_Base& engine, QWidget* parent, const QString& sTitle, bool bGraphTotal, int iGameNum,
                           const QString& sPlayer);

    // Fills the month lists from m_sDateStart and m_sDateEnd and draws; the fields are set first.
    void fnFormShow();
    // Draws the curve for the chosen months and settings.
    void fnDraw();

    QStringList m_slDates;
    QString m_sDateStart;
    QString m_sDateEnd;
    int ml_iGameNum = -1;
    QString ml_sPlayer;
    bool m_bGraphTotal = false;

    QComboBox* cboStart = nullptr;
    QComboBox* cboEnd = nullptr;
    QCheckBox* chkAllValues = nullptr;
    QCheckBox* chkFitToScreen = nullptr;
    QScrollBar* sbScrollbar = nullptr;
    QPushButton* btnZoomIn = nullptr;
    QPushButton* btnZoomOut = nullptr;
    QPushButton* btnOK = nullptr;
    TStatChart* ChartProgression = nullptr;

private:
    void fnApplyStates();
    void fnScroll(int value);

    TMahJong_Base& m_oEngine;
    bool m_bFormShow = false;
    int m_iPoints = 0;
};
