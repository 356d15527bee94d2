/*
 * Pins the points, penalties and bonuses the engine works out, including their rounding. No board
 * is built: the tests write the tile counts, the score totals, the rules and the score type
 * straight into the engine and call the scoring methods, which read that state. Settings carry
 * over from one check to the next on the same engine, so the order of the lines in a test matters.
 * Messages are recorded where an unknown key or score type has to be reported.
 */
#include "BoardFixture.h"
#include "RecordingMessageService.h"
#include "QtTestPrinters.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
// A 144-tile mahjong game in progress with the given tiles left and net score.
void setGame(TMahJong_Base& engine, int tilesTotal, int tilesLeft, int netScore)
{
    engine.m_iTilesTotal = tilesTotal;
    engine.m_iTilesLeft = tilesLeft;
    engine.m_iTotalScore = netScore;
    // With the four deductions at 0, the net score is exactly the value passed in.
    engine.m_iScoreSuggestAMove = engine.m_iScoreUndo = engine.m_iScoreRedo = engine.m_iReshuffleScore = 0;
}
} // namespace

TEST(JongScore, FaceValues)
{
    ScopedRecordingMessages recorder;
    TMahJong_Base engine;
    struct {
        int key;
        int value;
    } mahjong[] = {{-1, 0}, {1, 10}, {2, 2}, {9, 9}, {10, 10}, {11, 2}, {18, 9}, {19, 10}, {27, 9},
                   {28, 11}, {31, 11}, {32, 12}, {34, 12}, {35, 15}, {39, 15}};
    for (const auto& c : mahjong)
        EXPECT_EQ(engine.fnTile2ScoreValue(c.key), c.value) << c.key;
    // Nothing may be reported up to here, which ties the message below to key 36. That key is
    // refused although 35 and 39 on either side of it have a value.
    EXPECT_TRUE(recorder->messages.isEmpty());
    EXPECT_EQ(engine.fnTile2ScoreValue(36), 0);
    EXPECT_EQ(recorder->messages, QStringList{QStringLiteral("Error T2SV - OFR")});

    engine.m_sScoreType = QStringLiteral("02");
    EXPECT_EQ(engine.fnTile2ScoreValue(5), 25);
    engine.m_iRule_Show_Faces = 1;
    // The second score type doubles its value in a memory game, from 25 to 50, whatever the face.
    EXPECT_EQ(engine.fnTile2ScoreValue(5), 50);
    engine.m_iRule_Show_Faces = 0;
    // Without this the message of key 36 would still be in the list compared below.
    recorder->messages.clear();
    engine.m_sScoreType = QStringLiteral("03");
    EXPECT_EQ(engine.fnTile2ScoreValue(5), 0);
    EXPECT_EQ(recorder->messages, QStringList{QStringLiteral("Error T2SV - STNF")});
}

// A pair earns its face value times a multiplier that starts at 10 and loses one for each full
// ninth of the layout taken off, down to 2. With 144 tiles a ninth is 16: 15 removed still gives 5
// x 10 = 50, 16 gives 5 x 9 = 45, and 126 gives 126 / 16 = 7 full steps and 5 x 3 = 15. On the
// 16-tile board the multiplier is still 10 with 14 tiles gone.
TEST(JongScore, MatchMultiplierFallsEveryNinthOfTheLayout)
{
    TMahJong_Base engine;
    // Tile 17 has face 5: worth 5 points.
    struct {
        int total;
        int removed;
        int points;
    } cases[] = {
        {144, 0, 50},   {144, 15, 50},  {144, 16, 45}, {144, 72, 30}, {144, 126, 15},
        {144, 128, 10}, {144, 142, 10}, {16, 0, 50},   {16, 14, 50},  {288, 32, 45},
    };
    for (const auto& c : cases) {
        setGame(engine, c.total, c.total - c.removed, 0);
        EXPECT_EQ(engine.fnScoreForMove(1017, 1018, -1, -1), c.points) << c.total << " " << c.removed;
    }
    // The multiplier: 10 at first, 6 after 72 tiles (m = 36), 2 from m = 64 on.
    setGame(engine, 144, 144 - 72, 0);
    EXPECT_EQ(engine.fnScoreForMove(1001, 1002, -1, -1), 60); // a one: 10 points
    setGame(engine, 144, 144 - 128, 0);
    EXPECT_EQ(engine.fnScoreForMove(1001, 1002, -1, -1), 20);
}

TEST(JongScore, MatchBySchemeAndTilesPerMatch)
{
    ScopedRecordingMessages recorder;
    TMahJong_Base engine;
    setGame(engine, 144, 144, 0);
    struct {
        const char* scoreType;
        int matchNum;
        int memory;
        int points;
    } cases[] = {
        {"01", 2, 0, 50}, {"01", 3, 0, 0}, {"01", 4, 0, 0}, {"02", 2, 0, 50},
        {"02", 3, 0, 0},  {"01", 2, 1, 100}, {"02", 2, 1, 100}, {"01", 3, 1, 0},
    };
    for (const auto& c : cases) {
        engine.m_sScoreType = QString::fromLatin1(c.scoreType);
        engine.m_iRule_Match_Num = c.matchNum;
        engine.m_iRule_Show_Faces = c.memory;
        // The third tile is passed only for groups of more than two; the fourth stays at -1 even
        // when four tiles make a match.
        EXPECT_EQ(engine.fnScoreForMove(1017, 1018, c.matchNum > 2 ? 1019 : -1, -1), c.points)
            << c.scoreType << " " << c.matchNum << " " << c.memory;
    }
    // Groups of three or four earn 0 by rule, not by error, so they must not leave a message.
    EXPECT_TRUE(recorder->messages.isEmpty());
    engine.m_iRule_Show_Faces = 0;
    engine.m_sScoreType = QStringLiteral("xx");
    // An unknown score type gives 0 and is reported once for the match, not once for each of its
    // two tiles.
    EXPECT_EQ(engine.fnScoreForMove(1017, 1018, -1, -1), 0);
    EXPECT_EQ(recorder->messages, QStringList{QStringLiteral("Error T2SV - STNF")});
}

// The redo and hint penalties are the matches left, rounded with halves going to the even number,
// and undo costs twice that. 5 tiles in pairs are 2.5 matches, so 2 and 4; 7 tiles are 3.5, so 4
// and 8. A group size of 0 counts as pairs: 10 tiles give 5 and 10.
TEST(JongScore, PenaltiesRoundHalvesToEven)
{
    TMahJong_Base engine;
    struct {
        int tilesLeft;
        int matchNum;
        int undo;
        int redo;
    } cases[] = {
        {144, 2, 144, 72}, {5, 2, 4, 2}, {7, 2, 8, 4}, {10, 4, 4, 2}, {14, 4, 8, 4}, {9, 3, 6, 3}, {10, 0, 10, 5},
    };
    for (const auto& c : cases) {
        engine.m_iRule_Match_Num = c.matchNum;
        // fnScoreForSuggestAMove takes no argument and reads this field, while undo and redo are
        // given the count.
        engine.m_iTilesLeft = c.tilesLeft;
        EXPECT_EQ(engine.fnScoreForUndo(999, c.tilesLeft), c.undo) << c.tilesLeft << "/" << c.matchNum;
        EXPECT_EQ(engine.fnScoreForRedo(c.tilesLeft), c.redo) << c.tilesLeft << "/" << c.matchNum;
        EXPECT_EQ(engine.fnScoreForSuggestAMove(), c.redo) << c.tilesLeft << "/" << c.matchNum;
    }
    engine.m_sScoreType = QStringLiteral("02");
    // The second score type charges 100 and 50 where the first took 10 and 5 for the same 10
    // tiles.
    EXPECT_EQ(engine.fnScoreForUndo(0, 10), 100);
    EXPECT_EQ(engine.fnScoreForRedo(10), 50);
    EXPECT_EQ(engine.fnScoreForSuggestAMove(), 50);

    ScopedRecordingMessages recorder;
    engine.m_sScoreType = QString();
    EXPECT_EQ(engine.fnScoreForUndo(0, 10), 0);
    EXPECT_EQ(engine.fnScoreForRedo(10), 0);
    EXPECT_EQ(engine.fnScoreForSuggestAMove(), 0);
    // Each of the three methods reports under its own code, and the messages arrive in the order
    // of the calls.
    EXPECT_EQ(recorder->messages, (QStringList{QStringLiteral("Error SFU - STNF"), QStringLiteral("Error SFR - STNF"),
                                                QStringLiteral("Error SFSM - STNF")}));
}

TEST(JongScore, NetScoreReshuffleAndGameWon)
{
    TMahJong_Base engine;
    engine.m_iTotalScore = 100;
    engine.m_iScoreSuggestAMove = 10;
    engine.m_iScoreUndo = 20;
    engine.m_iScoreRedo = 30;
    engine.m_iReshuffleScore = 35;
    // 100 - 10 - 20 - 30 - 35 = 5.
    EXPECT_EQ(engine.fnGetTotalScore(), 5);
    EXPECT_EQ(engine.fnScoreForReshuffle(), 2); // ROUND(2.5)
    EXPECT_EQ(engine.fnScoreForGameWon(), 1);   // ROUND(1.25)
    struct {
        int net;
        int reshuffle;
        int won;
    } cases[] = {{7, 4, 2}, {6, 3, 2}, {10, 5, 2}, {-5, 2, 1}, {-7, 4, 2}, {0, 0, 0}, {1000, 500, 250}};
    for (const auto& c : cases) {
        setGame(engine, 144, 0, c.net);
        EXPECT_EQ(engine.fnScoreForReshuffle(), c.reshuffle) << c.net;
        EXPECT_EQ(engine.fnScoreForGameWon(), c.won) << c.net;
    }
}

// The net score subtracts four fields from the total, which can leave the range of int at both
// ends. The result has to stop at the limit instead of changing sign.
TEST(JongScore, NetScoreNeverWraps)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    TMahJong_Base engine;
    engine.m_iTotalScore = kMin;
    engine.m_iScoreSuggestAMove = kMax;
    engine.m_iScoreUndo = kMax;
    engine.m_iScoreRedo = kMax;
    engine.m_iReshuffleScore = kMax;
    EXPECT_EQ(engine.fnGetTotalScore(), kMin);
    engine.m_iTotalScore = kMax;
    // Subtracting the lowest int adds 2147483648, a value that int itself cannot hold.
    engine.m_iScoreSuggestAMove = engine.m_iScoreUndo = engine.m_iScoreRedo = engine.m_iReshuffleScore = kMin;
    EXPECT_EQ(engine.fnGetTotalScore(), kMax);
}

// The full bonus is a quarter of the net score without its sign, and it falls evenly to 0 between
// two time limits. These are 450 and 900 seconds for each started 144 tiles, so 145 tiles already
// get 900 and 1800. At 675 seconds, 144 tiles keep 250 x 225 / 450 = 125; at 451 seconds, 250 x
// 449 / 450 = 249.4 gives 249.
TEST(JongScore, TimeBonus)
{
    TMahJong_Base engine;
    struct {
        int tiles;
        int net;
        int seconds;
        int bonus;
    } cases[] = {
        {144, 1000, 0, 250},   {144, 1000, 450, 250}, {144, 1000, 675, 125}, {144, 1000, 900, 0},
        {144, 1000, 901, 0},   {144, -1000, 450, 250}, {145, 1000, 900, 250}, {288, 1000, 1350, 125},
        {289, 1000, 2025, 125}, {432, 1000, 2701, 0},   {144, 1000, 451, 249},
    };
    for (const auto& c : cases) {
        setGame(engine, c.tiles, 0, c.net);
        EXPECT_EQ(engine.fnScoreForTime(c.seconds), c.bonus) << c.tiles << " tiles, " << c.seconds << " s";
    }
}
