/*
 * Drives the statistics window and the windows reached from it: the chooser, the clearing dialog,
 * the advanced totals and the game list. Games are posted with playGame, then a script clicks
 * through the window while Statistics_ShowForm is running. Nested windows need nested scripts,
 * each queued just before the click that opens its window, because that click returns only when
 * the inner window is done. Charts are checked through expectWonLost, which compares the bars read
 * back from the chart.
 */
#include "StatWinFixture.h"
#include "StatWin_ShowForms.h"
#include "TfrmJClearValues.h"
#include "TfrmJStatChangePlayerGame.h"
#include "TfrmJStatList.h"
#include "TfrmJStatMoreSingle.h"
#include "TfrmJStatMoreTotal.h"
#include "TfrmJStatistics.h"
#include "Util1.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {
class StatisticsWindowTest : public StatWinFixture {
protected:
    QString name(int game) const { return m_engine->fnGameNumToName(game); }
    // Counts the names the engine fills in, so the tests don't depend on the size of the
    // catalogue.
    int gameCount() const
    {
        QStringList names;
        m_engine->fnFillStringsGames(names);
        return int(names.size());
    }
    // Won and lost as the two bars show them.
    static void expectWonLost(const TStatChart* chart, int won, int lost, const QString& perc)
    {
        const std::vector<ShownBar> shown = bars(chart);
        // Stops here when bars are missing, as the lines below index both.
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0].label, "Won: " + QString::number(won) + "\nWin Perc.: " + perc + "%");
        EXPECT_EQ(shown[0].value, won);
        EXPECT_EQ(shown[0].colour, QColor(180, 208, 60));
        EXPECT_EQ(shown[1].label, "Lost: " + QString::number(lost));
        EXPECT_EQ(shown[1].value, lost);
        EXPECT_EQ(shown[1].colour, QColor(250, 65, 50));
        EXPECT_EQ(chart->Foot(), "Games Played: " + QString::number(won + lost));
    }
};
}

TEST_F(StatisticsWindowTest, BeforeAnyGameShowsTheFirstCatalogueGameWithNothingPlayed)
{
    onWindowOf<TfrmJStatistics>([&](TfrmJStatistics& w) {
        EXPECT_EQ(w.windowTitle(), "Statistics");
        // With no game played the window falls back to the first catalogue entry, whose name is
        // its first 50 characters without the trailing blanks.
        EXPECT_EQ(w.lblTitle->text(), fnRTrim(m_engine->m_slGames.first().left(50)));
        EXPECT_EQ(w.SelectedGame(), m_engine->fnGameNameToNum(w.lblTitle->text()));
        expectWonLost(w.ChartSingle, 0, 0, "0");
        EXPECT_EQ(w.btnAdvanced->text(), "Single Game - Advanced");
        w.accept();
    });
    Statistics_ShowForm(*m_engine, nullptr);
    // Opening the window creates the files the statistics need.
    EXPECT_TRUE(exists("stat.dat"));
    EXPECT_TRUE(exists("stat_scr.dat"));
}

TEST_F(StatisticsWindowTest, ShowsTheCurrentGameAndTheSumOverEveryGame)
{
    playGame(5, 100, true);
    playGame(5, 90, true);
    playGame(5, 10, false);
    playGame(7, 50, true);
    // Bob's loss in the same game must not count for Ann: she has 2 won and 1 lost in game 5, and
    // 3 won and 1 lost with game 7 added.
    playGame(5, 70, false, "Bob");
    m_engine->m_iGameNum = 5;
    onWindowOf<TfrmJStatistics>([&](TfrmJStatistics& w) {
        EXPECT_EQ(w.lblTitle->text(), name(5));
        EXPECT_EQ(w.lblPlayer->text(), "Player: Ann");
        expectWonLost(w.ChartSingle, 2, 1, "66.7");
        snapshot(w, "statistics_single_game");
        w.btnAllGames->click();
        EXPECT_EQ(w.lblTitle->text(), "All Games (" + QString::number(gameCount()) + " in all)");
        EXPECT_EQ(w.btnAdvanced->text(), "All Games - Advanced");
        // The link is offered only while a single game is shown.
        EXPECT_FALSE(w.lblBtnChangePlayerGame->isVisible());
        expectWonLost(w.ChartTotal, 3, 1, "75");
        snapshot(w, "statistics_all_games");
        w.btnOK->click();
    });
    Statistics_ShowForm(*m_engine, nullptr);
}

TEST_F(StatisticsWindowTest, TheChooserChangesPlayerAndGameAndCancellingKeepsThem)
{
    playGame(5, 100, true);
    playGame(7, 60, false, "Bob");
    // Bob has 1 won and 1 lost where Ann has a single win, so "50" or "100" shows whose numbers a
    // chart holds.
    playGame(7, 80, true, "Bob");
    m_engine->m_iGameNum = 5;
    onWindowOf<TfrmJStatistics>([&](TfrmJStatistics& w) {
        // Cancelled: the choices made in the chooser are put back.
        onWindowOf<TfrmJStatChangePlayerGame>([&](TfrmJStatChangePlayerGame& c) {
            c.cboPlayers->setCurrentText("Bob");
            c.cboGames->setCurrentText(name(7));
            c.reject();
        });
        w.lblBtnChangePlayerGame->click();
        EXPECT_EQ(w.lblTitle->text(), name(5));
        expectWonLost(w.ChartSingle, 1, 0, "100");

        onWindowOf<TfrmJStatChangePlayerGame>([&](TfrmJStatChangePlayerGame& c) {
            EXPECT_EQ(c.windowTitle(), "Change Player - Game");
            snapshot(c, "statistics_change_player_game");
            c.cboPlayers->setCurrentText("Bob");
            c.cboGames->setCurrentText(name(7));
            c.btnOK->click();
        });
        // Moves to the other tab first, to show that confirming the chooser leads back to the
        // single game. The link is hidden there, but calling click() still opens the chooser.
        w.btnAllGames->click();
        w.lblBtnChangePlayerGame->click();
        EXPECT_EQ(w.SelectedTab(), TfrmJStatistics::tabSingleGame);
        EXPECT_EQ(w.lblTitle->text(), name(7));
        EXPECT_EQ(w.lblPlayer->text(), "Player: Bob");
        expectWonLost(w.ChartSingle, 1, 1, "50");
        // The all-games chart follows the new player.
        w.btnAllGames->click();
        expectWonLost(w.ChartTotal, 1, 1, "50");
        w.accept();
    });
    Statistics_ShowForm(*m_engine, nullptr);
}

TEST_F(StatisticsWindowTest, ClearingFromTheWindowShowsTheClearedCountsAtOnce)
{
    playGame(5, 100, true);
    playGame(6, 100, false);
    m_engine->m_iGameNum = 5;
    onWindowOf<TfrmJStatistics>([&](TfrmJStatistics& w) {
        w.btnAllGames->click();
        expectWonLost(w.ChartTotal, 1, 1, "50");
        onWindowOf<TfrmJClearValues>([&](TfrmJClearValues& c) {
            // Clearing asks for confirmation, so the answers have to be queued before OK is
            // clicked.
            m_messages->answers = {C_TMessageService::Answer::Yes, C_TMessageService::Answer::Yes};
            c.btnOK->click();
        });
        w.lblBtnClearValues->click();
        expectWonLost(w.ChartTotal, 0, 0, "0");
        // The single-game chart is checked as well, although the other tab is in front: both must
        // be redrawn without opening the window again.
        expectWonLost(w.ChartSingle, 0, 0, "0");
        w.accept();
    });
    Statistics_ShowForm(*m_engine, nullptr);
}

TEST_F(StatisticsWindowTest, DisabledStatisticsOpenNoWindow)
{
    // No script is queued, so a window that opened in spite of this would fail the test in
    // runModal.
    m_engine->m_iDisableStatistics = 1;
    Statistics_ShowForm(*m_engine, nullptr);
    EXPECT_EQ(m_messages->messages,
              QStringList{"The Statistics are disabled. To enable the Statistics, change the value in the \"Options\" dialog box."});
}

TEST_F(StatisticsWindowTest, AGameStartedFromTheListClosesEveryStatisticsWindow)
{
    playGame(7, 60, false);
    m_engine->m_iGameNum = 5;
    // Read inside the script, because runModal hides the window after the script in any case and a
    // later check would prove nothing.
    bool statisticsClosed = false;
    onWindowOf<TfrmJStatistics>([&](TfrmJStatistics& w) {
        onWindowOf<TfrmJStatMoreTotal>([&](TfrmJStatMoreTotal& t) {
            onWindowOf<TfrmJStatList>([&](TfrmJStatList& list) {
                // The only game was lost, so this filter leaves exactly one row to select.
                list.rgShow->button(TfrmJStatList::shLost)->click();
                ASSERT_EQ(list.sgList->rowCount(), 1);
                list.sgList->selectRow(0);
                list.btnPlay->click();
            });
            t.lblBtnList->click();
            // By now the list has closed; its started game must have been passed on to this
            // window, which then accepts and closes in turn.
            EXPECT_TRUE(t.PlayGame());
            EXPECT_EQ(t.result(), QDialog::Accepted);
        });
        w.btnAllGames->click();
        w.btnAdvanced->click();
        statisticsClosed = w.isHidden();
    });
    Statistics_ShowForm(*m_engine, nullptr);
    EXPECT_TRUE(statisticsClosed);
    EXPECT_EQ(m_endedGames, 1);
    ASSERT_EQ(m_started.size(), 1u);
    // A game from the list is started with type 1, a deal from the log with type 3.
    EXPECT_EQ(m_started[0].iStartType, 1);
    EXPECT_EQ(m_started[0].iGame, 7);
    EXPECT_EQ(m_started[0].sPlayer, "Ann");
}

TEST_F(StatisticsWindowTest, AGameThatCannotBeEndedIsNotReplaced)
{
    playGame(7, 60, false);
    // Makes the EndGame hook return false, after it has counted the attempt. That is why one ended
    // game is expected below but no started one.
    m_endGameSucceeds = false;
    onWindowOf<TfrmJStatMoreTotal>([&](TfrmJStatMoreTotal& t) {
        onWindowOf<TfrmJStatList>([&](TfrmJStatList& list) {
            list.sgList->selectRow(0);
            list.btnPlay->click();
        });
        t.lblBtnList->click();
    });
    TfrmJStatMoreTotal window(*m_engine);
    // Fills the charts for Ann before the window is shown; the script then receives this same
    // object.
    window.ShowGraphs("Ann");
    fnStatShowModal(window);
    EXPECT_EQ(m_endedGames, 1);
    EXPECT_TRUE(m_started.empty());
}
