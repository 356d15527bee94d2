// Another player chosen in the players dialog while a game runs: the game ends for the player who
// played it, and the board, caption, status bar and commands all say that no game runs.
#include "TfrmPlayers.h"
#include "ProgramFixture.h"
#include "TApplicationPlayers.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

using A = C_TMessageService::Answer;
using PlayerChangeInProgram = ProgramFixture;

} // namespace

TEST_F(PlayerChangeInProgram, EscInTheGamePickerLeavesACleanBoardWithNoGame)
{
    startPlaying(0);
    jong().m_bConfirmQuitGame = true;
    ASSERT_GT(jong().fnRecountTiles(), 0);
    m_messages->answers = {A::Yes};
    ModalDriver driver;
    driver
        .then([](QWidget* w) {
            auto* dialog = qobject_cast<TfrmPlayers*>(w);
            ASSERT_NE(dialog, nullptr);
            QListWidgetItem* item = dialog->lboPlayers->findItems("Player 2", Qt::MatchExactly).value(0);
            ASSERT_NE(item, nullptr);
            QTest::mouseClick(dialog->lboPlayers->viewport(), Qt::LeftButton, Qt::NoModifier, dialog->lboPlayers->visualItemRect(item).center());
            QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
        })
        .then([](QWidget* picker) { QTest::keyClick(picker, Qt::Key_Escape); });
    runCommand("mnuPlayers");
    EXPECT_EQ(m_messages->messages.last(), "Start a new game for player Player 2?");
    ASSERT_EQ(fnAppConfig()->Player->fUsername, "Player 2");
    EXPECT_FALSE(jong().m_bStartGame);
    EXPECT_EQ(jong().fnRecountTiles(), 0);
    EXPECT_FALSE(window().windowTitle().contains('[')) << window().windowTitle().toStdString();
    EXPECT_EQ(window().lblSBScore->text(), "Score:");
    EXPECT_EQ(window().lblSBTilesLeft->text(), "Tiles:");
    EXPECT_EQ(window().lblSBPlayer->text(), "Player 2");
    for (const char* sName : {"mnuPause", "mnuSaveGame", "mnuQuitGame", "mnuRestartGame", "mnuSuggestMove"})
        EXPECT_FALSE(window().fnCommand(sName)->isEnabled()) << sName;
    const QImage board = window().imgMain->grab().toImage();

    // The board the player sees is the one Quit Game leaves.
    ASSERT_TRUE(jong().fnStartGame(kStartNewGame, 0, jong().fnCurrentPlayer(), QString()));
    landDeal();
    ASSERT_NE(window().imgMain->grab().toImage(), board);
    m_messages->answers = {A::Yes};
    runCommand("mnuQuitGame");
    ASSERT_FALSE(jong().m_bStartGame);
    EXPECT_EQ(window().imgMain->grab().toImage(), board);
}
