// A layout that cannot be shown does not end the game being played; where a load still fails after
// the running game was ended, the board is left with no game, empty, and the commands agree.
#include "Jong_LayoutFileFormat.h"
#include "MainWindowFixture.h"
#include "engine/BoardFixture.h"

#include <QLabel>

namespace {
constexpr int kDiamond = 8;
}

using RefusedLayoutBoard = MainWindowFixture;

TEST_F(RefusedLayoutBoard, EveryWayToStartAGameAsksBeforeTheRunningGameEnds)
{
    startProgram();
    const int tower = saveTower();
    ASSERT_GE(tower, 10000);
    TMahJong_Base saved;
    fnBuildBoard(saved, fnTileBlock(1, 3, 3, 2, 40));
    saved.m_sShuffleNumber = "1234567890123";
    const QString file = defaultFolder() + "tower.mjg";
    ASSERT_TRUE(saved.fnSaveLayout(2, file));

    playPair();
    const QString shuffle = jong().m_sShuffleNumber;
    const int tilesLeft = jong().m_iTilesLeft;
    const QString caption = window().windowTitle();
    for (const auto& [kind, game, name] : {std::tuple{1, tower, "Tower"}, std::tuple{3, tower, "Tower"}, std::tuple{4, -1, ""}}) {
        SCOPED_TRACE(kind);
        m_messages->messages.clear();
        EXPECT_FALSE(jong().fnStartGame(kind, game, jong().fnCurrentPlayer(), kind == 4 ? file : QString()));
        ASSERT_EQ(m_messages->messages.size(), 1);
        EXPECT_TRUE(m_messages->messages.front().startsWith("Your video card's display is "));
        EXPECT_TRUE(m_messages->messages.front().contains(QString("\nYou can't play: ") + name)) << m_messages->messages.front().toStdString();
        EXPECT_TRUE(jong().m_bStartGame);
        EXPECT_TRUE(jong().m_bStartTime);
        EXPECT_EQ(jong().m_sShuffleNumber, shuffle);
        EXPECT_EQ(jong().m_iTilesLeft, tilesLeft);
        EXPECT_EQ(window().windowTitle(), caption);
        EXPECT_TRUE(window().mnuUndo->isEnabled());
    }
    // A restart on a board that can no longer show the layout (a screen too small for it) is
    // refused the same way.
    jong().m_oScreenCanHoldBoard = [](const QSize&) { return false; };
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
    jong().fnStartGame(kStartNewGame, kDiamond, jong().fnCurrentPlayer(), QString());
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
    const QImage shown = jong().fnScreenPicture();
    jong().fnPaintAllTiles();
    EXPECT_EQ(shown, jong().fnScreenPicture());
}

TEST_F(RefusedLayoutBoard, TheCheckBeforeTheStartAgreesWithTheLoad)
{
    startProgram();
    const int tower = saveTower();
    const int standard = 0, net = 5, kite = 46, umbrella = 139;
    for (const bool bScreenHolds : {true, false}) {
        // The window grows for a layout as far as the screen lets it; a small screen does not let it.
        jong().m_oScreenCanHoldBoard = [this, bScreenHolds](const QSize& board) { return bScreenHolds && window().fnScreenCanHoldBoard(board); };
        window().setMinimumSize(0, 0);
        for (const QSize board : {QSize(200, 150), QSize(640, 420), QSize(1000, 640)})
            for (int game : {standard, net, kDiamond, kite, umbrella, tower}) {
                SCOPED_TRACE(QString("%1 x %2, game %3, screen holds %4").arg(board.width()).arg(board.height()).arg(game).arg(bScreenHolds).toStdString());
                jong().m_iWindowClientWidth = board.width();
                jong().m_iWindowBoardHeight = board.height();
                std::vector<TJongSnapshotCell> cells;
                int layoutGame = -1;
                ASSERT_TRUE(jong().fnReadLayoutCells(kStartNewGame, QString(), game, cells, layoutGame));
                EXPECT_EQ(layoutGame, game);
                const bool fits = jong().fnLayoutFitsBoard(cells, jong().m_oScreenCanHoldBoard);
                if (!bScreenHolds)
                    jong().m_oFitWindowToLayout = nullptr;
                EXPECT_EQ(fits, jong().fnLoadLayout(kStartNewGame, QString(), game));
            }
    }
}
