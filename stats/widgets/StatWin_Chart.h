#pragma once
// One chart of the statistics windows: a Qt chart with a title, a subtitle under it, a foot under
// the plot and a notice centred on it, filled as bars, a pie or an area. Charts are drawn flat.
#include "C_ChartRoutines.h"
#include "Stat_Progression.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>
#include <array>

QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
class QLabel;
QT_END_NAMESPACE

// The colours of won, lost, not played and "Winning", and "Chance".
inline QColor fnStatColourWon() { return QColor(180, 208, 60); }
inline QColor fnStatColourLost() { return QColor(250, 65, 50); }
inline QColor fnStatColourWinning() { return QColor(242, 220, 100); }
inline QColor fnStatColourChance() { return QColor(110, 182, 252); }

struct TStatBar {
    QString label;
    QColor colour;
    double value = 0;
};

// The two bars of a chance-of-winning page: the games' chance and the player's win percentage.
QList<TStatBar> fnStatChanceBars(double dChance, double dWinning);

class TStatChart : public QWidget {
    Q_OBJECT
public:
    explicit TStatChart(const QString& sName, QWidget* parent = nullptr);

    QChart* Chart() const { return m_oChart; }
    QChartView* View() const { return m_oView; }

    void SetTitle(const QString& sText);
    QString Title() const { return m_sTitle; }
    void SetSubTitle(const QString& sText);
    QString SubTitle() const { return m_sSubTitle; }
    // Lines separated by "\n".
    void SetFoot(const QString& sText);
    QString Foot() const;
    // A notice centred on the chart; empty hides it.
    void SetNoData(const QString& sText);
    QString NoData() const;

    // Removes every series and axis.
    void ClearSeries();
    // One bar per entry in its own colour (where it has none, the chart's colours in turn), labelled on
    // the category axis ("\n" breaks a label);
    // bValueLabels writes each bar's value on it.
    void ShowBars(const QList<TStatBar>& bars, bool bHorizontal, bool bValueLabels);
    // The three slices, largest first, negatives left out; each label is followed by its value.
    void ShowPie(const std::array<TPieSlice, 3>& slices);
    // The progression curve: one point per value at x = 1, 2, ...; labelled points name their month.
    void ShowArea(const TProgressionGraph& graph);
    // The part of the bottom axis shown (area charts).
    void SetBottomRange(double dMin, double dMax);

private:
    void fnUpdateTitle();
    void fnStyleAxis(class QAbstractAxis* axis) const;

    QChart* m_oChart = nullptr;
    QChartView* m_oView = nullptr;
    QLabel* m_oFoot = nullptr;
    QLabel* m_oNoData = nullptr;
    QString m_sTitle;
    QString m_sSubTitle;
};
