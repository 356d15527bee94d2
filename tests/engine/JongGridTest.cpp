/*
 * Exercises the board engine through its public fields and methods: defaults, placing and removing
 * tiles, the text snapshot, counts per level, and the mapping from tile number to face, type and
 * key. A tile covers a block of two by two cells; its anchor holds 1000 plus the tile number and
 * the other three cells 2000 plus it. Boards are built with fnCreateTile or fnBuildBoard and read
 * back with fnCell. Removal depends on the mode flags, so a test puts the engine into play or into
 * the editor before it deletes, unless it checks the refusal itself.
 */
#include "BoardFixture.h"
#include "RecordingMessageService.h"

#include "QtTestPrinters.h"

#include <gtest/gtest.h>

#include <map>

TEST(JongEngine, FreshEngineHasDefaults)
{
    TMahJong_Base engine;
    EXPECT_EQ(engine.m_iGameNum, -1);
    EXPECT_EQ(engine.m_sScoreType, QStringLiteral("01"));
    EXPECT_EQ(engine.m_iTilesTotal, 0);
    EXPECT_EQ(engine.fnListAnchors(1, 5, 200, 200).size(), 0u);
    // Selection slots hold cell values such as 1003, so -1 stands for no tile.
    EXPECT_EQ(engine.m_iTileSelected01, -1);
    EXPECT_EQ(engine.m_iTileSelected04, -1);
    EXPECT_EQ(engine.m_iRule_Match_Num, 2);
    EXPECT_EQ(engine.m_iRule_Matches_There_Are, 2);
    EXPECT_EQ(engine.m_iRule_Tile_Delete_Condition, 0);
    EXPECT_EQ(engine.m_iRule_Show_Faces, 0);
    EXPECT_EQ(engine.m_iPointerX, -1000);
    EXPECT_EQ(engine.m_iUserMoves, -1);
    EXPECT_TRUE(engine.m_bRemoveTilesAnimation);
    EXPECT_EQ(engine.m_iSpeedMoveTile, 10);
    EXPECT_EQ(engine.m_sIconSet, QStringLiteral("001"));
}

TEST(JongEngine, RulesResetAndSeparateInstances)
{
    TMahJong_Base a;
    TMahJong_Base b;
    a.m_iRule_Match_Num = 4;
    a.m_iRule_Show_Faces = 1;
    // A grid shared between instances would make b answer 1007 for this cell instead of 0.
    a.fnCreateTile(1, 5, 5, 7);
    EXPECT_EQ(b.fnCell(1, 5, 5), 0);
    a.fnSetDefaultRules();
    EXPECT_EQ(a.m_iRule_Match_Num, 2);
    EXPECT_EQ(a.m_iRule_Show_Faces, 0);
    a.m_iRule_Match_Num = 0; // a "00" rule never becomes a divisor
    // The fallback to 2 does not hide the bad setting: fnRulesInRange, asked afterwards, still
    // reports the rules as out of range.
    EXPECT_EQ(a.fnMatchNumSafe(), 2);
    EXPECT_FALSE(a.fnRulesInRange());
}

TEST(JongEngine, CounterWait)
{
    ScopedRecordingMessages recorder;
    TMahJong_Base engine;
    EXPECT_EQ(engine.CounterWait(1), 5);
    EXPECT_EQ(engine.CounterWait(2), 0);
    // The list is compared whole, so it also proves that the call with 1 reported nothing.
    EXPECT_EQ(recorder->messages, QStringList{QStringLiteral("Error CWT01")});
}

TEST(JongGrid, CreateTileWritesAnchorAndThreeCells)
{
    TMahJong_Base engine;
    // Set by hand so that the check further down proves that placing a tile clears the flag.
    engine.m_bLayoutSaved = true;
    ASSERT_TRUE(engine.fnCreateTile(2, 10, 20, 7));
    EXPECT_EQ(engine.fnCell(2, 10, 20), 1007);
    EXPECT_EQ(engine.fnCell(2, 11, 20), 2007);
    EXPECT_EQ(engine.fnCell(2, 10, 21), 2007);
    EXPECT_EQ(engine.fnCell(2, 11, 21), 2007);
    EXPECT_FALSE(engine.m_bLayoutSaved);
    // An explicit tile number advances the counter too, which is why the -1 call below yields tile
    // 2 and the anchor 1002.
    EXPECT_EQ(engine.m_iEditorTileNum, 1);
    // -1 takes the editor counter's next value.
    ASSERT_TRUE(engine.fnCreateTile(1, 1, 1, -1));
    EXPECT_EQ(engine.fnCell(1, 1, 1), 1002);
}

TEST(JongGrid, CreateTileRefusesPlacesOutsideTheGrid)
{
    TMahJong_Base engine;
    struct {
        // Each row breaks one limit: level 1 to 5, x and y 1 to 199, tile 1 to 999 or -1. Tile
        // 1000 would give the anchor 1000 + 1000 = 2000, which falls in the range of the
        // non-anchor cells.
        int level, x, y, tile;
    } refused[] = {
        {0, 5, 5, 1}, {6, 5, 5, 1}, {1, 0, 5, 1}, {1, 5, 0, 1}, {1, 200, 5, 1},
        {1, 5, 200, 1}, {1, 5, 5, 0}, {1, 5, 5, 1000}, {1, 5, 5, -2},
    };
    for (const auto& c : refused)
        EXPECT_FALSE(engine.fnCreateTile(c.level, c.x, c.y, c.tile)) << c.level << " " << c.x << " " << c.y << " " << c.tile;
    // Refused calls must not use up numbers of the editor counter.
    EXPECT_EQ(engine.m_iEditorTileNum, 0);
    // 199 is the last anchor position because the block also needs cell 200, where the far corner
    // holds 2000 + 432.
    EXPECT_TRUE(engine.fnCreateTile(5, 199, 199, 432));
    EXPECT_EQ(engine.fnCell(5, 200, 200), 2432);
}

TEST(JongGrid, DeleteTileInPlayLeavesRemovedMarksOnce)
{
    TMahJong_Base engine;
    fnBuildBoard(engine, {{1, 4, 4}});
    EXPECT_TRUE(engine.fnDeleteTile(1, 4, 4, false));
    EXPECT_EQ(engine.fnCell(1, 4, 4), -1);
    EXPECT_EQ(engine.fnCell(1, 5, 5), -2);
    EXPECT_EQ(engine.m_iTilesLeft, 0);
    // The anchor now holds -1, so even a forced second call fails and the count stays at 0 instead
    // of dropping below it.
    EXPECT_FALSE(engine.fnDeleteTile(1, 4, 4, true));
    EXPECT_EQ(engine.m_iTilesLeft, 0);
}

TEST(JongGrid, DeleteTileInTheEditorClearsCells)
{
    TMahJong_Base engine;
    fnBuildBoard(engine, {{1, 4, 4}}, false);
    // With the editor flag set, removal writes 0 into the cells rather than the -1 and -2 marks
    // left in play.
    engine.m_bStartLayoutEditor = true;
    EXPECT_TRUE(engine.fnDeleteTile(1, 4, 4, false));
    EXPECT_EQ(engine.fnCell(1, 4, 4), 0);
    EXPECT_EQ(engine.fnCell(1, 5, 5), 0);
}

TEST(JongGrid, DeleteTileRefusesIncompleteBlocksEvenForced)
{
    TMahJong_Base engine;
    fnBuildBoard(engine, {{1, 4, 4}});
    // The far corner now carries number 9 while the anchor still says 1, so the block is no longer
    // whole. The delete has to notice this before it writes, since the anchor must still read 1001
    // afterwards.
    engine.m_iGridTile01[1][5][5] = 2009;
    EXPECT_FALSE(engine.fnDeleteTile(1, 4, 4, true));
    EXPECT_FALSE(engine.fnDeleteTile(1, 5, 4, true)); // not an anchor
    EXPECT_EQ(engine.fnCell(1, 4, 4), 1001);
    EXPECT_EQ(engine.m_iTilesLeft, 1);
}

TEST(JongGrid, RemovalOutsideGameAndEditorFailsAndChangesNothing)
{
    ScopedRecordingMessages recorder;
    TMahJong_Base engine;
    // Passing false leaves the board outside play, and the editor flag is not set either, so both
    // ways of removing must refuse, each with its own message.
    fnBuildBoard(engine, {{1, 4, 4}}, false);
    engine.m_bLayoutSaved = true;
    EXPECT_FALSE(engine.fnDeleteTile(1, 4, 4, true));
    EXPECT_FALSE(engine.fnDeleteTileNum(1001));
    EXPECT_EQ(recorder->messages, (QStringList{QStringLiteral("Error FNDTA1"), QStringLiteral("Error DTNM01")}));
    EXPECT_EQ(engine.fnCell(1, 4, 4), 1001);
    EXPECT_EQ(engine.m_iTilesLeft, 1);
    EXPECT_TRUE(engine.m_bLayoutSaved);
}

TEST(JongGrid, DeleteTileNumAndTileToXYScanRowsUpToGridMaxLessTwo)
{
    TMahJong_Base engine;
    // Numbers follow the order of the list: the tile on level 2 becomes 1001 and the one on level
    // 1 becomes 1002.
    fnBuildBoard(engine, {{2, 6, 8}, {1, 3, 18}});
    // With 20 here, row 18 is the last one that the searches by number look at.
    engine.m_iGridMax = 20;
    engine.m_iTileSet_3D_Border_Width = 3;
    engine.m_iGridX01[6] = 100;
    engine.m_iGridY01[8] = 50;
    int left = 0, top = 0, level = 0, x = 0, y = 0;
    ASSERT_TRUE(engine.fnTileToXY(1001, left, top, level, x, y));
    EXPECT_EQ(level, 2);
    EXPECT_EQ(x, 6);
    EXPECT_EQ(y, 8);
    // Level 2 with a border of 3 shifts the tile by 6 to the left and up: 100 - 6 = 94 and 50 - 6
    // = 44.
    EXPECT_EQ(left, 94);
    EXPECT_EQ(top, 44);
    // Row 19 = m_iGridMax - 1 is written by the snapshot but not found here.
    engine.m_iGridTile01[1][3][18] = 0;
    engine.fnCreateTile(1, 3, 19, 5);
    EXPECT_FALSE(engine.fnTileToXY(1005, left, top, level, x, y));
    EXPECT_FALSE(engine.fnDeleteTileNum(1005));
    // The recount shares the row limit of the searches: it sees 1001 but not the 1005 in row 19.
    EXPECT_EQ(engine.fnRecountTiles(), 1);
    QString snapshot;
    engine.fl_SaveGrid(snapshot);
    // A record is twelve characters: level 01, x 003, y 019, value 1005.
    EXPECT_TRUE(snapshot.contains(QStringLiteral("010030191005")));

    EXPECT_TRUE(engine.fnDeleteTileNum(1001));
    EXPECT_EQ(engine.fnCell(2, 7, 9), -2);
    // The removed anchor itself holds -1, so a plain search for that value would find it.
    EXPECT_FALSE(engine.fnDeleteTileNum(-1)); // a removed tile is not removed again
}

TEST(JongGrid, SnapshotText)
{
    TMahJong_Base engine;
    engine.m_iGridMax = 199;
    // Old text in the argument must be replaced, not appended to.
    QString s = QStringLiteral("stale");
    EXPECT_TRUE(engine.fl_SaveGrid(s));
    EXPECT_EQ(s, QString());

    engine.fnCreateTile(1, 10, 20, 7);
    engine.fl_SaveGrid(s);
    // Records run through y before x moves on: (10,20), (10,21), (11,20), (11,21).
    EXPECT_EQ(s, QStringLiteral("010100201007" "010100212007" "010110202007" "010110212007"));

    // This board was not built by fnBuildBoard, so play mode and the tile count are set by hand;
    // without a mode the delete would refuse.
    engine.m_bStartGame = true;
    engine.m_iTilesLeft = 1;
    engine.fnDeleteTile(1, 10, 20, true);
    engine.fl_SaveGrid(s);
    // The minus sign takes one of the four value characters, so records keep their length of
    // twelve.
    EXPECT_EQ(s, QStringLiteral("01010020-001" "01010021-002" "01011020-002" "01011021-002"));
}

TEST(JongGrid, CountsPerLevelAndSelection)
{
    TMahJong_Base engine;
    fnBuildBoard(engine, fnTurtleLayout());
    // Levels start at 1, so index 0 is padding. The rest adds up to 87 + 36 + 16 + 4 + 1 = 144.
    const int expected[] = {0, 87, 36, 16, 4, 1};
    for (int level = 1; level <= 5; ++level)
        EXPECT_EQ(engine.m_iLevelsNumTiles[level], expected[level]);
    EXPECT_EQ(engine.fnRecountTiles(), 144);
    EXPECT_EQ(engine.m_iLevelsNumber, 5);

    engine.m_iTileSelected02 = 1003;
    EXPECT_TRUE(engine.fnIsSelectedTileNum(1003));
    // Numbers follow the layout order, so 1003 is the entry at index 2.
    const TTilePos third = fnTurtleLayout()[2];
    EXPECT_TRUE(engine.fnIsSelectedTile(third.level, third.x, third.y));
    EXPECT_TRUE(engine.fnIsSelectedTile(third.level, third.x + 1, third.y + 1));
    // x + 2 is just past the block, which is two cells wide.
    EXPECT_FALSE(engine.fnIsSelectedTile(third.level, third.x + 2, third.y));
}

TEST(JongTiles, FacesClassesAndKeys)
{
    ScopedRecordingMessages recorder;
    TMahJong_Base engine;
    // Numbers 1 to 136 give four tiles per face, so 5 has face (5 - 1) / 4 + 1 = 2. From 137 to
    // 144 each number has its own face, but 137 to 140 share key 35 and 141 to 144 share key 39.
    // The sequence repeats after 144: 282 acts as 138. The value 2005 still yields a face and a
    // type, but no key, because it is not an anchor.
    struct {
        int value;
        int face;
        int type;
        int key;
    } cases[] = {
        {1, 1, 1, 1},       {4, 1, 1, 1},       {5, 2, 1, 2},         {36, 9, 1, 9},    {37, 10, 2, 10},
        {73, 19, 3, 19},    {109, 28, 4, 28},   {124, 31, 4, 31},     {125, 32, 5, 32}, {136, 34, 5, 34},
        {137, 35, 6, 35},   {138, 36, 6, 35},   {140, 38, 6, 35},     {141, 39, 7, 39}, {142, 40, 7, 39},
        {144, 42, 7, 39},   {145, 1, 1, 1},     {282, 36, 6, 35},     {432, 42, 7, 39}, {433, -1, -1, -1},
        {0, -1, -1, -1},    {1005, 2, 1, 2},    {1432, 42, 7, 39},    {2005, 2, 1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine.fnTile2Bitmap(TMahJong_Base::fnTile2Num(c.value)), c.face) << c.value;
        EXPECT_EQ(engine.fnTile2Type(c.value), c.type) << c.value;
        EXPECT_EQ(engine.fnTile2Rank(c.value), c.key) << c.value;
    }
    engine.m_iRule_MahJong_Matching_Type = 1;
    EXPECT_EQ(engine.fnTile2Bitmap(1), -1);
    EXPECT_EQ(engine.fnTile2Rank(1), -1);
    // Values without a face or key give -1 quietly; none of the calls above may report a message.
    EXPECT_TRUE(recorder->messages.isEmpty());
}

TEST(JongTiles, MemoryFacesComeInPairs)
{
    TMahJong_Base engine;
    engine.m_iRule_Show_Faces = 1;
    // Two neighbouring numbers share a face here: 68 gives 34, while 69 and 70 give 35. The
    // sequence repeats after 72, so 73 is face 1 again and 144 equals 72.
    struct {
        int tile;
        int face;
        int key;
    } cases[] = {
        {1, 1, 1}, {2, 1, 1}, {3, 2, 2}, {68, 34, 34}, {69, 35, 35}, {70, 35, 35}, {71, 39, 39},
        {72, 39, 39}, {73, 1, 1}, {144, 39, 39}, {145, 1, 1}, {0, -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine.fnTile2Bitmap(c.tile), c.face) << c.tile;
        // Real tiles are passed as anchor values, 1 as 1001, while 0 stays 0 so that the empty
        // cell is tested as well.
        EXPECT_EQ(engine.fnTile2Rank(c.tile + 1000 * (c.tile > 0)), c.key) << c.tile;
    }
    // 72 tiles: 34 face pairs, one flower pair and one season pair.
    std::map<int, int> faces;
    for (int n = 1; n <= 72; ++n)
        ++faces[engine.fnTile2Bitmap(n)];
    EXPECT_EQ(faces.size(), 36u);
    for (const auto& [face, count] : faces)
        EXPECT_EQ(count, 2) << face;
}

// Scans pass over columns that never held a cell; cells written directly are seen once the writer
// says so, and a layout moved sideways is found in its new columns.
TEST(JongGrid, ScansFindCellsInEveryColumnThatHoldsThem)
{
    TMahJong_Base engine;
    fnBuildBoard(engine, {{1, 4, 4}});
    for (int x = 60; x <= 61; ++x)
        for (int y = 30; y <= 31; ++y)
            engine.m_iGridTile01[2][x][y] = x == 60 && y == 30 ? 1002 : 2002;
    // Direct writes bypass the record of used columns; without this call a scan may pass over
    // columns 60 and 61.
    engine.fnGridWritten();
    EXPECT_EQ(engine.fnListAnchors(1, 5, 200, 200).size(), 2u);
    engine.m_iLastGridX = engine.m_iLastGridY = 200;
    ASSERT_TRUE(engine.fl_LayoutMove(7, 3, false));
    const auto anchors = engine.fnListAnchors(1, 5, 200, 200);
    ASSERT_EQ(anchors.size(), 2u);
    // Both anchors move by 7 columns, 4 to 11 and 60 to 67. The old cell must be empty too, or the
    // tile would exist twice.
    EXPECT_EQ(anchors[0].x, 11);
    EXPECT_EQ(anchors[1].x, 67);
    EXPECT_EQ(engine.fnCell(1, 4, 4), 0);
    engine.fnClearGridTile();
    EXPECT_TRUE(engine.fnListAnchors(1, 5, 200, 200).empty());
}
