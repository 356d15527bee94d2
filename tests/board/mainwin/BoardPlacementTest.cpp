// Where the layout lies on the board: the whole layout, levels and shadows included, on the board
// image; inside the background's frame when some tile size fits there; never cut off because the
// window got too small.
#include "MainWindowFixture.h"
#include "engine/BoardFixture.h"

#include <QScreen>

namespace {

class BoardPlacement : public MainWindowFixture {
protected:
    // A board larger than the headless screen: the background pictures are made for the screen the
    // engine was told of.
    void useScreen(int iWidth, int iHeight)
    {
        jong().m_iScreenWidth = iWidth;
        jong().m_iScreenHeight = iHeight;
    }

    void resizeWindow(int iWidth, int iHeight)
    {
        window().resize(iWidth, iHeight);
        QApplication::processEvents();
    }

    void start(const char* sGame)
    {
        const int game = jong().fnGameNameToNum(QString::fromLatin1(sGame));
        ASSERT_GE(game, 0) << sGame;
        ASSERT_TRUE(jong().fnStartGame(kStartNewGame, game, QString(), QString()));
        landDeal();
        ASSERT_TRUE(jong().m_bStartGame) << sGame;
        ASSERT_EQ(jong().m_iGameNum, game);
    }

    // Pixels of the drawn board, in the board image but outside `inner`, that a tile has clearly
    // changed from the clean background (a faint shadow edge does not count).
    int tilePixelsOutside(const QRect& inner)
    {
        const QImage board = jong().m_oMainBackground.convertToFormat(QImage::Format_ARGB32);
        const QImage clean = jong().m_bmpSaveBackground.convertToFormat(QImage::Format_ARGB32);
        const QRect area = window().imgMain->rect() & board.rect() & clean.rect();
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const auto* b = reinterpret_cast<const QRgb*>(board.constScanLine(y));
            const auto* c = reinterpret_cast<const QRgb*>(clean.constScanLine(y));
            for (int x = area.left(); x <= area.right(); ++x) {
                if (inner.contains(x, y))
                    continue;
                const int diff = std::abs(qRed(b[x]) - qRed(c[x])) + std::abs(qGreen(b[x]) - qGreen(c[x]))
                    + std::abs(qBlue(b[x]) - qBlue(c[x]));
                if (diff > 60)
                    ++count;
            }
        }
        return count;
    }

    // Tiles on the outermost pixels of the board image are tiles cut off by its edge.
    int tilePixelsOnTheEdge() { return tilePixelsOutside(window().imgMain->rect().adjusted(1, 1, -1, -1)); }
};

} // namespace

TEST_F(BoardPlacement, FramedBackgroundKeepsTheTilesInsideItsFrame)
{
    startProgram();
    useScreen(1920, 1200);
    resizeWindow(1600, 1000);
    ASSERT_EQ(jong().m_iBackgroundBmp, 413);
    for (const char* game : {"Parthenon", "Headphones", "Giraffe", "Standard"}) {
        SCOPED_TRACE(game);
        start(game);
        const QRect frame = jong().fnBackgroundFrameRect();
        ASSERT_FALSE(frame.isEmpty());
        EXPECT_TRUE(frame.contains(jong().fnLayoutDrawnRect()));
        EXPECT_EQ(tilePixelsOutside(frame), 0);
    }
}

TEST_F(BoardPlacement, FrameOfThePictureLiesOutsideTheFrameRectangle)
{
    // The frame the generator drew into picture 413: ink just outside the rectangle, none inside.
    startProgram();
    const QRect frame = jong().fnBackgroundFrameRect();
    ASSERT_FALSE(frame.isEmpty());
    const QImage clean = jong().m_bmpSaveBackground.convertToFormat(QImage::Format_ARGB32);
    auto ink = [&](const QRect& area) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb p = clean.pixel(x, y);
                count += qRed(p) - qGreen(p) > 50 ? 1 : 0;
            }
        return count;
    };
    EXPECT_EQ(ink(frame), 0);
    const int band = 12;
    EXPECT_GT(ink(QRect(frame.left() - band, frame.top(), band, frame.height())), 0);
    EXPECT_GT(ink(QRect(frame.left(), frame.top() - band, frame.width(), band)), 0);
    EXPECT_GT(ink(QRect(frame.right() + 1, frame.top(), band, frame.height())), 0);
    EXPECT_GT(ink(QRect(frame.left(), frame.bottom() + 1, frame.width(), band)), 0);
}

TEST_F(BoardPlacement, WithoutAFrameTheLayoutUsesTheWholeBoard)
{
    writeSettings({{"Preference/Background_bmp", "410"}});
    startProgram();
    useScreen(1920, 1200);
    resizeWindow(1600, 1000);
    start("Giraffe");
    EXPECT_TRUE(jong().fnBackgroundFrameRect().isEmpty());
    const QString unframed = jong().m_sTileSet_Size;
    // The same game on the framed background gets smaller tiles, inside the frame.
    jong().m_iBackgroundBmp = 413;
    jong().fnCreateBackground(true);
    jong().fnPaintAllTiles();
    const QString ladder = "XTSCBPMN";
    EXPECT_GT(ladder.indexOf(jong().m_sTileSet_Size), ladder.indexOf(unframed));
    EXPECT_EQ(tilePixelsOutside(jong().fnBackgroundFrameRect()), 0);
}

TEST_F(BoardPlacement, UpperLevelsAndShadowsStayOnTheBoard)
{
    startProgram();
    for (const char* game : {"Net", "Standard", "Stairs", "American Pyramid"})
        for (const QSize& size : {QSize(700, 560), QSize(780, 700), QSize(800, 800)}) {
            SCOPED_TRACE(std::string(game) + " " + std::to_string(size.width()) + "x" + std::to_string(size.height()));
            resizeWindow(size.width(), size.height());
            start(game);
            EXPECT_TRUE(window().imgMain->rect().contains(jong().fnLayoutDrawnRect()));
            EXPECT_EQ(tilePixelsOnTheEdge(), 0);
        }
}

TEST_F(BoardPlacement, WindowNeverGetsTooSmallForTheRunningLayout)
{
    startProgram();
    start("Diamond");
    const QSize tall = window().minimumSize();
    resizeWindow(300, 200);
    EXPECT_EQ(window().size(), tall.expandedTo(QSize(300, 200)));
    EXPECT_TRUE(jong().fnLayoutOKOnScreen());
    EXPECT_EQ(jong().m_sTileSet_Size, "N");
    EXPECT_EQ(tilePixelsOnTheEdge(), 0);

    // A small layout lets the window shrink again.
    start("Rectangle 16");
    EXPECT_LT(window().minimumSize().height(), tall.height());
}

TEST_F(BoardPlacement, SmallWindowGrowsForALargerLayout)
{
    startProgram();
    start("Rectangle 16");
    resizeWindow(640, 480);
    ASSERT_EQ(window().size(), QSize(640, 480));
    start("Diamond");
    EXPECT_GT(window().height(), 480);
    EXPECT_TRUE(m_messages->messages.isEmpty()) << m_messages->messages.join('\n').toStdString();
    EXPECT_TRUE(window().imgMain->rect().contains(jong().fnLayoutDrawnRect()));
}

TEST_F(BoardPlacement, LayoutTooLargeForTheScreenIsRefusedAndTheWindowStays)
{
    startProgram();
    const QSize before = window().size();
    const QSize least = window().minimumSize();

    // A saved game of a layout far taller than the screen.
    TMahJong_Base tall;
    fnBuildBoard(tall, fnTileBlock(1, 3, 3, 2, 40));
    tall.m_sLayoutFileName = "Tower";
    tall.m_sShuffleNumber = "1234567890123";
    const QString file = defaultFolder() + "tower.mjg";
    ASSERT_TRUE(tall.fnSaveLayout(2, file));

    jong().fnStartGame(kStartSavedGame, -1, QString(), file);
    ASSERT_FALSE(m_messages->messages.isEmpty());
    const QSize screen = QGuiApplication::primaryScreen()->size();
    EXPECT_EQ(m_messages->messages.last().section('\n', 0, 0),
              QString("Your video card's display is %1 x %2").arg(screen.width()).arg(screen.height()));
    EXPECT_EQ(window().size(), before);
    EXPECT_EQ(window().minimumSize(), least);
}
