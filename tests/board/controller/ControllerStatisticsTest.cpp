// What the end of a game leaves in the statistics files: a won game with its bonuses, a loss for a
// game replaced after a move, nothing for an untouched game or with statistics disabled.
#include "ControllerFixture.h"

#include <QFileInfo>

namespace {

using Statistics = ControllerFixture;

TEST_F(Statistics, AWonGameIsPostedWithItsBonusesInEveryFile)
{
    const int iGame = fnFixtureGame(fnOpenPairs(2));
    ASSERT_TRUE(fnStart(iGame));
    // Lets the won game last 20 seconds of game time, so it is not posted with an empty clock.
    m_iNowMs += 20000;
    fnPlayOut();
    // Taking the last pair ends the game by itself; without that end nothing would have been
    // posted to check.
    ASSERT_FALSE(c.m_bStartGame);
    ASSERT_EQ(c.m_iShowGameWonDialogAfterWinningAnimation, 1);

    const TGameResults r = fnGameResults(iGame);
    EXPECT_EQ(r.iWon, 1);
    EXPECT_EQ(r.iLost, 0);
    EXPECT_EQ(r.iLogRecords, 1);
    TMahJong_Statistics stats(c);
    QStringList slRows;
    stats.fnReadHiScoresToSl(true, iGame, "01", slRows);
    // The total is looked up as text in the joined rows, so the check does not depend on the
    // column layout.
    EXPECT_TRUE(slRows.join('\n').contains(QString::number(c.fnGetTotalScore()))) << slRows.join('\n').toStdString();
    EXPECT_TRUE(QFileInfo::exists(stats.fnStatPath(stats.fnStatPrgFileName(QString()))));
    EXPECT_TRUE(messages->messages.isEmpty()) << messages->messages.join('\n').toStdString();
}

TEST_F(Statistics, ANewGamePostsALossOnlyWhenAMoveWasMade)
{
    const int iGame = fnFixtureGame(fnOpenPairs(4));
    ASSERT_TRUE(fnStart(iGame));
    // Replaces a game without a move: neither a loss nor a log record may come from it.
    ASSERT_TRUE(fnStart(iGame));
    EXPECT_EQ(fnGameResults(iGame).iLogRecords, 0);
    EXPECT_EQ(fnGameResults(iGame).iLost, 0);

    TTileOnBoard a, b;
    ASSERT_TRUE(fnTakeFreePair(a, b));
    // The loss is posted by this start, for the game it replaces, and not by the move itself.
    ASSERT_TRUE(fnStart(iGame));
    EXPECT_EQ(fnGameResults(iGame).iLost, 1);
    EXPECT_EQ(fnGameResults(iGame).iLogRecords, 1);
    EXPECT_EQ(fnGameResults(iGame).iWon, 0);
}

TEST_F(Statistics, NothingIsPostedWithStatisticsDisabled)
{
    c.m_iDisableStatistics = 1;
    const int iGame = fnFixtureGame(fnOpenPairs(2));
    ASSERT_TRUE(fnStart(iGame));
    fnPlayOut();
    // Proves that the game was really finished, so the empty results come from the setting and not
    // from a game still running.
    ASSERT_FALSE(c.m_bStartGame);
    EXPECT_EQ(fnGameResults(iGame).iWon, 0);
    EXPECT_EQ(fnGameResults(iGame).iLogRecords, 0);
}

TEST_F(Statistics, EveryStartRemembersItsShuffleNumber)
{
    const int iGame = fnFixtureGame(fnOpenPairs(2));
    ASSERT_TRUE(fnStart(iGame));
    EXPECT_EQ(fnAppConfig()->Ini->ReadString("Game_Numbers", "Game001", QString()), c.m_sShuffleNumber);
    const QString sFirst = c.m_sShuffleNumber;
    ASSERT_TRUE(fnStart(iGame));
    EXPECT_EQ(fnAppConfig()->Ini->ReadString("Game_Numbers", "Game001", QString()), c.m_sShuffleNumber);
    // The newest number takes the first place and the earlier one moves down. Both games use the
    // same layout, so the list keeps one entry per start, not per layout.
    EXPECT_EQ(fnAppConfig()->Ini->ReadString("Game_Numbers", "Game002", QString()), sFirst);
}

} // namespace
