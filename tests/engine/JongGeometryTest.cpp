/*
 * Tests the way from tile and window size to pixels and back: canvas and grid lines, centring and
 * moving a layout, the fit test, hit testing and the draw order. Most tests call fnUseCanvas
 * first, which computes the grid, and then fnPlaceBoard, which fills it without losing that grid
 * size. The level lift runs through all of it, since a tile on level n is drawn n edges up and to
 * the left of its grid lines. The draw order is compared with a slow reference written out in this
 * code.
 */
#include "BoardFixture.h"
#include "RecordingMessageService.h"

#include "QtTestPrinters.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Size "S" of a rectangular set and a window of 1010 x 700: a canvas of 1000 x 700.
void fnUseCanvas(TMahJong_Base& engine, int clientWidth = 1010, int boardHeight = 700)
{
    // A grid cell is half a tile, so 64 x 90 gives columns of 32 and rows of 45 pixels. Many
    // expected values below are built from these and the edge of 16.
    engine.m_iTileWidth = 64;
    engine.m_iTileHeight = 90;
    engine.m_iTileSet_3D_Border_Width = 16;
    engine.m_iWindowClientWidth = clientWidth;
    engine.m_iWindowBoardHeight = boardHeight;
    engine.m_iScreenWidth = 1920;
    engine.m_iScreenHeight = 1200;
    // Must come last, as it works out canvas and grid from the fields set above.
    engine.fnSetCanvasCoord();
}

// Puts the grid size back after building, so the tests run on the grid that fnUseCanvas computed,
// whatever size fnBuildBoard leaves. A test that wants another size has to set it after this call.
void fnPlaceBoard(TMahJong_Base& engine, const std::vector<TTilePos>& tiles)
{
    const int gridMax = engine.m_iGridMax;
    fnBuildBoard(engine, tiles);
    engine.m_iGridMax = gridMax;
}

// All zeros stands for "no tile here"; real levels, columns and rows start at 1.
struct TFound {
    int level = 0;
    int x = 0;
    int y = 0;
    // Lets a test compare a whole result with EXPECT_EQ.
    bool operator==(const TFound&) const = default;
};

// What the controller does with a click: levels 5 down to 1, candidates last to first, the first
// one whose cell holds a tile.
TFound fnTileUnderPointer(const TMahJong_Base& engine, int px, int py)
{
    QStringList keys;
    for (int level = kJongTileLevels; level >= 1; --level) {
        // Passing the same point as both corners asks about a single pixel rather than a
        // rectangle.
        engine.fnPointerOnPile(level, px, py, px, py, engine.m_iTileWidth, engine.m_iTileHeight, keys);
        // Counts down with a signed type, so an empty list ends the loop at once.
        for (qsizetype i = keys.size() - 1; i >= 0; --i) {
            // A key has twelve digits: six for the overlap, three for the column, three for the
            // row. "000001006004" means column 6, row 4.
            const int x = keys[i].mid(6, 3).toInt();
            const int y = keys[i].mid(9, 3).toInt();
            // Removed tiles leave negative values in their cells, so a click passes through them
            // to the level below.
            if (engine.fnCell(level, x, y) > 0)
                return {level, x, y};
        }
    }
    return {};
}

int fnDrawPosition(const TMahJong_Base& engine, int level, int x, int y)
{
    // The paint list counts from 1 to m_iTotPaintSequence, both included. A tile that is not in it
    // gives -1.
    for (int i = 1; i <= engine.m_iTotPaintSequence; ++i) {
        const TJongPaintEntry& e = engine.m_iPaintSequence[i];
        if (e.level == level && e.x == x && e.y == y)
            return i;
    }
    return -1;
}

// The draw order exactly as written out: a full rescan from the start after every swap.
std::vector<TJongPaintEntry> fnReferencePaintOrder(const TMahJong_Base& engine)
{
    const int max = engine.m_iGridMax;
    // Wider than the grid, so coordinates 1 to max can be used directly and no two cells of the
    // flat array share an entry.
    const int side = max + 4;
    std::vector<int> seq((kJongLevels + 1) * side * side, 0);
    auto at = [&](int level, int x, int y) -> int& { return seq[(level * side + x) * side + y]; };
    auto inside = [&](int x, int y) { return x >= 1 && y >= 1 && x <= max && y <= max; };
    // The bounds check stands first, so the cell is read only for places inside the grid. The
    // neighbour offsets below do reach outside it.
    auto anchor = [&](int level, int x, int y) { return inside(x, y) && TMahJong_Base::fnIsAnchorValue(engine.fnCell(level, x, y)); };

    // First pass: number the tiles level by level, row by row, from left to right. A tile scanned
    // late may still have to be drawn before one to its upper right, and then the tiles over there
    // get new, higher numbers.
    int counter = 1;
    for (int level = 1; level <= 5; ++level)
        for (int y = 1; y <= max; ++y)
            for (int x = 1; x <= max; ++x) {
                if (!anchor(level, x, y))
                    continue;
                // With tiles at (5, 4) and (3, 5), row 4 is scanned first and (5, 4) gets 1. Then
                // (3, 5) gets 2, finds (5, 4) at x + 2, y - 1 and renumbers it to 3, so the left
                // tile is drawn first.
                at(level, x, y) = counter;
                auto qualifies = [&](int cx, int cy) { return anchor(level, cx, cy) && at(level, cx, cy) > 0 && at(level, cx, cy) <= counter; };
                int qx = 0, qy = 0;
                // The nearer neighbour decides; the one at x + 3, y - 3 is tried only if this one
                // does not qualify.
                if (qualifies(x + 2, y - 1))
                    qx = x + 2, qy = y - 1;
                else if (qualifies(x + 3, y - 3))
                    qx = x + 3, qy = y - 3;
                // Renumbers every numbered tile from column qx rightwards in rows 1 to qy. The
                // columns go in pairs with the right one of each pair first, and this nesting sets
                // the new order, so the loops must not be rearranged.
                if (qx > 0)
                    for (int p = qx; p <= max; p += 2)
                        for (int r = 1; r <= qy; ++r)
                            for (int c : {p + 1, p})
                                if (c <= max && at(level, c, r) > 0)
                                    at(level, c, r) = ++counter;
                // Steps past the last number given, whether to this tile or in the renumbering, so
                // no number occurs twice.
                ++counter;
            }

    // Offsets of the seven neighbours checked in the second pass. Index 4, below left at (-1, +2),
    // must be drawn after the tile; the other six must be drawn before it.
    const int dx[] = {0, -1, -2, -2, -1, -2, -2};
    const int dy[] = {-2, -2, -1, 1, 2, 0, -2};
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (int level = 1; level <= 5 && !swapped; ++level)
            for (int y = 1; y <= max && !swapped; ++y)
                for (int x = 1; x <= max && !swapped; ++x) {
                    const int s = at(level, x, y);
                    if (s <= 0)
                        continue;
                    for (int k = 0; k < 7 && !swapped; ++k) {
                        const int nx = x + dx[k], ny = y + dy[k];
                        if (!inside(nx, ny) || at(level, nx, ny) <= 0)
                            continue;
                        const int n = at(level, nx, ny);
                        // A higher number means drawn later. Six neighbours are out of order when
                        // their number is higher than the tile's, the one below left when it is
                        // lower.
                        if (k == 4 ? n < s : n > s) {
                            std::swap(at(level, x, y), at(level, nx, ny));
                            swapped = true;
                        }
                    }
                }
    }

    std::vector<std::pair<int, TJongPaintEntry>> keyed;
    for (int level = 1; level <= 5; ++level)
        for (int y = 1; y <= max; ++y)
            for (int x = 1; x <= max; ++x)
                if (at(level, x, y) > 0)
                    keyed.push_back({at(level, x, y), {engine.fnCell(level, x, y), level, x, y}});
    // The numbers are unique, so comparing them alone gives one definite order.
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<TJongPaintEntry> order;
    for (const auto& k : keyed)
        order.push_back(k.second);
    return order;
}

// Its assertions leave only this helper. A caller that should stop as well has to ask
// HasFatalFailure.
void fnExpectSameOrder(const TMahJong_Base& engine, const std::vector<TJongPaintEntry>& expected)
{
    // Checked first, since the loop indexes both lists by the engine's count.
    ASSERT_EQ(engine.m_iTotPaintSequence, static_cast<int>(expected.size()));
    for (int i = 1; i <= engine.m_iTotPaintSequence; ++i) {
        const TJongPaintEntry& a = engine.m_iPaintSequence[i];
        // The engine's list starts at 1, the expected one at 0.
        const TJongPaintEntry& b = expected[i - 1];
        ASSERT_TRUE(a.value == b.value && a.level == b.level && a.x == b.x && a.y == b.y)
            << "entry " << i << ": " << a.level << "/" << a.x << "/" << a.y << " instead of " << b.level << "/" << b.x << "/" << b.y;
    }
}

// Random tiles on three levels without overlaps inside one level.
std::vector<TTilePos> fnRandomBoard(std::mt19937& random, int count, int area)
{
    // One block of columns per level. Levels 1 to 3 are used and block 0 stays empty, which keeps
    // the index free of offsets.
    std::vector<std::vector<bool>> used(4 * (area + 3), std::vector<bool>(area + 3, false));
    auto cell = [&](int level, int x, int y) { return used[level * (area + 3) + x][y]; };
    std::vector<TTilePos> tiles;
    // A tile covers two cells each way, so anchors end at area - 1 and the second cell at area.
    std::uniform_int_distribution<int> coord(1, area - 1), level(1, 3);
    // Gives up after 20 tries per wanted tile. A small area fills up before that many tiles are
    // placed, so the board may have fewer than count.
    for (int attempt = 0; attempt < count * 20 && static_cast<int>(tiles.size()) < count; ++attempt) {
        const TTilePos t{level(random), coord(random), coord(random)};
        // All four cells must be free on the tile's own level; overlaps with other levels are
        // wanted.
        if (cell(t.level, t.x, t.y) || cell(t.level, t.x + 1, t.y) || cell(t.level, t.x, t.y + 1) || cell(t.level, t.x + 1, t.y + 1))
            continue;
        for (int a = 0; a < 2; ++a)
            for (int b = 0; b < 2; ++b)
                used[t.level * (area + 3) + t.x + a][t.y + b] = true;
        tiles.push_back(t);
    }
    return tiles;
}

} // namespace

TEST(JongGeometry, CanvasAndGridFromTileSizeAndWindow)
{
    TMahJong_Base engine;
    fnUseCanvas(engine);
    EXPECT_EQ(engine.m_iCanvasLeft, 5);
    EXPECT_EQ(engine.m_iCanvasTop, 0);
    EXPECT_EQ(engine.m_iCanvasWidth, 1000);
    EXPECT_EQ(engine.m_iCanvasHeight, 700);
    EXPECT_EQ(engine.m_iGridMax, 32);
    EXPECT_EQ(engine.m_iLastGridX, 31);
    EXPECT_EQ(engine.m_iLastGridY, 16);
    // Margin 5 plus edge 16 makes 21.
    EXPECT_EQ(engine.m_iGridX01[1], 21); // centring gives 20, but never left of margin + edge
    EXPECT_EQ(engine.m_iGridY01[1], 16);
    EXPECT_EQ(engine.m_iGridX01[2] - engine.m_iGridX01[1], 32);
    EXPECT_EQ(engine.m_iGridY01[2] - engine.m_iGridY01[1], 45);

    // A preview engine draws into its own canvas with a margin of 2.
    TMahJong_Base preview;
    preview.m_bStartPreview = true;
    preview.m_bCanvasOffscreen = true;
    preview.m_iWidthMaxCanvas = 320;
    preview.m_iHeightMaxCanvas = 208;
    // The window is 0 x 0, so the sizes below can come only from the maximum canvas: 320 and 208,
    // each less a margin of 2 on both sides, give 316 and 204.
    fnUseCanvas(preview, 0, 0);
    EXPECT_EQ(preview.m_iCanvasLeft, 2);
    EXPECT_EQ(preview.m_iCanvasTop, 2);
    EXPECT_EQ(preview.m_iCanvasWidth, 316);
    EXPECT_EQ(preview.m_iCanvasHeight, 204);

    // Without a window or a tile set nothing divides by zero.
    TMahJong_Base bare;
    // Called with none of the sizes set. The test asks only that it returns and that the grid size
    // is not negative.
    bare.fnSetCanvasCoord();
    EXPECT_GE(bare.m_iGridMax, 0);
}

TEST(JongGeometry, NarrowLayoutIsCentredInTheFreeColumns)
{
    TMahJong_Base engine;
    fnUseCanvas(engine);
    fnPlaceBoard(engine, {{1, 10, 5}, {1, 12, 5}, {2, 11, 5}});
    ASSERT_TRUE(engine.fnLayoutGridCenter(false, true, false));

    int fx = 0, lx = 0, fy = 0, ly = 0;
    engine.fnFindFirstLastGrids(fx, lx, fy, ly);
    // Counted in cells, not tiles: the level 1 tiles take columns 10 to 13 and rows 5 and 6, and
    // the level 2 tile lies within them.
    const int width = 4, height = 2;
    // With 31 as the last column, (31 - 1 - 4) / 2 = 13, so the layout starts in column 14.
    EXPECT_EQ(fx, 1 + (engine.m_iLastGridX - 1 - width) / 2);
    EXPECT_EQ(fy, 1 + (engine.m_iLastGridY - 1 - height) / 2);
    EXPECT_EQ(engine.m_iTilesOnX, width);
    EXPECT_EQ(engine.m_iTilesOnY, height);
    // The upper tile was one column to the right of the first one and must still be there after
    // the move.
    EXPECT_TRUE(TMahJong_Base::fnIsAnchorValue(engine.fnCell(2, fx + 1, fy)));

    // In pixels the layout (minus the edge it throws to the right) sits in the middle of the canvas.
    const int layoutWidth = 32 * width - 16;
    const int middle = engine.m_iGridX01[fx] + layoutWidth / 2;
    EXPECT_NEAR(middle, engine.m_iCanvasWidth / 2, 1);
    EXPECT_FALSE(engine.m_bLayoutSaved);
}

TEST(JongGeometry, AlignTopLeftMovesOneTileToTheFirstCell)
{
    TMahJong_Base engine;
    fnUseCanvas(engine);
    fnPlaceBoard(engine, {{1, 20, 10}});
    engine.fnLayoutGridCenter(false, false, true);
    EXPECT_TRUE(TMahJong_Base::fnIsAnchorValue(engine.fnCell(1, 1, 1)));
    EXPECT_EQ(engine.fnCell(1, 20, 10), 0);

    // The editor centres even when asked to align.
    engine.m_bStartLayoutEditor = true;
    engine.fnLayoutGridCenter(false, false, true);
    // The tile has left the corner, which it would not have done if the request to align had been
    // followed.
    EXPECT_EQ(engine.fnCell(1, 1, 1), 0);
}

TEST(JongGeometry, RefusedMoveReportsAndLeavesTheGrid)
{
    TMahJong_Base engine;
    fnUseCanvas(engine);
    fnPlaceBoard(engine, {{1, 1, 4}, {1, 5, 4}, {2, 5, 4}});
    engine.fnDeleteTile(2, 5, 4, true); // a removed tile moves with the layout too
    QString before;
    // Taken once for all cases, as each refused move must leave exactly this grid.
    engine.fl_SaveGrid(before);

    struct TCase {
        int dx;
        int dy;
        const char* message;
    };
    // The layout spans columns 1 to 6 and rows 4 and 5. One step left already crosses the border,
    // and four steps up would bring row 4 to row 0.
    const TCase cases[] = {
        {-1, 0, "Layout already in the first column on the left."},
        {engine.m_iLastGridX, 0, "Layout already in the last column on the right."},
        {0, -4, "Layout already in the first row on the top."},
        {0, engine.m_iLastGridY, "Layout already in the last row on the bottom."},
    };
    for (const TCase& c : cases) {
        // Created anew for each case, so each message list starts empty.
        ScopedRecordingMessages recorder;
        EXPECT_FALSE(engine.fl_LayoutMove(c.dx, c.dy, true));
        EXPECT_EQ(recorder->messages, QStringList{QString::fromLatin1(c.message)});
        QString after;
        engine.fl_SaveGrid(after);
        EXPECT_EQ(after, before);
        recorder->messages.clear();
        // The last argument controls only the message: with false the move is refused just the
        // same, but silently.
        EXPECT_FALSE(engine.fl_LayoutMove(c.dx, c.dy, false));
        EXPECT_TRUE(recorder->messages.isEmpty());
    }

    ASSERT_TRUE(engine.fl_LayoutMove(2, 1, true));
    // Tile 1 moved from column 1, row 4 by (2, 1), and its value 1001 went with it.
    EXPECT_EQ(engine.fnCell(1, 3, 5), 1001);
    EXPECT_EQ(engine.fnCell(2, 7, 5), kCellRemovedAnchor);
    // The cell the tile came from must be cleared, or the tile would exist twice.
    EXPECT_EQ(engine.fnCell(1, 1, 4), 0);
}

TEST(JongGeometry, FitTestUsesAllButOneColumnAndRow)
{
    TMahJong_Base engine;
    fnUseCanvas(engine);
    // The last column is 31 and the last row 16, so 30 columns and 15 rows are the most that fit
    // on this screen.
    engine.m_iTilesOnX = engine.m_iLastGridX - 1;
    engine.m_iTilesOnY = engine.m_iLastGridY - 1;
    EXPECT_TRUE(engine.fnLayoutOKOnScreen());
    ++engine.m_iTilesOnX;
    EXPECT_FALSE(engine.fnLayoutOKOnScreen());
    engine.m_iScreenWidth = 899; // small screens may use the last column too
    EXPECT_TRUE(engine.fnLayoutOKOnScreen());
}

TEST(JongGeometry, DrawnTilesCountTheLiftOfEachLevelAndTheShadow)
{
    TMahJong_Base engine;
    fnUseCanvas(engine); // 64 x 90, edge 16
    // A tenth of the body, which is 64 + 16 = 80 wide and 90 + 16 = 106 high: 8 pixels, and 10.6
    // rounded up to 11.
    engine.m_dShadowOverhangX = 0.1;
    engine.m_dShadowOverhangY = 0.1;
    fnPlaceBoard(engine, {{1, 3, 3}, {1, 5, 3}, {3, 4, 3}});
    const QRect drawn = engine.fnLayoutDrawnRect();
    const int shadowX = 8, shadowY = 11; // a tenth of the 80 x 106 body, rounded up
    // The level 3 tile in column 4 starts at the same pixel: one column of 32 to the right, but
    // two more edges of 16 to the left.
    EXPECT_EQ(drawn.left(), engine.m_iGridX01[3] - 16 - shadowX);
    // At the top the level 3 tile alone decides, lifted by three edges, while the level 1 tiles
    // rise by just one.
    EXPECT_EQ(drawn.top(), engine.m_iGridY01[3] - 3 * 16 - shadowY);
    // QRect::right() is the last pixel inside the rectangle, so 1 is added to compare with left
    // plus width. bottom() works the same way.
    EXPECT_EQ(drawn.right() + 1, engine.m_iGridX01[5] - 16 + 80 + shadowX);
    EXPECT_EQ(drawn.bottom() + 1, engine.m_iGridY01[3] - 16 + 106 + shadowY);

    TMahJong_Base empty;
    fnUseCanvas(empty);
    EXPECT_TRUE(empty.fnLayoutDrawnRect().isEmpty());
}

TEST(JongGeometry, RaisedTileOnTheFirstRowIsNeitherCutNorCountedAway)
{
    // A column of eight tiles with a second level on the top one: 16 rows of cells. Size "S" has
    // rows of 45 pixels and an edge of 16.
    const std::vector<TTilePos> column = {{1, 5, 1},  {1, 5, 3},  {1, 5, 5},  {1, 5, 7}, {1, 5, 9},
                                          {1, 5, 11}, {1, 5, 13}, {1, 5, 15}, {2, 5, 1}};
    // Sets up a board of the given height, measures the layout and then runs the fit test. The
    // engine is passed in so that the caller can inspect it afterwards.
    auto fitted = [&](int boardHeight, TMahJong_Base& engine) {
        fnUseCanvas(engine, 1010, boardHeight);
        fnPlaceBoard(engine, column);
        int fx = 0, lx = 0, fy = 0, ly = 0;
        engine.fnFindFirstLastGrids(fx, lx, fy, ly);
        return engine.fnLayoutOKOnScreen();
    };

    // 737 pixels hold the 16 rows of cells, but not the raised tile's lift on top of them.
    TMahJong_Base tight;
    EXPECT_FALSE(fitted(737, tight));
    // The grid alone would offer the 16 rows the column needs, so the refusal can come only from
    // the lift. The cells take 16 x 45 = 720 pixels, and two edges for level 2 bring that to 752,
    // which is more than 737 and less than 760.
    EXPECT_EQ(tight.m_iLastGridY - 1, 16);

    // 760 pixels hold both; centred by its cells the raised tile would start above the board.
    TMahJong_Base roomy;
    ASSERT_TRUE(fitted(760, roomy));
    roomy.fnLayoutGridCenter(false, true, true);
    const QRect canvas(roomy.m_iCanvasLeft, roomy.m_iCanvasTop, roomy.m_iCanvasWidth, roomy.m_iCanvasHeight);
    EXPECT_TRUE(canvas.contains(roomy.fnLayoutDrawnRect()));
    // A level 2 tile in row 1 starts two edges above the first grid line, so that line must lie at
    // least 32 pixels down.
    EXPECT_GE(roomy.m_iGridY01[1] - 2 * 16, 0);
}

TEST(JongGeometry, MinimumBoardIsTheSmallestInWhichTheLayoutFitsAtTheSmallestSize)
{
    TMahJong_Base engine;
    engine.m_dShadowOverhangX = 0.13;
    engine.m_dShadowOverhangY = 0.12;
    engine.m_iScreenWidth = 1366;
    engine.m_iScreenHeight = 768;
    engine.m_sTileSet_Size = QStringLiteral("N");
    engine.fnTileSetSizeVar();
    std::vector<TTilePos> tiles = fnTileBlock(1, 3, 3, 9, 7);
    for (const TTilePos& t : fnTileBlock(2, 4, 4, 8, 6))
        tiles.push_back(t);
    // The tower at column 6, row 4 reaches level 5, so the lift of five edges counts towards the
    // size needed.
    tiles.push_back({5, 6, 4});
    for (int level = 3; level <= 4; ++level)
        tiles.push_back({level, 6, 4});
    fnBuildBoard(engine, tiles);
    const QSize least = engine.fnLayoutMinimumBoardSize();
    ASSERT_FALSE(least.isEmpty());

    // Recomputes canvas and grid for a trial size before measuring, because the fit depends on
    // both.
    auto fits = [&](int width, int height) {
        engine.m_iWindowClientWidth = width;
        engine.m_iWindowBoardHeight = height;
        engine.fnSetCanvasCoord();
        int fx = 0, lx = 0, fy = 0, ly = 0;
        engine.fnFindFirstLastGrids(fx, lx, fy, ly);
        return engine.fnLayoutOKOnScreen();
    };
    // The size must be exact: it fits itself, and one pixel less in either direction no longer
    // does.
    EXPECT_TRUE(fits(least.width(), least.height()));
    EXPECT_FALSE(fits(least.width() - 1, least.height()));
    EXPECT_FALSE(fits(least.width(), least.height() - 1));
}

TEST(JongGeometry, PointerOnAColumnBoundaryMapsLeft)
{
    TMahJong_Base engine;
    fnUseCanvas(engine);
    const int edge = engine.m_iTileSet_3D_Border_Width;
    int x = 0, y = 0;
    // On level 1 the boundary of column 8 lies one edge left of its grid line. The boundary pixel
    // still belongs to column 7, and the next one to column 8; rows behave alike.
    engine.fnCoordToGrid(1, engine.m_iGridX01[8] - edge, engine.m_iGridY01[6] - edge, x, y);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 5);
    engine.fnCoordToGrid(1, engine.m_iGridX01[8] - edge + 1, engine.m_iGridY01[6] - edge + 1, x, y);
    EXPECT_EQ(x, 8);
    EXPECT_EQ(y, 6);
    // Level 2 lies one edge further up and left.
    engine.fnCoordToGrid(2, engine.m_iGridX01[8] - 2 * edge, engine.m_iGridY01[6] - 2 * edge, x, y);
    EXPECT_EQ(x, 7);
    // Left of column 1 and far outside: 0.
    engine.fnCoordToGrid(1, -500, -500, x, y);
    // Cells start at 1, so 0 can serve as "outside", whichever side the point is on.
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    engine.fnCoordToGrid(1, 99999, 99999, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST(JongGeometry, ClickOnAnyQuarterYieldsTheAnchor)
{
    TMahJong_Base engine;
    fnUseCanvas(engine);
    fnPlaceBoard(engine, {{1, 6, 4}});
    const int edge = engine.m_iTileSet_3D_Border_Width;
    const int left = engine.m_iGridX01[6] - edge;
    const int top = engine.m_iGridY01[4] - edge;
    const int halfW = engine.m_iTileWidth / 2, halfH = engine.m_iTileHeight / 2;
    // The four quarters are the four cells of the tile. A click on any of them must give the cell
    // of the anchor, not the cell that was hit.
    for (const auto& [qx, qy] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
        QStringList keys;
        const int px = left + qx * halfW + 5, py = top + qy * halfH + 5;
        // The candidates arrive in keys; the return value is false here although a tile was found.
        EXPECT_FALSE(engine.fnPointerOnPile(1, px, py, px, py, 64, 90, keys));
        EXPECT_EQ(keys, QStringList{QStringLiteral("000001006004")}) << qx << " " << qy;
    }
}

TEST(JongGeometry, HitTestingPicksTheTopTileOfAStack)
{
    TMahJong_Base engine;
    fnUseCanvas(engine);
    // Two tiles on level 1 with one on level 2 resting half on each, and a cap on level 3.
    fnPlaceBoard(engine, {{1, 6, 4}, {1, 8, 4}, {2, 7, 4}, {3, 7, 4}});
    const int edge = engine.m_iTileSet_3D_Border_Width;
    // Top-left pixel of a tile's face: its grid lines less one edge per level in both directions.
    auto front = [&](int level, int x, int y) { return std::pair{engine.m_iGridX01[x] - level * edge, engine.m_iGridY01[y] - level * edge}; };

    const auto [capLeft, capTop] = front(3, 7, 4);
    EXPECT_EQ(fnTileUnderPointer(engine, capLeft + 30, capTop + 40), (TFound{3, 7, 4}));
    // The uncovered left strip of the first base tile.
    const auto [baseLeft, baseTop] = front(1, 6, 4);
    // The cap on level 3 starts at the same left pixel as this base tile, so 3 pixels in is not
    // enough by itself. The cap ends 58 pixels below baseTop, and the level 2 tile starts 16
    // pixels further right, so the point at 80 down belongs to the base tile.
    EXPECT_EQ(fnTileUnderPointer(engine, baseLeft + 3, baseTop + 80), (TFound{1, 6, 4}));
    // Beside the board: nothing.
    EXPECT_EQ(fnTileUnderPointer(engine, baseLeft - 200, baseTop), TFound{});

    engine.fnDeleteTile(3, 7, 4, true);
    // With the cap removed, the same column of pixels must give the tile beneath it.
    EXPECT_EQ(fnTileUnderPointer(engine, capLeft + 30, capTop + 40 + edge), (TFound{2, 7, 4}));
}

TEST(JongGeometry, EditorPointerCandidatesLargestOverlapLast)
{
    TMahJong_Base engine;
    fnUseCanvas(engine);
    engine.m_bStartLayoutEditor = true;
    // A tile-sized pointer a little right and below the cell (10, 6) of level 1.
    const int left = engine.m_iGridX01[10] + 5, top = engine.m_iGridY01[6] + 7;
    QStringList keys;
    engine.fnPointerOnPile(1, left, top, left + 64, top + 90, 64, 90, keys);
    ASSERT_EQ(keys.size(), 9);
    EXPECT_EQ(keys.last().toStdString(), "004897010006"); // (64 - 5) x (90 - 7) at column 10, row 6
    // The overlap is padded to six digits and leads the key, so sorting the texts also sorts by
    // area: 59 x 83 = 4897 is the largest and comes last.
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));

    // Near the grid's top-left corner the cells at 0 are dropped.
    engine.fnPointerOnPile(1, engine.m_iGridX01[1] + 1, engine.m_iGridY01[1] + 1, engine.m_iGridX01[1] + 65,
                           engine.m_iGridY01[1] + 91, 64, 90, keys);
    // Nine candidates in three columns and three rows lose one column and one row, which leaves 2
    // x 2.
    EXPECT_EQ(keys.size(), 4);
}

TEST(JongGeometry, DrawOrderOfNeighbours)
{
    TMahJong_Base engine;
    fnUseCanvas(engine);
    fnPlaceBoard(engine, {{1, 6, 4}, {1, 4, 4}});
    engine.fnPaintSequenceCreateList();
    ASSERT_EQ(engine.m_iTotPaintSequence, 2);
    EXPECT_LT(fnDrawPosition(engine, 1, 4, 4), fnDrawPosition(engine, 1, 6, 4));

    // Below-left (x-1, y+2): drawn after.
    fnPlaceBoard(engine, {{1, 6, 4}, {1, 5, 6}});
    engine.fnPaintSequenceCreateList();
    // Both orders are needed for a correct picture, so this is the mirror of the left neighbour
    // case above, where the tile on the left came first.
    EXPECT_LT(fnDrawPosition(engine, 1, 6, 4), fnDrawPosition(engine, 1, 5, 6));

    // A right neighbour half a row higher comes after the left tile although its row is scanned first.
    fnPlaceBoard(engine, {{1, 5, 4}, {1, 3, 5}});
    engine.fnPaintSequenceCreateList();
    EXPECT_LT(fnDrawPosition(engine, 1, 3, 5), fnDrawPosition(engine, 1, 5, 4));

    // Removed tiles are not drawn; the list carries cell values.
    engine.fnDeleteTile(1, 5, 4, true);
    // The list is a snapshot of cell values and has to be built again after a tile is removed.
    engine.fnPaintSequenceCreateList();
    ASSERT_EQ(engine.m_iTotPaintSequence, 1);
    // The remaining tile was second in the list given to fnPlaceBoard, so it has number 2 and the
    // value 1002.
    EXPECT_EQ(engine.m_iPaintSequence[1].value, 1002);
}

TEST(JongGeometry, DrawOrderMatchesTheFullRescanOnManyBoards)
{
    // A fixed seed repeats the same boards on every run with the same standard library; the
    // distribution's results may differ in another one.
    std::mt19937 random(20240607);
    TMahJong_Base engine;
    fnUseCanvas(engine);
    for (int board = 0; board < 60; ++board) {
        // Half the boards sparse, half packed as tight as random placing gets them.
        fnPlaceBoard(engine, board % 2 ? fnRandomBoard(random, 20 + board, 16 + board / 4) : fnRandomBoard(random, 300, 12 + board / 6));
        // Set after fnPlaceBoard, which restores the canvas's value. The widest random area is 16
        // + 59 / 4 = 30 cells, so 40 holds every board.
        engine.m_iGridMax = 40;
        engine.fnPaintSequenceCreateList();
        fnExpectSameOrder(engine, fnReferencePaintOrder(engine));
        // The assertion in the helper ends only the helper, so the loop has to stop here and name
        // the board.
        if (HasFatalFailure())
            FAIL() << "board " << board;
    }
    fnPlaceBoard(engine, fnTurtleLayout());
    engine.m_iGridMax = 40;
    engine.fnPaintSequenceCreateList();
    fnExpectSameOrder(engine, fnReferencePaintOrder(engine));
}

TEST(JongGeometry, DrawOrderOfAFullBoardEnds)
{
    TMahJong_Base engine;
    fnUseCanvas(engine);
    fnPlaceBoard(engine, fnLayout432());
    // A grid much larger than the layout, so the time spent on empty cells is part of the test.
    engine.m_iGridMax = 199;
    engine.fnPaintSequenceCreateList();
    EXPECT_EQ(engine.m_iTotPaintSequence, 432);

    // Every other column half a row lower: each tile has a right neighbour half a row up, so the
    // numbering renumbers and the relaxation swaps all over the board.
    std::vector<TTilePos> staggered;
    // 3 levels of 12 x 12 tiles make 432, the same number as in the full layout above.
    for (int level = 1; level <= 3; ++level)
        for (int row = 0; row < 12; ++row)
            for (int col = 0; col < 12; ++col)
                staggered.push_back({level, 2 + 2 * col, 2 + 2 * row + col % 2});
    fnPlaceBoard(engine, staggered);
    engine.m_iGridMax = 199;
    engine.fnPaintSequenceCreateList();
    EXPECT_EQ(engine.m_iTotPaintSequence, 432);
}

TEST(JongGeometry, PaintEntryPositionsMatchTileLookup)
{
    TMahJong_Base engine;
    fnUseCanvas(engine);
    fnPlaceBoard(engine, fnTurtleLayout());
    engine.fnPaintSequenceCreateList();
    for (int i = 1; i <= engine.m_iTotPaintSequence; ++i) {
        const TJongPaintEntry& e = engine.m_iPaintSequence[i];
        int left = 0, top = 0, l2 = 0, t2 = 0, level = 0, x = 0, y = 0;
        // Two ways to one position: from the entry's own level, column and row, and by searching
        // the grid for its value. They must also agree in their return value.
        ASSERT_EQ(engine.fnPaintEntryToXY(e, left, top), engine.fnTileToXY(e.value, l2, t2, level, x, y));
        EXPECT_EQ(left, l2);
        EXPECT_EQ(top, t2);
    }
}

TEST(JongGeometry, BoundingBoxOfDrawnTiles)
{
    TMahJong_Base engine;
    fnUseCanvas(engine);
    engine.fnMinMaxCoordClearValues();
    // Start values beyond any coordinate on the board, so the first tile replaces them.
    EXPECT_EQ(engine.m_iLayoutMinLeft, 99999);
    EXPECT_EQ(engine.m_iLayoutMaxBottom, -99999);
    engine.fnMinMaxSetCoord(100, 50);
    engine.fnMinMaxSetCoord(40, 80);
    EXPECT_EQ(engine.m_iLayoutMinLeft, 40);
    EXPECT_EQ(engine.m_iLayoutMinTop, 50);
    // The largest right edge is 100 + 64 = 164, and the lowest bottom edge is 80 + 90 = 170. They
    // come from different tiles.
    EXPECT_EQ(engine.m_iLayoutMaxRight, 164);
    EXPECT_EQ(engine.m_iLayoutMaxBottom, 170);
}

TEST(JongGeometry, TileFacesAreWhereTheTilesTakeClicksRemovedOnesIncluded)
{
    TMahJong_Base engine;
    fnUseCanvas(engine);
    // The third tile lies straight above the first, yet 16 pixels further up and left, so the
    // lower face keeps a free strip at its right and bottom.
    fnPlaceBoard(engine, {{1, 6, 4}, {1, 10, 4}, {2, 6, 4}});
    engine.fnDeleteTile(1, 10, 4, false);
    const int edge = engine.m_iTileSet_3D_Border_Width;
    // Worked out from the grid lines, as the removed tile can no longer be found by a click.
    const QPoint removed(engine.m_iGridX01[10] - edge, engine.m_iGridY01[4] - edge);
    const std::vector<QRect> faces = engine.fnLayoutTileFaces();
    ASSERT_EQ(faces.size(), 3u) << "a removed tile's place stays";
    for (const QRect& face : faces) {
        EXPECT_EQ(face.size(), QSize(engine.m_iTileWidth, engine.m_iTileHeight));
        // The face's bottom-right corner, which no tile above reaches, takes the click for it.
        const QPoint corner = face.bottomRight() - QPoint(1, 1);
        const TFound found = fnTileUnderPointer(engine, corner.x(), corner.y());
        // The place of the removed tile is still in the list of faces, but a click there must find
        // nothing.
        if (face.topLeft() == removed)
            EXPECT_EQ(found, TFound{});
        else
            EXPECT_EQ(face.topLeft(), QPoint(engine.m_iGridX01[found.x] - found.level * edge, engine.m_iGridY01[found.y] - found.level * edge));
    }
}
