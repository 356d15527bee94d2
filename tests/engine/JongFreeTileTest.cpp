#include "BoardFixture.h"

#include "QtTestPrinters.h"

#include <gtest/gtest.h>

namespace {
bool isFree(const TMahJong_Base& engine, const TTilePos& t)
{
    return engine.fnCanDeleteTile(t.level, t.x, t.y, false);
}
} // namespace

TEST(JongFreeTile, SideRule)
{
    TMahJong_Base engine;
    const TTilePos left{1, 1, 4}, middle{1, 3, 4}, right{1, 5, 4};
    fnBuildBoard(engine, {left, middle, right});
    EXPECT_TRUE(isFree(engine, left)); // column 1: no left neighbour to test
    EXPECT_FALSE(isFree(engine, middle));
    EXPECT_TRUE(isFree(engine, right));
    engine.m_iRule_Tile_Delete_Condition = 1;
    EXPECT_TRUE(isFree(engine, middle));
    engine.m_iRule_Tile_Delete_Condition = 0;
    ASSERT_TRUE(engine.fnDeleteTile(right.level, right.x, right.y, false));
    EXPECT_TRUE(isFree(engine, middle)); // a removed neighbour (-1, -2) no longer blocks
}

TEST(JongFreeTile, HalfOffsetNeighboursBlock)
{
    TMahJong_Base engine;
    const TTilePos middle{1, 5, 5};
    fnBuildBoard(engine, {{1, 3, 4}, middle, {1, 7, 6}});
    EXPECT_FALSE(isFree(engine, middle));
    fnBuildBoard(engine, {{1, 3, 3}, middle, {1, 7, 6}}); // left one a whole row higher: no contact
    EXPECT_TRUE(isFree(engine, middle));
}

TEST(JongFreeTile, CoverTest)
{
    TMahJong_Base engine;
    const TTilePos base{1, 4, 4};
    fnBuildBoard(engine, {base, {2, 5, 5}});
    EXPECT_FALSE(isFree(engine, base));                   // half-overlapping tile above
    EXPECT_FALSE(engine.fnCanDeleteTile(1, 4, 4, true)); // the cover test alone
    EXPECT_TRUE(engine.fnCanDeleteTile(2, 5, 5, true));

    fnBuildBoard(engine, {{4, 4, 4}, {5, 4, 4}});
    EXPECT_TRUE(isFree(engine, {5, 4, 4})); // level 5 is never covered
    EXPECT_FALSE(isFree(engine, {4, 4, 4}));
}

TEST(JongFreeTile, RefusesEmptyCellsAndPlacesOutsideTheGrid)
{
    TMahJong_Base engine;
    fnBuildBoard(engine, {{1, 4, 4}});
    const TTilePos refused[] = {{1, 8, 8}, {0, 4, 4}, {1, 0, 4}, {1, 4, -3}, {6, 4, 4}, {1, 200, 4}, {1, 4, 250}};
    for (const TTilePos& t : refused)
        EXPECT_FALSE(engine.fnCanDeleteTile(t.level, t.x, t.y, false)) << t.level << " " << t.x << " " << t.y;
}

TEST(JongEditorRules, CanAddTile)
{
    TMahJong_Base engine;
    fnBuildBoard(engine, {{1, 4, 4}, {1, 6, 4}, {2, 5, 4}}, false);
    engine.m_iLastGridX = 30;
    engine.m_iLastGridY = 30;
    struct {
        TTilePos at;
        bool expected;
    } cases[] = {
        {{1, 10, 10}, true},  // empty level 1
        {{1, 5, 5}, false},   // overlaps a tile
        {{2, 4, 4}, false},   // overlaps the level-2 tile
        {{2, 6, 10}, false},  // nothing below
        {{2, 3, 4}, false},   // half of the block below is empty
        {{1, 29, 10}, false}, // x + 1 at the last column
        {{1, 28, 10}, true},
        {{1, 10, 29}, false}, // y + 1 beyond the last row
        {{0, 10, 10}, false},
        {{6, 10, 10}, false},
        {{3, 5, 4}, true}, // on the level-2 tile
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine.fnCanAddTile(c.at.level, c.at.x, c.at.y), c.expected)
            << c.at.level << " " << c.at.x << " " << c.at.y;
    // Nothing may be slid under an existing tile of the level above.
    fnBuildBoard(engine, {{1, 4, 4}, {1, 4, 6}, {1, 6, 4}, {1, 6, 6}, {3, 5, 5}}, false);
    EXPECT_FALSE(engine.fnCanAddTile(2, 5, 5));
}

TEST(JongEditorRules, TileNumbers)
{
    TMahJong_Base engine;
    fnBuildBoard(engine, fnTileRow(1, 2, 2, 3), false);
    EXPECT_EQ(engine.fnTileNumForLayoutEditor(), 4);
    engine.m_bStartLayoutEditor = true;
    engine.fnDeleteTile(1, 4, 2, true); // tile 2
    EXPECT_EQ(engine.fnFirstTileNumAvailable(), 2);
    engine.m_iEditorTileNum = 999;
    EXPECT_EQ(engine.fnTileNumForLayoutEditor(), 2);
    EXPECT_FALSE(engine.fnCreateTile(1, 20, 20, -1)); // the counter has no number left
    // Numbers above 432 would make a layout file that no reader takes.
    engine.m_iEditorTileNum = 432;
    EXPECT_EQ(engine.fnTileNumForLayoutEditor(), 2);
}

TEST(JongEditorRules, TileCountCompleteness)
{
    TMahJong_Base engine;
    struct {
        int matchNum, matchesThereAre, showFaces, tiles;
        int multiple, add, remove;
    } cases[] = {
        {2, 2, 0, 146, 4, 2, 2}, {2, 2, 0, 2, 4, 2, 0},   {2, 2, 0, 3, 4, 1, 0},   {2, 2, 0, 0, 4, 4, 0},
        {2, 2, 0, 144, 4, 0, 0}, {3, 2, 0, 13, 6, 5, 1},  {4, 2, 0, 17, 8, 7, 1},  {2, 2, 1, 7, 2, 1, 1},
        {2, 0, 0, 6, 4, 2, 2},   {0, 2, 0, 6, 4, 2, 2},
    };
    for (const auto& c : cases) {
        engine.m_iRule_Match_Num = c.matchNum;
        engine.m_iRule_Matches_There_Are = c.matchesThereAre;
        engine.m_iRule_Show_Faces = c.showFaces;
        engine.m_iTilesTotal = c.tiles;
        EXPECT_EQ(engine.fnTilesMultipleOf(), c.multiple) << c.matchNum << "/" << c.matchesThereAre;
        EXPECT_EQ(engine.fnMustAddTileNum(), c.add) << c.tiles;
        EXPECT_EQ(engine.fnMustRemoveTileNum(), c.remove) << c.tiles;
    }
}
