/*
 * Plays the end of a game through the statistics code and then reads back the files it leaves in
 * the data folder. A recording subclass notes each writer call and passes it on, so one run shows
 * both the order of the calls and their effect on disk. The other tests spoil something first,
 * such as the contents of the files, the path of one file or the player's name, and then post a
 * game. They check that sound data survives, that the trouble is reported, and that one failing
 * file does not hold up the rest. The high-score step relies on fnStatScrCreate running before
 * fnPostGameStatistics.
 */
#include "StatFixture.h"
#include "Stat_GlobalScoreCodec.h"
#include "Stat_HiScoreRow.h"
#include "TStatIniText.h"
#include "Stat_Progression.h"

namespace {
// Records which writer ran, and with what, before letting it write.
class RecordingStatistics : public TMahJong_Statistics {
public:
    using TMahJong_Statistics::TMahJong_Statistics;
    // One text per call, in the order made, so a single list comparison covers order, arguments
    // and the absence of extra calls.
    QStringList calls;

    bool fnStatWriteLog(bool bWon, int iTimeGame, const QDate& oDate, const QTime& oTime) override
    {
        // A bool is printed as 1 or 0, so a won game of 321 on the fixture's date gives "log 1 321
        // 20130315 210509".
        calls << QString("log %1 %2 %3 %4").arg(bWon).arg(iTimeGame).arg(oDate.toString("yyyyMMdd"), oTime.toString("hhmmss"));
        return TMahJong_Statistics::fnStatWriteLog(bWon, iTimeGame, oDate, oTime);
    }
    bool fnWriteStatPrg(bool bWon, const QDate& oDate) override
    {
        calls << QString("progression %1 %2").arg(bWon).arg(oDate.toString("yyyyMMdd"));
        return TMahJong_Statistics::fnWriteStatPrg(bWon, oDate);
    }
    void fnUpdateStatis(bool bWon) override
    {
        calls << QString("results %1").arg(bWon);
        TMahJong_Statistics::fnUpdateStatis(bWon);
    }
    int fnWriteHiScores(bool bHiScores, int iGame, const QString& sPlayer, const QString& sKindScore, int iScore, int iTime, int iReshuffleNum,
                        int iSuggestNum, int iTotalUndo, int iTotalRedo, const QDate& oDate, const QTime& oTime, bool bSeriesWon,
                        bool bSeriesMaxScore) override
    {
        // The four counters share one field, as in 0/3/2/1 for reshuffles, suggestions, undos and
        // redos. Date and time are left out of this text.
        calls << QString("hi-scores %1 %2 %3 %4 %5 %6 %7 %8 %9")
                     .arg(bHiScores)
                     .arg(iGame)
                     .arg(sPlayer, sKindScore)
                     .arg(iScore)
                     .arg(iTime)
                     .arg(QString("%1/%2/%3/%4").arg(iReshuffleNum).arg(iSuggestNum).arg(iTotalUndo).arg(iTotalRedo))
                     .arg(bSeriesWon)
                     .arg(bSeriesMaxScore);
        return TMahJong_Statistics::fnWriteHiScores(bHiScores, iGame, sPlayer, sKindScore, iScore, iTime, iReshuffleNum, iSuggestNum,
                                                    iTotalUndo, iTotalRedo, oDate, oTime, bSeriesWon, bSeriesMaxScore);
    }
    int fnWriteGlobalScore(int iGame, const QString& sPlayer, const QString& sKindScore, int iScore, int iTime, bool bForce) override
    {
        calls << QString("overall %1 %2 %3 %4 %5").arg(iGame).arg(sPlayer).arg(iScore).arg(iTime).arg(bForce);
        return TMahJong_Statistics::fnWriteGlobalScore(iGame, sPlayer, sKindScore, iScore, iTime, bForce);
    }
};

class StatEndGameFixture : public StatFixture {};
}

TEST_F(StatEndGameFixture, WritersRunInOrderWithTheScoreAfterPenalties)
{
    finishGame(12, 500, true);
    TMahJong_Base& e = *m_engine;
    // Set after finishGame, which zeroes the penalties. The score that reaches the tables is 500 -
    // 30 - 20 - 10 - 0 = 440.
    e.m_iScoreSuggestAMove = 30;
    e.m_iScoreUndo = 20;
    e.m_iScoreRedo = 10;
    e.m_iReshuffleScore = 0;
    // These are counts of use, not points: they show up as 3/2/1 in the hi-scores call and do not
    // change the score.
    e.m_iTotalSuggestAMove = 3;
    e.m_iTotalUndo = 2;
    e.m_iTotalRedo = 1;
    RecordingStatistics s(e);
    s.fnStatScrCreate();
    s.fnPostGameStatistics(true, 321, m_date, m_time);
    EXPECT_EQ(s.calls, QStringList({"log 1 321 20130315 210509", "progression 1 20130315", "results 1",
                                    "hi-scores 1 12 Ann 01 440 321 0/3/2/1 0 0", "overall 12 Ann 440 321 0"}));
    // The recorder forwards each call, so the files must hold the game as well.
    EXPECT_EQ(lines("stat_log.dat").size(), 1);
    EXPECT_EQ(bytes("stat_prg_ann.dat").size(), 4);
    EXPECT_EQ(fnHiScoreRowScore(TStatIniText(path("stat_scr.dat")).ReadString("00012", "01-01", "")), 440);
}

TEST_F(StatEndGameFixture, DamagedFilesAreReadAsFarAsTheyGoAndKeepOtherPlayersData)
{
    // The length is given because the text starts with a zero byte. It also holds an equals sign
    // and brackets, which mean something in an INI file.
    const QByteArray junk("\x00\x01\xff\x81 junk = [ ] \x7f", 17);
    const QByteArray bobRecord = "000003 000001 000003 000001 000003 000000 000000000090 000000000000";
    // Ann's first field can be read and her second cannot; Bob's record is whole and must come
    // back unchanged.
    write("stat.dat", junk + "\n[00005]\nAnn=000002 0zz\nBob=" + bobRecord + "\n");
    write("stat_scr.dat", junk + "\n[00005]\n01-01=" + junk + "\n01-02=" + fnStrTo8Bit(fnHiScoreDefaultRows(m_date, m_time)[0]) + "\n");
    // Bob's overall score is sound; Ann's has a value that is not a number.
    TMahJong_Statistics(*m_engine).fnWriteGlobalScore(5, "Bob", "01", 40, 50, false);
    // The text is scrambled properly, so the damage only appears once it is restored and turns out
    // not to be digits.
    write("stat_glo.dat", junk + "\n" + bytes("stat_glo.dat") + "\n[Ann]\nT01=" + fnStrTo8Bit(fnGlobalScoreScramble("zz")) + "\n");
    // No line break at the end: the log writer has to add one before its own line.
    write("stat_log.dat", junk);
    // One byte short of the four that a record takes.
    write("stat_prg_ann.dat", junk.left(3));

    playGame(5, 60, true);

    // stat.dat: Ann's record written whole from what could be read (2 games won); the junk and Bob stay.
    const TStatIniText results(path("stat.dat"));
    // The 2 that could be read becomes 3 with this win, and the unreadable fields count from zero.
    EXPECT_EQ(results.ReadString("00005", "Ann", ""), "000003 000000 000001 000000 000001 000000 000000000060 000000000000");
    EXPECT_EQ(results.ReadString("00005", "Bob", ""), QString::fromLatin1(bobRecord));
    EXPECT_TRUE(bytes("stat.dat").startsWith(junk + "\n"));
    // stat_scr.dat: the unreadable row ranks as an empty one and is cut back to 122 columns.
    const TStatIniText scores(path("stat_scr.dat"));
    EXPECT_EQ(fnHiScoreRowPlayer(scores.ReadString("00005", "01-01", "")), "Ann");
    EXPECT_EQ(scores.ReadString("00005", "01-02", "").size(), 122);
    EXPECT_TRUE(scores.ReadString("00005", "01-02", "").startsWith("?"));
    // The row of 50 stands below one that counts as empty: adding Ann's row does not sort the
    // others again.
    EXPECT_EQ(fnHiScoreRowScore(scores.ReadString("00005", "01-03", "")), 50);
    EXPECT_TRUE(bytes("stat_scr.dat").startsWith(junk + "\n"));
    // stat_glo.dat: Ann's damaged values are reset with a message; Bob's stay.
    ASSERT_EQ(m_messages->messages.size(), 1);
    EXPECT_TRUE(m_messages->messages[0].startsWith("It appears as if the Overall Score Values are incorrect or corrupted."));
    qint64 score = 0, time = 0;
    QStringList games;
    EXPECT_TRUE(TMahJong_Statistics(*m_engine).fnOverallScoreForPlayer("Bob", score, time, games));
    EXPECT_EQ(score, 40);
    EXPECT_TRUE(bytes("stat_glo.dat").startsWith(junk + "\n"));
    // stat_log.dat: the junk keeps its own line.
    EXPECT_TRUE(bytes("stat_log.dat").startsWith(junk + "\n"));
    EXPECT_EQ(lines("stat_log.dat").size(), 2);
    // The progression file: the partial record gives way to a whole one.
    EXPECT_EQ(bytes("stat_prg_ann.dat"), fnProgressionRecord(5, true, m_date));
}

TEST_F(StatEndGameFixture, AStatisticsFileThatCannotBeWrittenIsReportedAndTheOthersStillPost)
{
    // A folder with the name of the file makes every attempt to write that file fail.
    ASSERT_TRUE(QDir().mkpath(path("stat.dat")));
    playGame(5, 60, true);
    EXPECT_TRUE(QFileInfo(path("stat.dat")).isDir());
    EXPECT_FALSE(m_messages->messages.isEmpty());
    // The number of messages is left open, but none may concern another file.
    for (const QString& m : m_messages->messages)
        EXPECT_EQ(m, "Error saving the file: " + path("stat.dat"));
    EXPECT_EQ(lines("stat_log.dat").size(), 1);
    EXPECT_EQ(bytes("stat_prg_ann.dat").size(), 4);
    EXPECT_EQ(fnHiScoreRowPlayer(TStatIniText(path("stat_scr.dat")).ReadString("00005", "01-01", "")), "Ann");
}

TEST_F(StatEndGameFixture, ANameTheFilesCannotHoldIsReportedAsSuch)
{
    // Brackets mark a section in an INI file, so this name cannot serve as a key or section there.
    setPlayer("[Ann]");
    playGame(5, 60, true);
    ASSERT_FALSE(m_messages->messages.isEmpty());
    for (const QString& m : m_messages->messages)
        EXPECT_EQ(m, "The player name \"[Ann]\" cannot be used in the statistics files.");
    // Not even the section for the game may be left behind.
    EXPECT_FALSE(TStatIniText(path("stat.dat")).SectionExists("00005"));
}
