/*
 * Posts finished games through the statistics object and checks what it leaves behind: the text
 * record of each game and player in stat.dat, and the session counters in the engine. A record is
 * one line of eight fixed-width fields, among them games won and lost, longest runs, current runs
 * and total score. Some tests start from a record written by hand to see how posting completes or
 * limits it.
 */
#include "StatFixture.h"
#include "TStatIniText.h"
#include "C_TIni.h"
#include "TStatRecord.h"

namespace {
class StatResultsFixture : public StatFixture {
protected:
    QString record(int game, const QString& player) const
    {
        return TStatIniText(path("stat.dat")).ReadString(QString::number(game).rightJustified(5, '0'), player, "<none>");
    }
    // -1 marks a count the read did not set, as 0 is a valid answer for a game without a record.
    struct Read {
        int sesWon = -1, sesLost = -1, won = -1, lost = -1, longWon = -1, longLost = -1, curWon = -1, curLost = -1;
        qint64 total = -1;
    };
    Read read(int game, const QString& player, TStatIniText* open = nullptr)
    {
        Read r;
        stats().fnReadStatisSingle(open, game, player, r.sesWon, r.sesLost, r.won, r.lost, r.longWon, r.longLost, r.curWon, r.curLost,
                                   r.total);
        return r;
    }
};
}

TEST_F(StatResultsFixture, FirstGameEverCreatesTheFilesAndAWonRecord)
{
    playGame(5, 120, true);
    EXPECT_EQ(lines("stat.dat").mid(0, 2), QStringList({"[Version]", "Version=0300"}));
    EXPECT_EQ(lines("stat_scr.dat").mid(0, 2), QStringList({"[Version]", "Version=0300"}));
    EXPECT_EQ(lines("stat_glo.dat").mid(0, 2), QStringList({"[Version]", "VOvS=0300"}));
    EXPECT_TRUE(exists("stat_prg_ann.dat"));
    EXPECT_EQ(record(5, "Ann"), "000001 000000 000001 000000 000001 000000 000000000120 000000000000");
    EXPECT_EQ(record(5, "Ann").size(), TStatRecord::kLength);
    EXPECT_EQ(m_engine->m_iStatSesWon, 1);
    EXPECT_EQ(m_engine->m_iStatSesLost, 0);
}

TEST_F(StatResultsFixture, RunsAndTotalsFollowTheResults)
{
    // Each row builds on the record left by the one before. The fourth game ends a run of three
    // losses: the current run falls to 0 while the longest stays 3. The total goes 10, 30, -15,
    // 85, 86, -114, and a minus sign takes one of its 12 columns.
    const struct {
        bool won;
        int score;
        const char* after;
    } games[] = {
        {false, 10, "000000 000001 000000 000001 000000 000001 000000000010 000000000000"},
        {false, 20, "000000 000002 000000 000002 000000 000002 000000000030 000000000000"},
        {false, -45, "000000 000003 000000 000003 000000 000003 -00000000015 000000000000"},
        {true, 100, "000001 000003 000001 000003 000001 000000 000000000085 000000000000"},
        {true, 1, "000002 000003 000002 000003 000002 000000 000000000086 000000000000"},
        {false, -200, "000002 000004 000002 000003 000000 000001 -00000000114 000000000000"},
    };
    for (const auto& g : games) {
        playGame(7, g.score, g.won);
        EXPECT_EQ(record(7, "Ann"), g.after) << g.score;
    }
    EXPECT_EQ(m_engine->m_iStatSesWon, 2);
    EXPECT_EQ(m_engine->m_iStatSesLost, 4);
    const Read r = read(7, "Ann");
    EXPECT_EQ(r.total, -114);
    EXPECT_EQ(r.longLost, 3);
}

TEST_F(StatResultsFixture, NothingIsPostedWhenDisabledOrBeforeTheFirstMove)
{
    m_engine->m_iDisableStatistics = 1;
    playGame(5, 120, true);
    EXPECT_TRUE(exists("stat.dat"));
    EXPECT_TRUE(exists("stat_scr.dat"));
    EXPECT_TRUE(exists("stat_glo.dat"));
    EXPECT_TRUE(exists("stat_prg_ann.dat"));
    EXPECT_EQ(record(5, "Ann"), "<none>");
    EXPECT_FALSE(exists("stat_log.dat"));
    EXPECT_EQ(bytes("stat_prg_ann.dat"), "");

    m_engine->m_iDisableStatistics = 0;
    finishGame(5, 120, true);
    // The steps are called one by one here so that the move count can be changed between finishing
    // the game and posting it.
    m_engine->m_iUserMoves = -1;
    stats().fnStatScrCreate();
    stats().fnPostGameStatistics(true, 10, m_date, m_time);
    EXPECT_EQ(record(5, "Ann"), "<none>");
    EXPECT_FALSE(exists("stat_log.dat"));
    EXPECT_EQ(m_engine->m_iStatSesWon, 0);
    EXPECT_TRUE(m_windows.empty());
}

TEST_F(StatResultsFixture, SessionCountersOnlyForTheCurrentGameAndExactPlayer)
{
    playGame(5, 10, true);
    setPlayer("ann");
    playGame(5, 10, false);
    EXPECT_EQ(record(5, "Ann"), "000001 000000 000001 000000 000001 000000 000000000010 000000000000");
    EXPECT_EQ(record(5, "ann"), "000000 000001 000000 000001 000000 000001 000000000010 000000000000");

    // Clears the session only. The loss stored for ann stays in the file, so the next win gives 1
    // and 0 for the session but 1 and 1 on record.
    m_engine->fnClearStatisSession();
    playGame(5, 10, true);
    const Read current = read(5, "ann");
    EXPECT_EQ(current.sesWon, 1);
    EXPECT_EQ(current.sesLost, 0);
    EXPECT_EQ(current.won, 1);
    EXPECT_EQ(current.lost, 1);
    EXPECT_EQ(read(5, "  ann").sesWon, 1);
    const Read other = read(5, "Ann");
    EXPECT_EQ(other.sesWon, 0);
    EXPECT_EQ(other.won, 1);
    const Read otherGame = read(6, "ann");
    EXPECT_EQ(otherGame.sesWon, 0);
    EXPECT_EQ(otherGame.won, 0);
    EXPECT_EQ(otherGame.total, 0);

    TStatIniText open(path("stat.dat"));
    EXPECT_EQ(read(5, "Ann", &open).won, 1);
}

TEST_F(StatResultsFixture, AMalformedRecordReadsAsFarAsItParsesAndIsWrittenWhole)
{
    // Reading stops at the first field that does not parse and takes the rest as 0. In the first
    // row the 4 wins are kept, 00x002 ends the read, and the valid 000003 behind it is lost as
    // well; the new loss then makes the lost count 1. In the last row the eighth field parses and
    // is carried over unchanged.
    const struct {
        const char* stored;
        const char* afterLoss;
    } cases[] = {
        {"000004 00x002 000003", "000004 000001 000000 000001 000000 000001 000000000005 000000000000"},
        {"000004 000002", "000004 000003 000000 000001 000000 000001 000000000005 000000000000"},
        {"******", "000000 000001 000000 000001 000000 000001 000000000005 000000000000"},
        {"000001 000001 000001 000001 000001 000000 000000000050 12345678901X",
         "000001 000002 000001 000001 000000 000001 000000000055 000000000000"},
        {"000001 000001 000001 000001 000001 000000 000000000050 987654321098",
         "000001 000002 000001 000001 000000 000001 000000000055 987654321098"},
    };
    for (const auto& c : cases) {
        write("stat.dat", QByteArray("[Version]\nVersion=0300\n\n[00009]\nAnn=") + c.stored + "\nBob=000001\n");
        playGame(9, 5, false);
        EXPECT_EQ(record(9, "Ann"), QString(c.afterLoss)) << c.stored;
        // Bob's record is short too, but posting for Ann must leave it as it is.
        EXPECT_EQ(record(9, "Bob"), "000001") << c.stored;
    }
    EXPECT_TRUE(m_messages->messages.isEmpty());
}

// Counts at the largest their 6 columns hold stay there (written wider they would read back as "******" and
// take every later field with them); so does a total at the largest of its 12 columns.
TEST_F(StatResultsFixture, CountersStopAtTheLargestTheirColumnsHold)
{
    // A count at its limit does not hold up the other fields: with 999999 wins, a score of 7 still
    // moves the total from 50 to 57. The sign leaves 11 digits for a negative total, so its limit
    // is -99999999999.
    const struct {
        const char* stored;
        bool won;
        int score;
        const char* after;
    } cases[] = {
        {"999999 000000 999999 000000 999999 000000 000000000050 000000000000", true, 7,
         "999999 000000 999999 000000 999999 000000 000000000057 000000000000"},
        {"000000 999999 000000 999999 000000 999999 000000000050 000000000000", false, -7,
         "000000 999999 000000 999999 000000 999999 000000000043 000000000000"},
        {"000001 000000 000001 000000 000001 000000 999999999990 000000000000", true, 100,
         "000002 000000 000002 000000 000002 000000 999999999999 000000000000"},
        {"000001 000000 000001 000000 000001 000000 -99999999990 000000000000", false, -100,
         "000001 000001 000001 000001 000000 000001 -99999999999 000000000000"},
    };
    for (const auto& c : cases) {
        write("stat.dat", QByteArray("[Version]\nVersion=0300\n\n[00009]\nAnn=") + c.stored + "\n");
        playGame(9, c.score, c.won);
        EXPECT_EQ(record(9, "Ann"), QString(c.after)) << c.stored;
        // Six counts of 6 columns, each followed by a blank, put the start of the total at column
        // 42.
        EXPECT_EQ(read(9, "Ann").total, QString(c.after).mid(42, 12).toLongLong()) << "the fields after the counts still read";
    }
}

TEST_F(StatResultsFixture, CurrentPlayerFromThePlayersObjectOrElseTheSettings)
{
    setPlayer("Cy");
    EXPECT_EQ(stats().fnCurrentPlayer(), "Cy");
    // An empty name stands for the current player. As the name becomes part of a file name, its
    // letters go to lower case and a slash becomes an underscore.
    EXPECT_EQ(stats().fnStatPrgFileName(""), "stat_prg_cy.dat");
    EXPECT_EQ(stats().fnStatPrgFileName("A/B"), "stat_prg_a_b.dat");
    fnAppConfig()->Player.reset();
    fnAppConfig()->Ini->WriteString("Preference", "UserDefault", "Dee");
    EXPECT_EQ(stats().fnCurrentPlayer(), "Dee");
}
