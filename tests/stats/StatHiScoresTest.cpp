/*
 * Checks the hi-score lists in stat_scr.dat, each a run of twenty fixed-width rows per game,
 * ranked by score, then by lower time, then by who came first. The tests either play whole games
 * or hand one result to the writer, then read the file again from disk, so they judge what was
 * stored and not what an object still holds in memory. A list that has no section yet starts from
 * default rows, but from empty ones once the file carries the Cleared mark. Several tests also
 * follow the per-player overall score in stat_glo.dat, which has to shrink when the rows behind it
 * are removed.
 */
#include "C_TIni.h"
#include "StatFixture.h"
#include "Stat_HiScoreRow.h"
#include "TStatIniText.h"

namespace {
class StatHiScoresFixture : public StatFixture {
protected:
    QStringList rows(int game) const
    {
        const TStatIniText ini(path("stat_scr.dat"));
        QStringList r;
        for (const QString& key : fnHiScoreKeys("01"))
            r << ini.ReadString(QString::number(game).rightJustified(5, '0'), key, "<none>");
        return r;
    }
    // An empty row is reported as -1, so a real score of -1 could not be told from it; the tests
    // that use this helper avoid that score.
    QList<int> scores(int game) const
    {
        QList<int> s;
        for (const QString& row : rows(game))
            s << (fnHiScoreRowIsEmpty(row) ? -1 : row.left(12).toInt());
        return s;
    }
    // Returns the zero-based row the result landed in, or -1 when it did not make the list.
    int offer(int game, int score, int time, const QString& player = "Ann")
    {
        finishGame(game, score, true);
        return stats().fnWriteHiScores(true, game, player, "01", score, time, 0, 0, 0, 0, m_date, m_time, false, false);
    }
    static QList<int> defaultScores() { return {50, 47, 44, 41, 38, 35, 32, 29, 26, 23, 20, 17, 14, 12, 10, 8, 6, 4, 2, 1}; }
};
}

TEST_F(StatHiScoresFixture, DefaultRows)
{
    // Every default row has the same width as a played one. Its time is five seconds per point, so
    // the top row holds 50 points in 250 seconds and the last one 1 point in 5 seconds.
    const QStringList d = fnHiScoreDefaultRows(m_date, m_time);
    ASSERT_EQ(d.size(), 20);
    QStringList names;
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(d[i].size(), 122);
        EXPECT_TRUE(d[i].endsWith(" x"));
        EXPECT_EQ(fnHiScoreRowScore(d[i]), defaultScores()[i]);
        EXPECT_EQ(fnHiScoreRowTime(d[i]), 5 * defaultScores()[i]);
        EXPECT_TRUE(fnHiScoreRowPlayer(d[i]).startsWith("* "));
        names << fnHiScoreRowPlayer(d[i]);
        EXPECT_EQ(d[i].mid(69, 15), "000000000000000");
        EXPECT_EQ(d[i].mid(85, 4), "Won ");
        EXPECT_EQ(d[i].mid(118, 2), "01");
    }
    // Twenty distinct names must remain, so no default player appears twice.
    names.removeDuplicates();
    EXPECT_EQ(names.size(), 20);
    // 121 spaces and the closing x make 122 characters, the same width as a filled row, and the
    // padding is never at the very end of the line.
    EXPECT_EQ(fnHiScoreBlankRow(), QString(121, ' ') + "x");
}

TEST_F(StatHiScoresFixture, FirstHighScoreTopsTheDefaultsAndIsCongratulated)
{
    playGame(0, 60, true, 400);
    QList<int> expected = defaultScores();
    // The new 60 beats the default 50, so everything moves down one row and the old last score, 1,
    // drops out to keep twenty.
    expected.prepend(60);
    expected.removeLast();
    EXPECT_EQ(scores(0), expected);
    const QString top = rows(0)[0];
    EXPECT_EQ(top.size(), 122);
    // Score in 12 digits, time in 6, then date and clock time, each followed by one space:
    // 12+1+6+1+8+1+8 = 37 characters.
    EXPECT_EQ(top.left(37), "000000000060 000400 20130315 21:05:09");
    EXPECT_EQ(fnHiScoreRowPlayer(top), "Ann");
    EXPECT_EQ(top.mid(69, 15), "1234567890123  ");
    EXPECT_EQ(top.mid(85, 4), "Won ");
    // Must stop the test here when no window was recorded, because the next lines index the first
    // one.
    ASSERT_EQ(m_windows.size(), 1u);
    EXPECT_EQ(m_windows[0].iType, 0);
    EXPECT_EQ(m_windows[0].iRow, 0);
    EXPECT_EQ(m_windows[0].iStartGame, -1);
    EXPECT_EQ(m_windows[0].sCaption, "Congratulations! Your score has made the \"Standard\" Hi-Scores list!");
}

TEST_F(StatHiScoresFixture, TiesAreDecidedByTimeThenGoBelow)
{
    // Default row 13 holds 14 points in 70 seconds.
    const struct {
        int score;
        int time;
        int row;
        bool window;
    } cases[] = {
        {14, 69, 12, false}, {14, 70, 13, false}, {14, 71, 13, false}, {50, 250, 1, true},  {50, 249, 0, true},
        {1, 5, -1, false},    {1, 4, 19, false},  {0, 1, -1, false},   {-5, 1, -1, false}, {21, 1, 10, false},
        {20, 99, 10, false},  {20, 100, 11, false}, {23, 114, 9, true}, {23, 115, 10, false},
    };
    for (const auto& c : cases) {
        // Without the file the next offer starts from the default rows again, so no case sees the
        // row left by the one before.
        fnDeleteFile(path("stat_scr.dat"));
        m_windows.clear();
        EXPECT_EQ(offer(4, c.score, c.time), c.row) << c.score << "/" << c.time;
        EXPECT_EQ(!m_windows.empty(), c.window) << c.score << "/" << c.time;
        if (c.row >= 0) {
            EXPECT_EQ(fnHiScoreRowScore(rows(4)[c.row]), c.score);
            EXPECT_EQ(fnHiScoreRowPlayer(rows(4)[c.row]), "Ann");
        }
    }
}

TEST_F(StatHiScoresFixture, AFullListOfTwentyWithTies)
{
    // The Cleared mark makes the list start empty. With default rows in it the outcome would still
    // be the twenty offered results, but only after pushing the defaults out.
    write("stat_scr.dat", "[Version]\nVersion=0300\n\n[Clear scores]\nCleared=Y\n");
    // Twenty results: ten scores, each twice, the second in less time, then equal repeats.
    for (int i = 0; i < 10; ++i) {
        offer(2, 100 - i, 300, "P" + QString::number(i));
        offer(2, 100 - i, 200, "Q" + QString::number(i));
    }
    QStringList order;
    for (const QString& row : rows(2))
        order << fnHiScoreRowPlayer(row);
    QStringList expected;
    // For equal scores the 200-second Q result ranks above the 300-second P result, although P was
    // offered first.
    for (int i = 0; i < 10; ++i)
        expected << "Q" + QString::number(i) << "P" + QString::number(i);
    EXPECT_EQ(order, expected);

    // A full tie goes below the existing row; the last row falls off the list.
    EXPECT_EQ(offer(2, 100, 200, "R"), 1);
    EXPECT_EQ(fnHiScoreRowPlayer(rows(2)[1]), "R");
    EXPECT_EQ(fnHiScoreRowPlayer(rows(2)[19]), "Q9");
    // Beating nothing leaves the list as it was.
    const QStringList before = rows(2);
    // 91 points in 200 seconds ties with Q9, now in the last row. Going below it means row 20,
    // which does not exist.
    EXPECT_EQ(offer(2, 91, 200, "S"), -1);
    EXPECT_EQ(rows(2), before);
}

TEST_F(StatHiScoresFixture, AfterClearingEverythingListsStayEmptyUntilResultsArrive)
{
    playGame(0, 60, true);
    stats().fnDeleteHiScores(-1, "", "01", true, true);
    EXPECT_FALSE(exists("stat_glo.dat"));
    // The mark has to survive the clearing, since an absent section would otherwise be filled with
    // default rows at the next read.
    EXPECT_EQ(lines("stat_scr.dat"), QStringList({"[Version]", "Version=0300", "", "[Clear scores]", "Cleared=Y"}));

    QStringList list;
    stats().fnReadHiScoresToSl(true, 3, "01", list);
    EXPECT_EQ(list, QStringList(20, QString()));
    EXPECT_EQ(rows(3), QStringList(20, QString()));

    EXPECT_EQ(offer(3, 5, 100), 0);
    QList<int> expected(20, -1);
    expected[0] = 5;
    EXPECT_EQ(scores(3), expected);
    // Writing the first result also turns the remaining empty entries into full-width blank rows.
    EXPECT_EQ(rows(3)[1], fnHiScoreBlankRow());
}

TEST_F(StatHiScoresFixture, ANegativeScoreFillsAnEmptyRowButNotTheOverallScore)
{
    write("stat_scr.dat", "[Version]\nVersion=0300\n\n[Clear scores]\nCleared=Y\n");
    // An empty row ranks below any result, even a negative one, so -30 takes row 0 and the far
    // lower second score row 1.
    EXPECT_EQ(offer(6, -30, 100), 0);
    // The sign takes one of the twelve places, leaving eleven digits.
    EXPECT_EQ(rows(6)[0].left(12), "-00000000030");
    EXPECT_EQ(offer(6, -999999999, 5), 1);
    // Only the header is there: neither negative result gave the player a section.
    EXPECT_EQ(lines("stat_glo.dat"), QStringList({"[Version]", "VOvS=0300"}));
}

TEST_F(StatHiScoresFixture, NoCongratulationWhenTurnedOff)
{
    m_engine->m_bConfirmEnterHiScores = false;
    // The setting silences the window only; the result is still entered in row 0.
    EXPECT_EQ(offer(0, 60, 10), 0);
    EXPECT_TRUE(m_windows.empty());
}

TEST_F(StatHiScoresFixture, ReadingAListGivesItItsSection)
{
    QStringList list;
    stats().fnReadHiScoresToSl(true, 8, "01", list);
    ASSERT_EQ(list.size(), 20);
    EXPECT_EQ(fnHiScoreRowScore(list[0]), 50);
    // Reading a game that has no section stores the default rows, so the file and the returned
    // list agree.
    EXPECT_EQ(rows(8), list);

    m_engine->m_iDisableStatistics = 1;
    stats().fnReadHiScoresToSl(true, 9, "01", list);
    // With statistics disabled the caller still gets twenty entries, all empty, and nothing is
    // written for game 9.
    EXPECT_EQ(list, QStringList(20, QString()));
    EXPECT_EQ(rows(9)[0], "<none>");
}

TEST_F(StatHiScoresFixture, RemovingRowsChecksTheOverallScoreAndFindsItsPlayerWhateverTheCase)
{
    playGame(5, 60, true, 100);
    setPlayer("Bob");
    playGame(6, 70, true, 100);
    TMahJong_Statistics s(*m_engine);
    // Ann's overall score under a name that differs from her rows' only in case; Bob's damaged.
    TStatIniText global(path("stat_glo.dat"));
    // These edits go through a separate copy of the file, so they must be saved before the
    // deletion reads it.
    ASSERT_TRUE(global.RenameSection("Ann", "ANN"));
    ASSERT_TRUE(global.WriteString("Bob", "T01", "damaged"));
    ASSERT_TRUE(global.Save());

    s.fnDeleteHiScores(5, "Ann", "01", false, false);
    qint64 score = 0, time = 0;
    QStringList games;
    EXPECT_TRUE(s.fnOverallScoreForPlayer("ANN", score, time, games));
    EXPECT_EQ(score, 0) << "her best in game 5 went with her rows";
    // Bob has no rows in game 5: his damaged values were found all the same.
    EXPECT_EQ(m_messages->messages.size(), 1);
    EXPECT_FALSE(TStatIniText(path("stat_glo.dat")).SectionExists("Bob"));
}

TEST_F(StatHiScoresFixture, RemovingAPlayersRowsResetsTheirOverallBestOfThatGame)
{
    playGame(5, 60, true, 100);
    playGame(6, 70, true, 100);
    setPlayer("Bob");
    playGame(5, 55, true, 100);
    TMahJong_Statistics s(*m_engine);
    qint64 score = 0, time = 0;
    QStringList games;
    s.fnOverallScoreForPlayer("Ann", score, time, games);
    // The overall score adds the best of each game: 60 from game 5 and 70 from game 6.
    EXPECT_EQ(score, 130);

    s.fnDeleteHiScores(5, "Ann", "01", false, false);
    QStringList players;
    for (const QString& row : rows(5))
        players << fnHiScoreRowPlayer(row);
    EXPECT_FALSE(players.contains("Ann"));
    EXPECT_EQ(players[0], "Bob");
    // Rows below the removed one move up and a blank row fills the end; the default row that had
    // been pushed out does not return.
    EXPECT_EQ(rows(5)[19], fnHiScoreBlankRow());
    s.fnOverallScoreForPlayer("Ann", score, time, games);
    EXPECT_EQ(score, 70);
    EXPECT_EQ(time, 100);
    s.fnOverallScoreForPlayer("Bob", score, time, games);
    EXPECT_EQ(score, 55);

    // One game, every player.
    s.fnDeleteHiScores(5, "", "01", false, true);
    // The default rows go too, and the list stays blank instead of being filled with defaults
    // again.
    EXPECT_EQ(rows(5), QStringList(20, fnHiScoreBlankRow()));
    s.fnOverallScoreForPlayer("Bob", score, time, games);
    EXPECT_EQ(score, 0);
}

TEST_F(StatHiScoresFixture, ClearingAPlayerForAllGamesKeepsCustomLayoutRows)
{
    playGame(5, 60, true);
    playGame(10000, 60, true);
    // Game -1 goes with the all-games flag. Game 10000 is a custom layout, and its rows must
    // outlast this kind of clearing.
    stats().fnDeleteHiScores(-1, "Ann", "01", true, false);
    QStringList builtIn, custom;
    for (const QString& row : rows(5))
        builtIn << fnHiScoreRowPlayer(row);
    for (const QString& row : rows(10000))
        custom << fnHiScoreRowPlayer(row);
    EXPECT_FALSE(builtIn.contains("Ann"));
    EXPECT_TRUE(custom.contains("Ann"));
}

TEST_F(StatHiScoresFixture, BlankingADeletedLayoutsList)
{
    playGame(10001, 60, true);
    EXPECT_TRUE(stats().fnDeleteHiScoreGame(10001, "01"));
    // The section keeps its twenty keys, each with a blank row.
    EXPECT_EQ(rows(10001), QStringList(20, fnHiScoreBlankRow()));
}

TEST_F(StatHiScoresFixture, DontShowAgainAsksAndRemembers)
{
    TMahJong_Statistics s(*m_engine);
    // Answers are queued before the call that uses them. Cancel leaves the setting on; Ok turns it
    // off and also stores "N" in the application's ini file.
    m_messages->answers.push_back(C_TMessageService::Answer::Cancel);
    s.fnDontShowHiScoresDialogBox();
    EXPECT_TRUE(m_engine->m_bConfirmEnterHiScores);
    m_messages->answers.push_back(C_TMessageService::Answer::Ok);
    s.fnDontShowHiScoresDialogBox();
    EXPECT_FALSE(m_engine->m_bConfirmEnterHiScores);
    EXPECT_EQ(fnAppConfig()->Ini->ReadString("Preference", "ConfirmEnterHiScores", ""), "N");
    ASSERT_EQ(m_messages->messages.size(), 2);
    EXPECT_EQ(m_messages->messages[0], "The enter Hi-Scores dialog box will not open again.\nIf you want, you can change this option in the "
                                       "\"Options\" dialog box.");
}

TEST_F(StatHiScoresFixture, RowsThatDoNotReadRankBelowEveryResult)
{
    // The second row begins with a readable 900, but its time does not parse. The whole row
    // therefore counts as unreadable and even 3 points rank above it.
    write("stat_scr.dat", "[Version]\nVersion=0300\n\n[00004]\n01-01=garbage\n01-02=000000000900 00xx00 rest\n");
    EXPECT_EQ(offer(4, 3, 10), 0);
    EXPECT_EQ(fnHiScoreRowPlayer(rows(4)[0]), "Ann");
    EXPECT_TRUE(rows(4)[1].startsWith("garbage"));
    // The unreadable text is kept, moved down one row and padded to full width.
    EXPECT_EQ(rows(4)[1].size(), 122);
}
