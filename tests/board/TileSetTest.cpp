/*
 * Checks how a tile set number and a size letter become tile measurements and pictures. The
 * library-backed tests call prepare on a TMahJong_graphic and compare the engine's measurement
 * fields with the pictures it now holds, while the TileSizeRules tests run the size rules on a
 * bare TMahJong_Base without pictures. The engine keeps its set, letter and format between calls,
 * so loading one set after another on the same engine also shows that nothing of the previous one
 * survives. A load that fails rewrites the stored preferences as well, which is why the fallback
 * test reads the settings back.
 */
#include "BoardTestSupport.h"
#include "C_BoardPicture.h"
#include "C_TIni.h"
#include "RecordingMessageService.h"

#include <gtest/gtest.h>

using namespace boardtest;

namespace {

// Front width w, front height h and edge thickness b that a size letter must give, in layout
// pixels and not in the pixels of a high resolution picture.
struct TSizeCase {
    const char* letter;
    int w, h, b;
};
// Runs from the largest size to the smallest, the same ladder that fnTileSetIncDecSize climbs and
// descends. The square set takes w for both sides and ignores h.
const TSizeCase kRectangularSizes[] = {
    {"X", 88, 120, 22}, {"T", 76, 104, 19}, {"S", 64, 90, 16}, {"C", 58, 80, 15},
    {"B", 52, 70, 13},  {"P", 46, 62, 12},  {"M", 38, 52, 10}, {"N", 31, 44, 8},
};

// Compares the engine's numbers with the real pictures, so a size that was computed but not
// applied to the pictures fails here. The body is the front plus one edge in each direction: at
// "X" that is 88 + 22 = 110 wide and 120 + 22 = 142 high.
void expectTileSize(const TMahJong_graphic& engine, int w, int h, int b, const std::string& what)
{
    EXPECT_EQ(engine.m_iTileWidth, w) << what;
    EXPECT_EQ(engine.m_iTileHeight, h) << what;
    EXPECT_EQ(engine.m_iTileSet_3D_Border_Width, b) << what;
    EXPECT_EQ(engine.m_iShadow_Height, b) << what;
    EXPECT_EQ(engine.m_i3DTileWidth, w + b) << what;
    EXPECT_EQ(engine.m_i3DTileHeight, h + b) << what;
    EXPECT_EQ(fnPictureWidth(engine.m_bmpTile[1]), w) << what;
    EXPECT_EQ(fnPictureHeight(engine.m_bmpTile[42]), h) << what;
    EXPECT_EQ(fnPictureWidth(engine.m_bmpTile2_3D), w + b) << what;
    EXPECT_EQ(fnPictureHeight(engine.m_bmpTile3_3D), h + b) << what;
    // The right strip runs the full height of the body, corner included, while the bottom strip
    // stops at the width of the front. At "X" they measure 22 x 142 and 88 x 22.
    EXPECT_EQ(fnPictureWidth(engine.m_bmpTile1_3D_Right), b) << what;
    EXPECT_EQ(fnPictureHeight(engine.m_bmpTile1_3D_Right), h + b) << what;
    EXPECT_EQ(fnPictureWidth(engine.m_bmpTile1_3D_Bottom), w) << what;
    EXPECT_EQ(fnPictureHeight(engine.m_bmpTile1_3D_Bottom), b) << what;
}

class TileSetTest : public BoardLibraryTest {};

} // namespace

TEST_F(TileSetTest, EverySizeLetterGivesItsFrontAndEdge)
{
    TMahJong_graphic engine;
    for (const TSizeCase& c : kRectangularSizes) {
        prepare(engine, 4, QString::fromLatin1(c.letter));
        expectTileSize(engine, c.w, c.h, c.b, c.letter);
        EXPECT_EQ(engine.m_iTileFormat, 1);
        EXPECT_EQ(engine.m_iBitmapsTotal, 42);
    }
    // The letter is read in any case here, and a letter outside the ladder keeps the sheet's cells.
    prepare(engine, 4, QStringLiteral("t"));
    // This path accepts "t" as "T", unlike fnTileSetSizeVar and fnTileSetIncDecSize, which match
    // the exact letter.
    expectTileSize(engine, 76, 104, 19, "t");
    prepare(engine, 4, QStringLiteral("Q"));
    // The sheet cells of set 4 measure the same as its "X" size, so these are the numbers for an
    // unscaled sheet.
    expectTileSize(engine, 88, 120, 22, "Q");
}

// An empty letter and "X" are different requests: set 1 has sheet cells of 82 x 110 with an edge
// of 23, and "X" brings them to the ladder's 88 x 120 with an edge of 22.
TEST_F(TileSetTest, SheetSizeAndExtraLargeDependOnTheSet)
{
    TMahJong_graphic engine;
    prepare(engine, 1, QString());
    expectTileSize(engine, 82, 110, 23, "set 1, sheet size");
    prepare(engine, 1, QStringLiteral("X"));
    expectTileSize(engine, 88, 120, 22, "set 1, X");

    int w = 1, h = 2, b = 3;
    // fnTileSetSizeExtraLarge goes by m_iTileSet_Number and answers through its three arguments,
    // so setting the number is enough and no set has to be loaded.
    engine.m_iTileSet_Number = 2;
    engine.fnTileSetSizeExtraLarge(w, h, b);
    EXPECT_EQ(std::tie(w, h, b), std::make_tuple(82, 110, 22));
    engine.m_iTileSet_Number = 3;
    engine.fnTileSetSizeExtraLarge(w, h, b);
    EXPECT_EQ(std::tie(w, h, b), std::make_tuple(76, 102, 20));
    engine.m_iTileSet_Number = -103;
    engine.fnTileSetSizeExtraLarge(w, h, b);
    EXPECT_EQ(std::tie(w, h, b), std::make_tuple(88, 120, 22));

    ScopedRecordingMessages messages;
    engine.m_iTileSet_Number = 0;
    // The arguments still hold 88, 120 and 22 from the call before. Resetting them shows that set
    // 0 leaves them untouched and reports an error instead.
    w = 1, h = 2, b = 3;
    engine.fnTileSetSizeExtraLarge(w, h, b);
    EXPECT_EQ(std::tie(w, h, b), std::make_tuple(1, 2, 3));
    EXPECT_EQ(messages->messages, QStringList{QStringLiteral("Error TSEL01")});
}

TEST_F(TileSetTest, Set506IsSquareAtEverySize)
{
    TMahJong_graphic engine;
    for (const TSizeCase& c : kRectangularSizes) {
        prepare(engine, 506, QString::fromLatin1(c.letter));
        // The width serves for both sides: "S" gives a front of 64 x 64 and a body of 80 x 80.
        expectTileSize(engine, c.w, c.w, c.b, std::string("506 ") + c.letter);
        EXPECT_EQ(engine.m_iTileFormat, 2);
        EXPECT_EQ(engine.m_sScoreType, QStringLiteral("02"));
    }
    // Square overlays are drawn for 88 x 88 fronts and a 110 x 110 body.
    prepare(engine, 506, QStringLiteral("X"));
    EXPECT_EQ(fnPictureWidth(engine.m_bmpTileSelected), 100);
    EXPECT_EQ(fnPictureHeight(engine.m_bmpTileSelected), 100);
    EXPECT_EQ(fnPictureWidth(engine.m_bmpTile3DShadow), 135);
    // A later rectangular set is rectangular again.
    prepare(engine, 4, QStringLiteral("X"));
    // The format is engine state. If the square value 2 survived this load, the height would come
    // out as 88 instead of 120.
    EXPECT_EQ(engine.m_iTileFormat, 1);
    EXPECT_EQ(engine.m_iTileHeight, 120);

    // Set 506 is square by its number alone. For -103 the file name decides, and its letter case
    // does not matter.
    EXPECT_TRUE(TMahJong_Base::fnIsTileSetFormatSquare(506, QString()));
    EXPECT_TRUE(TMahJong_Base::fnIsTileSetFormatSquare(-103, QStringLiteral("J_TS_FLAGS")));
    EXPECT_TRUE(TMahJong_Base::fnIsTileSetFormatSquare(-103, QStringLiteral("j_ts_flags")));
    EXPECT_FALSE(TMahJong_Base::fnIsTileSetFormatSquare(-103, QStringLiteral("J_TR_DOGS")));
    EXPECT_FALSE(TMahJong_Base::fnIsTileSetFormatSquare(505, QStringLiteral("J_T")));
}

TEST_F(TileSetTest, OverlaysScaleWithTheTile)
{
    TMahJong_graphic engine;
    prepare(engine, 4, QStringLiteral("X"));
    EXPECT_EQ(fnPictureWidth(engine.m_bmpTileSelected), 108);
    EXPECT_EQ(fnPictureHeight(engine.m_bmpTileHighlight), 140);
    EXPECT_EQ(fnPictureWidth(engine.m_bmpTile3DShadow), 140);
    EXPECT_EQ(fnPictureHeight(engine.m_bmpTile3DShadow), 175);
    // Patch: body, one edge, the highlight's margin and one pixel.
    EXPECT_EQ(fnPictureWidth(engine.m_bmpDrawTileT), 110 + 22 + 20 + 1);
    // In numbers the patch is 153 x 185. The margin of 20 is what the highlight has beyond the
    // front: 108 - 88 across and 140 - 120 down.
    EXPECT_EQ(fnPictureHeight(engine.m_bmpDrawTileT), 142 + 22 + 20 + 1);

    prepare(engine, 4, QStringLiteral("T"));
    // Whole-number scaling that multiplies first and then drops the fraction: 108 * 76 / 88 is 93
    // and 140 * 104 / 120 is 121. The shadow scales with the body instead of the front, and 140 *
    // 95 / 110 is 120, where rounding would give 121.
    EXPECT_EQ(fnPictureWidth(engine.m_bmpTileSelected), 108 * 76 / 88);
    EXPECT_EQ(fnPictureHeight(engine.m_bmpTileSelected), 140 * 104 / 120);
    EXPECT_EQ(fnPictureWidth(engine.m_bmpTile3DShadow), 140 * 95 / 110);

    // The shadow of size "S" is one pixel narrower and lower.
    prepare(engine, 4, QStringLiteral("S"));
    // The body at "S" is 80 x 106, so the scaled shadow is 101 x 130 and, less one pixel each way,
    // 100 x 129.
    EXPECT_EQ(fnPictureWidth(engine.m_bmpTile3DShadow), 140 * 80 / 110 - 1);
    EXPECT_EQ(fnPictureHeight(engine.m_bmpTile3DShadow), 175 * 106 / 142 - 1);
    // The pointer takes the front size.
    EXPECT_EQ(engine.m_iPointerWidth, 64);
    EXPECT_EQ(engine.m_iPointerHeight, 90);
}

TEST_F(TileSetTest, FrontsComeFromTheSheetRowByRowSkippingEmptyCells)
{
    TMahJong_graphic engine;
    prepare(engine, 4, QStringLiteral("X"));
    // Each front has its own colour in the fixture sheet, so an index that slips by one shows a
    // neighbour's colour. The sample point is the middle of an 88 x 120 front.
    for (int front : {1, 9, 10, 34, 35, 42})
        EXPECT_EQ(pixel(engine.m_bmpTile[front], 44, 60), faceColour(front)) << front;
    EXPECT_EQ(pixel(engine.m_bmpTile[kBlankFront], 44, 60), kBlankFrontColour);
    // Both points lie inside strips that are 22 pixels thick, and each level has its own edge
    // colour, so mixed-up levels show.
    EXPECT_EQ(pixel(engine.m_bmpTile2_3D_Right, 10, 60), edgeColour(2));
    EXPECT_EQ(pixel(engine.m_bmpTile3_3D_Bottom, 40, 10), edgeColour(3));
}

TEST_F(TileSetTest, MissingSheetFallsBackToTheDefaultSetOnce)
{
    C_TIni& ini = *fnAppConfig()->Ini;
    ini.WriteString("Preference", "Additional_Tile_Set", "J_MR_CARDS");
    TMahJong_graphic engine;
    prepare(engine, 7, QStringLiteral("X")); // not in the fixture library
    EXPECT_EQ(engine.m_iTileSet_Number, 4);
    // The fallback replaces the size too: "X" was asked for, but the default set comes up at "S",
    // and both values go into the settings.
    EXPECT_EQ(engine.m_sTileSet_Size, QStringLiteral("S"));
    EXPECT_EQ(engine.m_iTileWidth, 64);
    EXPECT_EQ(ini.ReadInteger("Preference", "Tile_Set", 0), 4);
    EXPECT_EQ(ini.ReadString("Preference", "Tile_Set_Size", ""), QStringLiteral("S"));
    // The default "x" would come back if the key were missing, so an empty result means the key is
    // there and holds nothing.
    EXPECT_EQ(ini.ReadString("Preference", "Additional_Tile_Set", "x"), QString());

    // A matching set from a graphics pack that is not installed: the matching default.
    ini.WriteString("Preference", "Additional_Tile_Set", "J_TR_DOGS");
    engine.m_bAdditionalTileSet = true;
    // With -1 and an empty letter the load works from what the engine already holds, here the flag
    // for an additional set. The fallback clears that flag and picks 505, the default of score
    // type "02", instead of 4.
    engine.fnLoadTilesSet(-1, QString());
    EXPECT_EQ(engine.m_iTileSet_Number, 505);
    EXPECT_FALSE(engine.m_bAdditionalTileSet);
    EXPECT_EQ(engine.m_sScoreType, QStringLiteral("02"));
    EXPECT_EQ(ini.ReadString("Preference", "Additional_Tile_Set", "x"), QString());
}

// Set 4 is itself the mahjong default, so without a limit the fallback would ask for the same
// missing sheet again and again. The call has to return false and leave the tile width at 0.
TEST_F(TileSetTest, NoLibraryAtAllGivesUpInsteadOfLooping)
{
    fnAppConfig()->m_hDllHandle = 0;
    TMahJong_graphic engine;
    EXPECT_FALSE(engine.fnLoadTilesSet(4, QStringLiteral("X")));
    EXPECT_EQ(engine.m_iTileWidth, 0);
}

TEST_F(TileSetTest, InvalidScoreTypeIsReportedAndReset)
{
    ScopedRecordingMessages messages;
    TMahJong_graphic engine;
    engine.m_iTileSet_Number = 4;
    engine.m_sTileSet_Size = QStringLiteral("M");
    // Neither "01" nor "02". The load reports it, goes back to "01" and still finishes, so the
    // tile gets the 38 pixels of size "M".
    engine.m_sScoreType = QStringLiteral("07");
    engine.fnLoadTilesSet(-1, QString());
    EXPECT_EQ(messages->messages, QStringList{QStringLiteral("Score Type Error (fnLT):")});
    EXPECT_EQ(engine.m_sScoreType, QStringLiteral("01"));
    EXPECT_EQ(engine.m_iTileWidth, 38);
}

TEST_F(TileSetTest, PicturesFollowTheDevicePixelRatio)
{
    TMahJong_graphic engine;
    // Has to be set before the set is loaded, because the pictures are made during the load.
    // Layout numbers stay at 64 x 90 while the stored picture has 128 x 180 pixels.
    engine.m_dDevicePixelRatio = 2.0;
    prepare(engine, 4, QStringLiteral("S"));
    EXPECT_EQ(engine.m_iTileWidth, 64);
    EXPECT_EQ(engine.m_bmpTile[5].width(), 128);
    EXPECT_EQ(engine.m_bmpTile[5].height(), 180);
    EXPECT_EQ(fnPictureWidth(engine.m_bmpTile[5]), 64);
    EXPECT_EQ(pixel(engine.m_bmpTile[5], 30, 45), faceColour(5));
}

TEST(TileSizeRules, LadderStepsAndDefaults)
{
    TMahJong_Base engine;
    struct TStep {
        const char* from;
        const char* sign;
        const char* to;
    };
    // The ends of the ladder hold: "X" grows no further and "N" shrinks no further. A lower case
    // or empty letter is not on the ladder and stays as it is.
    const TStep steps[] = {{"X", "+", "X"}, {"N", "-", "N"}, {"S", "+", "T"}, {"S", "-", "C"}, {"s", "+", "s"}, {"", "-", ""}};
    for (const TStep& s : steps) {
        engine.m_sTileSet_Size = QString::fromLatin1(s.from);
        engine.fnTileSetIncDecSize(QString::fromLatin1(s.sign));
        EXPECT_EQ(engine.m_sTileSet_Size, QString::fromLatin1(s.to)) << s.from << s.sign;
    }
    {
        ScopedRecordingMessages messages;
        engine.m_sTileSet_Size = QStringLiteral("S");
        engine.fnTileSetIncDecSize(QStringLiteral("*"));
        EXPECT_EQ(engine.m_sTileSet_Size, QStringLiteral("S"));
        EXPECT_EQ(messages->messages, QStringList{QStringLiteral("Error InDeS01")});
    }

    // Each pair stands on both sides of a limit, and the limit itself belongs to the smaller size:
    // 1551 gives "X", 1550 already "T".
    const std::pair<int, const char*> screens[] = {{1551, "X"}, {1550, "T"}, {1201, "T"}, {1200, "B"},
                                                   {1001, "B"}, {1000, "M"}, {781, "M"},  {780, "N"}};
    for (const auto& [width, letter] : screens) {
        engine.m_iScreenWidth = width;
        EXPECT_EQ(engine.fnTileSetSizeDefault(), QString::fromLatin1(letter)) << width;
    }

    const std::pair<int, int> widths[] = {{88, 120}, {76, 104}, {64, 90}, {58, 80}, {52, 70}, {46, 62}, {38, 52}, {31, 44}};
    for (const auto& [w, h] : widths) {
        int height = 0;
        EXPECT_TRUE(TMahJong_Base::fnTileWidth2Height(w, height));
        EXPECT_EQ(height, h);
    }
    // 82 is not a width on the ladder, so the call returns false and the caller's 7 must survive.
    int height = 7;
    EXPECT_FALSE(TMahJong_Base::fnTileWidth2Height(82, height));
    EXPECT_EQ(height, 7);

    EXPECT_EQ(TMahJong_Base::fnTileSetFileName2Num(QStringLiteral("504")), 504);
    // A name counts as a number when it is digits throughout, so "5x" gives -1 and not 5.
    EXPECT_EQ(TMahJong_Base::fnTileSetFileName2Num(QStringLiteral("5x")), -1);
    EXPECT_EQ(TMahJong_Base::fnTileSetFileName2Num(QStringLiteral("J_TR_DOGS")), -1);
    EXPECT_EQ(TMahJong_Base::fnDefaultTileNumber(QStringLiteral("01")), 4);
    EXPECT_EQ(TMahJong_Base::fnDefaultTileNumber(QStringLiteral("02")), 505);
    EXPECT_EQ(TMahJong_Base::fnDefaultTileNumber(QStringLiteral("03")), -1);
}

TEST(TileSizeRules, SizeWithoutPictures)
{
    TMahJong_Base engine;
    engine.m_iTileFormat = 2;
    engine.m_sTileSet_Size = QStringLiteral("B");
    engine.fnTileSetSizeVar();
    EXPECT_EQ(engine.m_iTileWidth, 52);
    EXPECT_EQ(engine.m_iTileHeight, 52);
    EXPECT_EQ(engine.m_i3DTileWidth, 65);
    EXPECT_EQ(engine.m_iPointerHeight, 52);
    engine.m_sTileSet_Size = QStringLiteral("b"); // exact letters only: nothing changes
    // Format 1 would give "B" a height of 70, so a height that stays at 52 shows that "b" was
    // ignored altogether.
    engine.m_iTileFormat = 1;
    engine.fnTileSetSizeVar();
    EXPECT_EQ(engine.m_iTileHeight, 52);
}

TEST_F(TileSetTest, AutomaticSizeShrinksUntilTheLayoutFits)
{
    TMahJong_graphic engine;
    prepare(engine, 4, QStringLiteral("X"));
    // A row of 14 tiles needs 28 columns: at "X" the canvas offers 21, at "T" 25, at "S" 30.
    engine.fnClearGridTile();
    // A tile is two columns wide, so the anchors go up in steps of two: 2, 4 and so on to 28.
    for (int i = 0; i < 14; ++i)
        engine.fnCreateTile(1, 2 + 2 * i, 3, i + 1);
    bool decreased = false;
    // Two steps down the ladder: 28 columns fit neither in 21 nor in 25, but they do in 30.
    EXPECT_TRUE(engine.fnAutomaticTileSetSize(decreased, true, true, true));
    EXPECT_TRUE(decreased);
    EXPECT_EQ(engine.m_sTileSet_Size, QStringLiteral("S"));
    EXPECT_EQ(engine.m_iTileWidth, 64);            // the set was loaded again at the new size
    EXPECT_EQ(fnPictureWidth(engine.m_bmpTile[3]), 64);
    EXPECT_TRUE(engine.fnLayoutOKOnScreen());
    EXPECT_EQ(engine.m_sOldTileSet_Size, QString()); // started from "X": the player's size is not kept

    // Too wide even at "N": false, shown at "N".
    engine.fnClearGridTile();
    for (int i = 0; i < 40; ++i)
        engine.fnCreateTile(1, 1 + 2 * i, 3, i + 1);
    // Starting below "X" makes the difference to the first half: this time the size the player had
    // is kept in m_sOldTileSet_Size.
    engine.m_sTileSet_Size = QStringLiteral("T");
    EXPECT_FALSE(engine.fnAutomaticTileSetSize(decreased, true, false, true));
    EXPECT_EQ(engine.m_sTileSet_Size, QStringLiteral("N"));
    EXPECT_EQ(engine.m_sOldTileSet_Size, QStringLiteral("T"));
    EXPECT_EQ(engine.m_iTileWidth, 31);
}
