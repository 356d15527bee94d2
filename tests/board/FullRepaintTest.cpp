// The full repaint works down the board in bands, putting the background back, blending the tiles
// and showing each band in one go. It must give exactly the board that the plain steps give: the
// clean background, then level by level every shadow and then every tile, then the copy to the screen.
#include "C_BoardPicture.h"
#include "TMahJong_graphic.h"
#include "PlainBoardDrawing.h"
#include "RealLibraryFixture.h"

#include <QPainter>

#include <climits>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace {

class FullRepaint : public RealLibraryTest {
protected:
    static QImage plainBoard(TMahJong_graphic& engine) { return fnPlainBoardDrawing(engine); }
    // The standard board dealt on a board of 1280 x 800 at ratio 2, its background built, painted.
    static bool paintStandardBoard(TMahJong_graphic& engine)
    {
        engine.m_dDevicePixelRatio = 2.0;
        if (!dealStandardBoard(engine, 4, QSize(1280, 800), QSize(1280, 800)))
            return false;
        engine.fnCreateBackground(true);
        engine.fnPaintAllTiles();
        return true;
    }
    // A pair taken off as a move does: both places noted, both tiles deleted, both holes rebuilt.
    static void removePair(TMahJong_graphic& engine, int iTile1, int iTile2)
    {
        QPoint at[2];
        int tiles[2] = {iTile1, iTile2};
        for (int i = 0; i < 2; ++i) {
            int left = 0, top = 0, level = 0, x = 0, y = 0;
            ASSERT_TRUE(engine.fnTileToXY(tiles[i], left, top, level, x, y));
            at[i] = QPoint(left - engine.fnGetWidthShadowHighlight(), top - engine.fnGetHeightShadowHighlight());
        }
        for (const int tile : tiles)
            engine.fnDeleteTileNum(tile);
        QRect drawn;
        for (int i = 0; i < 2; ++i)
            ASSERT_TRUE(engine.fnDrawTile(tiles[i], kDrawRemoved, true, at[i].x(), at[i].y(), -1, -1, -1, drawn));
    }
    static QImage visiblePart(const QImage& board, const QImage& screen)
    {
        QImage part = screen.copy();
        QPainter painter(&part);
        fnCopyBoardPictureArea(painter, QRect(0, 0, fnPictureWidth(screen), fnPictureHeight(screen)), board,
                               QRect(0, 0, fnPictureWidth(screen), fnPictureHeight(screen)));
        return part;
    }
};

TEST_F(FullRepaint, GivesTheBoardOfThePlainStepsAtEveryRatio)
{
    for (const qreal ratio : {1.0, 2.0, 1.5}) {
        for (const bool memory : {false, true}) {
            SCOPED_TRACE(testing::Message() << "ratio " << ratio << (memory ? ", memory game" : ""));
            TMahJong_graphic engine;
            engine.m_dDevicePixelRatio = ratio;
            // A board image smaller than the screen, so the board picture and the screen picture differ in size.
            ASSERT_TRUE(dealStandardBoard(engine, 4, QSize(1920, 1200), QSize(1280, 800)));
            engine.m_iRule_Show_Faces = memory ? 1 : 0;
            engine.fnCreateBackground(true);
            for (int round = 0; round < 2; ++round) {
                engine.fnPaintAllTiles();
                const QImage expected = plainBoard(engine);
                EXPECT_EQ(engine.m_oMainBackground, expected);
                EXPECT_EQ(engine.fnScreenPicture().size(), QSize(qRound(1280 * ratio), qRound(800 * ratio)));
                EXPECT_EQ(engine.fnScreenPicture(), visiblePart(expected, engine.fnScreenPicture()));
                if (ratio == 2.0 && !memory && round == 0) {
                    EXPECT_TRUE(engine.fnScreenPicture().save(QStringLiteral(BOARD_SCREENSHOT_DIR "/standard_ratio2.png"), "PNG", 90));
                }
                // A pair taken off, and the board painted again over the last one.
                int tile1 = 0, tile2 = 0, tile3 = 0, tile4 = 0;
                ASSERT_TRUE(engine.fl_SuggestAMove(1, tile1, tile2, tile3, tile4, false));
                engine.fnDeleteTileNum(tile1);
                engine.fnDeleteTileNum(tile2);
            }
        }
    }
}

// Before the first game the board holds no tile: it shows the clean background itself, without a
// second picture the size of the window; the first tiles drawn give it pixels of its own.
TEST_F(FullRepaint, AnEmptyBoardSharesTheCleanBackgroundUntilTilesAreDrawn)
{
    TMahJong_graphic engine;
    ASSERT_TRUE(paintStandardBoard(engine));
    const QImage clean = engine.m_bmpSaveBackground.copy();
    QRegion shown;
    engine.m_fnScreenChanged = [&shown](const QRect& area) { shown |= area; };

    engine.fnClearGridTile();
    engine.fnPaintAllTiles();
    EXPECT_EQ(engine.m_oMainBackground.constBits(), engine.m_bmpSaveBackground.constBits());
    EXPECT_EQ(engine.m_oMainBackground, clean);
    EXPECT_TRUE(shown.contains(QRect(0, 0, 1280, 800)));

    ASSERT_TRUE(dealStandardBoard(engine, 4, QSize(1280, 800), QSize(1280, 800)));
    engine.fnPaintAllTiles();
    EXPECT_NE(engine.m_oMainBackground.constBits(), engine.m_bmpSaveBackground.constBits());
    EXPECT_EQ(engine.m_oMainBackground, plainBoard(engine));
    EXPECT_EQ(engine.m_bmpSaveBackground, clean);
    engine.m_fnScreenChanged = nullptr;
}

// A repaint on the background alone tells the screen nothing; the next full repaint shows what
// both changed.
TEST_F(FullRepaint, RepaintingOnTheBackgroundLeavesTheScreenAlone)
{
    TMahJong_graphic engine;
    ASSERT_TRUE(paintStandardBoard(engine));
    QRegion shown;
    engine.m_fnScreenChanged = [&shown](const QRect& area) { shown |= area; };
    int tile1 = 0, tile2 = 0, tile3 = 0, tile4 = 0;
    ASSERT_TRUE(engine.fl_SuggestAMove(1, tile1, tile2, tile3, tile4, false));
    int left = 0, top = 0, level = 0, x = 0, y = 0;
    ASSERT_TRUE(engine.fnTileToXY(tile1, left, top, level, x, y));
    engine.fnDeleteTileNum(tile1);
    engine.fnRePaintTilesOnBackground(false);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(engine.m_oMainBackground, plainBoard(engine));
    engine.fnPaintAllTiles();
    EXPECT_TRUE(shown.contains(QRect(left, top, engine.m_iTileWidth, engine.m_iTileHeight)));
    engine.m_fnScreenChanged = nullptr;
}

// A repaint after the last one reached further, or after something else drew on the board or the
// screen, must leave no pixel of the earlier picture behind.
TEST_F(FullRepaint, LeavesNothingOfTheLastRepaintBehind)
{
    // The tiles at the layout's outer edges: its left, right and bottom.
    const auto edgeTiles = [](TMahJong_graphic& engine) {
        engine.fnPaintSequenceCreateList();
        int left = 0, right = 0, bottom = 0;
        int minLeft = INT_MAX, maxLeft = INT_MIN, maxTop = INT_MIN;
        for (int i = 1; i <= engine.m_iTotPaintSequence; ++i) {
            const TJongPaintEntry& entry = engine.m_iPaintSequence[i];
            int x = 0, y = 0;
            if (!engine.fnPaintEntryToXY(entry, x, y))
                continue;
            if (x < minLeft)
                minLeft = x, left = entry.value;
            if (x > maxLeft)
                maxLeft = x, right = entry.value;
            if (y > maxTop)
                maxTop = y, bottom = entry.value;
        }
        return std::vector<int>{left, right, bottom};
    };
    struct TCase {
        const char* name;
        qreal ratio;
        // Changes the board or its pictures between two full repaints.
        std::function<void(TMahJong_graphic&)> change;
    };
    const std::vector<TCase> cases = {
        {"edge tiles taken off", 2.0,
         [&](TMahJong_graphic& e) {
             for (const int tile : edgeTiles(e))
                 e.fnDeleteTileNum(tile);
         }},
        {"edge tiles taken off at ratio 1", 1.0,
         [&](TMahJong_graphic& e) {
             for (const int tile : edgeTiles(e))
                 e.fnDeleteTileNum(tile);
         }},
        {"every tile taken off", 2.0,
         [](TMahJong_graphic& e) {
             e.fnPaintSequenceCreateList();
             std::vector<int> tiles;
             for (int i = 1; i <= e.m_iTotPaintSequence; ++i)
                 tiles.push_back(e.m_iPaintSequence[i].value);
             for (const int tile : tiles)
                 e.fnDeleteTileNum(tile);
         }},
        {"board drawn on away from the tiles", 2.0,
         [](TMahJong_graphic& e) { QPainter(&e.m_oMainBackground).fillRect(QRect(0, 0, 40, 40), Qt::red); }},
        {"an animation drew on the screen away from the tiles", 2.0,
         [](TMahJong_graphic& e) { QPainter(&e.fnScreenPictureForDrawing()).fillRect(QRect(0, 760, 40, 40), Qt::green); }},
        {"a pair repainted away, and a hover highlight shown and taken back", 2.0,
         [](TMahJong_graphic& e) {
             int tile1 = 0, tile2 = 0, tile3 = 0, tile4 = 0;
             ASSERT_TRUE(e.fl_SuggestAMove(1, tile1, tile2, tile3, tile4, false));
             QRect drawn;
             ASSERT_TRUE(e.fnDrawTile(tile1, kDrawHighlight, true, -1, -1, -1, -1, -1, drawn));
             removePair(e, tile1, tile2);
         }},
        {"a smaller tile set", 2.0,
         [](TMahJong_graphic& e) {
             e.fnTileSetIncDecSize(QStringLiteral("-"));
             ASSERT_TRUE(e.fnLoadTilesSet(-1, QString()));
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TMahJong_graphic engine;
        engine.m_dDevicePixelRatio = c.ratio;
        ASSERT_TRUE(dealStandardBoard(engine, 4, QSize(1280, 800), QSize(1280, 800)));
        engine.fnCreateBackground(true);
        engine.fnPaintAllTiles();
        engine.fnPaintAllTiles();
        c.change(engine);
        engine.fnPaintAllTiles();
        const QImage expected = plainBoard(engine);
        EXPECT_EQ(engine.m_oMainBackground, expected);
        EXPECT_EQ(engine.fnScreenPicture(), visiblePart(expected, engine.fnScreenPicture()));
    }
}

} // namespace
