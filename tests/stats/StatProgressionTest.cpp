/*
 * Checks how a finished game becomes a four-byte record in its player's progression file, and how
 * such records become the points, labels and axis of a chart. Two tests call the encoding and
 * decoding functions directly. The others play games, so that the statistics object appends the
 * records, or write a whole file by hand and ask that object for a curve. The curves follow the
 * order of the records in the file.
 */
#include "StatFixture.h"
#include "Stat_Progression.h"

#include <QLocale>

namespace {
QList<int> byteValues(const QByteArray& b)
{
    QList<int> v;
    for (const char c : b)
        v << static_cast<unsigned char>(c);
    return v;
}

class StatProgressionFixture : public StatFixture {
protected:
    // Records of (game, won, year, month), written as the progression file of Ann.
    void writeRecords(const QList<std::tuple<int, bool, int, int>>& records)
    {
        QByteArray file;
        for (const auto& [game, won, year, month] : records)
            file += fnProgressionRecord(game, won, QDate(year, month, 1));
        write("stat_prg_ann.dat", file);
    }
    static QString label(int year, int month) { return QLocale().toString(QDate(year, month, 1), "MMM yy"); }
};
}

TEST(StatProgressionRecord, BytesOfARecord)
{
    // Game 162 splits into 1 and 62, each stored with 33 added: 34 and 95. The last two digits of
    // the year do the same, 13 giving 46. The month is 3 plus 100 for a win; the lost December
    // below is 12 plus 50.
    EXPECT_EQ(byteValues(fnProgressionRecord(162, true, QDate(2013, 3, 20))), QList<int>({34, 95, 46, 103}));
    EXPECT_EQ(byteValues(fnProgressionRecord(10099, false, QDate(2012, 12, 31))), QList<int>({133, 132, 45, 62}));
    // 222 + 33 = 255 is the most the first byte can hold. Game 22300 would need 256, so it gives
    // an empty record instead of a wrapped byte.
    EXPECT_EQ(byteValues(fnProgressionRecord(22299, false, QDate(2012, 1, 1))).first(), 255);
    EXPECT_TRUE(fnProgressionRecord(22300, true, QDate(2012, 1, 1)).isEmpty());
    EXPECT_TRUE(fnProgressionRecord(-1, true, QDate(2012, 1, 1)).isEmpty());
}

TEST(StatProgressionRecord, MonthCodes)
{
    // The two year rows sit on either side of the change of century: 124 - 33 = 91 and 123 - 33 =
    // 90. The invalid rows still give a number, with month 00 or 13, but must give no month name.
    const struct {
        QByteArray code;
        const char* number;
        bool valid;
    } cases[] = {
        {QByteArray("\x2e\x67"), "201303", true},  // 46, 103: won in March 2013
        {QByteArray("\x2d\x3e"), "201212", true},  // 45, 62: lost in December 2012
        {QByteArray("\x7c\x33"), "199101", true},  // year byte 124 reads as 1991
        {QByteArray("\x7b\x33"), "209001", true},  // 123 reads as 2090
        {QByteArray("\x21\x32"), "200000", false}, // month 0
        {QByteArray("\x21\x3f"), "200013", false}, // month 13
    };
    for (const auto& c : cases) {
        const QString code = fn8BitToStr(c.code);
        EXPECT_EQ(fl_ProgressionMonthNumber(code), c.number);
        EXPECT_EQ(fl_ProgressionMonth(code).isEmpty(), !c.valid) << c.number;
    }
    EXPECT_EQ(fl_ProgressionMonthNumber(""), "");
    EXPECT_EQ(fl_ProgressionMonth(fn8BitToStr("\x2e\x67")), QLocale().toString(QDate(2013, 3, 1), "MMM yy"));
    EXPECT_EQ(fl_ProgressionPerc(0, 0), "000.0");
    EXPECT_EQ(fl_ProgressionPerc(1, 2), "033.3");
    EXPECT_EQ(fl_ProgressionPerc(2, 1), "066.7");
    EXPECT_EQ(fl_ProgressionPerc(5, 0), "100.0");
}

TEST_F(StatProgressionFixture, EveryPostedGameAppendsOneRecord)
{
    playGame(162, 10, true);
    playGame(7, 10, false);
    setPlayer("Bob");
    playGame(7, 10, true);
    EXPECT_EQ(byteValues(bytes("stat_prg_ann.dat")), QList<int>({34, 95, 46, 103, 33, 40, 46, 53}));
    EXPECT_EQ(byteValues(bytes("stat_prg_bob.dat")), QList<int>({33, 40, 46, 103}));
}

TEST_F(StatProgressionFixture, ARecordCutShortIsDroppedBeforeTheNextOne)
{
    // The two extra bytes are the game half of a record. Appending straight after them would shift
    // every later record by two bytes, so they have to go before game 5 is written.
    write("stat_prg_ann.dat", fnProgressionRecord(3, true, m_date) + "\x21\x24");
    playGame(5, 10, false);
    EXPECT_EQ(bytes("stat_prg_ann.dat"), fnProgressionRecord(3, true, m_date) + fnProgressionRecord(5, false, m_date));
}

TEST_F(StatProgressionFixture, GroupSizeFollowsTheNumberOfGames)
{
    // The step between points grows with the number of games: for 30 values, 100 games give every
    // third game, 65 and 62 every second. numValues is no upper limit, as 100 games give 34
    // points. With 62 games the steps end on 61, so game 62 is added to close the curve on the
    // latest result.
    const struct {
        int games;
        int numValues;
        QList<int> points;  // 1-based games that give a point
    } cases[] = {
        {10, 30, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {100, 30, {1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34, 37, 40, 43, 46, 49, 52, 55, 58, 61, 64, 67, 70, 73, 76, 79, 82, 85, 88, 91, 94,
                   97, 100}},
        {65, 30, {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 41, 43, 45, 47, 49, 51, 53, 55, 57, 59, 61, 63, 65}},
        {62, 30, {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 41, 43, 45, 47, 49, 51, 53, 55, 57, 59, 61, 62}},
    };
    for (const auto& c : cases) {
        // Game 4 won every third time, with games of game 9 in between that the curve of game 4 skips.
        QList<std::tuple<int, bool, int, int>> records;
        QStringList expected;
        int won = 0;
        for (int i = 1; i <= c.games; ++i) {
            records << std::make_tuple(9, true, 2012, 1);
            // The months run past December back to January of the same year, so file order and
            // date order differ. After 100 games, 100 % 12 = 4 makes the last record May: end goes
            // by position in the file, not by the latest month.
            records << std::make_tuple(4, i % 3 == 0, 2012, 1 + i % 12);
            won += i % 3 == 0;
            if (c.points.contains(i))
                expected << fl_ProgressionPerc(won, i - won);
        }
        writeRecords(records);
        QStringList y, x;
        QString start, end;
        stats().fnProgressionGameValues(c.numValues, 4, "Ann", y, x, start, end, "", "");
        EXPECT_EQ(y, expected) << c.games;
        ASSERT_EQ(x.size(), y.size());
        EXPECT_EQ(x[0], label(2012, 2));
        EXPECT_EQ(fl_ProgressionMonthNumber(start), "201202");
        EXPECT_EQ(fl_ProgressionMonthNumber(end), QString("2012%1").arg(1 + c.games % 12, 2, 10, QChar('0')));
    }
}

TEST_F(StatProgressionFixture, AMonthWindowThatHoldsNoGameGivesAnEmptyChart)
{
    writeRecords({{4, true, 2012, 5}, {4, false, 2012, 6}});
    QStringList y, x;
    QString start, end;
    stats().fnProgressionGameValues(30, 4, "Ann", y, x, start, end, "201301", "201312");
    EXPECT_TRUE(y.isEmpty());
    EXPECT_TRUE(start.isEmpty());
    const TProgressionGraph graph = stats().fnProgressionGraph(true, false, 4, "Ann", "201301", "201312");
    EXPECT_TRUE(graph.values.isEmpty());
    EXPECT_TRUE(graph.bFixedAxis);
}

TEST_F(StatProgressionFixture, TheAllGamesCurveCountsGamesBeforeTheWindow)
{
    // The running results are 1/1, 2/2, 2/3, 2/4 and 3/5, and the window keeps the last three.
    // Counting from March alone would give 0, 0 and 33.3. Both border months belong to the window.
    writeRecords({{1, true, 2012, 1}, {2, true, 2012, 2}, {3, false, 2012, 3}, {4, false, 2012, 4}, {5, true, 2012, 5}});
    QStringList y, x;
    QString start, end;
    stats().fnProgressionTotalValues(30, "Ann", y, x, start, end, "201203", "201205");
    EXPECT_EQ(y, QStringList({"066.7", "050.0", "060.0"}));
    EXPECT_EQ(x, QStringList({label(2012, 3), label(2012, 4), label(2012, 5)}));
    // The first and last sampled records, window or not.
    EXPECT_EQ(fl_ProgressionMonthNumber(start), "201201");
    EXPECT_EQ(fl_ProgressionMonthNumber(end), "201205");

    // Sampling every second record; the last record adds its own point.
    stats().fnProgressionTotalValues(2, "Ann", y, x, start, end, "", "");
    EXPECT_EQ(y, QStringList({"100.0", "066.7", "060.0"}));
}

TEST_F(StatProgressionFixture, ChartLabelsAndAxis)
{
    writeRecords({{4, true, 2012, 5}});
    TProgressionGraph g = stats().fnProgressionGraph(true, false, 4, "Ann", "", "");
    // A single game is doubled so that there are two points to draw a line between. The second
    // label stays blank because it would repeat the month.
    EXPECT_EQ(g.values, QList<double>({100.0, 100.0}));
    EXPECT_EQ(g.labels, QStringList({label(2012, 5), ""}));
    EXPECT_FALSE(g.bFixedAxis);
    EXPECT_EQ(g.sAxisFormat, "###%");
    EXPECT_EQ(g.sFirstMonth, "201205");

    writeRecords({{4, false, 2012, 5}, {4, false, 2012, 5}, {4, false, 2012, 6}, {4, false, 2012, 7}, {4, false, 2012, 7}});
    g = stats().fnProgressionGraph(true, false, 4, "Ann", "", "");
    EXPECT_EQ(g.values, QList<double>(5, 0.0));
    // First, middle and last points, each only when it differs from the label shown before it.
    EXPECT_EQ(g.labels, QStringList({label(2012, 5), "", label(2012, 6), "", label(2012, 7)}));
    EXPECT_TRUE(g.bFixedAxis);
    EXPECT_EQ(g.sAxisFormat, "0.0%");
    EXPECT_EQ(g.sLastMonth, "201207");
}

TEST_F(StatProgressionFixture, AMissingFileIsCreatedEmptyAndGivesNoPoints)
{
    QStringList y, x;
    QString start, end;
    stats().fnProgressionTotalValues(30, "Zed", y, x, start, end, "", "");
    EXPECT_TRUE(y.isEmpty());
    EXPECT_TRUE(exists("stat_prg_zed.dat"));
}

TEST_F(StatProgressionFixture, AMissingFileBringsTheStatisticsFilesWithIt)
{
    // Removed beforehand, so that the checks below can only be met by files made during the read.
    for (const char* file : {"stat.dat", "stat_scr.dat", "stat_glo.dat", "stat_prg_ann.dat"})
        fnDeleteFile(path(file));
    QStringList y, x;
    QString start, end;
    stats().fnProgressionGameValues(30, 5, "Zed", y, x, start, end, "", "");
    for (const char* file : {"stat.dat", "stat_scr.dat", "stat_glo.dat", "stat_prg_zed.dat"})
        EXPECT_TRUE(exists(file)) << file;
    EXPECT_TRUE(bytes("stat.dat").startsWith("[Version]\nVersion=0300\n"));
    // Made for the player asked about, not for the current one.
    EXPECT_FALSE(exists("stat_prg_ann.dat"));
    EXPECT_TRUE(m_messages->messages.isEmpty());
}
