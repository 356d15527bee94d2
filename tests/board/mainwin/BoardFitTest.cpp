// Fitting the board to the window: automatic tile size on resize, and no refit for the same size.
#include "MainWindowFixture.h"

using BoardFit = MainWindowFixture;

namespace {
// Written into one pixel of the background image. Rebuilding that image paints over it, so a
// marker that survives shows that no refit took place.
constexpr QRgb kMarker = 0xff12ab34;
}

TEST_F(BoardFit, SmallerWindowGetsSmallerTilesAndTheLayoutStillFits)
{
    // The starting size is the same 780 x 580 the test returns to at the end, so the two tile
    // widths can be compared.
    writeSettings({{"Preference/MainWindowState_Left", "0"}, {"Preference/MainWindowState_Top", "0"},
                   {"Preference/MainWindowState_Width", "780"}, {"Preference/MainWindowState_Height", "580"}});
    startProgram();
    const int bigWidth = jong().m_iTileWidth;
    window().resize(640, 480);
    QApplication::processEvents();
    EXPECT_LT(jong().m_iTileWidth, bigWidth);
    EXPECT_TRUE(jong().fnLayoutOKOnScreen());
    // The picture's size counts device pixels and the widget's size logical ones, so it is divided
    // by the ratio first: at ratio 2, 1000 becomes 500.
    EXPECT_EQ(jong().fnScreenPicture().size() / jong().fnScreenPicture().devicePixelRatio(), window().imgMain->size());
    window().resize(780, 580);
    QApplication::processEvents();
    // The fit depends on the window's size alone: going back to the first size gives back the
    // first tile width.
    EXPECT_EQ(jong().m_iTileWidth, bigWidth);
}

TEST_F(BoardFit, SameSizeTwiceDoesNotRefit)
{
    startProgram();
    jong().m_oMainBackground.setPixel(0, 0, kMarker);
    window().fnFormResize(false);
    EXPECT_EQ(jong().m_oMainBackground.pixel(0, 0), kMarker);
    // With true the refit is forced even though the size is unchanged, and the marker goes.
    window().fnFormResize(true);
    EXPECT_NE(jong().m_oMainBackground.pixel(0, 0), kMarker);
}

TEST_F(BoardFit, PlayersOwnSizeIsKeptWithoutAutomaticSize)
{
    writeSettings({{"Preference/Automatic_Tile_Size", "N"}, {"Preference/Tile_Set_Size", "M"}, {"Preference/MainWindowState_Left", "0"},
                   {"Preference/MainWindowState_Width", "780"}, {"Preference/MainWindowState_Height", "580"}});
    startProgram();
    EXPECT_EQ(jong().m_sTileSet_Size, "M");
    window().resize(700, 560);
    QApplication::processEvents();
    EXPECT_EQ(jong().m_sTileSet_Size, "M");
    // Closing writes the preferences, so it has to come before the file is read.
    EXPECT_TRUE(window().close());
    // The size is written back only when it is automatic.
    EXPECT_EQ(setting("Preference", "Tile_Set_Size"), "M");
}

TEST_F(BoardFit, PlayersOwnSizeIsKeptWhenTheGameChanges)
{
    writeSettings({{"Preference/Automatic_Tile_Size", "N"}, {"Preference/Tile_Set_Size", "N"}, {"Preference/MainWindowState_Left", "0"},
                   {"Preference/MainWindowState_Width", "1000"}, {"Preference/MainWindowState_Height", "700"}});
    startProgram();
    // Changing to another game and back again covers a new layout in both directions.
    for (const int iGame : {0, 1, 0}) {
        ASSERT_TRUE(jong().fnStartGame(kStartNewGame, iGame, jong().fnCurrentPlayer(), QString()));
        landDeal();
        EXPECT_EQ(jong().m_sTileSet_Size, "N") << iGame;
        EXPECT_TRUE(jong().m_sOldTileSet_Size.isEmpty()) << iGame;
    }
}
