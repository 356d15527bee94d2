// The full repaint works down the board in bands, putting the background back, blending the tiles
// and showing each band in one go. It must give exactly the board that the plain steps give: the
// clean background, then level by level every shadow and then every tile, then the copy to the screen.
#include "C_BoardPicture.h"
#include "TMahJong_graphic.h"
#include "RealLibraryFixture.h"

#include <QPainter>

#include <climits>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace {

class FullRepaint : public RealLibraryTest {
protected:
    // The board drawn tile by tile in the plain order, without bands.
    static QImage plainBoard(TMahJong_graphic& engine)
    {
        QImage board = engine.m_bmpSaveBackground.copy();
        engine.fnPaintSequenceCreateList();
        for (int level = 1; level <= kJongTileLevels; ++level)
            for (int pass = 0; pass < 2; ++pass)
                for (int i = 1; i <= engine.m_iTotPaintSequence; ++i) {
                    const TJongPaintEntry& entry = engine.m_iPaintSequence[i];
                    int left = 0, top = 0;
                    if (entry.level != level || !engine.fnPaintEntryToXY(entry, left, top))
                        continue;
                    if (pass == 0) {
                        engine.fnDrawTileShadow(board, level, 0, 0, left, top, false);
                    } else {
                        const QImage kept = engine.m_oMainBackground;
                        engine.m_oMainBackground = board;
                        board = QImage();
                        engine.fnPaintTile3D(left, top, entry.value, true, true, true, engine.m_iRule_Show_Faces == 0, false);
                        board = engine.m_oMainBackground;
                        engine.m_oMainBackground = kept;
                    }
                }
        return board;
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
                EXPECT_EQ(engine.m_bmpImgMain.size(), QSize(qRound(1280 * ratio), qRound(800 * ratio)));
                EXPECT_EQ(engine.m_bmpImgMain, visiblePart(expected, engine.m_bmpImgMain));
                if (ratio == 2.0 && !memory && round == 0) {
                    EXPECT_TRUE(engine.m_bmpImgMain.save(QStringLiteral(BOARD_SCREENSHOT_DIR "/standard_ratio2.png"), "PNG", 90));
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

TEST_F(FullRepaint, RepaintingOnTheBackgroundLeavesTheScreenAlone)
{
    TMahJong_graphic engine;
    engine.m_dDevicePixelRatio = 2.0;
    ASSERT_TRUE(dealStandardBoard(engine, 4, QSize(1280, 800), QSize(1280, 800)));
    engine.fnCreateBackground(true);
    engine.fnPaintAllTiles();
    const QImage screen = engine.m_bmpImgMain.copy();
    int tile1 = 0, tile2 = 0, tile3 = 0, tile4 = 0;
    ASSERT_TRUE(engine.fl_SuggestAMove(1, tile1, tile2, tile3, tile4, false));
    engine.fnDeleteTileNum(tile1);
    engine.fnRePaintTilesOnBackground(false);
    EXPECT_EQ(engine.m_bmpImgMain, screen);
    EXPECT_EQ(engine.m_oMainBackground, plainBoard(engine));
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
        {"screen drawn on away from the tiles", 2.0,
         [](TMahJong_graphic& e) { QPainter(&e.m_bmpImgMain).fillRect(QRect(0, 760, 40, 40), Qt::green); }},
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
        EXPECT_EQ(engine.m_bmpImgMain, visiblePart(expected, engine.m_bmpImgMain));
    }
}

} // namespace
