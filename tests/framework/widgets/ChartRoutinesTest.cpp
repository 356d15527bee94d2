/*
 * Checks the pie chart helpers: the depth chosen from three values, which is also stored on the
 * chart as a property, and how a series is filled, ordered and filtered.
 */
#include "C_ChartRoutines.h"

#include <QChart>
#include <QPieSeries>
#include <QPieSlice>
#include <gtest/gtest.h>

TEST(ChartRoutines, PieDepthFollowsADominantValue)
{
    // With 99 of 100 in one value the expected depth drops to 35, while 98 of 100 keeps 100; all
    // zeros also give 35.
    EXPECT_EQ(fnPieChartDepth(99, 1, 0), 35);
    EXPECT_EQ(fnPieChartDepth(98, 2, 0), 100);
    EXPECT_EQ(fnPieChartDepth(0, 0, 0), 35);
    EXPECT_EQ(fnPieChartDepth(1, 1, -5), 100);
    QChart chart;
    fnPieChartSetParams(&chart, 0, 50, 0);
    EXPECT_EQ(chart.property("pie3DPercent").toInt(), 35);
}

TEST(ChartRoutines, SlicesLargestFirstLaterEqualFirstNegativesSkipped)
{
    QPieSeries series;
    series.append("old", 1);
    fnPieChartSeriesAddValues(&series, {{{"won", Qt::green, 2}, {"lost", Qt::red, 5}, {"other", Qt::blue, 5}}});
    ASSERT_EQ(series.count(), 3);
    EXPECT_EQ(series.slices()[0]->label(), "other");
    EXPECT_EQ(series.slices()[1]->label(), "lost");
    EXPECT_EQ(series.slices()[2]->label(), "won");
    EXPECT_EQ(series.slices()[0]->color(), QColor(Qt::blue));

    // A second fill replaces the slices; zero keeps its slice.
    fnPieChartSeriesAddValues(&series, {{{"won", Qt::green, 0}, {"lost", Qt::red, -1}, {"other", Qt::blue, 3}}});
    ASSERT_EQ(series.count(), 2);
    EXPECT_EQ(series.slices()[0]->label(), "other");
    EXPECT_EQ(series.slices()[1]->label(), "won");
    EXPECT_EQ(fnChart_TextRedColor(), QColor(33, 33, 33));
}
