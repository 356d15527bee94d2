/*
 * Shows five chart pages about one game. ShowGraphs stores the game and player and reads that
 * record once into the F fields; the streak, session and chance pages draw from these fields,
 * while the progression and players pages fetch their own data. Each page button first redraws its
 * chart and then selects its page, so ShowGraphs must have run before a page can show anything
 * meaningful.
 */
#include "TfrmJStatMoreSingle.h"

#include "C_TScreen.h"
#include "TMahJong_Base.h"
#include "TMahJong_Statistics.h"
#include "StatWin_Chart.h"
#include "StatWin_Progression.h"
#include "TStatIniText.h"
#include "TApplicationPlayers.h"
#include "TfrmJStatisProgression.h"
#include "Util1.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

namespace {
// The first five players' bars have colours of their own; the others the chart's.
const QColor kPlayerColours[] = {{235, 97, 25}, {13, 104, 107}, {255, 194, 15}, {132, 135, 28}, {129, 87, 67}};

// Computes the number one player is compared by. The sum is made in 64 bits so that two large
// counts cannot overflow, and a player without games gets 0 instead of a division by zero. The
// average drops its fraction (1000 over 3 games gives 333), while the percentage is rounded: 2 won
// and 1 lost gives 66.67 + 0.5, cut to 67.
int playersValue(int type, int won, int lost, qint64 score)
{
    const qint64 games = qint64(won) + lost;
    switch (type) {
    case TfrmJStatMoreSingle::pvNumWon: return won;
    case TfrmJStatMoreSingle::pvAverageScore: return games > 0 ? int(score / games) : 0;
    default: return games > 0 ? int(std::trunc(double(won) * 100.0 / double(games) + 0.5)) : 0;
    }
}

}

TfrmJStatMoreSingle::TfrmJStatMoreSingle(TMahJong_Base& engine, QWidget* parent) : TStatPageDialog(parent), m_oEngine(engine)
{
    setObjectName(QStringLiteral("frmJStatMoreSingle"));
    setWindowTitle(QStringLiteral("Single Game - Advanced"));

    ChartSequences = new TStatChart(QStringLiteral("ChartSequences"));
    ChartProgression = new TStatChart(QStringLiteral("ChartProgression"));
    ChartSession = new TStatChart(QStringLiteral("ChartSession"));
    ChartChanceOfWinning = new TStatChart(QStringLiteral("ChartChanceOfWinning"));
    ChartPlayers = new TStatChart(QStringLiteral("ChartPlayers"));

    btnZoom = fnButton(QStringLiteral("Zoom..."), QStringLiteral("btnZoom"));

    auto* values = new QGroupBox(QStringLiteral("Values"));
    values->setObjectName(QStringLiteral("grpValues"));
    auto* valuesLayout = new QHBoxLayout(values);
    rgValues = new QButtonGroup(this);
    const QString texts[] = {QStringLiteral("% Games Won"), QStringLiteral("Num. Games Won"), QStringLiteral("Average Score")};
    const QString names[] = {QStringLiteral("rbPercWon"), QStringLiteral("rbNumWon"), QStringLiteral("rbAverageScore")};
    // The ids 0 to 2 are used as TPlayersValue in playersValue, so texts and names must keep the
    // order of that enum.
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(texts[i], values);
        radio->setObjectName(names[i]);
        rgValues->addButton(radio, i);
        valuesLayout->addWidget(radio);
    }
    rgValues->button(pvPercWon)->setChecked(true);
    // A click on another kind of value redraws only the players chart; the page is already the
    // visible one.
    connect(rgValues, &QButtonGroup::idClicked, this, [this] { fnShowPlayers(); });

    // The pages are added in the order of TPage, whose values are handed to SelectTab. A new page
    // needs its enum value at the same position.
    connect(fnAddPage(QStringLiteral("Longest Streaks"), QStringLiteral("lnlBtnSequences"), fnChartPage(ChartSequences, nullptr, nullptr)),
            &QPushButton::clicked, this, [this] { fnShowSequences(); SelectTab(pgSequences); });
    connect(fnAddPage(QStringLiteral("Progression Win %"), QStringLiteral("lblBtnProgression"), fnChartPage(ChartProgression, btnZoom, nullptr)),
            &QPushButton::clicked, this, [this] { fnShowProgression(); SelectTab(pgProgression); });
    connect(fnAddPage(QStringLiteral("Current Session"), QStringLiteral("lblBtnSession"), fnChartPage(ChartSession, nullptr, nullptr)),
            &QPushButton::clicked, this, [this] { fnShowSession(); SelectTab(pgSession); });
    connect(fnAddPage(QStringLiteral("Chance of Winning"), QStringLiteral("lblBtnChanceOfWinning"), fnChartPage(ChartChanceOfWinning, nullptr, nullptr)),
            &QPushButton::clicked, this, [this] { fnShowChanceOfWinning(); SelectTab(pgChance); });
    connect(fnAddPage(QStringLiteral("Players' Statistics"), QStringLiteral("lblBtnPlayers"), fnChartPage(ChartPlayers, nullptr, values)),
            &QPushButton::clicked, this, [this] { fnShowPlayers(); SelectTab(pgPlayers); });
    connect(btnZoom, &QPushButton::clicked, this, &TfrmJStatMoreSingle::btnZoomClick);

    btnOK = fnButton(QStringLiteral("OK"), QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    ButtonRow()->addWidget(btnOK);
    resize(775, 482);
}

// Must be called before the window is used, since the game number, name and player are set nowhere
// else. It draws only the first page; the others are drawn when their button is clicked.
void TfrmJStatMoreSingle::ShowGraphs(int iGameNum, const QString& sPlayer)
{
    FGameNum = iGameNum;
    FPlayer = sPlayer;
    FGameName = m_oEngine.fnGameNumToName(iGameNum);
    TMahJong_Statistics stats(m_oEngine);
    TStatIniText file(stats.fnStatPath(QStringLiteral("stat.dat")));
    // The counts come back by reference in pairs, won before lost: session, total, longest streak,
    // current streak, then the score. Swapping two of these int arguments would compile and
    // silently mix up the charts.
    stats.fnReadStatisSingle(&file, FGameNum, FPlayer, FSesVin, FSesPer, FTotVin, FTotPer, FSerVin, FSerPer, FTmpSerVin, FTmpSerPer,
                             FTotScore1);
    fnShowSequences();
    SelectTab(pgSequences);
}

void TfrmJStatMoreSingle::fnShowSequences()
{
    ChartSequences->SetTitle(FGameName);
    ChartSequences->ShowBars({{QStringLiteral("Lost:"), fnStatColourLost(), double(FSerPer)},
                              {QStringLiteral("Won:"), fnStatColourWon(), double(FSerVin)}},
                             true, true);
    // The subtitle names the streak in progress, with a winning one checked first. The last branch
    // clears it, because the chart is reused and would otherwise keep the subtitle of the game
    // shown before.
    if (FTmpSerVin > 0)
        ChartSequences->SetSubTitle(QStringLiteral("Current: ") + QString::number(FTmpSerVin) + QStringLiteral(" Won"));
    else if (FTmpSerPer > 0)
        ChartSequences->SetSubTitle(QStringLiteral("Current: ") + QString::number(FTmpSerPer) + QStringLiteral(" Lost"));
    else
        ChartSequences->SetSubTitle(QString());
}

void TfrmJStatMoreSingle::fnShowProgression()
{
    ChartProgression->SetTitle(FGameName);
    QString start;
    QString end;
    fnShowProgressionGraph(m_oEngine, true, ChartProgression, false, FGameNum, FPlayer, start, end, QString(), QString());
}

void TfrmJStatMoreSingle::btnZoomClick()
{
    // The zoom window gets the same game and player as this page, so both show the same
    // progression.
    TfrmJStatisProgression::fnShowZoom(m_oEngine, this, FGameName, false, FGameNum, FPlayer);
}

void TfrmJStatMoreSingle::fnShowSession()
{
    ChartSession->SetTitle(FGameName);
    // A session without a finished game has nothing to divide into slices. The old series is
    // removed as well, so that no earlier pie stays behind the message.
    if (FSesVin == 0 && FSesPer == 0) {
        ChartSession->ClearSeries();
        ChartSession->SetNoData(QStringLiteral("No data to display"));
        return;
    }
    // The message is reset before drawing, since the same chart may have shown it for another
    // game.
    ChartSession->SetNoData(QString());
    ChartSession->ShowPie({TPieSlice{QStringLiteral("Won:"), fnStatColourWon(), double(FSesVin)},
                           TPieSlice{QStringLiteral("Lost:"), fnStatColourLost(), double(FSesPer)},
                           TPieSlice{QString(), QColor(), -1}});
}

void TfrmJStatMoreSingle::fnShowChanceOfWinning()
{
    ChartChanceOfWinning->SetTitle(FGameName);
    // Numbers from 10000 up are customized games, for which no chance of winning is asked from the
    // engine; the page shows a message instead.
    if (FGameNum >= 10000) {
        ChartChanceOfWinning->ClearSeries();
        ChartChanceOfWinning->SetNoData(QStringLiteral("Customized game.") + QLatin1Char('\n') + QStringLiteral("No data to display."));
        return;
    }
    ChartChanceOfWinning->SetNoData(QString());
    int level = 0, a = 0, b = 0;
    m_oEngine.fnGetRule_ChanceOfWinning(FGameNum, level, a, b);
    // The first percentage is the game's chance, a wins out of b games, the second the player's
    // own result from all games. For a = 1 and b = 4 the first call gets 1 and 3.
    ChartChanceOfWinning->ShowBars(fnStatChanceBars(fnStatPerc(a, b - a), fnStatPerc(FTotVin, FTotPer)), true, false);
}

// Compares all players in the current game by the checked kind of value. The records are read
// afresh on every call, so changing the kind of value also picks up results stored in the
// meantime.
void TfrmJStatMoreSingle::fnShowPlayers()
{
    ChartPlayers->SetTitle(FGameName);
    const int type = rgValues->checkedId();
    QStringList players;
    TApplicationPlayers().FillStringsPlayers(players);
    TMahJong_Statistics stats(m_oEngine);
    TStatIniText file(stats.fnStatPath(QStringLiteral("stat.dat")));
    QList<std::pair<int, QString>> values;
    for (const QString& player : players) {
        int sesWon = 0, sesLost = 0, won = 0, lost = 0, runWon = 0, runLost = 0, curWon = 0, curLost = 0;
        qint64 score = 0;
        stats.fnReadStatisSingle(&file, FGameNum, player, sesWon, sesLost, won, lost, runWon, runLost, curWon, curLost, score);
        values.append({playersValue(type, won, lost, score), player});
    }
    // Ascending with equal values in list order; the bars then run from the highest value down.
    std::stable_sort(values.begin(), values.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    // Walking the sorted list backwards also reverses players with equal values. Ann 50, Bob 70
    // and Cid 50 sort to Ann, Cid, Bob and are drawn as Bob, Cid, Ann.
    QList<TStatBar> bars;
    // Players whose value is 0 get no bar. The colour is taken by the number of bars already
    // added, so it belongs to the rank and not to the player, and skipped players use up no
    // colour. From the sixth bar on an invalid QColor is passed, which leaves the choice to the
    // chart.
    for (auto it = values.crbegin(); it != values.crend(); ++it)
        if (it->first != 0)
            bars.append({it->second + QLatin1Char(':'), bars.size() < qsizetype(std::size(kPlayerColours)) ? kPlayerColours[bars.size()] : QColor(),
                         double(it->first)});
    ChartPlayers->ShowBars(bars, false, true);
}
