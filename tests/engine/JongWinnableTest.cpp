/*
 * Checks that the winnable deal depends only on its number and the board, leaves the board's shape
 * intact and can be played off again. The usual path is to build a board, set m_sShuffleNumber,
 * call fnShuffleTilesWinnable and then compare the tiles in scan order, compare grid snapshots or
 * replay the pairs. The replay follows the tile list from dealOrder, which fnSTW_SortTiles can
 * arrange so that partners stand together. Further tests cover the helpers behind the deal, the
 * boards it refuses and the memory deal that gives each level its own share of the list.
 */
#include "BoardFixture.h"
#include "WinnableReplay.h"
#include "Jong_Deal.h"
#include "RecordingMessageService.h"

#include "QtTestPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace {
// The tile numbers of the board in scan order.
QString tilesInScanOrder(const TMahJong_Base& engine)
{
    QStringList numbers;
    for (const TJongAnchor& t : engine.fnListAnchors(1, 5, 200, 200))
        numbers << QString::number(t.value - 1000);
    return numbers.join(QLatin1Char(' '));
}

// Every placed tile must be a complete 2 x 2 block.
bool allBlocksComplete(const TMahJong_Base& engine)
{
    for (const TJongAnchor& t : engine.fnListAnchors(1, 5, 200, 200)) {
        const int other = t.value + 1000;
        if (engine.fnCell(t.level, t.x + 1, t.y) != other || engine.fnCell(t.level, t.x, t.y + 1) != other
            || engine.fnCell(t.level, t.x + 1, t.y + 1) != other)
            return false;
    }
    return true;
}

// Pinned forever together with the deal tables: the winnable turtle deal of one number.
const char* const kGoldenTurtle4711081512345 =
    "64 129 95 82 70 65 78 14 136 110 10 116 121 46 140 40 142 91 135 41 108 7 49 1 27 20 16 "
    "61 3 84 88 33 54 79 113 30 85 112 102 56 81 124 6 51 18 111 11 90 25 138 144 99 55 119 "
    "106 89 44 131 37 107 45 32 128 60 58 101 47 104 126 93 94 117 127 122 114 9 109 118 77 15 "
    "67 96 53 63 130 13 62 133 59 48 137 105 8 28 115 35 23 17 29 24 31 98 69 139 132 74 19 68 "
    "43 123 66 71 125 39 120 26 75 21 100 76 143 36 22 73 42 80 57 34 50 2 4 86 87 5 52 103 "
    "141 12 97 134 38 72 92 83";
} // namespace

TEST(JongWinnable, GoldenTurtleDeal)
{
    ScopedRecordingMessages recorder;
    TMahJong_Base engine;
    fnBuildBoard(engine, fnTurtleLayout());
    engine.m_sShuffleNumber = QStringLiteral("4711081512345");
    ASSERT_TRUE(engine.fnShuffleTilesWinnable(nullptr, 1, 5));
    // The whole deal is compared as text, so a change in the draw of numbers, the order of
    // positions or the scan itself shows up here.
    EXPECT_EQ(tilesInScanOrder(engine), QString::fromLatin1(kGoldenTurtle4711081512345));
    EXPECT_TRUE(recorder->messages.isEmpty());
}

TEST(JongWinnable, SameNumberAndBoardGiveTheSameDeal)
{
    for (const char* number : {"0000000000000", "1234567890123", "8070605040302"}) {
        TMahJong_Base a, b;
        for (TMahJong_Base* engine : {&a, &b}) {
            fnBuildBoard(*engine, fnTurtleLayout());
            engine->m_sShuffleNumber = QString::fromLatin1(number);
            ASSERT_TRUE(engine->fnShuffleTilesWinnable(nullptr, 1, 5));
        }
        // The snapshots are taken from two separate engines, so the deal cannot depend on anything
        // an earlier deal left in one of them.
        QString snapshotA, snapshotB;
        a.fl_SaveGrid(snapshotA);
        b.fl_SaveGrid(snapshotB);
        EXPECT_EQ(snapshotA, snapshotB) << number;
    }
}

TEST(JongWinnable, DealKeepsTheBoardAndItsCounts)
{
    TMahJong_Base engine;
    fnBuildBoard(engine, fnTurtleLayout());
    engine.m_sShuffleNumber = QStringLiteral("1234567890123");
    // Set to true beforehand, so that the check below shows that the deal itself resets it.
    engine.m_bLayoutSaved = true;
    ASSERT_TRUE(engine.fnShuffleTilesWinnable(nullptr, 1, 5));
    EXPECT_EQ(engine.m_iTilesLeft, 144);
    EXPECT_EQ(engine.m_iEditorTileNum, 288); // the fixture's 144 plus the 144 written back
    EXPECT_FALSE(engine.m_bLayoutSaved);
    EXPECT_TRUE(allBlocksComplete(engine));
    const auto anchors = engine.fnListAnchors(1, 5, 200, 200);
    const auto layout = fnTurtleLayout();
    // Must hold before the loop below indexes 144 numbers.
    ASSERT_EQ(anchors.size(), layout.size());
    std::vector<int> numbers;
    for (const TJongAnchor& t : anchors)
        numbers.push_back(t.value - 1000);
    // Sorted, the numbers have to read 1 to 144, which proves that no tile was lost or dealt
    // twice.
    std::sort(numbers.begin(), numbers.end());
    for (int i = 0; i < 144; ++i)
        EXPECT_EQ(numbers[i], i + 1);
}

TEST(JongWinnable, PairsReplayedInConstructionOrderClearTheTurtle)
{
    int cleared = 0;
    for (int i = 0; i < 200; ++i) {
        TMahJong_Base engine;
        fnBuildBoard(engine, fnTurtleLayout());
        // The LL suffixes keep the product in 64 bits: it reaches about 1.58 x 10^12 at the last
        // step, far beyond int. Normalizing then turns the text into the form a shuffle number
        // has.
        engine.m_sShuffleNumber = fnNormalizeShuffleNumber(QString::number(7919LL * 1000003LL * (i + 1)));
        ASSERT_TRUE(engine.fnShuffleTilesWinnable(nullptr, 1, 5));
        const TReplay result = replayPairs(engine, dealOrder(engine));
        // A replay that fails stops the test with the number that caused it, while the tally below
        // also demands that none ended short of a cleared board.
        ASSERT_NE(result, TReplay::Failed) << qPrintable(engine.m_sShuffleNumber);
        cleared += result == TReplay::Cleared;
    }
    EXPECT_EQ(cleared, 200); // none of these numbers meets a step with a single free tile
}

// Nothing lies on top of anything here: 72 tiles in a block and 8 in a shifted row, all on level
// 1. That is why each of the 50 deals is expected to clear fully.
TEST(JongWinnable, SingleLevelBoardsAlwaysClear)
{
    std::vector<TTilePos> rows;
    for (const TTilePos& t : fnTileBlock(1, 2, 2, 12, 6))
        rows.push_back(t);
    for (const TTilePos& t : fnTileRow(1, 3, 15, 8)) // half a tile to the right
        rows.push_back(t);
    for (int i = 0; i < 50; ++i) {
        TMahJong_Base engine;
        fnBuildBoard(engine, rows);
        engine.m_sShuffleNumber = fnNormalizeShuffleNumber(QString::number(104729LL * (i + 17)));
        ASSERT_TRUE(engine.fnShuffleTilesWinnable(nullptr, 1, 5));
        EXPECT_EQ(replayPairs(engine, dealOrder(engine)), TReplay::Cleared) << qPrintable(engine.m_sShuffleNumber);
    }
}

TEST(JongWinnable, ReshuffleOfTheRemainingTilesIsWinnable)
{
    TMahJong_Base engine;
    fnBuildBoard(engine, fnTurtleLayout());
    engine.m_sShuffleNumber = QStringLiteral("5000000000001");
    ASSERT_TRUE(engine.fnShuffleTilesWinnable(nullptr, 1, 5));
    // Play the first 20 pairs, then reshuffle what is left.
    std::vector<int> order = dealOrder(engine);
    // Moves partners next to each other, so the first 40 entries are 20 whole pairs in the order
    // in which they can be taken off.
    engine.fnSTW_SortTiles(order);
    for (int i = 0; i < 40; ++i) {
        int left, top, level, x, y;
        // The list holds plain tile numbers, but fnTileToXY looks for the anchor value, hence the
        // 1000.
        ASSERT_TRUE(engine.fnTileToXY(order[i] + 1000, left, top, level, x, y));
        ASSERT_TRUE(engine.fnDeleteTile(level, x, y, false));
    }
    QStringList remaining;
    std::vector<int> remainingTiles;
    for (const TJongAnchor& t : engine.fnListAnchors(1, 5, 200, 200)) {
        // The engine takes the list as four-digit text, while the replay at the end needs the same
        // tiles as numbers in the same order.
        remaining << QStringLiteral("%1").arg(t.value - 1000, 4, 10, QLatin1Char('0'));
        remainingTiles.push_back(t.value - 1000);
    }
    QString removedBefore;
    engine.fl_SaveGrid(removedBefore);
    // 144 - 40 tiles. The reshuffle must not change this count.
    ASSERT_EQ(engine.m_iTilesLeft, 104);
    ASSERT_TRUE(engine.fnShuffleTilesWinnable(&remaining, 1, 5));
    EXPECT_EQ(engine.m_iTilesLeft, 104);
    EXPECT_TRUE(allBlocksComplete(engine));
    // Removed tiles stay where they were.
    QString after;
    engine.fl_SaveGrid(after);
    // Compares how many removed-tile marks the grid holds before and after, so no gap was filled
    // and no new one opened.
    EXPECT_EQ(after.count(QStringLiteral("-001")), removedBefore.count(QStringLiteral("-001")));

    // Repeats the same deal, removals and reshuffle on a fresh engine. Equal grids show that a
    // reshuffle in mid-game can be reproduced as well.
    TMahJong_Base again;
    fnBuildBoard(again, fnTurtleLayout());
    again.m_sShuffleNumber = engine.m_sShuffleNumber;
    again.fnShuffleTilesWinnable(nullptr, 1, 5);
    for (int i = 0; i < 40; ++i) {
        int left, top, level, x, y;
        again.fnTileToXY(order[i] + 1000, left, top, level, x, y);
        again.fnDeleteTile(level, x, y, false);
    }
    again.fnShuffleTilesWinnable(&remaining, 1, 5);
    QString againSnapshot;
    again.fl_SaveGrid(againSnapshot);
    EXPECT_EQ(againSnapshot, after);

    const TReplay result = replayPairs(engine, remainingTiles);
    // Asks for less than a cleared board: what is left of a half-played turtle may be replayed in
    // part, but it must not fail.
    EXPECT_NE(result, TReplay::Failed);
}

TEST(JongWinnable, SortPairsMatchingTiles)
{
    TMahJong_Base engine;
    // Any two flowers match; a tile without a later partner stays where it is.
    std::vector<int> tiles{1, 5, 2, 6, 137, 9, 140, 10, 3};
    // Works from the front and pulls the next matching tile up behind each one: 1 fetches 2, 5
    // fetches 6, 137 fetches 140 and 9 fetches 10. Tile 3 has the same face as 1 and 2, but those
    // are already paired, so it stays last.
    engine.fnSTW_SortTiles(tiles);
    EXPECT_EQ(tiles, (std::vector<int>{1, 2, 5, 6, 137, 140, 9, 10, 3}));
    engine.m_iRule_Match_Num = 3;
    std::vector<int> unchanged{1, 5, 2, 6};
    // Only pairs are arranged. With three tiles to a match the list comes back as it was.
    engine.fnSTW_SortTiles(unchanged);
    EXPECT_EQ(unchanged, (std::vector<int>{1, 5, 2, 6}));
}

TEST(JongWinnable, LevelShareOfTheTileList)
{
    ScopedRecordingMessages recorder;
    TMahJong_Base engine;
    engine.m_iLevelsNumTiles[1] = 4;
    engine.m_iLevelsNumTiles[2] = 2;
    engine.m_iLevelsNumTiles[3] = 2;
    std::vector<int> tiles{1, 2, 3, 4, 5, 6, 7, 8};
    // A level's share starts after the tiles of the levels below it: level 2 skips the 4 of level
    // 1 and keeps the next 2, which leaves 5 and 6.
    engine.fnSTW_DelTiles(tiles, 2);
    EXPECT_EQ(tiles, (std::vector<int>{5, 6}));
    EXPECT_TRUE(recorder->messages.isEmpty());
    std::vector<int> shortList{1, 2, 3};
    // Three tiles do not even cover the 4 to be skipped, so the list is emptied and the shortage
    // is reported.
    engine.fnSTW_DelTiles(shortList, 2);
    EXPECT_TRUE(shortList.empty());
    EXPECT_EQ(recorder->messages, QStringList{QStringLiteral("Error TWDT01")});
}

TEST(JongWinnable, ASingleFreeTileMakesAGroupOfOne)
{
    ScopedRecordingMessages recorder;
    TMahJong_Base engine;
    // The two tiles lie exactly on top of each other, so the lower one is not free until the upper
    // one is gone.
    fnBuildBoard(engine, {{1, 4, 4}, {2, 4, 4}});
    engine.m_sShuffleNumber = QStringLiteral("1234567890123");
    std::vector<TSTWPosition> group;
    engine.fnSTW_FindAvailableTile(group, 1, 5);
    // A group normally has as many positions as a match has tiles. Here it ends up with one, and
    // the deal has to accept that and still fill both places.
    ASSERT_EQ(group.size(), 1u);
    EXPECT_EQ(group[0].level, 2);
    EXPECT_TRUE(engine.fnShuffleTilesWinnable(nullptr, 1, 5));
    EXPECT_TRUE(allBlocksComplete(engine));
    EXPECT_EQ(engine.fnListAnchors(1, 5, 200, 200).size(), 2u);
    EXPECT_TRUE(recorder->messages.isEmpty());
}

// The deal returns false for a wrong state, level range, number, tile count or tile list, and it
// must do so before it writes to the grid. The snapshot of the untouched board is the measure for
// each case.
TEST(JongWinnable, RefusedWithoutChangingTheBoard)
{
    ScopedRecordingMessages recorder;
    TMahJong_Base engine;
    fnBuildBoard(engine, fnTileRow(1, 2, 2, 4));
    engine.m_sShuffleNumber = QStringLiteral("1234567890123");
    QString before;
    engine.fl_SaveGrid(before);
    // A single bad entry among good ones is enough for the whole list to be refused.
    const QStringList badTiles{QStringLiteral("0001"), QStringLiteral("x"), QStringLiteral("0003"), QStringLiteral("0004")};
    struct {
        const char* why;
        std::function<void(TMahJong_Base&)> set;
        // With a null pointer the deal uses the numbers of the full board; otherwise it places the
        // tiles of this list.
        const QStringList* tiles;
        int levelStart, levelEnd;
    } cases[] = {
        {"no game running", [](TMahJong_Base& e) { e.m_bStartGame = false; }, nullptr, 1, 5},
        {"levels reversed", [](TMahJong_Base&) {}, nullptr, 3, 2},
        {"level 0", [](TMahJong_Base&) {}, nullptr, 0, 5},
        {"level 6", [](TMahJong_Base&) {}, nullptr, 1, 6},
        {"not a number", [](TMahJong_Base& e) { e.m_sShuffleNumber = QStringLiteral("12a"); }, nullptr, 1, 5},
        {"too many tiles", [](TMahJong_Base& e) { e.m_iTilesTotal = 433; }, nullptr, 1, 5},
        {"bad tile list", [](TMahJong_Base&) {}, &badTiles, 1, 5},
    };
    for (const auto& c : cases) {
        // The cases change the engine itself, for example m_bStartGame or m_iTilesTotal, so each
        // one starts from a newly built board.
        fnBuildBoard(engine, fnTileRow(1, 2, 2, 4));
        engine.m_sShuffleNumber = QStringLiteral("1234567890123");
        c.set(engine);
        EXPECT_FALSE(engine.fnShuffleTilesWinnable(c.tiles, c.levelStart, c.levelEnd)) << c.why;
        QString after;
        engine.fl_SaveGrid(after);
        EXPECT_EQ(after, before) << c.why;
        EXPECT_EQ(engine.m_iTilesLeft, 4) << c.why;
    }
}

TEST(JongWinnable, ReportsBoardsThatDisagreeWithTheirTileCount)
{
    ScopedRecordingMessages recorder;
    TMahJong_Base engine;
    fnBuildBoard(engine, fnTileRow(1, 2, 2, 6));
    // Set after building, so the engine expects 4 tiles while 6 places are on the board.
    engine.m_iTilesTotal = 4;
    engine.m_sShuffleNumber = QStringLiteral("1234567890123");
    EXPECT_FALSE(engine.fnShuffleTilesWinnable(nullptr, 1, 5));
    EXPECT_EQ(recorder->messages, QStringList{QStringLiteral("Error STW-03")});
    // The mismatch is reported and the call fails, yet the board still has its 6 whole tiles.
    EXPECT_TRUE(allBlocksComplete(engine));
    EXPECT_EQ(engine.m_iTilesLeft, 6);

    recorder->messages.clear();
    std::vector<TTilePos> tooMany;
    for (int level = 1; level <= 3; ++level)
        for (const TTilePos& t : fnTileBlock(level, 10, 10, 12, 12))
            tooMany.push_back(t);
    // Three levels of 12 x 12 make 432 tiles, and this one, well away from the blocks, is number
    // 433.
    tooMany.push_back({1, 60, 60});
    fnBuildBoard(engine, tooMany);
    // A total of 432 is still allowed, so the excess is met only when the places on the board are
    // counted.
    engine.m_iTilesTotal = 432;
    EXPECT_FALSE(engine.fnShuffleTilesWinnable(nullptr, 1, 5));
    EXPECT_TRUE(recorder->messages.contains(QStringLiteral("Error STW-01")));
}

TEST(JongWinnable, MemoryGameDealtLevelByLevel)
{
    ScopedRecordingMessages recorder;
    TMahJong_Base engine;
    std::vector<TTilePos> layout = fnTileBlock(1, 4, 4, 6, 4); // 24 tiles
    for (const TTilePos& t : fnTileBlock(2, 6, 6, 2, 2))      // 4 tiles
        layout.push_back(t);
    fnBuildBoard(engine, layout);
    engine.m_iRule_Show_Faces = 1;
    engine.m_sShuffleNumber = QStringLiteral("2468013579246");
    // Both conditions have to hold first: the memory rule is on, and the levels have the even
    // counts 24 and 4.
    ASSERT_TRUE(engine.fnShuffleMemoryTypeMultipleLevels());
    ASSERT_TRUE(engine.fnShuffleMemoryLevels());
    EXPECT_TRUE(recorder->messages.isEmpty());
    EXPECT_TRUE(allBlocksComplete(engine));
    // Pinned: the level-by-level deal of this number.
    EXPECT_EQ(tilesInScanOrder(engine), QStringLiteral("18 11 23 7 12 14 13 24 15 17 3 20 19 5 16 25 21 10 6 22 26 4 9 8 28 1 27 2"));
    // Each level holds whole pairs: its share of the paired tile list.
    for (int level = 1; level <= 2; ++level) {
        // Counts the tiles of one level by their match key. An odd count would mean that a partner
        // lies on another level.
        std::map<int, int> keys;
        for (const TJongAnchor& t : engine.fnListAnchors(level, level, 200, 200))
            ++keys[engine.fnTile2Rank(t.value)];
        for (const auto& [key, count] : keys)
            EXPECT_EQ(count % 2, 0) << "level " << level << " key " << key;
    }
    // The level-2 share is the last four entries of the paired list.
    std::vector<int> order = dealOrder(engine);
    // The deal by level splits the paired list, so the list must be sorted the same way before a
    // share can be cut from it.
    engine.fnSTW_SortTiles(order);
    std::vector<int> top;
    for (const TJongAnchor& t : engine.fnListAnchors(2, 2, 200, 200))
        top.push_back(t.value - 1000);
    std::sort(top.begin(), top.end());
    std::vector<int> share(order.end() - 4, order.end());
    std::sort(share.begin(), share.end());
    // Level 1 takes the first 24 of the 28 entries, which leaves the last four. In the scan above
    // level 2 reads 28 1 27 2, the pairs 1 with 2 and 27 with 28. Both sides are sorted because
    // the places within the level do not follow the order of the list.
    EXPECT_EQ(top, share);
}
