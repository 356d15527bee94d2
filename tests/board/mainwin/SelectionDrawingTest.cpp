// What the board shows always equals the engine's selection: hover highlights come and go over
// selected and deselected tiles without leaving a selection mark behind.
#include "MainWindowFixture.h"

class SelectionDrawing : public MainWindowFixture {
protected:
    QPointF tileCentre(int iCellValue)
    {
        int left = 0, top = 0, level = 0, x = 0, y = 0;
        EXPECT_TRUE(jong().fnTileToXY(iCellValue, left, top, level, x, y));
        return QPointF(left + jong().m_iTileWidth / 2, top + jong().m_iTileHeight / 2);
    }
    // The pointer moved over the board without a button held.
    void pointTo(const QPointF& point)
    {
        QMouseEvent move(QEvent::MouseMove, point, window().imgMain->mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(window().imgMain, &move);
    }
    // The board as a full repaint from the engine draws it: the tiles, the selected ones marked.
    QImage boardFromTheEngine()
    {
        const QImage shown = jong().m_oMainBackground.copy();
        jong().m_iMouseOverTileNum = -1;
        jong().fnPaintAllTiles();
        for (int tile : {jong().m_iTileSelected01, jong().m_iTileSelected02, jong().m_iTileSelected03, jong().m_iTileSelected04}) {
            QRect drawn;
            if (tile > 0)
                jong().fnDrawTile(tile, kDrawSelected, true, -1, -1, -1, -1, -1, drawn);
        }
        QImage expected = jong().fnScreenPicture();
        jong().m_oMainBackground = shown;
        return expected;
    }
    // How far the shown board is from the engine's: the largest difference of one colour channel.
    // Redrawing a single tile blends its rounded corners once more than a full repaint does, which
    // moves a few pixels by less than 64; a selection mark or a face moves whole tiles by far more.
    int distanceFromTheEngine() { return distance(jong().fnScreenPicture(), boardFromTheEngine()); }
    // The same on the board widget's rendered picture.
    int shownDistanceFromTheEngine()
    {
        const QImage shown = window().imgMain->grab().toImage();
        const QImage screen = jong().m_bmpImgMain;
        jong().m_bmpImgMain = boardFromTheEngine();
        const QImage expected = window().imgMain->grab().toImage();
        jong().m_bmpImgMain = screen;
        return distance(shown, expected);
    }
    static int distance(const QImage& first, const QImage& second)
    {
        const QImage shown = first.convertToFormat(QImage::Format_ARGB32);
        const QImage expected = second.convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(shown.size(), expected.size());
        int distance = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb a = shown.pixel(x, y), b = expected.pixel(x, y);
                distance = std::max({distance, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            }
        return distance;
    }
    // A memory game on the board, where the first of two free tiles of different faces is picked
    // and the pointer moves on to the second, b.
    void pickTheFirstOfAWrongPair(int& b)
    {
        int a = -1;
        ASSERT_TRUE(jong().fnStartGame(kStartNewGame, 89, jong().fnCurrentPlayer(), QString()));
        landDeal();
        ASSERT_TRUE(jong().fnIsMemoryTypeGame());
        std::vector<TJongAnchor> free;
        for (const TJongAnchor& t : jong().fnListAnchors(1, kJongTileLevels, kJongGridSize, kJongGridSize))
            if (jong().fnCanDeleteTile(t.level, t.x, t.y, false))
                free.push_back(t);
        for (size_t i = 1; i < free.size() && b < 0; ++i)
            if (jong().fnTile2Rank(free[i].value) != jong().fnTile2Rank(free[0].value)) {
                a = free[0].value;
                b = free[i].value;
            }
        ASSERT_GT(b, 0);
        pointTo(tileCentre(a));
        clickTile(a);
        pointTo(tileCentre(b));
    }
    std::vector<int> selection()
    {
        std::vector<int> tiles;
        for (int tile : {jong().m_iTileSelected01, jong().m_iTileSelected02, jong().m_iTileSelected03, jong().m_iTileSelected04})
            if (tile > 0)
                tiles.push_back(tile);
        return tiles;
    }
};

TEST_F(SelectionDrawing, ADeselectedTileLeftByThePointerIsNotDrawnSelected)
{
    startProgram();
    int a = 0, b = 0;
    ASSERT_TRUE(freePair(a, b));
    const QPointF onA = tileCentre(a);
    const QPointF offBoard(1, 1);

    pointTo(onA);
    clickTile(a);
    // A small move over the selected tile, as a hand makes between two clicks.
    pointTo(onA + QPointF(2, 1));
    clickTile(a);
    ASSERT_TRUE(selection().empty());
    pointTo(offBoard);
    EXPECT_LT(distanceFromTheEngine(), 64) << "the deselected tile shows as selected";

    // Its twin alone is selected, and drawn so; the first click on the other makes the match.
    pointTo(tileCentre(b));
    clickTile(b);
    EXPECT_EQ(selection(), std::vector<int>{b});
    pointTo(offBoard);
    EXPECT_LT(distanceFromTheEngine(), 64);
    const int before = jong().m_iTilesLeft;
    clickTile(a);
    EXPECT_EQ(jong().m_iTilesLeft, before - 2);
}

TEST_F(SelectionDrawing, AMemoryGamesWrongPairIsTurnedDownForGood)
{
    startProgram();
    int b = -1;
    ASSERT_NO_FATAL_FAILURE(pickTheFirstOfAWrongPair(b));
    clickTile(b);
    ASSERT_TRUE(selection().empty());
    pointTo(QPointF(1, 1));
    EXPECT_LT(distanceFromTheEngine(), 64) << "a face of the wrong pair stays up";
}

TEST_F(SelectionDrawing, AfterAWrongPairTheHighlightIsWhereThePointerIsNow)
{
    startProgram();
    int b = -1;
    ASSERT_NO_FATAL_FAILURE(pickTheFirstOfAWrongPair(b));
    // The hand moves off the tiles right after the click, while the two faces still show, and
    // then rests.
    const QPointF offTheTiles(1, 1);
    QApplication::postEvent(window().imgMain, new QMouseEvent(QEvent::MouseMove, offTheTiles, window().imgMain->mapToGlobal(offTheTiles),
                                                              Qt::NoButton, Qt::NoButton, Qt::NoModifier));
    clickTile(b);
    QApplication::processEvents();
    ASSERT_TRUE(selection().empty());
    EXPECT_LT(shownDistanceFromTheEngine(), 64) << "the flipped-back tile keeps its highlight";
    EXPECT_LE(jong().m_iMouseOverTileNum, 0);
}


