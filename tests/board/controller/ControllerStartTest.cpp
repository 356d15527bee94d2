// Starting games of every dealt kind, restarting, refusals and the end of a game.
#include "ControllerFixture.h"

#include "Util1.h"

namespace {

using StartGame = ControllerFixture;

TEST_F(StartGame, NewGameDealsAWinnableBoardAndResetsTheGame)
{
    const int iGame = fnFixtureGame(fnRow(8));
    // The score and the undo entry are leftovers of a previous game that the start has to clear.
    c.m_iTotalScore = 77;
    c.m_slUndo << "stale";
    ASSERT_TRUE(fnStart(iGame));

    EXPECT_TRUE(c.m_bStartGame);
    EXPECT_TRUE(c.m_bStartTime);
    EXPECT_EQ(c.m_iGameNum, iGame);
    EXPECT_EQ(c.m_sShuffleNumber.size(), 13);
    EXPECT_EQ(c.m_iTotalScore, 0);
    EXPECT_TRUE(c.m_slUndo.isEmpty());
    // -1 marks a game without a move. It is not a count to add to, since the first move sets the
    // counter to 1, not 0.
    EXPECT_EQ(c.m_iUserMoves, -1);
    EXPECT_EQ(c.m_iTilesLeft, 8);
    EXPECT_GT(c.m_iMatchesNum, 0);
    EXPECT_EQ(c.m_sTime, "0:00:00");
    // Comparing the whole list also proves that the start plays no second sound.
    EXPECT_EQ(m_sounds, QStringList{"sound_new"});
    // The tiles are dealt: every rank an even number of times.
    std::map<int, int> ranks;
    for (const TTileOnBoard& t : fnTiles())
        ++ranks[c.fnTile2Rank(t.value)];
    EXPECT_GE(ranks.size(), 2u);
    // An odd count would leave a tile without a partner, and the board could not be cleared in
    // pairs.
    for (const auto& [rank, count] : ranks)
        EXPECT_EQ(count % 2, 0) << rank;
    EXPECT_TRUE(messages->messages.isEmpty()) << messages->messages.join('\n').toStdString();
}

TEST_F(StartGame, KindsOneToThreeDealTheSameBoardForTheSameShuffleNumber)
{
    // Layout 0 comes last on purpose: the tile count checked after the loop belongs to the game
    // started last.
    for (int iGame : {fnFixtureGame(fnRow(10)), 0}) {
        SCOPED_TRACE(iGame);
        ASSERT_TRUE(fnStart(iGame, 1));
        const QString sShuffle = c.m_sShuffleNumber;
        const QString sDeal = fnGrid();

        ASSERT_TRUE(c.fnRestartGame(1));
        EXPECT_EQ(c.m_sShuffleNumber, sShuffle);
        EXPECT_EQ(fnGrid(), sDeal);

        // Kind 1 draws a new number, which also puts another game in place before the first one is
        // dealt again.
        ASSERT_TRUE(fnStart(iGame, 1));
        EXPECT_NE(c.m_sShuffleNumber, sShuffle);
        // Kind 3 deals from the number found in this field, so it must be set before the start.
        // The grid then has to equal the first deal.
        c.m_sShuffleNumber = sShuffle;
        ASSERT_TRUE(fnStart(iGame, 3));
        EXPECT_EQ(fnGrid(), sDeal);
    }
    EXPECT_EQ(c.m_iTilesTotal, 144) << "the Standard layout";
}

TEST_F(StartGame, StandardLayoutPlaysOutByClicks)
{
    ASSERT_TRUE(fnStart(0));
    // The playout may get stuck before the board is empty, so the checks use the pairs it took: 60
    // pairs, for example, would leave 144 - 120 = 24 tiles.
    const int pairs = fnPlayOut();
    EXPECT_GT(pairs, 0);
    EXPECT_EQ(c.m_iTotalMoves, pairs);
    EXPECT_EQ(c.m_slUndo.size(), pairs);
    EXPECT_EQ(c.m_iTilesLeft, 144 - 2 * pairs);
}

TEST_F(StartGame, RestartAsksUnlessTheTypeSaysNot)
{
    const int iGame = fnFixtureGame(fnRow(6));
    c.m_bSounds_Restart = true;
    ASSERT_TRUE(fnStart(iGame));
    TTileOnBoard a, b;
    ASSERT_TRUE(fnTakeFreePair(a, b));
    // Taken after a move, so a cancelled restart can be told from one that dealt the board again.
    const QString sAfterMove = fnGrid();

    messages->answers = {C_TMessageService::Answer::Cancel};
    EXPECT_FALSE(c.fnRestartGame(0));
    EXPECT_EQ(messages->messages.last(), "Restart this game?\nGame number: " + c.m_sShuffleNumber);
    EXPECT_EQ(fnGrid(), sAfterMove);
    EXPECT_EQ(c.m_iTotalMoves, 1);

    messages->answers = {C_TMessageService::Answer::Ok};
    EXPECT_TRUE(c.fnRestartGame(0));
    EXPECT_EQ(c.m_iTotalMoves, 0);
    EXPECT_EQ(c.m_iTilesLeft, 6);
    EXPECT_TRUE(m_sounds.contains("sound_restart"));

    // Type 1 restarts without asking, which shows as an unchanged number of messages.
    const qsizetype iAsked = messages->messages.size();
    EXPECT_TRUE(c.fnRestartGame(1));
    EXPECT_EQ(messages->messages.size(), iAsked);

    c.fnEndGame();
    EXPECT_FALSE(c.fnRestartGame(0)) << "no game runs";
}

TEST_F(StartGame, QuitConfirmationCancelChangesNothing)
{
    const int iGame = fnFixtureGame(fnRow(6));
    ASSERT_TRUE(fnStart(iGame));
    // Switched on once a game runs, so the question comes with the second start.
    c.m_bConfirmQuitGame = true;
    const QString sShuffle = c.m_sShuffleNumber;
    messages->answers = {C_TMessageService::Answer::Cancel};
    EXPECT_FALSE(fnStart(iGame));
    EXPECT_EQ(messages->messages.last(), "Quit this game?");
    EXPECT_EQ(c.m_sShuffleNumber, sShuffle);
    EXPECT_TRUE(c.m_bStartGame);
}

TEST_F(StartGame, RefusedWhileTheDealAnimationRunsOrInputIsBlocked)
{
    const int iGame = fnFixtureGame(fnRow(6));
    ASSERT_TRUE(fnStart(iGame));
    const QString sShuffle = c.m_sShuffleNumber;
    c.m_oIsDealAnimationRunning = [] { return true; };
    EXPECT_FALSE(fnStart(iGame));
    // The hook is removed first, so that the next refusal can come from the busy guard alone.
    c.m_oIsDealAnimationRunning = nullptr;
    {
        TMahJong_interface::TBusy busy(c);
        EXPECT_FALSE(fnStart(iGame));
    }
    EXPECT_EQ(c.m_sShuffleNumber, sShuffle);
}

TEST_F(StartGame, ALayoutThatCannotBeLoadedIsRefusedAndTheRunningGameGoesOn)
{
    const int iGame = fnFixtureGame(fnRow(6));
    ASSERT_TRUE(fnStart(iGame));
    const QString sShuffle = c.m_sShuffleNumber;
    // No layout exists under this number. Loading must fail before the running game is touched,
    // because its clock, number and shuffle are expected to be unchanged.
    EXPECT_FALSE(c.fnStartGame(kStartNewGame, kFirstFixtureGame + 50, m_sPlayer, QString()));
    EXPECT_TRUE(c.m_bStartGame);
    EXPECT_TRUE(c.m_bStartTime);
    EXPECT_EQ(c.m_iGameNum, iGame);
    EXPECT_EQ(c.m_sShuffleNumber, sShuffle);
    ASSERT_EQ(messages->messages.size(), 1);
    EXPECT_TRUE(messages->messages.last().startsWith("File not found: ")) << messages->messages.last().toStdString();
}

TEST_F(StartGame, AnotherPlayerBecomesCurrent)
{
    const int iGame = fnFixtureGame(fnRow(6));
    // Calls fnStartGame directly to pass a name other than the fixture's player. The controller
    // and the shared configuration must both follow.
    ASSERT_TRUE(c.fnStartGame(kStartNewGame, iGame, "Anna", QString()));
    EXPECT_EQ(c.fnCurrentPlayer(), "Anna");
    EXPECT_EQ(fnAppConfig()->Player->fUsername, "Anna");
}

TEST_F(StartGame, PauseLeftOverFromTheLastGameIsEnded)
{
    const int iGame = fnFixtureGame(fnRow(6));
    ASSERT_TRUE(fnStart(iGame));
    c.fnPauseGame(true);
    ASSERT_TRUE(c.m_bStartPause);
    // Time spent in the old pause must not reach the new game, whose clock shows just the 2
    // seconds added after its start.
    m_iNowMs += 5000;
    c.m_oIsDealAnimationRunning = nullptr;
    ASSERT_TRUE(fnStart(iGame));
    EXPECT_FALSE(c.m_bStartPause);
    EXPECT_TRUE(c.m_bStartTime);
    m_iNowMs += 2000;
    c.Timer1Timer();
    EXPECT_EQ(c.m_sTime, "0:00:02");
}

} // namespace
