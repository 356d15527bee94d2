/*
 * Sets the title style of a chart and fills its pie series in order of size. The depth and slice
 * functions take the same three values but are independent of each other, and both treat a
 * negative third value as absent.
 */
#include "C_ChartRoutines.h"

#include "Util1.h"

#include <QChart>
#include <QFont>
#include <QPieSeries>
#include <QPieSlice>
#include <algorithm>
#include <cmath>

QColor fnChart_TextBlueColor()
{
    return QColor(0x21, 0x21, 0x21);
}

QColor fnChart_TextRedColor()
{
    return fnChart_TextBlueColor();
}

void fnChart_SetTextFont(QChart* chart)
{
    if (!chart)
        return;
    QFont title = chart->titleFont();
    title.setPointSize(15);
    chart->setTitleFont(title);
    chart->setTitleBrush(fnChart_TextBlueColor());
}

int fnPieChartDepth(double a, double b, double c)
{
    // Both sides are rounded to whole numbers: 198, 2 and -1 give a total of 200 and a limit of
    // 198, so the depth is 35. Three zeros also give 35.
    const double total = a + b + (c > 0 ? c : 0);
    for (const double v : {a, b, c})
        if (std::lround(v) >= std::lround(0.99 * total) && v >= 0)
            return 35;
    return 100;
}

void fnPieChartSetParams(QChart* chart, double a, double b, double c)
{
    if (chart)
        chart->setProperty("pie3DPercent", fnPieChartDepth(a, b, c));
}

void fnPieChartSeriesAddValues(QPieSeries* series, const std::array<TPieSlice, 3>& slices)
{
    if (!series)
        return;
    series->clear();
    std::array<std::pair<QString, int>, 3> order;
    // Keys of equal width sort as text the way their numbers do: 5 becomes 00000005.000 and sorts
    // below 00000012.500. The slice number at the end settles ties.
    for (int i = 0; i < 3; ++i)
        order[i] = {fnIntToStrZeroFloat(12, 3, slices[i].value) + QString::number(i + 1), i};
    std::sort(order.begin(), order.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    for (const auto& [key, index] : order) {
        const TPieSlice& slice = slices[index];
        if (slice.value < 0)
            continue;
        QPieSlice* added = series->append(slice.label, slice.value);
        added->setColor(slice.colour);
    }
}
