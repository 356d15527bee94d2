// Draws the Standard board from the real resource library in every built-in tile set and on two
// backgrounds, and writes the pictures into the build folder for looking at.
#include "C_App_Config.h"
#include "C_BoardPicture.h"
#include "C_ResLibrary.h"
#include "TMahJong_graphic.h"
#include "RealLibraryFixture.h"
#include "TestMainSetup.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

class StandardBoardScreenshots : public RealLibraryTest {
protected:
    // The Standard layout dealt from a fixed shuffle number, fitted to a 1280 x 800 board.
    static bool dealStandard(TMahJong_graphic& engine, int iTileSet)
    {
        return dealStandardBoard(engine, iTileSet, QSize(1920, 1200), QSize(1280, 800));
    }

    static void save(const TMahJong_graphic& engine, const QString& name)
    {
        // Light compression: the pictures are for looking at, and saving them is most of the time.
        EXPECT_TRUE(engine.fnScreenPicture().save(QStringLiteral(BOARD_SCREENSHOT_DIR "/") + name, "PNG", 90)) << name.toStdString();
    }

};

} // namespace

TEST_F(StandardBoardScreenshots, EverySetAndTwoBackgrounds)
{
    const int sets[] = {1, 3, 4, 5, 6, 7, 503, 504, 505, 506};
    for (int set : sets) {
        TMahJong_graphic engine;
        ASSERT_TRUE(dealStandard(engine, set)) << set;
        EXPECT_EQ(engine.m_iTileSet_Number, set) << "the set's pictures are in the library";
        // Every set on the default background; a mahjong and a matching set on a second one too.
        const std::vector<int> backgrounds = set == 4 || set == 505 ? std::vector<int>{413, 410} : std::vector<int>{413};
        for (int background : backgrounds) {
            engine.m_iBackgroundBmp = background;
            engine.fnCreateBackground(true);
            engine.fnPaintAllTiles();
            EXPECT_EQ(engine.m_iTotPaintSequence, 144);
            // The board lies inside the picture.
            EXPECT_GE(engine.m_iLayoutMinLeft, 0);
            EXPECT_LE(engine.m_iLayoutMaxRight, 1280);
            EXPECT_GE(engine.m_iLayoutMinTop, 0);
            EXPECT_LE(engine.m_iLayoutMaxBottom, 800);
            save(engine, QStringLiteral("standard_%1_b%2.png").arg(set, 3, 10, QLatin1Char('0')).arg(background));
        }
    }
}

TEST_F(StandardBoardScreenshots, OverlaysInPlay)
{
    TMahJong_graphic engine;
    ASSERT_TRUE(dealStandard(engine, 4));
    engine.fnCreateBackground(true);
    engine.fnPaintAllTiles();
    // A hinted pair, the cap tile selected, one tile of the first row hovered.
    int tile1 = 0, tile2 = 0, tile3 = 0, tile4 = 0;
    ASSERT_TRUE(engine.fl_SuggestAMove(1, tile1, tile2, tile3, tile4, false));
    QRect drawn;
    engine.m_iTileSelected01 = tile1;
    engine.m_iTileSelected02 = tile2;
    engine.fnDrawTile(tile1, kDrawHint, true, -1, -1, -1, -1, -1, drawn);
    engine.fnDrawTile(tile2, kDrawHint, true, -1, -1, -1, -1, -1, drawn);
    engine.m_iTileSelected01 = engine.m_iTileSelected02 = -1;
    const TJongPaintEntry top = engine.m_iPaintSequence[engine.m_iTotPaintSequence];
    engine.m_iTileSelected01 = top.value;
    engine.fnDrawTile(top.value, kDrawSelected, true, -1, -1, -1, -1, -1, drawn);
    int hovered = 1;
    while (engine.m_iPaintSequence[hovered].value == tile1 || engine.m_iPaintSequence[hovered].value == tile2)
        ++hovered;
    engine.fnDrawTile(engine.m_iPaintSequence[hovered].value, kDrawHighlight, true, -1, -1, -1, -1, -1, drawn);
    save(engine, QStringLiteral("standard_overlays.png"));

    // The selected pair removed.
    engine.m_iTileSelected01 = -1;
    for (int value : {tile1, tile2}) {
        engine.fnDrawTile(value, kDrawRemoved, true, -1, -1, -1, -1, -1, drawn);
        engine.fnDeleteTileNum(value);
    }
    engine.fnPaintSequenceCreateList();
    save(engine, QStringLiteral("standard_pair_removed.png"));
}

TEST_F(StandardBoardScreenshots, PreviewEngineDrawsIntoItsCanvas)
{
    TMahJong_graphic engine;
    engine.m_bStartPreview = true;
    engine.fnSetOffscreenCanvas(320, 208);
    engine.m_sTileSet_Size.clear(); // previews draw the preview pictures at their own size
    ASSERT_TRUE(engine.fnLoadLayout(kLoadEditor, QString(), 0));
    ASSERT_TRUE(engine.fnLoadTilesSet(-1, QString()));
    EXPECT_EQ(engine.m_iTileSet_3D_Border_Width, 2);
    EXPECT_EQ(engine.m_iTileWidth, 12);
    EXPECT_EQ(engine.m_iTileHeight, 16);
    bool decreased = false;
    engine.fnAutomaticTileSetSize(decreased, true, false, false);
    engine.fnCreateBackground(true);
    engine.fnPaintAllTiles();
    EXPECT_GE(engine.m_iLayoutMinLeft, 0);
    EXPECT_LE(engine.m_iLayoutMaxRight, 320);
    EXPECT_LE(engine.m_iLayoutMaxBottom, 208);
    EXPECT_TRUE(engine.m_oCanvas.save(QStringLiteral(BOARD_SCREENSHOT_DIR "/standard_preview.png")));
}
