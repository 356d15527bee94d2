/*
 * Checks the scoring and dealing rules of the memory game, which the engine plays when
 * m_iRule_Show_Faces is 1. Tests that need tiles put a layout on the engine with fnBuildBoard and
 * then ask for the target score or whether the deal may go level by level. That choice depends on
 * the tile count of the levels, so the layouts here are built to have even or odd ones. The tests
 * on points and faces need no board.
 */
#include "BoardFixture.h"
#include "RecordingMessageService.h"
#include "QtTestPrinters.h"

#include <gtest/gtest.h>

#include <map>

TEST(JongMemory, TargetScore)
{
    TMahJong_Base engine;
    engine.m_iRule_Show_Faces = 1;
    struct {
        std::vector<TTilePos> layout;
        int target;
    } cases[] = {
        // One level of 72: TRUNC(50 x 72 / 4 x 3) - TRUNC(720 / 2) = 2700 - 360.
        {fnTileBlock(1, 2, 2, 12, 6), 2340},
        // Level by level, n is the level-1 count: 2250 - 240 (48 + 12 tiles).
        {[] {
             auto tiles = fnTileBlock(1, 2, 2, 8, 6);
             for (const TTilePos& t : fnTileBlock(2, 3, 3, 4, 3))
                 tiles.push_back(t);
             return tiles;
         }(),
         2010},
    };
    for (const auto& c : cases) {
        fnBuildBoard(engine, c.layout);
        // Deals over several levels take the bonus from all 60 tiles, 50 x 60 / 4 x 3 = 2250, but
        // the deduction from the 48 of level 1, 480 / 2 = 240.
        EXPECT_EQ(engine.fnScoreMemoryToWin(), c.target) << c.layout.size();
    }
    // A level with an odd count: one deal over all levels, n is the whole count.
    auto odd = fnTileBlock(1, 2, 2, 8, 6);
    // Level 1 keeps its even 48 tiles and level 2 gets a single one, which is enough to rule out
    // the deal by level.
    odd.push_back({2, 3, 3});
    fnBuildBoard(engine, odd);
    EXPECT_FALSE(engine.fnShuffleMemoryTypeMultipleLevels());
    // With n = 49, 50 x 49 / 4 x 3 = 1837.5 is cut to 1837, and 490 / 2 = 245 is taken off.
    EXPECT_EQ(engine.fnScoreMemoryToWin(), 1837 - 245);
}

TEST(JongMemory, WrongPickAndPairPoints)
{
    TMahJong_Base engine;
    EXPECT_EQ(engine.fnScoreMemoryErrorMove(), 0);
    engine.m_iRule_Show_Faces = 1;
    EXPECT_EQ(engine.fnScoreMemoryErrorMove(), -20);
    // A memory pair earns a flat 100: the face value of these tiles, 10 for a one, plays no part.
    EXPECT_EQ(engine.fnScoreForMove(1001, 1002, -1, -1), 100);
    engine.m_iRule_Match_Num = 4;
    EXPECT_EQ(engine.fnScoreMemoryErrorMove(), 0);
}

TEST(JongMemory, LevelsMustHoldWholePairs)
{
    ScopedRecordingMessages recorder;
    TMahJong_Base engine;
    engine.m_iRule_Show_Faces = 1;
    auto layout = fnTileBlock(1, 2, 2, 3, 2); // 6 tiles
    for (const TTilePos& t : fnTileRow(2, 2, 2, 3)) // 3 tiles
        layout.push_back(t);
    fnBuildBoard(engine, layout, false);
    EXPECT_FALSE(engine.fnMemoryTypeLayoutLevelsOK());
    EXPECT_EQ(recorder->messages, QStringList{QStringLiteral("Each level must contain a pair number of tiles, for ex. "
                                                              "2,4,6,8,...\nAdd or delete one tile from level n.: 2")});
    EXPECT_FALSE(engine.fnShuffleMemoryTypeMultipleLevels());

    recorder->messages.clear();
    // Level 2 drops from 3 tiles to 2. The engine holds its own board, so the shorter layout must
    // be built again before the next check.
    layout.pop_back();
    fnBuildBoard(engine, layout, false);
    EXPECT_TRUE(engine.fnMemoryTypeLayoutLevelsOK());
    EXPECT_TRUE(engine.fnShuffleMemoryTypeMultipleLevels());
    EXPECT_TRUE(recorder->messages.isEmpty());
    engine.m_iRule_Show_Faces = 0; // not a memory game: one deal over all levels
    EXPECT_FALSE(engine.fnShuffleMemoryTypeMultipleLevels());
}

TEST(JongMemory, AMemoryGameOf144TilesHasEveryFaceFourTimes)
{
    TMahJong_Base engine;
    engine.m_iRule_Show_Faces = 1;
    std::map<int, int> faces;
    for (int n = 1; n <= 144; ++n)
        ++faces[engine.fnTile2Bitmap(n)];
    // 36 faces with four tiles each account for all 144 numbers.
    EXPECT_EQ(faces.size(), 36u);
    for (const auto& [face, count] : faces)
        EXPECT_EQ(count, 4) << face;
}
