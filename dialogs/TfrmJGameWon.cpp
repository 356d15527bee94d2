/*
 * Congratulates the player, shows wins and losses of the game as two bars and leads on to the next
 * action. The constructor builds the window and then calls m_AggiornaGrafTot, which reads the
 * record and rebuilds the chart from it; TGameWonRecord supplies the texts. The four tool buttons
 * go through fnRunAndClose, which decides whether the window closes before or after the chosen
 * action. However it is closed, done() runs and may have the background created.
 */
#include "TfrmJGameWon.h"

#include "C_AppHooks.h"
#include "C_ChartRoutines.h"
#include "Dlg_Icons.h"
#include "TMahJong_Base.h"
#include "TMahJong_Statistics.h"
#include "Util1.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QToolButton>
#include <QValueAxis>
#include <QVBoxLayout>

namespace {
const QColor kWonColour(180, 208, 60);
const QColor kLostColour(250, 65, 50);

// The winning percentage with at most one decimal, as the pattern "##0.#" gives it.
QString percentText(double value)
{
    // One decimal is produced first and a zero decimal is then cut off: 66.67 gives "66.7%", 50
    // gives "50.0" and then "50%". The ending is built with the locale's own decimal point, so
    // "50,0" is shortened too.
    QString text = QLocale().toString(value, 'f', 1);
    const QString zero = QLocale().decimalPoint() + QLatin1Char('0');
    if (text.endsWith(zero))
        text.chop(zero.size());
    return text + QLatin1Char('%');
}
}

QString TGameWonRecord::fnGamesPlayed() const
{
    // The total is derived from the two counters rather than stored, so it cannot disagree with
    // the bars.
    return QStringLiteral("Games Played: ") + QString::number(iWon + iLost);
}

QString TGameWonRecord::fnWonLabel() const
{
    // Two lines of plain text, for example "Won: 3" and "Win Perc.: 75%"; m_AggiornaGrafTot turns
    // the line break into markup for the axis.
    return QStringLiteral("Won: ") + QString::number(iWon) + QLatin1Char('\n') + QStringLiteral("Win Perc.: ") +
           percentText(fnStatPerc(iWon, iLost));
}

QString TGameWonRecord::fnLostLabel() const
{
    return QStringLiteral("Lost: ") + QString::number(iLost);
}

TfrmJGameWon::TfrmJGameWon(TMahJong_Base& engine, TGameWonActions actions, QWidget* parent)
    : TDlgForm(parent, 412, 399), m_oEngine(engine), m_oActions(std::move(actions))
{
    setWindowTitle(QStringLiteral("Game Won"));

    auto* picture = new QLabel(this);
    picture->setPixmap(fnDlgPixmap(TDlgIcon::Trophy, 48));
    auto* congratulations = fnHeaderLabel(QStringLiteral("Congratulations, you won the game!"), this);
    lblGamesPlayed = new QLabel(this);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(congratulations);
    texts->addWidget(lblGamesPlayed);
    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    header->addWidget(picture);
    header->addLayout(texts, 1);

    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setBackgroundRoundness(6);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setAnimationOptions(QChart::NoAnimation);
    SeriesSingle = new QStackedBarSeries(chart);
    SeriesSingle->setBarWidth(0.6);
    chart->addSeries(SeriesSingle);
    fnChart_SetTextFont(chart);
    ChartSingle = new QChartView(chart, this);
    ChartSingle->setRenderHint(QPainter::Antialiasing);
    ChartSingle->setMinimumHeight(200);

    tbNewGame = fnToolButton(QStringLiteral("New"), fnDlgIcon(TDlgIcon::NewGame), this);
    tbSelectGame = fnToolButton(QStringLiteral("Select"), fnDlgIcon(TDlgIcon::SelectGame), this);
    tbRandomGame = fnToolButton(QStringLiteral("Random"), fnDlgIcon(TDlgIcon::RandomGame), this);
    tbStatistics = fnToolButton(QStringLiteral("Statistics"), fnDlgIcon(TDlgIcon::Statistics), this);
    tbCancel = new QPushButton(QStringLiteral("OK"), this);
    tbCancel->setDefault(true);
    tbCancel->setMinimumWidth(90);
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(2);
    for (QToolButton* button : {tbNewGame, tbSelectGame, tbRandomGame, tbStatistics})
        bottom->addWidget(button);
    bottom->addStretch();
    bottom->addWidget(tbCancel, 0, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->setSpacing(8);
    layout->addLayout(header);
    layout->addWidget(ChartSingle, 1);
    layout->addLayout(bottom);

    // The flag tells fnRunAndClose when to close: true for the choices that deal a game (action
    // first, then close), false for those that open something else (close first, then action).
    connect(tbNewGame, &QToolButton::clicked, this, [this] { fnRunAndClose(m_oActions.NewGame, true); });
    connect(tbSelectGame, &QToolButton::clicked, this, [this] { fnRunAndClose(m_oActions.SelectGame, false); });
    connect(tbRandomGame, &QToolButton::clicked, this, [this] { fnRunAndClose(m_oActions.RandomGame, true); });
    connect(tbStatistics, &QToolButton::clicked, this, [this] { fnRunAndClose(m_oActions.Statistics, false); });
    connect(tbCancel, &QPushButton::clicked, this, &QDialog::accept);

    // Has to follow the layout code, since it writes to lblGamesPlayed and to the chart.
    m_AggiornaGrafTot(engine.m_iGameNum, TMahJong_Statistics(engine).fnCurrentPlayer());
}

void TfrmJGameWon::m_AggiornaGrafTot(int iGame, const QString& sPlayer)
{
    int sesWon = 0, sesLost = 0, longWon = 0, longLost = 0, curWon = 0, curLost = 0;
    qint64 totalScore = 0;
    // Starts from zeros, so nothing of an earlier record remains when the method is called again.
    m_oRecord = TGameWonRecord();
    // Of the counters read here, the window keeps just the overall won and lost figures; the
    // session, streak and score values are dropped.
    TMahJong_Statistics(m_oEngine).fnReadStatisSingle(nullptr, iGame, sPlayer, sesWon, sesLost, m_oRecord.iWon, m_oRecord.iLost,
                                                      longWon, longLost, curWon, curLost, totalScore);
    lblGamesPlayed->setText(m_oRecord.fnGamesPlayed());

    QChart* chart = ChartSingle->chart();
    // The old bar sets and axes go first; otherwise a second call would add its bars and scales to
    // those already shown.
    SeriesSingle->clear();
    for (QAbstractAxis* axis : chart->axes())
        chart->removeAxis(axis);
    // One bar per category, each in its own colour: the won bar and the lost bar.
    auto* won = new QBarSet(QStringLiteral("Won"));
    *won << m_oRecord.iWon << 0;
    won->setColor(kWonColour);
    won->setBorderColor(kWonColour.darker(120));
    auto* lost = new QBarSet(QStringLiteral("Lost"));
    *lost << 0 << m_oRecord.iLost;
    lost->setColor(kLostColour);
    lost->setBorderColor(kLostColour.darker(120));
    // Both sets have a value for each of the two categories, and the zeros add no height when
    // stacked. With 7 wins and 3 losses, won is {7, 0} and lost is {0, 3}: a green bar of 7 beside
    // a red one of 3.
    SeriesSingle->append(won);
    SeriesSingle->append(lost);

    auto* categories = new QBarCategoryAxis(chart);
    // Axis labels are rich text: the line break becomes a <br>.
    const QString wonLabel = m_oRecord.fnWonLabel().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    categories->append({QStringLiteral("<center>") + wonLabel + QStringLiteral("</center>"), m_oRecord.fnLostLabel()});
    // The percentage line makes the first label long; it is to be shown whole and not cut with an
    // ellipsis.
    categories->setTruncateLabels(false);
    QFont labels = categories->labelsFont();
    labels.setPointSizeF(labels.pointSizeF() * 1.1);
    categories->setLabelsFont(labels);
    chart->addAxis(categories, Qt::AlignBottom);
    SeriesSingle->attachAxis(categories);
    auto* values = new QValueAxis(chart);
    // At least 1, so that a record of 0 and 0 still gives the axis a range with some height.
    const int highest = std::max({m_oRecord.iWon, m_oRecord.iLost, 1});
    values->setRange(0, highest);
    // Up to 5 there is a tick for each whole number: a highest value of 3 gives 4 ticks, 0 to 3.
    // Above that there are 6 ticks: 10 gives 0, 2, 4, 6, 8, 10.
    values->setTickCount(std::min(highest, 5) + 1);
    values->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(values, Qt::AlignLeft);
    SeriesSingle->attachAxis(values);
}

// Hides the window, then runs the action either before or after done(). With bUpdateAllForms the
// forms are refreshed and the action runs first, so done() tests m_bStartGame as the action left
// it. Without it the dialog is finished before the action starts.
void TfrmJGameWon::fnRunAndClose(const std::function<void()>& action, bool bUpdateAllForms)
{
    hide();
    if (bUpdateAllForms)
        fnAppUpdateAllForms();
    else
        done(QDialog::Accepted);
    // An action left empty is skipped, as calling an empty std::function throws; the window closes
    // all the same.
    if (action)
        action();
    if (bUpdateAllForms)
        done(QDialog::Accepted);
}

// accept() and reject() both end here, so the background step also follows OK and Esc, not just
// the tool buttons.
void TfrmJGameWon::done(int result)
{
    TDlgForm::done(result);
    if (!m_oEngine.m_bStartGame)
        fnAppCreateBackground();
}

void fnGameWon_ShowForm(TMahJong_Base& engine, const TGameWonActions& actions, QWidget* owner)
{
    TfrmJGameWon form(engine, actions, owner);
    // The result is not used: whatever the player chose has been carried out by the time exec()
    // returns.
    form.exec();
}
