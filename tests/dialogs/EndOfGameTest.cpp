/*
 * Checks the windows that end a game: the score breakdown of a memory game, the choices left when
 * no moves remain, and the record shown after a win. Game state is written straight into the
 * engine's fields, so a window reads a finished game without one being played. The windows take
 * their follow-up steps as callbacks; the tests pass in callbacks that log, and read from the log
 * whether the window was still up and how many repaints had happened. Where a call blocks until
 * its window closes, a ModalDriver filled beforehand answers the windows in the order they open.
 */
#include "DialogFixture.h"
#include "TfrmJGameWon.h"
#include "TfrmJMemoryShowTotals.h"
#include "TfrmJNoMoreMoves.h"
#include "TMahJong_Statistics.h"
#include "ModalDriver.h"
#include "TfrmMsgAdviceOKCancel.h"

#include <QBarSet>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QToolButton>

namespace {

class EndOfGameTest : public DialogFixture {
protected:
    // A memory game of 144 tiles in pairs that just ended.
    void memoryGame(int tilesLeft, int score, bool won)
    {
        // The number of misses is not set here: the totals have to derive it from the tiles gone
        // and the score.
        TMahJong_Base& e = *m_engine;
        e.m_iRule_Match_Num = 2;
        e.m_iRule_Show_Faces = 1;
        e.m_iTilesTotal = 144;
        e.m_iTilesLeft = tilesLeft;
        e.m_iTotalScore = score;
        e.m_bGameWon = won;
    }
};

struct MemoryCase {
    int tilesLeft;
    int score;
    bool won;
    const char* matches;
    const char* matchesTotal;
    const char* misses;
    const char* missesTotal;
    const char* total;
    const char* caption;
};

TEST_F(EndOfGameTest, MemoryTotalsBreakTheScoreDown)
{
    // First row: 144 tiles gone are 72 pairs, worth 7,200; the score is 240 short of that, which
    // at 20 a miss is 12 misses. Second row: 144 - 20 = 124 tiles gone are 62 pairs, worth 6,200;
    // the lacking 500 are 25 misses.
    const MemoryCase cases[] = {
        {0, 6960, true, "72 \u00d7 100 =", "7,200", "12 \u00d7 -20 =", "-240", "6,960", "Game Won"},
        {20, 5700, false, "62 \u00d7 100 =", "6,200", "25 \u00d7 -20 =", "-500", "5,700", "Game Lost"},
    };
    for (const MemoryCase& c : cases) {
        memoryGame(c.tilesLeft, c.score, c.won);
        TfrmJMemoryShowTotals form(*m_engine);
        // Filled at the first showing, not before.
        EXPECT_TRUE(form.lblTotal->text().isEmpty());
        form.show();
        EXPECT_EQ(form.lblTiles->text(), "144");
        EXPECT_EQ(form.lblMatches->text(), QString::fromUtf8(c.matches));
        EXPECT_EQ(form.lblMatchesTotal->text(), c.matchesTotal);
        EXPECT_EQ(form.lblMisses->text(), QString::fromUtf8(c.misses));
        EXPECT_EQ(form.lblMissesTotal->text(), c.missesTotal);
        EXPECT_EQ(form.lblTotal->text(), c.total);
        EXPECT_EQ(form.lblTotal2->text(), c.total);
        // The number comes from the engine and is formatted by the default locale, so the check
        // follows the engine's rule instead of repeating a figure.
        EXPECT_EQ(form.lblScoreToWin->text(), "(Score to win: " + QLocale().toString(m_engine->fnScoreMemoryToWin()) + ")");
        EXPECT_EQ(form.windowTitle(), c.caption);
        EXPECT_EQ(form.lblGameWonLost->text(), c.caption);
        EXPECT_EQ(form.imgWon->isHidden(), !c.won);
        EXPECT_EQ(form.imgLost->isHidden(), c.won);

        // A later showing keeps what the first one filled.
        m_engine->m_iTotalScore = 1;
        // The score is 1 by now, so a window that filled itself again on the second show would
        // lose the old total.
        form.hide();
        form.show();
        EXPECT_EQ(form.lblTotal->text(), c.total);
        form.btnOK->click();
        EXPECT_FALSE(form.isVisible());
    }
}

TEST_F(EndOfGameTest, MemoryTotalsOfTriplesAndAnUnsetRule)
{
    memoryGame(0, 0, true);
    // memoryGame has just set pairs and 144 tiles, so the values for triples must be written after
    // it.
    m_engine->m_iRule_Match_Num = 3;
    m_engine->m_iTilesTotal = 36;
    // 36 tiles in triples are 12 matches of 150 points, 1800 together; the 60 points lacking, at
    // 30 a miss, are 2 misses.
    m_engine->m_iTotalScore = 1800 - 60;
    TMemoryTotals t = TMemoryTotals::fnFromGame(*m_engine);
    EXPECT_EQ(t.iMatches, 12);
    EXPECT_EQ(t.iPointsPerMatch, 150);
    EXPECT_EQ(t.iMisses, 2);
    EXPECT_EQ(t.iPointsPerMiss, -30);
    // A rule outside its range divides as pairs instead of by zero.
    m_engine->m_iRule_Match_Num = 0;
    t = TMemoryTotals::fnFromGame(*m_engine);
    EXPECT_EQ(t.iPointsPerMatch, 100);
}

// Each choice of the no-more-matches window: the window is hidden first, the others repaint (not
// before an undo), the action runs once and the window closes.
TEST_F(EndOfGameTest, NoMoreMovesChoices)
{
    struct Case {
        const char* name;
        // A pointer to member lets the table name a button before any window exists; it is applied
        // to the window built for the case.
        QToolButton* TfrmJNoMoreMoves::*button;
        bool updateBefore;
    };
    const Case cases[] = {{"new", &TfrmJNoMoreMoves::dxNew, true},
                          {"select", &TfrmJNoMoreMoves::dxOpen, true},
                          {"restart", &TfrmJNoMoreMoves::dxRestart, true},
                          {"undo", &TfrmJNoMoreMoves::dxUndo, false}};
    for (const Case& c : cases) {
        QStringList log;
        TfrmJNoMoreMoves* form = nullptr;
        // The callbacks must exist before the window that takes them, so they hold a reference to
        // the form pointer and read it when they run; it must be set before a click. An entry
        // reads like new@1: the name, +visible if the window is still up, and the repaints so far.
        const auto record = [&](const char* what) {
            return [&log, &form, this, what] { log << QString::fromLatin1(what) + (form->isVisible() ? "+visible" : "") + "@" + QString::number(m_iUpdates); };
        };
        TNoMoreMovesActions actions{record("new"), record("select"), record("restart"), record("undo"),
                                    record("reshuffle"), record("end"), record("after")};
        // Reset per case, because the count is part of the log entry.
        m_iUpdates = 0;
        TfrmJNoMoreMoves window(actions, iniFile());
        form = &window;
        window.show();
        (window.*c.button)->click();
        // Comparing the whole log also shows that the action ran once and that no other action ran
        // beside it.
        EXPECT_EQ(log, QStringList{QString::fromLatin1(c.name) + "@" + (c.updateBefore ? "1" : "0")}) << c.name;
        EXPECT_FALSE(window.isVisible()) << c.name;
        EXPECT_EQ(window.result(), QDialog::Accepted) << c.name;
    }
}

TEST_F(EndOfGameTest, EndThisGameEndsRepaintsThenRunsTheAfterEndSteps)
{
    QStringList log;
    TNoMoreMovesActions actions;
    // The counts give the order: one repaint before the game is ended (end@1), a second one before
    // the closing steps (after@2).
    actions.EndGame = [&] { log << "end@" + QString::number(m_iUpdates); };
    actions.AfterEndGame = [&] { log << "after@" + QString::number(m_iUpdates); };
    TfrmJNoMoreMoves window(actions, iniFile());
    window.show();
    window.btnEnd->click();
    EXPECT_EQ(log, (QStringList{"end@1", "after@2"}));
    EXPECT_FALSE(window.isVisible());
}

TEST_F(EndOfGameTest, ShuffleAsksTheAdviceUntilItIsSwitchedOff)
{
    int reshuffles = 0;
    TNoMoreMovesActions actions;
    actions.Reshuffle = [&] { ++reshuffles; };
    actions.NewGame = [] {};
    QString advice;
    {
        // Filled before the blocking call. The steps meet the windows in turn: the no-more-moves
        // window, the advice, the first window again, the advice again.
        ModalDriver driver;
        const auto clickShuffle = [](QWidget* w) { qobject_cast<TfrmJNoMoreMoves*>(w)->tbReshuffle->click(); };
        driver.then(clickShuffle)
            .then([&](QWidget* w) {
                auto* box = qobject_cast<TfrmMsgAdviceOKCancel*>(w);
                ASSERT_NE(box, nullptr);
                // Copied out for the check after the call, since box is local to this step.
                advice = box->lblMessage->text();
                box->btnCancel->click();
            })
            // Cancel brings the window back; this time the advice is switched off.
            .then(clickShuffle)
            .then([](QWidget* w) {
                auto* box = qobject_cast<TfrmMsgAdviceOKCancel*>(w);
                ASSERT_NE(box, nullptr);
                box->chkNotDisplay->setChecked(true);
                box->btnOK->click();
            });
        fnNoMoreMoves_ShowForm(actions, iniFile(), nullptr);
    }
    EXPECT_EQ(advice, TfrmJNoMoreMoves::fnReshuffleAdvice());
    // Shuffle was clicked twice but the first advice was cancelled, so one reshuffle is right.
    EXPECT_EQ(reshuffles, 1);
    EXPECT_EQ(setting("Show_Confirmations", "Msg_info_Shuffle"), "N");

    // Switched off: a later "Shuffle" reshuffles at once.
    {
        ModalDriver driver;
        // With a single step queued, an advice box would be a window without a step and would show
        // in unexpected().
        driver.then([](QWidget* w) { qobject_cast<TfrmJNoMoreMoves*>(w)->tbReshuffle->click(); });
        fnNoMoreMoves_ShowForm(actions, iniFile(), nullptr);
        EXPECT_EQ(driver.unexpected(), 0);
    }
    EXPECT_EQ(reshuffles, 2);
}

class GameWonTest : public EndOfGameTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up returns here, before m_engine is used; a plain call
        // would carry on.
        ASSERT_NO_FATAL_FAILURE(EndOfGameTest::SetUp());
        m_engine->m_iGameNum = 5;
        // Derived from the number, so the two fields cannot disagree about the game being
        // recorded.
        m_engine->m_sLayoutFileName = m_engine->fnGameNumToName(5);
        m_engine->m_iUserMoves = 1;
    }
    void record(int won, int lost)
    {
        // Results go in through the statistics class itself, wins first: record(3, 1) passes true,
        // true, true, false.
        TMahJong_Statistics stats(*m_engine);
        for (int i = 0; i < won + lost; ++i)
            stats.fnUpdateStatis(i < won);
    }
};

TEST_F(GameWonTest, ChartShowsThePlayersRecordOfTheGame)
{
    record(3, 1);
    // Another player's and another game's results stay out.
    fnAppConfig()->Player->fUsername = QStringLiteral("Bob");
    record(5, 5);
    // The first player must be current again before the window is built. With the ten other
    // results counted in, it would show 14 games instead of 4.
    fnAppConfig()->Player->fUsername = QStringLiteral("Ann");

    TfrmJGameWon form(*m_engine, {});
    EXPECT_EQ(form.lblGamesPlayed->text(), "Games Played: 4");
    EXPECT_EQ(form.Record().fnWonLabel(), "Won: 3\nWin Perc.: 75%");
    EXPECT_EQ(form.Record().fnLostLabel(), "Lost: 1");
    const QList<QBarSet*> sets = form.SeriesSingle->barSets();
    ASSERT_EQ(sets.size(), 2);
    // Wins are read at position 0 of the first set and losses at position 1 of the second, so the
    // two bars stand side by side although the series is a stacked one.
    EXPECT_EQ(sets[0]->at(0), 3);
    EXPECT_EQ(sets[0]->color(), QColor(180, 208, 60));
    EXPECT_EQ(sets[1]->at(1), 1);
    EXPECT_EQ(sets[1]->color(), QColor(250, 65, 50));
}

TEST_F(GameWonTest, WinPercentageKeepsOneDecimalAtMost)
{
    // 2 of 3 is 66.67 and rounds to 66.7, 1 of 8 is exactly 12.5, whole percentages drop the
    // decimal, and no games at all give 0% instead of a division by zero.
    const std::pair<int, int> records[] = {{2, 1}, {1, 0}, {0, 0}, {1, 7}};
    const char* expected[] = {"66.7%", "100%", "0%", "12.5%"};
    for (int i = 0; i < 4; ++i) {
        TGameWonRecord r{records[i].first, records[i].second};
        EXPECT_TRUE(r.fnWonLabel().endsWith(expected[i])) << r.fnWonLabel().toStdString();
    }
}

TEST_F(GameWonTest, ChoicesRunTheirActionAndClose)
{
    QStringList log;
    TfrmJGameWon* form = nullptr;
    const auto note = [&](const char* what) {
        // A dialog's result is 0 until it finishes with a non-zero code, so +closed tells a call
        // made after the window was accepted from one made while it was merely hidden.
        return [&log, &form, what] { log << QString::fromLatin1(what) + (form->isVisible() ? "+visible" : "") + (form->result() ? "+closed" : ""); };
    };
    TGameWonActions actions{note("new"), note("select"), note("random"), note("statistics")};
    struct Case {
        QToolButton* TfrmJGameWon::*button;
        const char* expected;
    };
    // New and Random run while the window is only hidden; Select and Statistics after it closed.
    const Case cases[] = {{&TfrmJGameWon::tbNewGame, "new"},
                          {&TfrmJGameWon::tbSelectGame, "select+closed"},
                          {&TfrmJGameWon::tbRandomGame, "random"},
                          {&TfrmJGameWon::tbStatistics, "statistics+closed"}};
    for (const Case& c : cases) {
        log.clear();
        // A fresh window starts with result 0, which the +closed mark depends on.
        TfrmJGameWon window(*m_engine, actions);
        form = &window;
        window.show();
        (window.*c.button)->click();
        EXPECT_EQ(log, QStringList{c.expected});
        EXPECT_FALSE(window.isVisible());
    }
}

TEST_F(GameWonTest, ClosingWithoutARunningGameRebuildsTheBackground)
{
    m_engine->m_bStartGame = false;
    {
        TfrmJGameWon window(*m_engine, {});
        window.show();
        window.tbCancel->click();
    }
    EXPECT_EQ(m_iBackgrounds, 1);

    // A new deal started from the window leaves the background alone.
    TGameWonActions actions;
    // The action runs before the window has closed, so the closing step already finds a running
    // game. The counter is not reset and must stay at the 1 from the first half.
    actions.NewGame = [this] { m_engine->m_bStartGame = true; };
    TfrmJGameWon window(*m_engine, actions);
    window.show();
    window.tbNewGame->click();
    EXPECT_EQ(m_iBackgrounds, 1);
}

} // namespace
