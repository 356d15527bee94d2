// A layout that cannot be shown does not end the game being played; where a load still fails after
// the running game was ended, the board is left with no game, empty, and the commands agree.
#include "Jong_LayoutFileFormat.h"
#include "MainWindowFixture.h"

#include <QLabel>

namespace {
constexpr int kDiamond = 8;
}

class RefusedLayoutBoard : public MainWindowFixture {
protected:
    void playPair()
    {
        int a = 0, b = 0;
        ASSERT_TRUE(freePair(a, b));
        clickTile(a);
        clickTile(b);
    }
};

TEST_F(RefusedLayoutBoard, EveryWayToStartAGameAsksBeforeTheRunningGameEnds)
{
    startProgram();
    playPair();
    const QString shuffle = jong().m_sShuffleNumber;
    const int tilesLeft = jong().m_iTilesLeft;
    jong().m_iWindowClientWidth = 200;
    jong().m_iWindowBoardHeight = 150;
    for (int kind : {1, 3}) {
        SCOPED_TRACE(kind);
        m_messages->messages.clear();
        EXPECT_FALSE(jong().fnStartGame(kind, kDiamond, jong().fnCurrentPlayer(), QString()));
        ASSERT_EQ(m_messages->messages.size(), 1);
        EXPECT_TRUE(m_messages->messages.front().contains("You can't play: Diamond"));
        EXPECT_TRUE(jong().m_bStartGame);
        EXPECT_EQ(jong().m_sShuffleNumber, shuffle);
        EXPECT_EQ(jong().m_iTilesLeft, tilesLeft);
    }
    // A restart of a layout the board can no longer show is refused the same way.
    jong().m_iWindowClientWidth = 60;
    jong().m_iWindowBoardHeight = 60;
    m_messages->messages.clear();
    EXPECT_FALSE(jong().fnRestartGame(1));
    EXPECT_TRUE(jong().m_bStartGame);
    EXPECT_EQ(jong().m_sShuffleNumber, shuffle);
    EXPECT_EQ(m_messages->messages.size(), 1);
}

TEST_F(RefusedLayoutBoard, ALoadThatFailsAfterTheEndLeavesACleanBoardWithNoGame)
{
    startProgram();
    playPair();
    // The board can no longer show any layout by the time the load fits it.
    jong().m_oLayoutFileHooks.AutomaticTileSetSize = [](bool, bool) { return false; };
    m_messages->messages.clear();
    jong().fnStartGame(1, kDiamond, jong().fnCurrentPlayer(), QString());
    EXPECT_EQ(m_messages->messages.size(), 1);
    EXPECT_FALSE(jong().m_bStartGame);
    EXPECT_FALSE(jong().m_bStartTime);
    EXPECT_EQ(window().windowTitle(), "Tessaline v1.2");
    EXPECT_EQ(window().lblSBTilesLeft->text(), "Tiles:");
    EXPECT_TRUE(jong().fnListAnchors(1, kJongTileLevels, kJongGridSize, kJongGridSize).empty()) << "no tile of the ended game stays";
    for (QAction* action : {window().mnuUndo, window().mnuRedo, window().mnuSuggestMove, window().mnuPause, window().mnuQuitGame,
                            window().mnuSaveGame, window().mnuInsertBookmark})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    EXPECT_TRUE(window().mnuNewGame->isEnabled());
    // The board shows the bare background.
    const QImage shown = jong().m_bmpImgMain;
    jong().fnPaintAllTiles();
    EXPECT_EQ(shown, jong().m_bmpImgMain);
}

TEST_F(RefusedLayoutBoard, TheCheckBeforeTheStartAgreesWithTheLoad)
{
    startProgram();
    const int standard = 0, net = 5, kite = 46, umbrella = 139;
    for (const QSize board : {QSize(200, 150), QSize(420, 300), QSize(640, 420), QSize(1000, 640)})
        for (int game : {standard, net, kDiamond, kite, umbrella}) {
            SCOPED_TRACE(QString("%1 x %2, game %3").arg(board.width()).arg(board.height()).arg(game).toStdString());
            jong().m_iWindowClientWidth = board.width();
            jong().m_iWindowBoardHeight = board.height();
            std::vector<TJongSnapshotCell> cells;
            int layoutGame = -1;
            ASSERT_TRUE(jong().fnReadLayoutCells(1, QString(), game, cells, layoutGame));
            EXPECT_EQ(layoutGame, game);
            EXPECT_EQ(jong().fnLayoutFitsBoard(cells), jong().fnLoadLayout(1, QString(), game));
        }
}
