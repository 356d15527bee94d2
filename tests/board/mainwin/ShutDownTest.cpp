// The close request: the window's place and the settings written, the questions the settings ask
// for, the held game and the resource library freed.
#include "C_Files.h"
#include "C_TScreen.h"
#include "Jong_HeldGame.h"
#include "MainWindowFixture.h"
#include "TApplicationPlayers.h"

#include <QLabel>

using ShutDown = MainWindowFixture;

TEST_F(ShutDown, CloseWritesThePlaceAndTheSettingsAndFreesTheLibrary)
{
    // With a saved place on file the start takes the normal-window path. Without these keys the
    // window comes up maximised, as FirstRunMaximisesAndTheSavedPlaceComesBackNormal shows.
    writeSettings({{"Preference/MainWindowState_Left", "40"}, {"Preference/MainWindowState_Top", "30"},
                   {"Preference/MainWindowState_Width", "700"}, {"Preference/MainWindowState_Height", "520"},
                   {"Settings/Random_Game_Type", "1"}});
    startProgram();
    // The saved place is restored as a normal window.
    EXPECT_FALSE(window().isMaximized());
    EXPECT_EQ(window().size(), QSize(700, 520));
    // Read before the close, so that the file is compared with the value the session was using.
    const QString size = jong().m_sTileSet_Size;

    EXPECT_TRUE(window().close());
    EXPECT_TRUE(window().FCanClose);
    EXPECT_EQ(setting("Preference", "MainWindowState_Maximized"), "N");
    // The position is compared with where the window really is, not with 40 and 30, because a
    // window system may place a window elsewhere than asked.
    EXPECT_EQ(setting("Preference", "MainWindowState_Left"), QString::number(window().x()));
    EXPECT_EQ(setting("Preference", "MainWindowState_Top"), QString::number(window().y()));
    EXPECT_EQ(setting("Preference", "MainWindowState_Width"), "700");
    EXPECT_EQ(setting("Preference", "MainWindowState_Height"), "520");
    EXPECT_EQ(setting("Preference", "Full_Screen"), "N");
    EXPECT_EQ(setting("Preference", "MainClientWidth"), QString::number(window().imgMain->width()));
    EXPECT_EQ(setting("Preference", "MainClientHeight"), QString::number(window().imgMain->height()));
    EXPECT_EQ(setting("Preference", "ScreenWidth"), QString::number(fnGetScreenWidth()));
    EXPECT_EQ(setting("Preference", "ScreenHeight"), QString::number(fnGetScreenHeight()));
    EXPECT_EQ(setting("Preference", "Tile_Set_Size"), size);
    EXPECT_EQ(setting("Settings", "Random_Game_Type"), "1");
    // Zero is the handle's closed state. ConfirmQuitAsksAndCancelKeepsTheWindowOpen expects the
    // opposite while the window stays open.
    EXPECT_EQ(fnAppConfig()->m_hDllHandle, 0u);
    // A further close request passes at once.
    EXPECT_TRUE(window().close());
}

TEST_F(ShutDown, UnfinishedGameIsHeldSilentlyAndResumedAtTheNextStart)
{
    startProgram();
    int a = 0, b = 0;
    // Fatal on failure, since without a matching pair a and b name no tiles and the clicks would
    // prove nothing.
    ASSERT_TRUE(freePair(a, b));
    clickTile(a);
    clickTile(b);
    // The number and the score are copied now because the restart replaces the session they are
    // compared with.
    const QString shuffle = jong().m_sShuffleNumber;
    const int score = jong().m_iTotalScore;
    EXPECT_TRUE(window().close());
    EXPECT_TRUE(m_messages->messages.isEmpty()) << m_messages->messages.join(" | ").toStdString();
    EXPECT_TRUE(fnFileExists(fnHoldAndExitFileName()));

    restartProgram();
    EXPECT_TRUE(jong().m_bStartGame);
    EXPECT_EQ(jong().m_sShuffleNumber, shuffle);
    // A fresh deal has 144 tiles, so 144 - 2 = 142 shows that the removed pair stayed removed
    // across the restart.
    EXPECT_EQ(jong().m_iTilesLeft, 142);
    EXPECT_EQ(jong().m_iTotalScore, score);
    EXPECT_EQ(window().lblSBTilesLeft->text(), "Tiles: 142");
    // The held game is read once.
    EXPECT_FALSE(fnFileExists(fnHoldAndExitFileName()));
}

TEST_F(ShutDown, ADamagedHeldGameIsReportedOnceAndKeptAside)
{
    startProgram();
    const QString held = fnHoldAndExitFileName();
    // The first round puts the damaged file under the plain name. The second finds that name taken
    // and must use the one ending in 2, so the order of this list matters.
    for (const QString& aside : {fnAppConfig()->m_sDataFolder + "stat_e01_damaged.dat", fnAppConfig()->m_sDataFolder + "stat_e01_damaged2.dat"}) {
        SCOPED_TRACE(aside.toStdString());
        playPair();
        EXPECT_TRUE(window().close());
        ASSERT_TRUE(fnFileExists(held));
        // Only the first 200 bytes go back into the file, which leaves a held game that breaks off
        // early.
        const QByteArray damaged = fnReadWholeFile(held).left(200);
        ASSERT_TRUE(fnWriteFileAtomic(held, damaged));
        // Cleared so that the list checked below holds only what the restart itself reports.
        m_messages->messages.clear();

        restartProgram();
        EXPECT_EQ(m_messages->messages, QStringList{"Error loading the file: " + held});
        EXPECT_FALSE(fnFileExists(held));
        EXPECT_EQ(fnReadWholeFile(aside), damaged) << "kept, under another name";
        // The next start has nothing to complain about.
        restartProgram();
        // The count is still the one message from the first restart, because the list was not
        // cleared again; a second report would make it 2.
        EXPECT_TRUE(m_messages->messages.size() == 1) << m_messages->messages.join(" | ").toStdString();
        EXPECT_TRUE(jong().m_bStartGame);
    }
    EXPECT_TRUE(fnFileExists(fnAppConfig()->m_sDataFolder + "stat_e01_damaged.dat")) << "an older damaged copy stays";
}

TEST_F(ShutDown, OtherHoldTypeLeavesNothingBehind)
{
    // Type 0 drops the unfinished game at the close. The tests that leave this key alone get the
    // holding behaviour.
    writeSettings({{"Preference/ConfirmSaveAndExitType", "0"}});
    startProgram();
    EXPECT_TRUE(window().close());
    EXPECT_FALSE(fnFileExists(fnHoldAndExitFileName()));
    restartProgram();
    // A new deal of the last game, not the old one.
    EXPECT_TRUE(jong().m_bStartGame);
    // The full 144 tells a fresh deal from a resumed game only together with the missing held
    // file, as no pair was removed before the close.
    EXPECT_EQ(jong().m_iTilesLeft, 144);
}

TEST_F(ShutDown, ConfirmQuitAsksAndCancelKeepsTheWindowOpen)
{
    writeSettings({{"Preference/ConfirmQuit", "Y"}});
    startProgram();
    // The recording message service gives this answer in the user's place. A refused close makes
    // QWidget::close() return false.
    m_messages->answers = {C_TMessageService::Answer::Cancel};
    EXPECT_FALSE(window().close());
    EXPECT_EQ(m_messages->messages, QStringList{"Exit Tessaline?"});
    EXPECT_TRUE(window().isVisible());
    EXPECT_FALSE(window().FCanClose);
    // The window goes on being used after Cancel, so the library must still be open.
    EXPECT_NE(fnAppConfig()->m_hDllHandle, 0u);
    // The place was written before the question all the same.
    EXPECT_NE(setting("Preference", "MainWindowState_Left"), "<none>");

    m_messages->answers = {C_TMessageService::Answer::Ok};
    EXPECT_TRUE(window().close());
    EXPECT_TRUE(window().FCanClose);
}

TEST_F(ShutDown, CloseDuringTheWinningAnimationOnlyStopsIt)
{
    startProgram();
    // The flag is set by hand instead of playing a game to its win. The first close request is
    // spent on clearing it, and the second one closes the window.
    jong().m_bWinningAnimations = true;
    EXPECT_FALSE(window().close());
    EXPECT_FALSE(jong().m_bWinningAnimations);
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(window().close());
}

TEST_F(ShutDown, FirstRunMaximisesAndTheSavedPlaceComesBackNormal)
{
    startProgram();
    EXPECT_TRUE(window().isMaximized());
    // Taken before the close, since the restart below builds the window anew.
    const QSize maximised = window().size();
    EXPECT_TRUE(window().close());
    EXPECT_EQ(setting("Preference", "MainWindowState_Maximized"), "Y");
    restartProgram();
    EXPECT_FALSE(window().isMaximized());
    // The file says maximised, yet the next start restores a normal window with the maximised
    // window's width and height.
    EXPECT_EQ(window().size(), maximised);
}

TEST_F(ShutDown, HeldGameResumesForTheCurrentPlayer)
{
    startProgram();
    EXPECT_TRUE(window().close());
    // The restart is done in separate steps here, not through restartProgram(), so that the
    // current player can be changed in the settings between the two runs.
    closeProgram();
    fnAppDestroy();
    writeSettings({{"Preference/UserDefault", "Player 2"}});
    startProgram();
    // The held game was Player 1's; it goes on for the current player, and the players object (which
    // the statistics read), the controller and the status bar agree on who that is.
    EXPECT_TRUE(jong().m_bStartGame);
    EXPECT_EQ(fnAppConfig()->Player->fUsername, "Player 2");
    EXPECT_EQ(jong().fnCurrentPlayer(), "Player 2");
    EXPECT_EQ(window().lblSBPlayer->text(), "Player 2");
}

TEST_F(ShutDown, HoldAndExitQuestionWithoutItsWindowHoldsTheGame)
{
    // The question is switched on but there is no window to ask it, so the close goes through and
    // keeps the game instead of dropping it.
    writeSettings({{"Preference/ConfirmSaveAndExit", "Y"}});
    startProgram();
    EXPECT_TRUE(window().close());
    EXPECT_TRUE(fnFileExists(fnHoldAndExitFileName()));
}
