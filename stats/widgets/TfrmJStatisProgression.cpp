/*
 * Shows the win percentage curve in a larger window, with a choice of months, a scroll bar and
 * zoom buttons. fnShowZoom is the way in: a first drawing supplies the date range of the data,
 * fnFormShow turns that range into the month lists, and fnDraw draws the curve again for the
 * current settings. Later changes to the boxes pass through one shared handler that updates the
 * controls and redraws. m_bFormShow silences that handler while the lists are being filled.
 */
#include "TfrmJStatisProgression.h"

#include "StatWin_Chart.h"
#include "StatWin_Hooks.h"
#include "StatWin_Progression.h"
#include "StatWin_Text.h"
#include "C_TMessages.h"

#include <QAbstractSeries>
#include <QAreaSeries>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
// Points of the bottom axis shown at once when the curve is not fitted to the window.
constexpr int kScrollWindow = 25;
}

TfrmJStatisProgression::TfrmJStatisProgression(TMahJong_Base& engine, QWidget* parent) : TStatDialog(parent), m_oEngine(engine)
{
    setObjectName(QStringLiteral("frmJStatisProgression"));
    setWindowTitle(QStringLiteral("Progression % Won - Zoom"));

    ChartProgression = new TStatChart(QStringLiteral("ChartProgression"), this);
    cboStart = new QComboBox(this);
    cboStart->setObjectName(QStringLiteral("cboStart"));
    cboEnd = new QComboBox(this);
    cboEnd->setObjectName(QStringLiteral("cboEnd"));
    cboStart->setMinimumWidth(96);
    cboEnd->setMinimumWidth(96);
    chkAllValues = new QCheckBox(QStringLiteral("All Values"), this);
    chkAllValues->setObjectName(QStringLiteral("chkAllValues"));
    chkAllValues->setChecked(true);
    chkFitToScreen = new QCheckBox(QStringLiteral("Fit to Screen"), this);
    chkFitToScreen->setObjectName(QStringLiteral("chkFitToScreen"));
    chkFitToScreen->setChecked(true);
    sbScrollbar = new QScrollBar(Qt::Horizontal, this);
    sbScrollbar->setObjectName(QStringLiteral("sbScrollbar"));
    btnZoomIn = fnButton(QStringLiteral("+"), QStringLiteral("btnZoomIn"));
    btnZoomOut = fnButton(QStringLiteral("-"), QStringLiteral("btnZoomOut"));
    for (QPushButton* zoom : {btnZoomIn, btnZoomOut}) {
        zoom->setStyleSheet(QStringLiteral("min-width: 28px; padding: 3px 6px; font-weight: bold;"));
        // Holding a button down repeats its click, so the small steps below add up to a smooth
        // zoom.
        zoom->setAutoRepeat(true);
    }
    btnOK = fnButton(QStringLiteral("OK"), QStringLiteral("btnOK"));
    btnOK->setDefault(true);

    // Filling or clearing the combo boxes sends the same signals as a user's choice; the flag
    // prevents a redraw for each of them with half-built lists.
    const auto redraw = [this] {
        if (!m_bFormShow) {
            fnApplyStates();
            fnDraw();
        }
    };
    connect(cboStart, &QComboBox::currentIndexChanged, this, redraw);
    connect(cboEnd, &QComboBox::currentIndexChanged, this, redraw);
    connect(chkAllValues, &QCheckBox::toggled, this, redraw);
    connect(chkFitToScreen, &QCheckBox::toggled, this, redraw);
    connect(sbScrollbar, &QScrollBar::valueChanged, this, &TfrmJStatisProgression::fnScroll);
    // One step in and one step out nearly cancel: 1.02 times 0.98 is 0.9996.
    connect(btnZoomIn, &QPushButton::clicked, this, [this] { ChartProgression->Chart()->zoom(1.02); });
    connect(btnZoomOut, &QPushButton::clicked, this, [this] { ChartProgression->Chart()->zoom(0.98); });
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* date = new QGroupBox(QStringLiteral("Date"), this);
    auto* dateLayout = new QGridLayout(date);
    dateLayout->addWidget(new QLabel(QStringLiteral("Start:"), date), 0, 0);
    dateLayout->addWidget(cboStart, 0, 1);
    dateLayout->addWidget(new QLabel(QStringLiteral("End:"), date), 1, 0);
    dateLayout->addWidget(cboEnd, 1, 1);
    dateLayout->addWidget(chkAllValues, 2, 0, 1, 2);
    auto* view = new QGroupBox(QStringLiteral("View"), this);
    auto* viewLayout = new QVBoxLayout(view);
    viewLayout->addWidget(chkFitToScreen);
    auto* zoomRow = new QHBoxLayout;
    zoomRow->addWidget(new QLabel(QStringLiteral("Zoom"), view));
    zoomRow->addStretch(1);
    zoomRow->addWidget(btnZoomOut);
    zoomRow->addWidget(btnZoomIn);
    viewLayout->addLayout(zoomRow);

    auto* side = new QVBoxLayout;
    side->addWidget(date);
    side->addWidget(view);
    side->addStretch(1);
    side->addWidget(btnOK, 0, Qt::AlignRight);
    auto* chartColumn = new QVBoxLayout;
    chartColumn->addWidget(ChartProgression, 1);
    auto* scrollRow = new QHBoxLayout;
    auto* scrollLabel = new QLabel(QStringLiteral("Scroll"), this);
    scrollLabel->setObjectName(QStringLiteral("lblScroll"));
    scrollRow->addWidget(scrollLabel);
    scrollRow->addWidget(sbScrollbar, 1);
    chartColumn->addLayout(scrollRow);
    auto* main = new QHBoxLayout(this);
    main->setContentsMargins(12, 12, 12, 12);
    main->addLayout(chartColumn, 1);
    main->addLayout(side);
    resize(771, 469);
}

void TfrmJStatisProgression::fnShowZoom(TMahJong_Base& engine, QWidget* parent, const QString& sTitle, bool bGraphTotal, int iGameNum,
                                        const QString& sPlayer)
{
    TfrmJStatisProgression window(engine, parent);
    // This first drawing is needed for its results: it writes the date range into the window's two
    // members, without which the month lists would stay empty.
    fnShowProgressionGraph(engine, true, window.ChartProgression, bGraphTotal, iGameNum, sPlayer, window.m_sDateStart, window.m_sDateEnd,
                           QString(), QString());
    window.ChartProgression->SetTitle(sTitle);
    // These three must be set before fnFormShow, because its closing fnDraw passes them on to the
    // graph. The title is set only once, as fnDraw does not touch it.
    window.ml_iGameNum = iGameNum;
    window.ml_sPlayer = sPlayer;
    window.m_bGraphTotal = bGraphTotal;
    window.fnFormShow();
    fnStatShowModal(window);
}

// Keeps the boxes one entry ahead of m_slDates: entry 0 is First or Last, and entry k belongs to
// m_slDates[k - 1]. fnDraw relies on that offset.
void TfrmJStatisProgression::fnFormShow()
{
    m_bFormShow = true;
    m_slDates.clear();
    cboStart->clear();
    cboEnd->clear();
    cboStart->addItem(QStringLiteral("First"));
    cboEnd->addItem(QStringLiteral("Last"));
    if (!m_sDateStart.isEmpty() && !m_sDateEnd.isEmpty()) {
        // The dates begin with four digits of year and two of month. A range from 202311 to 202402
        // gives 202311, 202312, 202401 and 202402, both ends included. The loop also stops at
        // 12000 months, however far apart the years are.
        int year = m_sDateStart.left(4).toInt();
        int month = m_sDateStart.mid(4, 2).toInt();
        const int endYear = m_sDateEnd.left(4).toInt();
        const int endMonth = m_sDateEnd.mid(4, 2).toInt();
        // Month by month; a damaged month number ends the list rather than looping.
        while ((year < endYear || (year == endYear && month <= endMonth)) && month >= 1 && month <= 12 && m_slDates.size() < 12000) {
            // Zero padding gives every entry six characters, so comparing them as text in fnDraw
            // also orders them by time: 202309 comes before 202310.
            const QString yyyymm = QString::number(year).rightJustified(4, QLatin1Char('0')) + QString::number(month).rightJustified(2, QLatin1Char('0'));
            m_slDates << yyyymm;
            cboStart->addItem(fnStatMonthText(yyyymm));
            cboEnd->addItem(fnStatMonthText(yyyymm));
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
    cboStart->setCurrentIndex(0);
    cboEnd->setCurrentIndex(0);
    fnApplyStates();
    m_bFormShow = false;
    fnDraw();
}

// Without any months the options are disabled, and the two month boxes are open only while All
// Values is off. The scroll bar and its label appear only when the curve is not fitted.
void TfrmJStatisProgression::fnApplyStates()
{
    const bool hasDates = !m_slDates.isEmpty();
    chkAllValues->setEnabled(hasDates);
    chkFitToScreen->setEnabled(hasDates);
    sbScrollbar->setEnabled(hasDates);
    cboStart->setEnabled(!chkAllValues->isChecked());
    cboEnd->setEnabled(!chkAllValues->isChecked());
    sbScrollbar->setVisible(!chkFitToScreen->isChecked());
    // The label has no member of its own and is looked up by the object name given in the
    // constructor; the two names must stay the same, as the result is used without a test.
    findChild<QLabel*>(QStringLiteral("lblScroll"))->setVisible(!chkFitToScreen->isChecked());
}

void TfrmJStatisProgression::fnDraw()
{
    QString first;
    QString last;
    // With All Values ticked, or no months at all, both limits stay empty and the whole curve is
    // drawn.
    if (!chkAllValues->isChecked() && !m_slDates.isEmpty()) {
        // "First" is the first month of the data: an empty bound would drop the end bound too.
        first = cboStart->currentIndex() > 0 ? m_slDates.value(cboStart->currentIndex() - 1) : m_slDates.first();
        last = cboEnd->currentIndex() > 0 ? m_slDates.value(cboEnd->currentIndex() - 1) : m_slDates.last();
        // Equal months are allowed and show a single month. In the wrong order the method stops
        // here, leaving the previous curve and scroll range in place.
        if (first > last) {
            Util1::fnMsg(QStringLiteral("Start Date is more recent than End Date."));
            return;
        }
    }
    // The range returned by this drawing is dropped on purpose: the month lists must go on
    // covering all the data, not just the part selected.
    QString start;
    QString end;
    const bool fit = chkFitToScreen->isChecked();
    fnShowProgressionGraph(m_oEngine, fit, ChartProgression, m_bGraphTotal, ml_iGameNum, ml_sPlayer, start, end, first, last);
    // The points are counted on the upper line of the first series if that is an area series;
    // otherwise the count stays 0 and the scroll bar gets a single position.
    m_iPoints = 0;
    const QList<QAbstractSeries*> series = ChartProgression->Chart()->series();
    if (!series.isEmpty())
        if (auto* area = qobject_cast<QAreaSeries*>(series.first()))
            m_iPoints = int(area->upperSeries()->count());
    // Changing the range or value would otherwise call fnScroll even for a fitted curve and cut it
    // to one window. The unfitted case is scrolled explicitly below.
    const QSignalBlocker blocker(sbScrollbar);
    // With 60 points the bar runs from 1 to 35, and its last position shows 35 to 60. With 20
    // points the difference is negative, so 1 is the only position.
    sbScrollbar->setRange(1, qMax(1, m_iPoints - kScrollWindow));
    sbScrollbar->setValue(1);
    if (!fit)
        fnScroll(1);
}

void TfrmJStatisProgression::fnScroll(int value)
{
    // Position 1 shows the axis from 1 to 26, and each step moves both ends by one.
    ChartProgression->SetBottomRange(value, value + kScrollWindow);
}
