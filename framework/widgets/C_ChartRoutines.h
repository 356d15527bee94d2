#pragma once
// Fonts, colours, slice order and depth shared by the statistics charts.
#include <QColor>
#include <QString>
#include <array>

QT_BEGIN_NAMESPACE
class QChart;
class QPieSeries;
class QAbstractAxis;
QT_END_NAMESPACE

QColor fnChart_TextBlueColor();
QColor fnChart_TextRedColor();
void fnChart_SetTextFont(QChart* chart);

// The 3D percentage of a three-slice pie: 35 when one value holds 99 % of the total, else 100.
// Qt Charts draws pies flat; the value is kept on the chart as the property "pie3DPercent".
int fnPieChartDepth(double a, double b, double c);
void fnPieChartSetParams(QChart* chart, double a, double b, double c);

struct TPieSlice {
    QString label;
    QColor colour;
    double value = 0;
};
// Largest first (equal values: the later one first); negative values are left out.
void fnPieChartSeriesAddValues(QPieSeries* series, const std::array<TPieSlice, 3>& slices);
