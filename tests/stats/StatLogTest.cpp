/*
 * Checks stat_log.dat, the log that gets one 255-character line per finished game. One group of
 * tests pins the column of each field; the others count the records, trim the log to the newest
 * ones and append to a damaged file. Counting and trimming work together: the count is passed to
 * the trim, which uses it to tell how many records to leave out at the front, so both must agree
 * on what a record is.
 */
#include "StatFixture.h"
#include "Stat_LogLine.h"

namespace {
class StatLogFixture : public StatFixture {
protected:
    // A log of `count` games of game 3 by Ann, scores 1..count.
    void fillLog(int count)
    {
        // The scores rise by one from 1, so a record's score tells its position in the log and a
        // trim can be checked by looking at the first and last.
        TMahJong_Statistics s(*m_engine);
        for (int i = 1; i <= count; ++i) {
            finishGame(3, i, false);
            s.fnStatWriteLog(false, 60, m_date, m_time);
        }
    }
    // The score field starts at column 122 counted from one, which is index 121 here.
    static int score(const QString& line) { return line.mid(121, 12).toInt(); }
};
}

TEST_F(StatLogFixture, LineHoldsEveryFieldInItsColumns)
{
    TMahJong_Base& e = *m_engine;
    // The logged score is the raw one less all penalties: -45 - 20 - 5 - 30 - 100 = -200, the
    // value expected in column 122.
    finishGame(12, -45, false);
    e.m_sScoreType = "02";
    e.m_iTotalMoves = 61;
    e.m_iTotalUndo = 2;
    e.m_iScoreUndo = 20;
    e.m_iTotalRedo = 1;
    e.m_iScoreRedo = 5;
    e.m_iTotalSuggestAMove = 3;
    e.m_iScoreSuggestAMove = 30;
    e.m_iReshuffleNum = 1;
    e.m_iReshuffleScore = 100;
    ASSERT_TRUE(stats().fnStatWriteLog(false, 4321, m_date, m_time));
    const QStringList l = lines("stat_log.dat");
    ASSERT_EQ(l.size(), 1);
    const QString line = l[0];
    // The last field starts at column 244 and is 12 wide, so it ends exactly at 255.
    ASSERT_EQ(line.size(), 255);
    const struct {
        int column;
        int width;
        QString expected;
    } fields[] = {
        {1, 8, "20130315"},
        {10, 8, "21:05:09"},
        {19, 6, "004321"},
        {26, 5, "00012"},
        {32, 50, e.m_sLayoutFileName.leftJustified(50)},
        {83, 30, QString("Ann").leftJustified(30)},
        {114, 5, "Lost "},
        {119, 2, "02"},
        {122, 12, "-00000000200"},
        {135, 15, "1234567890123  "},
        {151, 4, "0900"},
        {156, 6, "000061"},
        {163, 6, "000002"},
        {170, 12, "000000000020"},
        {183, 6, "000001"},
        {190, 12, "000000000005"},
        {203, 6, "000003"},
        {210, 12, "000000000030"},
        {223, 6, "000144"},
        {230, 6, "000040"},
        {237, 6, "000001"},
        {244, 12, "000000000100"},
    };
    for (const auto& f : fields)
        EXPECT_EQ(line.mid(f.column - 1, f.width), f.expected) << "column " << f.column;
    EXPECT_EQ(fnStatLogLineGame(line), 12);
    EXPECT_EQ(fnStatLogLinePlayer(line), "Ann");
}

TEST_F(StatLogFixture, LongNamesAreCutAndEveryLineStays255)
{
    setPlayer(QString(40, 'P'));
    finishGame(1, 10, true);
    // The line break comes after 70 letters and is cut off with everything past 50. The second
    // record's player name has one inside its field, which shows the replacement.
    m_engine->m_sLayoutFileName = QString(70, 'G') + "\nmore";
    stats().fnStatWriteLog(true, 5, m_date, m_time);
    setPlayer("Line\nBreak");
    stats().fnStatWriteLog(true, 5, m_date, m_time);
    const QStringList l = lines("stat_log.dat");
    ASSERT_EQ(l.size(), 2);
    for (const QString& line : l)
        EXPECT_EQ(line.size(), 255);
    EXPECT_EQ(l[0].mid(31, 50), QString(50, 'G'));
    EXPECT_EQ(l[0].mid(82, 30), QString(30, 'P'));
    EXPECT_EQ(fnStatLogLinePlayer(l[1]), "Line?Break");
    // 255 characters and one LF make 256 bytes per record.
    EXPECT_EQ(fnReadWholeFile(path("stat_log.dat")).size(), 2 * 256);
}

TEST_F(StatLogFixture, CountingRecords)
{
    // No file and an empty file both count as no records.
    EXPECT_EQ(stats().fnStatLogCountRecords(), 0);
    write("stat_log.dat", "");
    EXPECT_EQ(stats().fnStatLogCountRecords(), 0);
    fillLog(7);
    EXPECT_EQ(stats().fnStatLogCountRecords(), 7);
    // An edited log whose first line is short still counts its lines.
    write("stat_log.dat", "short\n" + bytes("stat_log.dat") + "x");
    // One short line, seven records and the unfinished "x" make nine. Dividing the 1799 bytes by
    // 256 would give only seven.
    EXPECT_EQ(stats().fnStatLogCountRecords(), 9);
}

// A damaged line of another length, or an empty line, is counted as what it is: the trim that follows the
// count keeps exactly the last records asked for.
TEST_F(StatLogFixture, DamagedLinesNeitherShiftTheCountNorCostGoodRecords)
{
    fillLog(3);
    QStringList l = lines("stat_log.dat");
    ASSERT_EQ(l.size(), 3);
    const struct {
        const char* what;
        QByteArray log;
        int count;
        QList<int> keptAfterKeepingTwo; // scores of the records kept, "0" for the damaged one
    } cases[] = {
        {"a long damaged line", fnStrTo8Bit(l[0] + "\n" + QString(1000, 'x') + "\n" + l[2] + "\n"), 3, {0, 3}},
        {"a short damaged line", fnStrTo8Bit(l[0] + "\nshort\n" + l[2] + "\n"), 3, {0, 3}},
        {"empty lines", fnStrTo8Bit(l[0] + "\n\n" + l[1] + "\r\n\n" + l[2] + "\n\n"), 3, {2, 3}},
        {"no line end at the end", fnStrTo8Bit(l[0] + "\n" + l[1] + "\n" + l[2]), 3, {2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write("stat_log.dat", c.log);
        EXPECT_EQ(stats().fnStatLogCountRecords(), c.count);
        ASSERT_TRUE(stats().fnStatLogKeepLastRecords(2, stats().fnStatLogCountRecords()));
        QList<int> kept;
        // Good records start with the fixture's date; anything else is noted as 0.
        for (const QString& line : lines("stat_log.dat"))
            kept << (line.startsWith("20130315") ? score(line) : 0);
        EXPECT_EQ(kept, c.keptAfterKeepingTwo);
        // The trim ends the last record properly even when the old log did not, so the next one
        // starts on its own line.
        EXPECT_TRUE(bytes("stat_log.dat").endsWith('\n'));
    }
}

TEST_F(StatLogFixture, KeepingTheLastRecords)
{
    const struct {
        int keep;
        int count;
        int first;
        int kept;
    } cases[] = {{3, 10, 8, 3}, {1, 10, 10, 1}, {10, 10, 1, 10}, {12, 10, 1, 10}, {9, 10, 2, 9}};
    for (const auto& c : cases) {
        // Records are appended, so the log has to go before each case is filled.
        fnDeleteFile(path("stat_log.dat"));
        fillLog(c.count);
        m_messages->messages.clear();
        ASSERT_TRUE(stats().fnStatLogKeepLastRecords(c.keep, stats().fnStatLogCountRecords()));
        const QStringList l = lines("stat_log.dat");
        ASSERT_EQ(l.size(), c.kept) << c.keep;
        EXPECT_EQ(score(l.first()), c.first) << c.keep;
        EXPECT_EQ(score(l.last()), c.count) << c.keep;
        // The temporary file used for the trim must not be left behind.
        EXPECT_FALSE(exists("_stat_log.tmp"));
        EXPECT_EQ(m_messages->messages, QStringList({"Log Statistics have been cleared."}));
    }
}

TEST_F(StatLogFixture, AFailedTrimLeavesTheWholeLog)
{
    fillLog(5);
    const QByteArray before = bytes("stat_log.dat");
    // A folder where the temporary file should go: it cannot be created.
    ASSERT_TRUE(QDir().mkpath(path("_stat_log.tmp")));
    // Five is passed as the count directly, so the only thing that can fail is the trim itself.
    EXPECT_FALSE(stats().fnStatLogKeepLastRecords(2, 5));
    EXPECT_EQ(bytes("stat_log.dat"), before);
    ASSERT_EQ(m_messages->messages.size(), 1);
    EXPECT_TRUE(m_messages->messages[0].startsWith("Error saving the file: "));
}

TEST_F(StatLogFixture, AppendingToALogCutShortKeepsBothLines)
{
    write("stat_log.dat", "garbage without line end");
    playGame(3, 9, true);
    const QStringList l = lines("stat_log.dat");
    ASSERT_EQ(l.size(), 2);
    // The missing line end has to be added before the new record, or both texts would share one
    // line and neither could be read by its columns.
    EXPECT_EQ(l[0], "garbage without line end");
    EXPECT_EQ(l[1].size(), 255);
}
