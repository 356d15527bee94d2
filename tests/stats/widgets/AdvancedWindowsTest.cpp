/*
 * Opens the advanced statistics windows on games played by the fixture and checks what they draw:
 * bars, curves, list rows and texts. The tests first play games to fill the statistics files, then
 * build a window on the engine, call ShowGraphs for a player, and read back the charts or cells,
 * often after clicking a button. The session page takes its counters from the engine instead.
 * Several states are also kept as snapshots.
 */
#include "StatWinFixture.h"
#include "StatWin_ShowForms.h"
#include "StatWin_Text.h"
#include "TfrmJStatList.h"
#include "TfrmJStatMoreSingle.h"
#include "TfrmJStatMoreTotal.h"
#include "TfrmJStatisProgression.h"
#include "Util1.h"

#include <QAreaSeries>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QBarSeries>
#include <QChartView>
#include <QValueAxis>
#include <cmath>

namespace {
class AdvancedWindowsTest : public StatWinFixture {
protected:
    int gameCount() const
    {
        QStringList names;
        m_engine->fnFillStringsGames(names);
        return int(names.size());
    }
    // Reads the upper edge of the area that draws a progression curve. That area must be the
    // chart's first series; a chart without series gives an empty list.
    static QList<double> areaValues(const TStatChart* chart)
    {
        QList<double> values;
        const QList<QAbstractSeries*> series = chart->Chart()->series();
        if (series.isEmpty())
            return values;
        for (const QPointF& p : qobject_cast<QAreaSeries*>(series.first())->upperSeries()->points())
            values << p.y();
        return values;
    }
    static QStringList labels(const std::vector<ShownBar>& shown)
    {
        QStringList l;
        for (const ShownBar& b : shown)
            l << b.label;
        return l;
    }
    static QList<double> values(const std::vector<ShownBar>& shown)
    {
        QList<double> v;
        for (const ShownBar& b : shown)
            v << b.value;
        return v;
    }
    QString chanceText(int game) const
    {
        int level = 0, a = 0, b = 0;
        // The rule gives a chance of a in b. fnStatPerc wants won and lost counts, so a chance of
        // 1 in 4 goes in as 1 and 3.
        m_engine->fnGetRule_ChanceOfWinning(game, level, a, b);
        return fnStatPercText(fnStatPerc(a, b - a));
    }
};
}

TEST_F(AdvancedWindowsTest, SingleGamePagesShowTheRecordOfThePlayer)
{
    // Five of six games won is 83.3%. The lost third game cuts the wins into runs of 2 and 3, so
    // the longest and the current run are both 3.
    for (const bool won : {true, true, false, true, true, true})
        playGame(5, 100, won);
    m_engine->m_iGameNum = 5;
    // Set by hand, and to other figures than the 5 and 1 just played, so that the session page can
    // only match if it reads these counters and not the stored record.
    m_engine->m_iStatSesWon = 3;
    m_engine->m_iStatSesLost = 1;
    TfrmJStatMoreSingle w(*m_engine);
    w.ShowGraphs(5, "Ann");
    w.show();
    EXPECT_EQ(w.windowTitle(), "Single Game - Advanced");
    EXPECT_EQ(w.CurrentPage(), TfrmJStatMoreSingle::pgSequences);
    EXPECT_EQ(w.ChartSequences->Title(), m_engine->fnGameNumToName(5));
    EXPECT_EQ(w.ChartSequences->SubTitle(), "Current: 3 Won");
    const std::vector<ShownBar> streaks = bars(w.ChartSequences);
    EXPECT_EQ(labels(streaks), QStringList({"Lost:", "Won:"}));
    EXPECT_EQ(values(streaks), QList<double>({1, 3}));
    EXPECT_EQ(streaks[0].colour, QColor(250, 65, 50));
    EXPECT_EQ(streaks[1].colour, QColor(180, 208, 60));
    snapshot(w, "advanced_single_streaks");

    w.findChild<QPushButton*>("lblBtnSession")->click();
    EXPECT_EQ(w.CurrentPage(), TfrmJStatMoreSingle::pgSession);
    EXPECT_EQ(labels(bars(w.ChartSession)), QStringList({"Won: 3", "Lost: 1"}));
    EXPECT_TRUE(w.ChartSession->NoData().isEmpty());
    snapshot(w, "advanced_single_session");

    w.findChild<QPushButton*>("lblBtnChanceOfWinning")->click();
    EXPECT_EQ(labels(bars(w.ChartChanceOfWinning)), QStringList({"Chance:\n" + chanceText(5) + "%", "Winning:\n83.3%"}));
    EXPECT_EQ(bars(w.ChartChanceOfWinning)[0].colour, QColor(110, 182, 252));
    EXPECT_EQ(bars(w.ChartChanceOfWinning)[1].colour, QColor(242, 220, 100));
    snapshot(w, "advanced_single_chance");

    w.findChild<QPushButton*>("lblBtnProgression")->click();
    EXPECT_EQ(areaValues(w.ChartProgression).size(), 6);
    // The curve's values are rounded to one decimal, which is why an exact comparison works.
    EXPECT_EQ(areaValues(w.ChartProgression).last(), 83.3);
    snapshot(w, "advanced_single_progression");
}

TEST_F(AdvancedWindowsTest, AnotherPlayersRecordShowsNoSessionAndNoCurrentRun)
{
    playGame(5, 100, false, "Bob");
    m_engine->m_iGameNum = 5;
    m_engine->m_iStatSesWon = 3;
    TfrmJStatMoreSingle w(*m_engine);
    // Cleo has no games on record, so there is no run to name. The engine's 3 session wins must
    // not be shown as hers.
    w.ShowGraphs(5, "Cleo");
    EXPECT_TRUE(w.ChartSequences->SubTitle().isEmpty());
    w.findChild<QPushButton*>("lblBtnSession")->click();
    EXPECT_EQ(w.ChartSession->NoData(), "No data to display");
    EXPECT_TRUE(bars(w.ChartSession).empty());
    w.ShowGraphs(5, "Bob");
    EXPECT_EQ(w.ChartSequences->SubTitle(), "Current: 1 Lost");
}

TEST_F(AdvancedWindowsTest, ACustomLayoutHasNoChanceOfWinning)
{
    int game = -1;
    ASSERT_TRUE(m_engine->fnCustomGame_SaveName("My Layout", game));
    playGame(game, 10, true);
    TfrmJStatMoreSingle w(*m_engine);
    w.ShowGraphs(game, "Ann");
    w.show();
    w.findChild<QPushButton*>("lblBtnChanceOfWinning")->click();
    EXPECT_EQ(w.ChartChanceOfWinning->Title(), "My Layout");
    EXPECT_EQ(w.ChartChanceOfWinning->NoData(), "Customized game.\nNo data to display.");
    EXPECT_TRUE(bars(w.ChartChanceOfWinning).empty());
    snapshot(w, "advanced_single_custom_chance");
}

TEST_F(AdvancedWindowsTest, OneGameOfALayoutDrawsAFlatLine)
{
    playGame(5, 100, true);
    TfrmJStatMoreSingle w(*m_engine);
    w.ShowGraphs(5, "Ann");
    w.findChild<QPushButton*>("lblBtnProgression")->click();
    EXPECT_EQ(areaValues(w.ChartProgression), QList<double>({100, 100}));
}

TEST_F(AdvancedWindowsTest, TheProgressionLineGoesWithItsChart)
{
    playGame(5, 100, true);
    // A QPointer turns null by itself when its object is deleted, so it can be checked after the
    // block has destroyed the window. The assertion inside the block rules out that it was null
    // from the start.
    QPointer<QLineSeries> line;
    {
        TfrmJStatMoreSingle w(*m_engine);
        w.ShowGraphs(5, "Ann");
        w.findChild<QPushButton*>("lblBtnProgression")->click();
        line = qobject_cast<QAreaSeries*>(w.ChartProgression->Chart()->series().first())->upperSeries();
        ASSERT_TRUE(line);
    }
    EXPECT_TRUE(line.isNull()) << "the line under the area outlived the window";
}

TEST_F(AdvancedWindowsTest, PlayersPastTheFifthTakeTheChartsOwnColoursAndStandOutOnIt)
{
    const QStringList players = {"Ann", "Bob", "Cleo", "Dan", "Eve", "Finn", "Gus", "Hal"};
    setPlayers(players);
    // Player i wins i + 1 games, from 1 for Ann to 8 for Hal. That gives eight bars of different
    // heights in a known order; by percentage all would stand at 100.
    for (qsizetype i = 0; i < players.size(); ++i)
        for (qsizetype won = 0; won <= i; ++won)
            playGame(5, 10, true, players[i]);
    TfrmJStatMoreSingle w(*m_engine);
    w.ShowGraphs(5, "Ann");
    w.show();
    w.findChild<QPushButton*>("lblBtnPlayers")->click();
    w.rgValues->button(TfrmJStatMoreSingle::pvNumWon)->click();
    snapshot(w, "advanced_single_players_eight");
    const std::vector<ShownBar> shown = bars(w.ChartPlayers);
    ASSERT_EQ(shown.size(), 8u);
    // The colours the chart gives its first series, one after the other.
    QChart reference;
    // A new chart with the same theme hands out the same colours. Each is read after addSeries,
    // because the chart sets it when the series is added.
    reference.setTheme(w.ChartPlayers->Chart()->theme());
    QList<QColor> chartColours;
    for (int i = 0; i < 3; ++i) {
        auto* series = new QBarSeries;
        series->append(new QBarSet(QString::number(i)));
        reference.addSeries(series);
        chartColours << series->barSets().first()->color();
    }
    const QColor own[] = {{235, 97, 25}, {13, 104, 107}, {255, 194, 15}, {132, 135, 28}, {129, 87, 67}};
    // The sixth bar is compared with the chart's first colour, not its sixth.
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i].colour, i < 5 ? own[i] : chartColours.at(qsizetype(i - 5))) << shown[i].label.toStdString();

    // On the picture, the short bars of the last three players stand out from the chart's ground
    // (values 3, 2 and 1 of an axis up to 10; the ground is taken above each bar).
    QChart* chart = w.ChartPlayers->Chart();
    QChartView* view = w.ChartPlayers->View();
    QAbstractSeries* series = chart->series().first();
    const QImage picture = view->grab().toImage();
    auto at = [&](double x, double y) {
        // Goes from axis values to chart, scene and view coordinates. On a scaled screen the
        // grabbed image has more pixels than the view has points: at a ratio of 2, point (100, 50)
        // is pixel (200, 100).
        const QPoint p = view->mapFromScene(chart->mapToScene(chart->mapToPosition(QPointF(x, y), series)));
        return picture.pixelColor(p * picture.devicePixelRatio());
    };
    // Relative luminance as in the WCAG contrast rule: each sRGB channel is made linear first,
    // then the three are weighted by how bright they look to the eye.
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    for (int i = 5; i < 8; ++i) {
        SCOPED_TRACE(shown[size_t(i)].label.toStdString());
        // Left of the bar's middle, low down: clear of its value label.
        const QColor bar = at(i - 0.2, shown[size_t(i)].value * 0.25);
        const QColor ground = at(i - 0.2, 9);
        const double lighter = std::max(luminance(bar), luminance(ground));
        const double darker = std::min(luminance(bar), luminance(ground));
        // Equal colours give 1 and black on white gives 21. Adding 0.05 keeps a black ground from
        // dividing by 0.
        EXPECT_GE((lighter + 0.05) / (darker + 0.05), 1.5) << bar.name().toStdString() << " on " << ground.name().toStdString();
    }
}

TEST_F(AdvancedWindowsTest, PlayersStatisticsRankEveryPlayerByTheChosenValue)
{
    setPlayers({"Ann", "Bob", "Cleo", "Dan", "Eve", "Finn"});
    // Ann wins 2 of 3 with 130 points, Bob 1 of 2 with 60, Cleo loses one with -50, Dan wins one
    // with 70, and Eve has 1 of 2 with 60. Finn has no games. Bob and Eve tie in percentage and in
    // average, which tests the order of equal values.
    playGame(5, 90, true);
    playGame(5, 30, true);
    playGame(5, 10, false);
    playGame(5, 40, true, "Bob");
    playGame(5, 20, false, "Bob");
    playGame(5, -50, false, "Cleo");
    playGame(5, 70, true, "Dan");
    playGame(5, 60, true, "Eve");
    playGame(5, 0, false, "Eve");
    TfrmJStatMoreSingle w(*m_engine);
    w.ShowGraphs(5, "Ann");
    w.show();
    w.findChild<QPushButton*>("lblBtnPlayers")->click();
    // Highest first; equal values keep the later player first; no bar for a value of 0.
    std::vector<ShownBar> shown = bars(w.ChartPlayers);
    EXPECT_EQ(labels(shown), QStringList({"Dan:", "Ann:", "Eve:", "Bob:"}));
    EXPECT_EQ(values(shown), QList<double>({100, 67, 50, 50}));
    const QColor colours[] = {{235, 97, 25}, {13, 104, 107}, {255, 194, 15}, {132, 135, 28}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(shown[size_t(i)].colour, colours[i]);
    snapshot(w, "advanced_single_players");

    w.rgValues->button(TfrmJStatMoreSingle::pvNumWon)->click();
    EXPECT_EQ(labels(bars(w.ChartPlayers)), QStringList({"Ann:", "Eve:", "Dan:", "Bob:"}));
    EXPECT_EQ(values(bars(w.ChartPlayers)), QList<double>({2, 1, 1, 1}));

    w.rgValues->button(TfrmJStatMoreSingle::pvAverageScore)->click();
    shown = bars(w.ChartPlayers);
    EXPECT_EQ(labels(shown), QStringList({"Dan:", "Ann:", "Eve:", "Bob:", "Cleo:"}));
    // Averages are whole numbers here: 130 / 3 is shown as 43. Cleo's -50 gets a bar because only
    // a value of 0 goes without one; Finn, with no games, still has none.
    EXPECT_EQ(values(shown), QList<double>({70, 43, 30, 30, -50}));
    // A negative average goes below zero.
    auto* axis = qobject_cast<QValueAxis*>(w.ChartPlayers->Chart()->axes(Qt::Vertical).first());
    EXPECT_LT(axis->min(), -50);
    snapshot(w, "advanced_single_players_average");
}

TEST_F(AdvancedWindowsTest, AllGamesCountsWonLostAndNotPlayed)
{
    // Layouts are counted, not games: layout 7, lost and then won, goes under Won alone. So 5 and
    // 7 are won, 6 is lost, and the three parts add up to n. Bob's game leaves layout 8 unplayed
    // for Ann.
    playGame(5, 100, true);
    playGame(6, 100, false);
    playGame(7, 100, false);
    playGame(7, 100, true);
    playGame(8, 100, true, "Bob");
    const int n = gameCount();
    TfrmJStatMoreTotal w(*m_engine);
    w.ShowGraphs("Ann");
    w.show();
    EXPECT_EQ(w.windowTitle(), "All Games - Advanced");
    EXPECT_EQ(w.ChartPercWon->Title(), "All Games (" + QString::number(n) + " in all)");
    EXPECT_EQ(w.ChartPercWon->Foot(), "This graph shows the number of games won (Won), lost (Lost)\nor not yet played (N.P.). The sum of the "
                                      "three values is equal to " +
                                          QString::number(n) + ".");
    const std::vector<ShownBar> shown = bars(w.ChartPercWon);
    EXPECT_EQ(labels(shown), QStringList({"N.P. " + QString::number(n - 3), "Won 2", "Lost 1"}));
    EXPECT_EQ(shown[0].colour, QColor(242, 220, 100));
    snapshot(w, "advanced_all_won_lost");

    w.findChild<QPushButton*>("lblBtnChanceOfWinning")->click();
    const std::vector<ShownBar> chance = bars(w.ChartChanceOfWinning);
    ASSERT_EQ(chance.size(), 2u);
    // The mean of the percentages per layout, 100, 0 and 50, taken over all layouts in m_slGames.
    // Those Ann has not played count as 0, which makes the value small.
    const double winning = (100 + 0 + 50) / double(m_engine->m_slGames.size());
    EXPECT_NEAR(chance[1].value, winning, 1e-9);
    EXPECT_EQ(chance[1].label, "Winning:\n" + fnStatPercText(winning) + "%");
    snapshot(w, "advanced_all_chance");

    w.findChild<QPushButton*>("lblBtnProgression")->click();
    // Here single games count, in order of play: won, lost, lost, won gives 1/1, 1/2, 1/3 and 2/4.
    // Bob's game is left out.
    EXPECT_EQ(areaValues(w.ChartProgression), QList<double>({100, 50, 33.3, 50}));
    snapshot(w, "advanced_all_progression");
}

TEST_F(AdvancedWindowsTest, TheListFiltersGamesAndKeepsTheSelection)
{
    int custom = -1;
    ASSERT_TRUE(m_engine->fnCustomGame_SaveName("My Layout", custom));
    playGame(5, 100, true);
    playGame(6, 100, false);
    playGame(custom, 100, false);
    const int n = gameCount();
    TfrmJStatList w(*m_engine);
    w.ShowGraphs("Ann");
    w.show();
    EXPECT_EQ(w.windowTitle(), "List statistics");
    EXPECT_EQ(w.sgList->rowCount(), n);
    EXPECT_EQ(w.lblTotGames->text(), "Tot. Games: " + QString::number(n));
    EXPECT_FALSE(w.btnPlay->isEnabled());
    int row5 = -1;
    for (int r = 0; r < w.sgList->rowCount(); ++r)
        if (w.sgList->item(r, 0)->text() == m_engine->fnGameNumToName(5))
            row5 = r;
    ASSERT_GE(row5, 0);
    QStringList cells;
    for (int c = 0; c < 5; ++c)
        cells << w.sgList->item(row5, c)->text();
    EXPECT_EQ(cells, QStringList({m_engine->fnGameNumToName(5), "1", "0", "100", chanceText(5)}));
    w.sgList->selectRow(row5);
    EXPECT_TRUE(w.btnPlay->isEnabled());
    snapshot(w, "advanced_list");

    // Of the played layouts, 5 is won, while 6 and the custom one are lost. How many lie over or
    // under their chance is not fixed here, so -1 marks the rows where only the sum of the two is
    // checked.
    const struct {
        int show;
        int rows;
    } cases[] = {{TfrmJStatList::shWon, 1},        {TfrmJStatList::shLost, 2},       {TfrmJStatList::shNotPlayed, n - 3},
                 {TfrmJStatList::shOverChance, -1}, {TfrmJStatList::shUnderChance, -1}, {TfrmJStatList::shAll, n}};
    int overAndUnder = 0;
    for (const auto& c : cases) {
        w.rgShow->button(c.show)->click();
        if (c.rows >= 0)
            EXPECT_EQ(w.sgList->rowCount(), c.rows) << c.show;
        else
            overAndUnder += w.sgList->rowCount();
        EXPECT_EQ(w.lblTotGames->text(), "Tot. Games: " + QString::number(w.sgList->rowCount()));
        // Five selected items are the five cells of one row. Refilling the list could otherwise
        // drop the selection or leave it on a row that now holds another game.
        if (c.show == TfrmJStatList::shWon) {
            // The game chosen before stays chosen while it is listed.
            ASSERT_EQ(w.sgList->selectedItems().size(), 5);
            EXPECT_EQ(w.sgList->selectedItems().first()->text(), m_engine->fnGameNumToName(5));
        }
    }
    // The custom layout has no chance, so it is neither over nor under it.
    EXPECT_EQ(overAndUnder, n - 1);
}

TEST_F(AdvancedWindowsTest, TheZoomListsTheMonthsAndRefusesAnEndBeforeTheStart)
{
    // February and April have no games, yet the zoom must list them: its months run without gaps
    // from the first game to the last.
    playGame(5, 10, true, "Ann", QDate(2013, 1, 9));
    playGame(5, 10, false, "Ann", QDate(2013, 3, 9));
    playGame(5, 10, true, "Ann", QDate(2013, 5, 9));
    TfrmJStatMoreSingle single(*m_engine);
    single.ShowGraphs(5, "Ann");
    // The checks are handed over before the click on btnZoom at the end, so that they are ready
    // when it opens the zoom window. They close that window themselves with accept.
    onWindowOf<TfrmJStatisProgression>([&](TfrmJStatisProgression& z) {
        EXPECT_EQ(z.windowTitle(), "Progression % Won - Zoom");
        EXPECT_EQ(z.ChartProgression->Title(), m_engine->fnGameNumToName(5));
        EXPECT_EQ(z.m_slDates, QStringList({"201301", "201302", "201303", "201304", "201305"}));
        // Five months plus the entry First or Last at 0, so an index is also the place of the
        // month in m_slDates, counted from 1: 2 is February and 5 is May.
        ASSERT_EQ(z.cboStart->count(), 6);
        EXPECT_EQ(z.cboStart->itemText(0), "First");
        EXPECT_EQ(z.cboEnd->itemText(0), "Last");
        EXPECT_EQ(z.cboEnd->itemText(2), QLocale().toString(QDate(2013, 2, 1), "MMM yy"));
        EXPECT_FALSE(z.cboStart->isEnabled());
        EXPECT_FALSE(z.sbScrollbar->isVisible());
        EXPECT_EQ(areaValues(z.ChartProgression), QList<double>({100, 50, 66.7}));
        snapshot(z, "progression_zoom");

        z.chkAllValues->click();
        EXPECT_TRUE(z.cboStart->isEnabled());
        // Up to March only.
        z.cboEnd->setCurrentIndex(3);
        EXPECT_EQ(areaValues(z.ChartProgression), QList<double>({100, 50}));
        // May lies after the chosen end, March. Besides the message, the curve must stay as it
        // was, since a refused choice may not reach the chart.
        z.cboStart->setCurrentIndex(5);
        EXPECT_EQ(m_messages->messages, QStringList{"Start Date is more recent than End Date."});
        EXPECT_EQ(areaValues(z.ChartProgression), QList<double>({100, 50}));

        z.chkFitToScreen->click();
        EXPECT_TRUE(z.sbScrollbar->isVisible());
        z.accept();
    });
    single.btnZoom->click();
}
