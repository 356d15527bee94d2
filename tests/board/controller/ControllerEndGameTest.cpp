// The end of a game: a cleared board, the won/lost rule with reshuffles and memory targets,
// bonuses, the winning animation and what follows it, the no-more-moves window.
#include "ControllerFixture.h"

#include <set>

namespace {

using EndGame = ControllerFixture;

// Takes one of two pairs first, so that the move under test is the last one and everything
// recorded afterwards belongs to the end of the game.
TEST_F(EndGame, AClearedBoardEndsTheGameAsWonWithBonuses)
{
    ASSERT_TRUE(fnStart(fnFixtureGame(fnOpenPairs(2))));
    TTileOnBoard a, b;
    ASSERT_TRUE(fnTakeFreePair(a, b));
    // The controller reads time through the fixture's clock, so this makes the game last exactly
    // 30 s; clearing the logs drops what the start and the first pair recorded.
    m_iNowMs += 30000;
    m_waits.clear();
    m_sounds.clear();
    ASSERT_TRUE(fnFreePair(a, b));
    fnClick(a);
    // Read between the two clicks, so the second click's gain is the move score plus the bonuses,
    // and the move score can be worked out separately.
    const int iBeforeLastMove = c.m_iTotalScore;
    fnClick(b);
    const int iNet = iBeforeLastMove + c.fnScoreForMove(a.value, b.value, -1, -1);

    EXPECT_FALSE(c.m_bStartGame);
    EXPECT_FALSE(c.m_bStartTime);
    EXPECT_FALSE(c.m_bGameWon) << "cleared again by the end of the game";
    EXPECT_EQ(c.fnTimeEndGame(), 30);
    EXPECT_EQ(c.m_sTime, "0:00:30");
    // Both bonuses are shares of the score before them: a quarter each, the time bonus in full at 30 s.
    const int iQuarter = (iNet + 2) / 4;
    // Adding 2 before dividing by 4 rounds to the nearest whole. Both shares come from the same
    // base, not one on top of the other: a net score of 102 gives 26 twice, so 154.
    EXPECT_EQ(c.m_iTotalScore, iNet + 2 * iQuarter);
    EXPECT_EQ(c.m_iShowGameWonDialogAfterWinningAnimation, 1);
    EXPECT_EQ(m_iWinningAnimations, 1);
    EXPECT_EQ(m_sounds, QStringList{"sound_won"});
    // The fixture notes the input block at the moment of each wait, which is how the block can be
    // seen here although it is lifted again by the end.
    ASSERT_EQ(m_waits.size(), 3u);
    EXPECT_EQ(m_waits[0].ms, 100);
    EXPECT_TRUE(m_waits[0].bMessages);
    EXPECT_EQ(m_waits[1].ms, 100);
    EXPECT_EQ(m_waits[2].ms, 200);
    EXPECT_TRUE(m_waits[2].bMessages) << "the window answers while the win waits";
    EXPECT_TRUE(m_waits[2].bInputBlocked) << "the player's input waits meanwhile";
    EXPECT_FALSE(c.m_bBlockedMouseKeyboard);
}

TEST_F(EndGame, TheWinWaitsForTheRemovalAnimation)
{
    ASSERT_TRUE(fnStart(fnFixtureGame(fnOpenPairs(1))));
    int iFrames = 3;
    // Answers true for 3, 2 and 1 and false at 0, leaving -1. The final check therefore proves
    // exactly four polls: waiting stops at the first false and nothing asks again.
    c.m_oIsRemoveAnimationRunning = [&] { return iFrames-- > 0; };
    bool bBlockedDuringWait = false;
    c.m_fnWait = [&](int, bool) { bBlockedDuringWait = bBlockedDuringWait || c.fnIsBusy(); };
    fnPlayOut();
    EXPECT_EQ(iFrames, -1);
    EXPECT_TRUE(bBlockedDuringWait);
    EXPECT_EQ(m_iWinningAnimations, 1);
}

TEST_F(EndGame, AReshuffledGameCountsAsLostUnlessTheReshuffleIsUndone)
{
    for (bool bUndoReshuffle : {false, true}) {
        SCOPED_TRACE(bUndoReshuffle);
        m_iWinningAnimations = m_iGamePickers = 0;
        ASSERT_TRUE(fnStart(fnFixtureGame(fnOpenPairs(3))));
        TTileOnBoard a, b;
        ASSERT_TRUE(fnTakeFreePair(a, b));
        ASSERT_TRUE(c.fnReshuffle());
        if (bUndoReshuffle) {
            ASSERT_TRUE(c.fnRestUndo());
        }
        m_sounds.clear();
        // Taken after the reshuffle and any undo, so whatever those did to the score stays out of
        // the bonus check.
        const int iScoreBefore = c.m_iTotalScore;
        int iMoveScores = 0;
        // Played by hand instead of through fnPlayOut because each move's score must be summed
        // before its clicks change the board.
        while (c.m_bStartGame && fnFreePair(a, b)) {
            iMoveScores += c.fnScoreForMove(a.value, b.value, -1, -1);
            fnClick(a);
            fnClick(b);
        }
        ASSERT_FALSE(c.m_bStartGame);
        // Without a winning animation to stop, the game picker follows the cleared board at once.
        EXPECT_EQ(c.m_iShowGameWonDialogAfterWinningAnimation, bUndoReshuffle ? 1 : 0);
        EXPECT_EQ(m_iGamePickers, bUndoReshuffle ? 0 : 1);
        EXPECT_EQ(m_iWinningAnimations, bUndoReshuffle ? 1 : 0);
        EXPECT_EQ(m_sounds.contains("sound_won"), bUndoReshuffle);
        if (!bUndoReshuffle) {
            EXPECT_EQ(c.m_iTotalScore, iScoreBefore + iMoveScores) << "no bonus";
        }
        // After a win the fixture's hook leaves the animation flag set, and a start is refused
        // while it is; stopping it here keeps the passes independent of their order.
        c.m_FineRolling();
    }
}

TEST_F(EndGame, MemoryGameBelowItsTargetIsLostAndAlwaysShowsItsTotals)
{
    // Eight tiles: the target is 300 - 40 = 260; four pairs make 400, and eight wrong picks cost 160.
    ASSERT_TRUE(fnStart(fnFixtureGame(fnOpenPairs(4), 1)));
    // Mismatched tiles stay on the board, so all four pairs are still there for fnPlayOut; each
    // wrong pick costs 20 points.
    for (int i = 0; i < 8; ++i) {
        TTileOnBoard a, b;
        ASSERT_TRUE(fnFreeMismatch(a, b));
        fnClick(a);
        fnClick(b);
    }
    fnPlayOut();
    ASSERT_FALSE(c.m_bStartGame);
    EXPECT_EQ(c.m_iTotalScore, 240);
    EXPECT_EQ(c.m_iShowGameWonDialogAfterWinningAnimation, 0);
    EXPECT_EQ(m_iGamePickers, 1) << "the cleared board is followed by the game picker";
    EXPECT_EQ(m_iWinningAnimations, 0);
    EXPECT_EQ(m_iMemoryTotals, 1);

    // The same layout without wrong picks. m_iMemoryTotals is not reset between the games, so the
    // expected counts run on from 1.
    ASSERT_TRUE(fnStart(c.m_iGameNum));
    fnPlayOut();
    EXPECT_EQ(c.m_iShowGameWonDialogAfterWinningAnimation, 1) << "400 reaches the target";
    EXPECT_EQ(c.m_iTotalScore, 400) << "a memory game gets no bonus";
    EXPECT_EQ(m_iMemoryTotals, 2);
    EXPECT_FALSE(fnStart(c.m_iGameNum)) << "refused while the winning animation runs";
    c.m_FineRolling();

    // The first start follows a finished game whose totals were already shown and adds nothing;
    // the second cuts off a running game and brings the count from 2 to 3.
    ASSERT_TRUE(fnStart(c.m_iGameNum));
    ASSERT_TRUE(fnStart(c.m_iGameNum));
    EXPECT_EQ(m_iMemoryTotals, 3) << "also when a new game replaces an unfinished one";
}

TEST_F(EndGame, AbandonedGameLeavesNothingPendingAndTheBoardIsCleared)
{
    ASSERT_TRUE(fnStart(fnFixtureGame(fnOpenPairs(2))));
    c.fnEndGame();
    EXPECT_FALSE(c.m_bStartGame);
    EXPECT_EQ(c.m_iShowGameWonDialogAfterWinningAnimation, 0);
    // Ending the game and clearing the board are separate calls; the empty board is checked after
    // this second one.
    c.fnAfterEndGame();
    EXPECT_TRUE(fnTiles().empty());
    TTileOnBoard a, b;
    EXPECT_FALSE(fnFreePair(a, b));
}

TEST_F(EndGame, InterruptedWinningAnimationOpensTheFollowUpWindow)
{
    struct Case {
        QString sPreference;
        int iDisableStatistics;
        int iGameWon;
        int iPicker;
    };
    // The won window needs both the preference and enabled statistics: with "Y" but statistics
    // disabled, the game picker opens instead.
    for (const Case& k : {Case{"Y", 0, 1, 0}, Case{"N", 0, 0, 1}, Case{"Y", 1, 0, 1}}) {
        SCOPED_TRACE(k.sPreference.toStdString() + std::to_string(k.iDisableStatistics));
        m_iGameWonWindows = m_iGamePickers = 0;
        fnSetPreference("Show_Game_Won_Dialog_Box", k.sPreference);
        c.m_iDisableStatistics = k.iDisableStatistics;
        ASSERT_TRUE(fnStart(fnFixtureGame(fnOpenPairs(1))));
        fnPlayOut();
        ASSERT_TRUE(c.m_bWinningAnimations);
        bool bStoppedAfterClear = false;
        // Stays false if the hook is not called, or is called while the flag is still set, so one
        // check covers both the call and its order.
        c.m_oWinningAnimationStopped = [&] { bStoppedAfterClear = !c.m_bWinningAnimations; };
        EXPECT_TRUE(c.m_HandleKeyOnMessages());
        EXPECT_TRUE(bStoppedAfterClear);
        EXPECT_FALSE(c.m_bWinningAnimations);
        EXPECT_EQ(m_iGameWonWindows, k.iGameWon);
        EXPECT_EQ(m_iGamePickers, k.iPicker);
        EXPECT_EQ(c.m_iShowGameWonDialogAfterWinningAnimation, 0);
        // The first call used up the animation; with nothing left to stop, a second one reports
        // false and the key is not taken.
        EXPECT_FALSE(c.m_HandleKeyOnMessages());
    }
    EXPECT_FALSE(c.m_FineRolling());
}

// Builds a board one move away from having no match. The tiles go into members because gtest's
// ASSERT macros need a function returning void.
class NoMoreMoves : public ControllerFixture {
protected:
    // The Standard layout left with one free pair (a, b) and two free tiles of two other ranks.
    void fnLeaveOnePairAndTwoStrays()
    {
        ASSERT_TRUE(fnStart(0));
        ASSERT_TRUE(fnFreePair(a, b));
        std::vector<TTileOnBoard> keep = {a, b};
        // Seeded with the pair's rank: insert reports false for a rank already held, so neither
        // stray can match the pair or the other stray.
        std::set<int> ranks = {c.fnTile2Rank(a.value)};
        for (const TTileOnBoard& t : fnFreeTiles())
            if (keep.size() < 4 && ranks.insert(c.fnTile2Rank(t.value)).second)
                keep.push_back(t);
        ASSERT_EQ(keep.size(), 4u);
        // fnTiles returns a copy, so deleting from the board does not disturb the loop. Kept tiles
        // are recognised by value, not by position.
        for (const TTileOnBoard& t : fnTiles())
            if (std::none_of(keep.begin(), keep.end(), [&](const TTileOnBoard& k) { return k.value == t.value; }))
                c.fnDeleteTile(t.level, t.x, t.y, true);
        // The tiles were deleted directly, not by clicks, so the match count is brought up to date
        // before the test relies on it.
        c.fnSuggestAMove(2, true);
        ASSERT_EQ(c.m_iMatchesNum, 1);
    }
    TTileOnBoard a, b;
};

TEST_F(NoMoreMoves, NoMatchLeftOpensTheWindow)
{
    fnLeaveOnePairAndTwoStrays();
    fnClick(a);
    fnClick(b);
    EXPECT_EQ(m_iNoMoreMoves, 1);
    EXPECT_TRUE(c.m_bStartGame);
    EXPECT_EQ(c.m_iMatchesNum, 0);
    // Just the clicked pair counts as a move; the tiles removed during preparation do not.
    EXPECT_EQ(c.m_iUserMoves, 1);

    // The window's reshuffle deals the two tiles again: still no match, so it opens again.
    ASSERT_TRUE(c.fnReshuffle());
    EXPECT_EQ(m_iNoMoreMoves, 2);
}

TEST_F(NoMoreMoves, ANewGameStartedFromTheWindowIsNotTouchedByTheMoveThatOpenedIt)
{
    fnLeaveOnePairAndTwoStrays();
    // Replaces the fixture's counting hook, so the new game starts while the second click is still
    // being handled. Whatever that click does afterwards must leave the new game alone.
    c.m_oShowNoMoreMoves = [this] { fnStart(0); };
    // Read after the helper's own start, so a rise of one means a single new game.
    const int iSerial = c.m_iGameSerial;
    fnClick(a);
    fnClick(b);
    EXPECT_EQ(c.m_iGameSerial, iSerial + 1);
    EXPECT_TRUE(c.m_bStartGame);
    // A fresh game stands at -1, whereas the finished move in the test above left 1; a late update
    // from the old move would show here, in the undo list or in the tile count.
    EXPECT_EQ(c.m_iUserMoves, -1);
    EXPECT_EQ(c.m_iTotalMoves, 0);
    EXPECT_TRUE(c.m_slUndo.isEmpty());
    EXPECT_EQ(c.m_iTilesLeft, 144);
}

} // namespace
