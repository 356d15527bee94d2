/*
 * Shows one player's results over the whole game list on three chart pages, each computed again
 * whenever its tab button is clicked. ShowGraphs has to come first, because it stores the player
 * that the pages, the zoom window and the game list all use. The pie and the chance page add up
 * counts read from stat.dat, while the progression curve is left to fnShowProgressionGraph. The
 * list and log commands open further windows from which a game can be chosen; FPlayGame then
 * records that choice for the opener, and this window closes.
 */
#include "TfrmJStatMoreTotal.h"

#include "C_AppHooks.h"
#include "C_TScreen.h"
#include "Jong_Constants.h"
#include "TMahJong_Base.h"
#include "Jong_GameCatalogueLines.h"
#include "TMahJong_Statistics.h"
#include "StatWin_Chart.h"
#include "StatWin_Hooks.h"
#include "StatWin_Progression.h"
#include "StatWin_ShowForms.h"
#include "TStatIniText.h"
#include "TfrmJStatList.h"
#include "TfrmJStatisProgression.h"
#include "Util1.h"

#include <QHBoxLayout>
#include <QPushButton>

TfrmJStatMoreTotal::TfrmJStatMoreTotal(TMahJong_Base& engine, QWidget* parent) : TStatPageDialog(parent), m_oEngine(engine)
{
    setObjectName(QStringLiteral("frmJStatMoreTotal"));
    setWindowTitle(QStringLiteral("All Games - Advanced"));
    // Filled once here; the title's total and the pie's loop both depend on this list, so they
    // stay in step while the window is open.
    m_oEngine.fnFillStringsGames(FGameListWithCustomized);

    ChartPercWon = new TStatChart(QStringLiteral("ChartPercWon"));
    ChartProgression = new TStatChart(QStringLiteral("ChartProgression"));
    ChartChanceOfWinning = new TStatChart(QStringLiteral("ChartChanceOfWinning"));

    btnZoom = fnButton(QStringLiteral("Zoom..."), QStringLiteral("btnZoom"));
    // The zoom button must exist before this call, since it is placed on the chart's own page and
    // not in the button row.
    QWidget* progressionPage = fnChartPage(ChartProgression, btnZoom, nullptr);

    // Each handler fills its chart before bringing the page forward, so the page does not appear
    // with the previous contents.
    connect(fnAddPage(QStringLiteral("Won, Lost, Not Played"), QStringLiteral("lblBtnPercWon"), ChartPercWon), &QPushButton::clicked, this,
            [this] {
                fnShowPercWon();
                SelectTab(pgPercWon);
            });
    connect(fnAddPage(QStringLiteral("Progression Win %"), QStringLiteral("lblBtnProgression"), progressionPage), &QPushButton::clicked, this,
            [this] {
                fnShowProgression();
                SelectTab(pgProgression);
            });
    connect(fnAddPage(QStringLiteral("Chance of Winning"), QStringLiteral("lblBtnChanceOfWinning"), ChartChanceOfWinning),
            &QPushButton::clicked, this, [this] {
                fnShowChanceOfWinning();
                SelectTab(pgChance);
            });
    lblBtnList = fnAddCommand(QStringLiteral("List"), QStringLiteral("lblBtnList"));
    lblBtnLog = fnAddCommand(QStringLiteral("Log Statistics"), QStringLiteral("lblBtnLog"));
    connect(lblBtnList, &QPushButton::clicked, this, &TfrmJStatMoreTotal::lblBtnListClick);
    connect(lblBtnLog, &QPushButton::clicked, this, &TfrmJStatMoreTotal::lblBtnLogClick);
    connect(btnZoom, &QPushButton::clicked, this, &TfrmJStatMoreTotal::btnZoomClick);

    btnOK = fnButton(QStringLiteral("OK"), QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    ButtonRow()->addWidget(btnOK);
    resize(737, 425);
}

QString TfrmJStatMoreTotal::fnTitle() const
{
    return QStringLiteral("All Games (") + QString::number(FGameListWithCustomized.size()) + QStringLiteral(" in all)");
}

// Fills only the first page; the other two wait for their tab to be clicked, which avoids reading
// the statistics for pages nobody opens.
void TfrmJStatMoreTotal::ShowGraphs(const QString& sPlayer)
{
    FPlayer = sPlayer;
    fnShowPercWon();
    SelectTab(pgPercWon);
}

// Puts each game of the list into exactly one of three counters, which is why the slices add up to
// the number in the foot text. One win is enough for Won: 1 won and 9 lost counts as Won, 0 won
// and 4 lost as Lost, 0 and 0 as N.P.
void TfrmJStatMoreTotal::fnShowPercWon()
{
    const C_TScreenBusy busy;
    TMahJong_Statistics stats(m_oEngine);
    TStatIniText file(stats.fnStatPath(QStringLiteral("stat.dat")));
    int gamesWon = 0;
    int gamesLost = 0;
    int notPlayed = 0;
    for (const QString& name : FGameListWithCustomized) {
        int sesWon = 0, sesLost = 0, won = 0, lost = 0, runWon = 0, runLost = 0, curWon = 0, curLost = 0;
        qint64 score = 0;
        stats.fnReadStatisSingle(&file, m_oEngine.fnGameNameToNum(name), FPlayer, sesWon, sesLost, won, lost, runWon, runLost, curWon, curLost,
                                 score);
        // Widened to 64 bits before adding, so two large counts cannot overflow an int.
        if (qint64(won) + lost == 0)
            ++notPlayed;
        else if (won > 0)
            ++gamesWon;
        else
            ++gamesLost;
    }
    const QString n = QString::number(FGameListWithCustomized.size());
    ChartPercWon->SetTitle(fnTitle());
    ChartPercWon->SetFoot(QStringLiteral("This graph shows the number of games won (Won), lost (Lost)") + QLatin1Char('\n') +
                          QStringLiteral("or not yet played (N.P.). The sum of the three values is equal to ") + n + QLatin1Char('.'));
    ChartPercWon->ShowPie({TPieSlice{QStringLiteral("Won"), fnStatColourWon(), double(gamesWon)},
                           TPieSlice{QStringLiteral("Lost"), fnStatColourLost(), double(gamesLost)},
                           TPieSlice{QStringLiteral("N.P."), fnStatColourWinning(), double(notPlayed)}});
}

void TfrmJStatMoreTotal::fnShowProgression()
{
    ChartProgression->SetTitle(fnTitle());
    QString start;
    QString end;
    // True with game number -1 asks for the curve over all games, and the two empty strings set no
    // date limits. The dates returned in start and end are not needed here; the zoom window uses
    // them to build its month lists.
    fnShowProgressionGraph(m_oEngine, true, ChartProgression, true, -1, FPlayer, start, end, QString(), QString());
}

void TfrmJStatMoreTotal::btnZoomClick()
{
    TfrmJStatisProgression::fnShowZoom(m_oEngine, this, fnTitle(), true, -1, FPlayer);
}

// Averages percentages per catalogue line instead of pooling the counts, so a game played once
// weighs as much as one played a hundred times.
void TfrmJStatMoreTotal::fnShowChanceOfWinning()
{
    TMahJong_Statistics stats(m_oEngine);
    TStatIniText file(stats.fnStatPath(QStringLiteral("stat.dat")));
    double sumWinning = 0;
    double sumChance = 0;
    for (const QString& line : m_oEngine.m_slGames) {
        bool ok = false;
        const int game = line.mid(CatalogueColumns::kNumberAt, CatalogueColumns::kNumberWidth).toInt(&ok);
        int sesWon = 0, sesLost = 0, won = 0, lost = 0, runWon = 0, runLost = 0, curWon = 0, curLost = 0;
        qint64 score = 0;
        // A line without a readable number keeps its zero counts but still takes part in both sums
        // and in the divisor.
        if (ok)
            stats.fnReadStatisSingle(&file, game, FPlayer, sesWon, sesLost, won, lost, runWon, runLost, curWon, curLost, score);
        const int a = line.mid(CatalogueColumns::kChanceAAt, 3).toInt();
        const int b = line.mid(CatalogueColumns::kChanceBAt, 3).toInt();
        sumWinning += fnStatPerc(won, lost);
        // The second argument is the remainder, as lost is in the line above: with a = 30 and b =
        // 120 the call gets 30 and 90.
        sumChance += fnStatPerc(a, b - a);
    }
    // At least 1, so an empty catalogue gives averages of 0 instead of a division by zero.
    const double count = qMax<double>(1, m_oEngine.m_slGames.size());
    ChartChanceOfWinning->SetTitle(fnTitle());
    ChartChanceOfWinning->ShowBars(fnStatChanceBars(sumChance / count, sumWinning / count), true, false);
}

void TfrmJStatMoreTotal::lblBtnListClick()
{
    TfrmJStatList list(m_oEngine, this);
    list.ShowGraphs(FPlayer);
    fnStatShowModal(list);
    // A negative number means the list was closed without choosing a game, and this window then
    // stays open.
    const int game = list.PlayGameNum();
    if (game < 0)
        return;
    FPlayGame = true;
    hide();
    if (m_oOwnerForm1)
        m_oOwnerForm1->hide();
    // The order matters: the running game is asked to end only after the check has accepted the
    // new one.
    if (fnStatWinCanStartGame(kStartNewGame, game, QString()) && fnStatWinEndGame())
        fnStatWinStartGame(kStartNewGame, game, TMahJong_Statistics(m_oEngine).fnCurrentPlayer(), QString());
    accept();
}

void TfrmJStatMoreTotal::lblBtnLogClick()
{
    bool playGame = false;
    // playGame is handed over as false and read back afterwards, to learn whether a game was
    // chosen from the log.
    LogStatistics_ShowForm(m_oEngine, playGame, m_oOwnerForm1, this, this);
    fnAppUpdateAllForms();
    if (playGame) {
        // The statistics window behind closes as well.
        FPlayGame = true;
        accept();
    }
}
