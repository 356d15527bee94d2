/*
 * Paints small hand-placed boards with TMahJong_graphic and reads single pixels back, so that the
 * plain fixture colours tell which layer lies on top. A test sets the engine up with prepare(),
 * fills the grid, paints the whole board with fnPaintAllTiles() and may then redraw one tile
 * through fnDrawTile(). Results are read from two pictures, the board kept in m_oMainBackground
 * and the one fnScreenPicture() returns, because a paused game lets them differ. State such as the
 * selection or the editor flag lives in the engine, so it has to be set before the drawing call it
 * should affect.
 */
#include "BoardTestSupport.h"
#include "C_BoardPicture.h"

#include <gtest/gtest.h>

using namespace boardtest;

namespace {

// Matches the edge of set 4, the default of prepare(): its front is 88 x 120, so offsets 88 to 109
// across and 120 to 141 down lie on the edge.
constexpr int kEdge = 22; // size "X"

struct TPlaced {
    int level;
    int x;
    int y;
    // The tests address a tile as 1000 + number whatever its level: number 1 on level 2 is still
    // 1001. The face follows (number - 1) / 4 + 1 where it is checked here, so 5 gives 2, 9 gives
    // 3 and 37 gives 10.
    int number;
};

class BoardRenderTest : public BoardLibraryTest {
protected:
    // Replaces the whole layout and puts the engine into a running game; a test for another mode
    // has to change the flags afterwards.
    void place(const std::vector<TPlaced>& tiles)
    {
        engine.fnClearGridTile();
        for (const TPlaced& t : tiles)
            engine.fnCreateTile(t.level, t.x, t.y, t.number);
        engine.m_iTilesTotal = engine.m_iTilesLeft = static_cast<int>(tiles.size());
        engine.m_bStartGame = true;
    }
    // Front top-left of a tile.
    QPoint front(int level, int x, int y) const
    {
        // Each level moves the front one edge up and left, level 1 included: a level 2 tile starts
        // 44 pixels before its grid position on both axes.
        return {engine.m_iGridX01[x] - level * kEdge, engine.m_iGridY01[y] - level * kEdge};
    }
    QColor board(QPoint p, int dx = 0, int dy = 0) const { return pixel(engine.m_oMainBackground, p.x() + dx, p.y() + dy); }
    QColor screen(QPoint p, int dx = 0, int dy = 0) const { return pixel(engine.fnScreenPicture(), p.x() + dx, p.y() + dy); }
    bool drawTile(int value, int type)
    {
        QRect drawn;
        // The rectangle that was drawn is dropped here; a test that needs it calls fnDrawTile()
        // itself.
        return engine.fnDrawTile(value, type, true, -1, -1, -1, -1, -1, drawn);
    }

    TMahJong_graphic engine;
};

} // namespace

TEST_F(BoardRenderTest, FreeTileFaceAtItsGridPosition)
{
    prepare(engine);
    place({{1, 4, 3, 5}}); // tile 5: face 2, border style 3
    engine.fnPaintAllTiles();
    const QPoint p = front(1, 4, 3);
    EXPECT_EQ(board(p, 1, 1), faceColour(2));
    EXPECT_EQ(board(p, 87, 119), faceColour(2));
    EXPECT_EQ(board(p, 88 + 10, 60), edgeColour(3)); // right edge
    EXPECT_EQ(board(p, 40, 120 + 10), edgeColour(3)); // bottom edge
    EXPECT_EQ(board(p, 400, 300), kBackgroundColour);
    EXPECT_EQ(screen(p, 10, 10), faceColour(2));
    EXPECT_EQ(engine.m_iLayoutMinLeft, p.x());
    // The layout limit counts the front's 120 pixels and leaves out the 22-pixel edge below it.
    EXPECT_EQ(engine.m_iLayoutMaxBottom, p.y() + 120);
    EXPECT_EQ(engine.m_iLevelsNumber, 1);
}

TEST_F(BoardRenderTest, HigherLevelIsShiftedUpLeftByTheEdge)
{
    prepare(engine);
    place({{1, 4, 3, 1}, {2, 4, 3, 37}}); // face 1 below, face 10 above
    engine.fnPaintAllTiles();
    const QPoint below = front(1, 4, 3);
    const QPoint above = front(2, 4, 3);
    EXPECT_EQ(above, below - QPoint(kEdge, kEdge));
    EXPECT_EQ(board(above), faceColour(10));
    EXPECT_EQ(board(above, 87, 119), faceColour(10));
    EXPECT_NE(board(above, -1, 40), faceColour(10));
    // Only the lower tile's own edge shows beyond the upper tile's body, in the upper tile's shadow
    // near it and plain beyond the shadow.
    EXPECT_EQ(board(below, 88 + 18, 60), edgeColour(2));
    // Only red is compared, and only as darker, so the test does not depend on the exact blend of
    // the shadow.
    EXPECT_LT(board(below, 88 + 2, 60).red(), edgeColour(2).red());
    EXPECT_EQ(engine.m_iLevelsNumber, 2);
}

TEST_F(BoardRenderTest, SelectedTileShowsTheSelectOverlay)
{
    prepare(engine);
    place({{1, 4, 3, 5}});
    engine.fnPaintAllTiles();
    const QPoint p = front(1, 4, 3);
    engine.m_iTileSelected01 = 1005;
    ASSERT_TRUE(drawTile(1005, kDrawSelected));
    // The 108 x 140 frame lies 6 pixels up and left of the front, whole.
    EXPECT_EQ(screen(p, -6 + 105, 50), kSelectColour);
    EXPECT_EQ(board(p, 40, -6 + 137), kSelectColour);
    EXPECT_EQ(board(p, -6 + 1, 50), kSelectColour);
    EXPECT_EQ(board(p, 40, -6 + 1), kSelectColour);
    EXPECT_EQ(board(p, 40, 60), faceColour(2));
    // The tile under the mouse is not redrawn while selected.
    EXPECT_FALSE(drawTile(1005, kDrawHighlight));

    engine.m_iTileSelected01 = -1;
    ASSERT_TRUE(drawTile(1005, kDrawDeselected));
    // The same pixel that held the frame shows the edge again, so deselecting has to repaint the
    // body as well as the front.
    EXPECT_EQ(screen(p, -6 + 105, 50), edgeColour(3));
    EXPECT_EQ(board(p, 40, -6 + 137), edgeColour(3));
}

TEST_F(BoardRenderTest, RemovedPairShowsTheBackgroundAgain)
{
    prepare(engine);
    place({{1, 2, 3, 9}, {1, 4, 3, 1}, {1, 10, 3, 2}});
    engine.fnPaintAllTiles();
    const QPoint left = front(1, 2, 3);
    const QPoint first = front(1, 4, 3);
    const QPoint second = front(1, 10, 3);
    EXPECT_EQ(board(first, 44, 60), faceColour(1));
    EXPECT_EQ(board(left, 88 + 5, 60), faceColour(1)); // the left tile's edge lies under the first one

    for (int value : {1001, 1002}) {
        // Draw first, delete second: fnDrawTile() returns false for a tile that is not on the
        // board, so the other order would fail here.
        ASSERT_TRUE(drawTile(value, kDrawRemoved));
        ASSERT_TRUE(engine.fnDeleteTileNum(value));
    }
    for (const QPoint& p : {first, second}) {
        EXPECT_EQ(board(p, 44, 60), kBackgroundColour);
        EXPECT_EQ(screen(p, 44, 60), kBackgroundColour);
        // This point lies in the corner of the edge, beyond the 88 x 120 front, and shows that the
        // whole body went.
        EXPECT_EQ(screen(p, 98, 130), kBackgroundColour);
    }
    EXPECT_EQ(board(left, 88 + 5, 60), edgeColour(1)); // tile 9: style 1, edge now in view
    EXPECT_EQ(board(left, 44, 60), faceColour(3));
}

TEST_F(BoardRenderTest, MemoryGameShowsBacksNotFaces)
{
    prepare(engine);
    engine.m_iRule_Show_Faces = 1;
    place({{1, 4, 3, 5}, {1, 8, 3, 6}});
    engine.fnPaintAllTiles();
    const QPoint p = front(1, 4, 3);
    EXPECT_EQ(board(p, 44, 60), kBlankFrontColour);
    EXPECT_EQ(board(front(1, 8, 3), 44, 60), kBlankFrontColour);

    engine.m_iTileSelected01 = 1005; // turned face up: drawn selected
    ASSERT_TRUE(drawTile(1005, kDrawSelected));
    // Checked apart from the face colour, so a tile left face down fails with a plain message.
    EXPECT_NE(board(p, 44, 60), kBlankFrontColour);
    EXPECT_EQ(board(p, 44, 60), faceColour(engine.fnTile2Bitmap(5)));
    EXPECT_NE(board(p, -6 + 105, 50), kSelectColour); // memory games show no select overlay
    engine.m_iTileSelected01 = -1;
    // The selection is cleared before this call, as it was set before the tile was turned up.
    ASSERT_TRUE(drawTile(1005, kDrawFaceDown));
    EXPECT_EQ(board(p, 44, 60), kBlankFrontColour);
}

TEST_F(BoardRenderTest, HighlightOfALowerTileIsCoveredByTheLevelAbove)
{
    prepare(engine);
    place({{1, 3, 3, 9}, {2, 4, 3, 1}, {3, 5, 3, 37}});
    engine.fnPaintAllTiles();
    const QPoint lower = front(2, 4, 3);
    ASSERT_TRUE(drawTile(1001, kDrawHighlight));
    // The 108 x 140 frame starts 6 pixels up and left of the front.
    EXPECT_EQ(board(lower, -6 + 1, 40), kHighlightColour);      // left side, uncovered
    // The level 3 front starts 22 pixels above this one and is 120 high, so it covers rows -22 to
    // 97 and hides the frame at row 50. Its body ends at row 119, which leaves the frame's bottom
    // bar at row 131 in view.
    EXPECT_EQ(board(lower, -6 + 105, 50), faceColour(10));       // right side, under the level-3 tile
    EXPECT_EQ(board(lower, 1, -6 + 137), kHighlightColour);      // bottom, left of the upper tile's shadow
}

TEST_F(BoardRenderTest, HintOverlayOnTheHintedTile)
{
    prepare(engine);
    place({{1, 4, 3, 1}, {1, 10, 3, 2}});
    engine.fnPaintAllTiles();
    engine.m_iTileSelected01 = 1001;
    engine.m_iTileSelected02 = 1002;
    // Both tiles are also set as selected, yet the draw type decides the overlay: the hint frame
    // appears, not the select frame.
    ASSERT_TRUE(drawTile(1001, kDrawHint));
    EXPECT_EQ(board(front(1, 4, 3), -6 + 1, 40), kHintColour);
    EXPECT_NE(board(front(1, 4, 3), -6 + 1, 40), kSelectColour);
}

TEST_F(BoardRenderTest, PatchesAreCutAtTheBoardImage)
{
    prepare(engine);
    place({{1, 4, 1, 1}});
    engine.fnPaintAllTiles();
    QRect drawn;
    ASSERT_TRUE(engine.fnDrawTile(1001, kDrawDeselected, false, -1, -1, -1, -1, -1, drawn));
    EXPECT_EQ(drawn.top(), 0); // the patch starts above the picture
    // Nothing is repainted after this change, so fnDrawTile() itself has to take up the new limit.
    engine.m_iWindowBoardHeight = 100;
    ASSERT_TRUE(engine.fnDrawTile(1001, kDrawDeselected, false, -1, -1, -1, -1, -1, drawn));
    // QRect::bottom() is the last row inside the rectangle, 99 here, hence the + 1.
    EXPECT_EQ(drawn.bottom() + 1, 100);
    EXPECT_FALSE(engine.fnDrawTile(1077, kDrawDeselected, false, -1, -1, -1, -1, -1, drawn)); // not on the board
}

TEST_F(BoardRenderTest, PausedBoardShowsOnlyTheBackground)
{
    prepare(engine);
    place({{1, 4, 3, 5}});
    engine.m_bStartPause = true;
    engine.fnPaintAllTiles();
    const QPoint p = front(1, 4, 3);
    EXPECT_EQ(screen(p, 44, 60), kBackgroundColour);
    // No screen output: the pause picture lies over the board until it shows again.
    QRegion shown;
    // The callback holds a reference to a local, while the engine belongs to the fixture and
    // outlives the test body; it is therefore reset before the test returns.
    engine.m_fnScreenChanged = [&shown](const QRect& area) { shown |= area; };
    engine.fnRePaintTilesOnBackground(false);
    EXPECT_EQ(board(p, 44, 60), faceColour(2));
    EXPECT_TRUE(shown.isEmpty());
    engine.m_fnScreenChanged = nullptr;
}

TEST_F(BoardRenderTest, EditorShowsBodiesWithoutFacesOrShadows)
{
    prepare(engine);
    place({{1, 4, 3, 5}});
    // Undoes the running game that place() started; the background is then made anew for the
    // editor before the tiles are painted.
    engine.m_bStartGame = false;
    engine.m_bStartLayoutEditor = true;
    engine.fnCreateBackground(true);
    engine.fnPaintAllTiles();
    const QPoint p = front(1, 4, 3);
    EXPECT_EQ(board(p, 44, 60), kBlankFrontColour);
    EXPECT_EQ(board(p, 88 + 10, 60), edgeColour(3));
    // Left of the body, where a shadow would fall: the editor's paper.
    EXPECT_EQ(board(p, -8, 60), QColor(246, 210, 126));
    ASSERT_TRUE(drawTile(1005, kDrawSelected));
    EXPECT_EQ(board(p, 44, 60), kBlankFrontColour);
    EXPECT_NE(board(p, -6 + 105, 50), kSelectColour);
}

TEST_F(BoardRenderTest, OffscreenCanvasGetsTheBoardWithoutShadows)
{
    prepare(engine);
    engine.fnSetOffscreenCanvas(600, 400);
    // The grid positions are set for the canvas before front() reads them below.
    engine.fnSetCanvasCoord();
    place({{1, 4, 3, 5}});
    engine.fnPaintAllTiles();
    const QPoint p = front(1, 4, 3);
    EXPECT_EQ(pixel(engine.m_oCanvas, p.x() + 44, p.y() + 60), faceColour(2));
    // A shadow would darken this pixel left of the front, so the exact background colour proves
    // there is none.
    EXPECT_EQ(pixel(engine.m_oCanvas, p.x() - 5, p.y() + 60), kBackgroundColour);
}

TEST_F(BoardRenderTest, SharpAtTwiceThePixelRatio)
{
    // Set before prepare(), so that the tile pictures are loaded for this ratio. Test coordinates
    // stay in board units, and pixel() multiplies them: 44 is read at an offset of 88 picture
    // pixels.
    engine.m_dDevicePixelRatio = 2.0;
    prepare(engine);
    place({{1, 4, 3, 5}});
    engine.fnPaintAllTiles();
    const QPoint p = front(1, 4, 3);
    EXPECT_EQ(engine.fnScreenPicture().width(), 2000);
    EXPECT_EQ(board(p, 44, 60), faceColour(2));
    EXPECT_EQ(board(p, 88 + 10, 60), edgeColour(3));
    EXPECT_EQ(pixel(engine.m_oMainBackground, p.x() - 1, p.y() - 1).rgb() == faceColour(2).rgb(), false);
}

TEST_F(BoardRenderTest, EditorGridAndPointer)
{
    prepare(engine);
    // No tiles are placed in this test, so the grid is emptied directly.
    engine.fnClearGridTile();
    engine.m_bStartLayoutEditor = true;
    engine.fnCreateBackground(true);
    const QColor paper(246, 210, 126);
    const int x1 = engine.m_iGridX01[1], y1 = engine.m_iGridY01[1];
    EXPECT_EQ(board({x1 + 10, y1 + 10}), paper);
    EXPECT_EQ(board({x1, y1 + 10}), QColor(Qt::black)); // the grid's border
    EXPECT_NE(board({engine.m_iGridX01[3], y1 + 10}), paper); // a column line
    EXPECT_EQ(screen({x1 + 10, y1 + 10}), paper);

    QList<QRect> changed;
    engine.m_fnScreenChanged = [&](const QRect& r) { changed << r; };
    engine.m_iPointerX = engine.m_iGridX01[5];
    engine.m_iPointerY = engine.m_iGridY01[4];
    engine.fnShowLayoutPointer(QRect());
    EXPECT_TRUE(engine.m_bLayoutPointerVisible);
    // Centred on the cell, a half edge up and left: (w - b) / 2 - w / 2.
    EXPECT_EQ(engine.m_iLayoutPointerLeft, engine.m_iGridX01[5] - 11);
    EXPECT_EQ(engine.m_iLayoutPointerTop, engine.m_iGridY01[4] - 11);
    EXPECT_EQ(changed.size(), 1);
    // The last grid row counts as outside for the pointer, as does a position above the board.
    engine.m_iPointerY = engine.m_iGridY01[engine.m_iLastGridY];
    engine.fnShowLayoutPointer(QRect());
    EXPECT_FALSE(engine.m_bLayoutPointerVisible);
    engine.m_iPointerY = -200;
    engine.fnShowLayoutPointer(QRect());
    EXPECT_FALSE(engine.m_bLayoutPointerVisible);
    engine.m_fnScreenChanged = nullptr;
}
