// The player's picture on the laptop screen, on the boards where it was met lying on the tiles: when
// the layout or the window changes it makes room for the tiles, and a click on a tile it lay on
// reaches the tile.
#include "C_TMovableImage.h"
#include "MainWindowFixture.h"
#include "TPlayerPictureWindow.h"

#include <QDir>
#include <QTest>

namespace {

class PlayerPictureOnTheBoard : public MainWindowFixture {
protected:
    C_TMovableImage* picture() const { return TPlayerPictureWindow::Current(); }

    void resizeWindow(QSize size)
    {
        window().showNormal();
        window().resize(size);
        QApplication::processEvents();
    }

    // A real click on the board at that point, on whatever widget lies there.
    void clickBoardAt(QPoint point)
    {
        QWidget* target = window().imgMain->childAt(point);
        if (!target)
            target = window().imgMain;
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(window().imgMain, point));
    }

    // A free tile whose face's middle lies inside the rectangle, as a cell value; 0 for none.
    int freeTileIn(const QRect& rect)
    {
        for (const TJongAnchor& t : jong().fnListAnchors(1, kJongTileLevels, kJongGridSize, kJongGridSize)) {
            int left = 0, top = 0, level = 0, x = 0, y = 0;
            if (jong().fnCanDeleteTile(t.level, t.x, t.y, false) && jong().fnTileToXY(t.value, left, top, level, x, y)
                && rect.contains(QPoint(left + jong().m_iTileWidth / 2, top + jong().m_iTileHeight / 2)))
                return t.value;
        }
        return 0;
    }
};

TEST_F(PlayerPictureOnTheBoard, ItMakesRoomForTheTilesWhenTheLayoutOrTheWindowChanges)
{
    writeSettings({{"Preference/Show_Player_Image", "Y"}});
    startProgram();
    struct Case {
        const char* sGame;
        QSize window;
    };
    // Parthenon grows the small window; the last three fill the screen.
    const Case cases[] = {{"Twelve Peaks", {700, 540}}, {"Parthenon", {700, 540}}, {"Lizard", {1366, 768}},
                          {"Dinosaur", {1366, 768}},   {"Briefcase", {1366, 768}}};
    // The picture's first place in the small window, where it stays unless it must move.
    resizeWindow({700, 540});
    const QPoint firstPlace = picture()->pos();
    ASSERT_TRUE(picture()->Shown());
    int clicked = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.sGame);
        window().setMinimumSize(0, 0);
        resizeWindow(k.window);
        picture()->SetPosition(firstPlace);
        const QRect kept = picture()->geometry();
        const int game = jong().fnGameNameToNum(QString::fromLatin1(k.sGame));
        ASSERT_TRUE(jong().fnStartGame(kStartNewGame, game, jong().fnCurrentPlayer(), QString()));
        landDeal();
        const QRect shown = picture()->geometry();
        EXPECT_EQ(tilesHeldWhole(shown), 0);
        // Where the tiles leave no room for it (Parthenon in its smallest window) it still leaves each
        // tile a part to click.
        if (placeOffTheTiles(shown.size())) {
            EXPECT_EQ(tilesCovered(shown), 0) << "on the tiles though there is room";
        }

        // A tile under the place where the picture was takes a real click.
        if (const int tile = freeTileIn(kept)) {
            int left = 0, top = 0, level = 0, x = 0, y = 0;
            ASSERT_TRUE(jong().fnTileToXY(tile, left, top, level, x, y));
            clickBoardAt(QPoint(left + jong().m_iTileWidth / 2, top + jong().m_iTileHeight / 2));
            EXPECT_EQ(jong().m_iTileSelected01, tile) << "the click did not reach the tile";
            ++clicked;
        }
        QDir().mkpath(LAPTOP_SCREENSHOT_DIR);
        window().grab().save(QStringLiteral(LAPTOP_SCREENSHOT_DIR "/picture-%1.png").arg(QString::fromLatin1(k.sGame).replace(' ', '-')));
    }
    EXPECT_GT(clicked, 0) << "no tile lay where the picture was";
}

TEST_F(PlayerPictureOnTheBoard, ItLeavesTheTilesWhenTheWindowGrowsDuringAGame)
{
    writeSettings({{"Preference/Show_Player_Image", "Y"}});
    startProgram();
    window().setMinimumSize(0, 0);
    resizeWindow({700, 540});
    // Parthenon grows the small window and leaves the picture no place off its tiles; the window
    // then fills the screen while the game runs, and there is room beside the tiles.
    ASSERT_TRUE(jong().fnStartGame(kStartNewGame, jong().fnGameNameToNum(QStringLiteral("Parthenon")), jong().fnCurrentPlayer(), QString()));
    landDeal();
    resizeWindow({1366, 768});
    // What the player sees of it: the picture with its shadow and its reflection below.
    const QRect drawn = picture()->geometry().marginsAdded(picture()->ShownReach());
    ASSERT_TRUE(placeOffTheTiles(drawn.size()));
    EXPECT_EQ(tilesCovered(drawn), 0) << "on the tiles though there is room";
}

} // namespace
