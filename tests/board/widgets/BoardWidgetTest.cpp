/*
 * Checks the link between the board widget and the graphics engine. The widget passes its size to
 * the engine and calls m_fnBoardResized, where the pictures are rebuilt and painted; the test then
 * reads pixels from a grab of the widget before and after a tile is removed. The second test
 * covers the end of the link, when the widget goes first.
 */
#include "BoardTestSupport.h"
#include "C_BoardWidget.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace boardtest;

namespace {
class BoardWidgetTest : public BoardLibraryTest {};
} // namespace

TEST_F(BoardWidgetTest, ShowsTheScreenPictureAndTheChangedPatches)
{
    TMahJong_graphic engine;
    engine.m_iScreenWidth = 1200;
    engine.m_iScreenHeight = 800;
    engine.m_iBackgroundBmp = 413;
    engine.fnCreateTile(1, 4, 3, 5);
    engine.m_bStartGame = true;
    int resized = 0;
    C_BoardWidget widget(engine);
    // Set before the widget is sized and shown, so that the first resize already finds it.
    widget.m_fnBoardResized = [&] {
        ++resized;
        engine.fnLoadTilesSet(4, QStringLiteral("X"));
        engine.fnCreateBackground(true);
        engine.fnPaintAllTiles();
    };
    widget.resize(900, 600);
    widget.show();
    QApplication::processEvents();
    EXPECT_GE(resized, 1);
    EXPECT_EQ(engine.m_iWindowClientWidth, 900);
    EXPECT_EQ(engine.m_iWindowBoardHeight, 600);

    // Indexes 4 and 3 are the grid position the tile was created with.
    const int left = engine.m_iGridX01[4] - 22, top = engine.m_iGridY01[3] - 22;
    QImage shown = widget.grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(left + 44, top + 60)), faceColour(2));
    EXPECT_EQ(QColor(shown.pixel(800, 500)), kBackgroundColour);

    // A removed tile: the widget repaints the patch and shows the background there.
    QRect drawn;
    ASSERT_TRUE(engine.fnDrawTile(1005, kDrawRemoved, true, -1, -1, -1, -1, -1, drawn));
    QApplication::processEvents();
    shown = widget.grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(left + 44, top + 60)), kBackgroundColour);
}

TEST_F(BoardWidgetTest, EngineForgetsTheWidgetItOutlives)
{
    TMahJong_graphic engine;
    {
        // The inner scope destroys the widget first; a callback left behind would reach into a
        // dead object.
        C_BoardWidget widget(engine);
        EXPECT_TRUE(static_cast<bool>(engine.m_fnScreenChanged));
    }
    EXPECT_FALSE(static_cast<bool>(engine.m_fnScreenChanged));
}
