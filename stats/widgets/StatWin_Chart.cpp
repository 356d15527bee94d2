/*
 * Draws bars, a pie or an area in one chart that is emptied and filled again on every call. Each
 * Show method first calls ClearSeries, then builds its series and adds it to the chart; bars and
 * areas then get their axes, which must be in the chart before the series is attached to them.
 * Title, subtitle, foot and notice are kept apart from the series and stay as they are when the
 * data changes. The axis helpers choose round steps, so that tick labels are short numbers.
 */
#include "StatWin_Chart.h"

#include "TStatDialog.h"
#include "StatWin_Text.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QHorizontalStackedBarSeries>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {
const QColor kTextColour(0x2b, 0x1d, 0x14);
const QColor kGridColour(0xea, 0xdc, 0xbd);
// The chart's ground: the light parchment of the program's lists.
const QColor kChartGround(0xff, 0xfa, 0xf0);
const QColor kAreaColour(110, 182, 252);

// A step of 1, 2 or 5 times a power of ten giving about five intervals; whole numbers for whole data.
double niceStep(double span, bool whole)
{
    // Equal or missing values have no span, and the logarithm below needs a number above 0.
    if (span <= 0)
        return 1;
    // A span of 110 gives 22 here and a power of 10; 10 and 20 are too small, so the step becomes
    // 50.
    const double raw = span / 5.0;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    // Stands when even 5 times the power is too small: a span of 350 gives 70, above 50, so the
    // step is 100.
    double step = power * 10;
    for (const double f : {1.0, 2.0, 5.0})
        if (raw <= f * power) {
            step = f * power;
            break;
        }
    // Whole data with a span of 1.1 finds a step of 0.5, which becomes 1 so that no tick falls
    // between two whole numbers.
    return whole ? std::max(1.0, std::round(step)) : step;
}

bool allWhole(const QList<double>& values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return v == std::trunc(v); });
}

// The colours the chart gives its series in turn, first to last: its theme's own. A series of many
// sets would get paler and paler ones, which the chart's ground swallows.
QList<QColor> chartColours(QChart::ChartTheme theme, qsizetype count)
{
    // The probe is never shown. It owns the series added to it, and they their sets, so everything
    // but the copied colours goes with it on return.
    QChart probe;
    probe.setTheme(theme);
    QList<QColor> colours;
    for (qsizetype i = 0; i < count; ++i) {
        auto* series = new QBarSeries;
        auto* set = new QBarSet(QString());
        series->append(set);
        // The theme colours a set when its series joins the chart, so the colour can be read only
        // after this. One series per set moves the theme on to its next colour.
        probe.addSeries(series);
        colours << set->color();
    }
    return colours;
}

// A value axis from below the smallest to above the largest value (always holding 0), on round ticks.
QValueAxis* valueAxis(const QList<double>& values)
{
    double low = 0;
    double high = 0;
    for (const double v : values) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
    const bool whole = allWhole(values);
    const double step = niceStep((high - low) * 1.1, whole);
    auto* axis = new QValueAxis;
    // Adds a tenth of headroom and rounds outward to a full step. With a largest value of 100 and
    // none below 0, the step is 50 and 110 / 50 rounds up to 3, so the axis runs from 0 to 150.
    double top = std::ceil(high * 1.1 / step) * step;
    double bottom = std::floor(low * 1.1 / step) * step;
    // Happens when all values are 0: the step is then 1 and the axis runs from 0 to 5 instead of
    // having no length.
    if (top == bottom)
        top = bottom + step * 5;
    axis->setRange(bottom, top);
    axis->setTickType(QValueAxis::TicksDynamic);
    // Counting ticks from 0 puts one on the zero line, also when the axis starts below it.
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    axis->setLabelFormat(whole || step >= 1 ? QStringLiteral("%.0f") : QStringLiteral("%.1f"));
    return axis;
}
}

QList<TStatBar> fnStatChanceBars(double dChance, double dWinning)
{
    // The bar gets the unrounded number, while the text shows what fnStatPercText makes of it.
    // ShowBars turns the line end in the label into a break.
    return {{QStringLiteral("Chance:\n") + fnStatPercText(dChance) + QLatin1Char('%'), fnStatColourChance(), dChance},
            {QStringLiteral("Winning:\n") + fnStatPercText(dWinning) + QLatin1Char('%'), fnStatColourWinning(), dWinning}};
}

TStatChart::TStatChart(const QString& sName, QWidget* parent) : QWidget(parent)
{
    setObjectName(sName);
    // Made without a parent, since the view created below takes ownership of it.
    m_oChart = new QChart;
    m_oChart->setObjectName(sName);
    m_oChart->setAnimationOptions(QChart::NoAnimation);
    m_oChart->legend()->hide();
    m_oChart->setBackgroundRoundness(6);
    m_oChart->setBackgroundBrush(kChartGround);
    m_oChart->setBackgroundPen(QPen(kGridColour));
    m_oChart->setMargins(QMargins(8, 4, 22, 4));
    m_oView = new QChartView(m_oChart, this);
    m_oView->setRenderHint(QPainter::Antialiasing);
    m_oView->setFrameShape(QFrame::NoFrame);
    m_oView->setStyleSheet(QStringLiteral("background: transparent;"));
    fnChart_SetTextFont(m_oChart);

    m_oNoData = new QLabel(this);
    m_oNoData->setObjectName(sName + QStringLiteral("_NoData"));
    m_oNoData->setAlignment(Qt::AlignCenter);
    // The notice lies over the view in the same grid cell, so mouse events have to pass through it
    // to the chart.
    m_oNoData->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_oNoData->setStyleSheet(QStringLiteral("color: %1; font-size: 13pt; background: transparent;").arg(QLatin1String(StatWinColours::kNote)));
    m_oNoData->hide();

    m_oFoot = new QLabel(this);
    m_oFoot->setObjectName(sName + QStringLiteral("_Foot"));
    m_oFoot->setAlignment(Qt::AlignCenter);
    m_oFoot->setWordWrap(true);
    QFont footFont = m_oFoot->font();
    footFont.setPointSize(12);
    m_oFoot->setFont(footFont);
    m_oFoot->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(QLatin1String(StatWinColours::kText)));
    m_oFoot->hide();

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    grid->addWidget(m_oView, 0, 0);
    grid->addWidget(m_oNoData, 0, 0, Qt::AlignCenter);
    grid->addWidget(m_oFoot, 1, 0);
    // Spare height goes to the chart; the foot's row takes just what its text needs.
    grid->setRowStretch(0, 1);
}

void TStatChart::SetTitle(const QString& sText)
{
    m_sTitle = sText;
    fnUpdateTitle();
}

void TStatChart::SetSubTitle(const QString& sText)
{
    m_sSubTitle = sText;
    fnUpdateTitle();
}

void TStatChart::fnUpdateTitle()
{
    // The chart draws its title as rich text; the subtitle goes on a line of its own under it.
    if (m_sTitle.isEmpty() && m_sSubTitle.isEmpty()) {
        // Without this the chart would keep an empty block of markup as its title.
        m_oChart->setTitle(QString());
        return;
    }
    // Both texts are escaped, because a "<" or "&" in them would otherwise be read as markup.
    QString html = QStringLiteral("<div align=\"center\"><b>") + m_sTitle.toHtmlEscaped() + QStringLiteral("</b>");
    if (!m_sSubTitle.isEmpty())
        html += QStringLiteral("<br><span style=\"font-size:16pt;\">") + m_sSubTitle.toHtmlEscaped() + QStringLiteral("</span>");
    m_oChart->setTitle(html + QStringLiteral("</div>"));
}

void TStatChart::SetFoot(const QString& sText)
{
    m_oFoot->setText(sText);
    // A hidden label takes no room in the grid, so without a foot the plot gets that height.
    m_oFoot->setVisible(!sText.isEmpty());
}

QString TStatChart::Foot() const
{
    return m_oFoot->text();
}

void TStatChart::SetNoData(const QString& sText)
{
    m_oNoData->setText(sText);
    m_oNoData->setVisible(!sText.isEmpty());
    // Keeps the notice above the view that shares its cell.
    m_oNoData->raise();
}

QString TStatChart::NoData() const
{
    return m_oNoData->text();
}

void TStatChart::ClearSeries()
{
    // Only ShowPie turns the legend on, so bars and areas that follow a pie must not inherit it.
    m_oChart->legend()->hide();
    // The series go first, so none is still attached to an axis when that axis is deleted below.
    m_oChart->removeAllSeries();
    for (QAbstractAxis* axis : m_oChart->axes()) {
        m_oChart->removeAxis(axis);
        // removeAxis hands the axis back to the caller, so it would leak if it were not deleted
        // here.
        delete axis;
    }
}

void TStatChart::fnStyleAxis(QAbstractAxis* axis) const
{
    axis->setLabelsColor(kTextColour);
    axis->setLinePenColor(kGridColour.darker(130));
    axis->setGridLineColor(kGridColour);
    QFont font = axis->labelsFont();
    font.setPointSize(10);
    axis->setLabelsFont(font);
}

void TStatChart::ShowBars(const QList<TStatBar>& bars, bool bHorizontal, bool bValueLabels)
{
    ClearSeries();
    QAbstractBarSeries* series = bHorizontal ? static_cast<QAbstractBarSeries*>(new QHorizontalStackedBarSeries)
                                             : static_cast<QAbstractBarSeries*>(new QStackedBarSeries);
    series->setObjectName(objectName() + QStringLiteral("_Series"));
    // Stacked sets, each holding its value in its own category: one colour per bar.
    QStringList categories;
    QList<double> values;
    // Only bars without a valid colour use up theme colours. Counting them first gives ownColours
    // exactly one entry for each, so nextOwn cannot run past its end.
    const qsizetype uncoloured = std::count_if(bars.begin(), bars.end(), [](const TStatBar& bar) { return !bar.colour.isValid(); });
    const QList<QColor> ownColours = chartColours(m_oChart->theme(), uncoloured);
    qsizetype nextOwn = 0;
    for (qsizetype i = 0; i < bars.size(); ++i) {
        auto* set = new QBarSet(bars[i].label);
        // Bars of 5 and 8 become the sets {5, 0} and {0, 8}: stacked, each category shows just its
        // own bar at full width.
        for (qsizetype j = 0; j < bars.size(); ++j)
            set->append(i == j ? bars[i].value : 0.0);
        const QColor colour = bars[i].colour.isValid() ? bars[i].colour : ownColours[nextOwn++];
        set->setColor(colour);
        set->setBorderColor(colour.darker(125));
        // Value labels stay readable on dark bars.
        set->setLabelColor(qGray(colour.rgb()) < 120 ? QColor(Qt::white) : kTextColour);
        QFont font = set->labelFont();
        font.setPointSize(10);
        font.setBold(true);
        set->setLabelFont(font);
        series->append(set);
        // Escaping comes before the breaks are put in, or the "<br>" would itself be escaped and
        // shown as text.
        QString label = bars[i].label.toHtmlEscaped();
        if (label.contains(QLatin1Char('\n'))) {
            label.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
            label = (bHorizontal ? QStringLiteral("<div align=\"right\">") : QStringLiteral("<div align=\"center\">")) + label +
                    QStringLiteral("</div>");
        }
        categories << label;
        values << bars[i].value;
    }
    series->setBarWidth(bars.size() > 4 ? 0.7 : 0.55);
    series->setLabelsVisible(bValueLabels);
    series->setLabelsPosition(QAbstractBarSeries::LabelsInsideEnd);
    series->setLabelsPrecision(6);
    m_oChart->addSeries(series);
    // Without bars the empty series stays in the chart and no axes are made.
    if (bars.isEmpty())
        return;
    auto* categoryAxis = new QBarCategoryAxis;
    categoryAxis->append(categories);
    QValueAxis* axis = valueAxis(values);
    fnStyleAxis(categoryAxis);
    fnStyleAxis(axis);
    categoryAxis->setGridLineVisible(false);
    // A horizontal chart swaps the sides: categories stand at the left and values run along the
    // bottom.
    m_oChart->addAxis(categoryAxis, bHorizontal ? Qt::AlignLeft : Qt::AlignBottom);
    m_oChart->addAxis(axis, bHorizontal ? Qt::AlignBottom : Qt::AlignLeft);
    series->attachAxis(categoryAxis);
    series->attachAxis(axis);
}

void TStatChart::ShowPie(const std::array<TPieSlice, 3>& slices)
{
    ClearSeries();
    auto* series = new QPieSeries;
    series->setObjectName(objectName() + QStringLiteral("_Series"));
    fnPieChartSeriesAddValues(series, slices);
    fnPieChartSetParams(m_oChart, slices[0].value, slices[1].value, slices[2].value);
    series->setPieSize(0.7);
    // The legend names every slice; a slice too thin for its own label leaves it to the legend.
    const double total = series->sum();
    for (QPieSlice* slice : series->slices()) {
        // The value becomes part of the label itself, so the legend and the slice show the same
        // text.
        slice->setLabel(slice->label() + QLatin1Char(' ') + QString::number(slice->value(), 'f', 0));
        // With a total of 200, slices from 12 up carry a label. The test above 0 is needed when
        // all slices are 0, since 0 >= 0 would label them.
        slice->setLabelVisible(slice->value() > 0 && slice->value() >= total * 0.06);
        slice->setLabelColor(kTextColour);
        slice->setLabelArmLengthFactor(0.12);
        QFont font = slice->labelFont();
        font.setPointSize(11);
        font.setBold(true);
        slice->setLabelFont(font);
        slice->setBorderColor(Qt::white);
        slice->setBorderWidth(2);
    }
    m_oChart->addSeries(series);
    QLegend* legend = m_oChart->legend();
    legend->setAlignment(Qt::AlignRight);
    legend->setLabelColor(kTextColour);
    QFont font = legend->font();
    font.setPointSize(11);
    legend->setFont(font);
    // Undoes the hiding done by ClearSeries at the start.
    legend->show();
}

void TStatChart::ShowArea(const TProgressionGraph& graph)
{
    ClearSeries();
    auto* upper = new QLineSeries;
    // Points start at x = 1, and the labels below use the same i + 1, so label and value with one
    // index meet at one place.
    for (qsizetype i = 0; i < graph.values.size(); ++i)
        upper->append(double(i + 1), graph.values[i]);
    auto* series = new QAreaSeries(upper);
    // The area series does not own the line it spans; without a parent the line outlived every chart.
    upper->setParent(series);
    series->setObjectName(objectName() + QStringLiteral("_Series"));
    QColor fill = kAreaColour;
    fill.setAlpha(150);
    series->setBrush(fill);
    series->setPen(QPen(kAreaColour.darker(140), 2));
    m_oChart->addSeries(series);

    auto* bottom = new QCategoryAxis;
    bottom->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    bottom->setStartValue(0);
    for (qsizetype i = 0; i < graph.labels.size(); ++i) {
        QString label = graph.labels[i];
        // A point without a label is still drawn but gets no tick of its own.
        if (label.isEmpty())
            continue;
        // Category names must differ: a repeated month gets a trailing blank.
        while (bottom->categoriesLabels().contains(label))
            label += QLatin1Char(' ');
        bottom->append(label, double(i + 1));
    }
    // A single value would give a range from 1 to 1, so the axis always reaches at least 2.
    bottom->setRange(1, std::max<double>(2, graph.values.size()));
    auto* left = new QValueAxis;
    double largest = 0;
    for (const double v : graph.values)
        largest = std::max(largest, v);
    // Without a value above 0 there is nothing to scale to, so the full percentage range is shown.
    if (graph.bFixedAxis || largest <= 0) {
        left->setRange(0, 100);
    } else {
        const double step = niceStep(largest * 1.1, false);
        // A largest value of 37 gives a step of 10 and a top of 50. One of 95 gives a step of 50
        // and a top of 150, which is cut to 100, as the values are percentages.
        left->setRange(0, std::min(100.0, std::ceil(largest * 1.1 / step) * step));
    }
    // The doubled percent sign prints a single one after the number.
    left->setLabelFormat(graph.sAxisFormat == QStringLiteral("###%") ? QStringLiteral("%.0f%%") : QStringLiteral("%.1f%%"));
    fnStyleAxis(bottom);
    fnStyleAxis(left);
    m_oChart->addAxis(bottom, Qt::AlignBottom);
    m_oChart->addAxis(left, Qt::AlignLeft);
    series->attachAxis(bottom);
    series->attachAxis(left);
}

void TStatChart::SetBottomRange(double dMin, double dMax)
{
    // The axis exists only once something has been shown, and ClearSeries deletes it, so the range
    // has to be set again after every ShowArea. On a chart without axes the call does nothing.
    const QList<QAbstractAxis*> axes = m_oChart->axes(Qt::Horizontal);
    if (!axes.isEmpty())
        axes.first()->setRange(dMin, dMax);
}
