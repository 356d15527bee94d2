// The windows the program has reach the menu-command object, and their commands are enabled.
#include "C_TSortedListBox.h"
#include "TfrmJFavorite.h"
#include "TfrmJFavoriteAdd.h"
#include "ProgramFixture.h"
#include "Util1.h"

#include <QMenu>
#include <QPushButton>

using MenuWindows = ProgramFixture;

// Checks availability twice, by window identifier and by command name, since a window can be
// present while its menu item stays disabled. EXPECT is used in both loops so that one run reports
// each missing entry, not just the first.
TEST_F(MenuWindows, EveryWindowIsThereAndItsCommandEnabled)
{
    startWithWindows();
    using E = C_TMenu::EWindow;
    for (E e : {E::SelectSolitaire, E::Statistics, E::HiScores, E::LogStatistics, E::ClearStatistics, E::StatisticsDelete,
                E::LogStatisticsDelete, E::About, E::Comments, E::MemoryTotals, E::SelectAGameNumber, E::NoMoreMoves, E::GameWon,
                E::Players, E::HoldAndExit, E::TileSetPicker, E::Options, E::SelectBackground, E::AddFavorites, E::OrganizeFavorites,
                E::NewsStartUp, E::LayoutManager, E::LayoutOptions, E::LayoutSave})
        EXPECT_TRUE(fnMenu()->fnWindowAvailable(e)) << C_TMenu::fnMissingWindowText(e).toStdString();
    for (const char* name : {"mnuSelectGame", "mnuStatistics", "mnuHiScores", "mnuLogStatistics", "mnuAboutMacOS", "mnuPlayers",
                             "mnuComments", "mnuSelectGameNumber", "mnuSelectTiles", "mnuOptions", "mnuSelectBackground", "mnuAddFavorites",
                             "mnuOrganizeFavorites", "mnuNewsletter", "mnuTwitter", "mnuFacebook", "mnuHomePage", "mnuLayoutManager",
                             "mnuEditCurrentLayout"})
        EXPECT_TRUE(window().fnCommand(name)->isEnabled()) << name;
}

// No driver step is queued here, as the refusal must come as a message with no window to answer.
TEST_F(MenuWindows, StatisticsDisabledStillRefusesBeforeAnyWindow)
{
    startWithWindows();
    jong().m_iDisableStatistics = 1;
    fnMenu()->Statistics_ShowForm();
    EXPECT_EQ(m_messages->messages.last(),
              "The Statistics are disabled. To enable the Statistics, change the value in the \"Options\" dialog box.");
}

TEST_F(MenuWindows, FavoritesFromTheMenuAndFromTheRandomGameQuestion)
{
    startPlaying(5);
    const int iGame = jong().m_iGameNum;
    ASSERT_EQ(iGame, 5);
    ModalDriver driver;
    // "Add to Favorites" stores the game being played; its window only confirms.
    driver.then([](QWidget* w) {
        auto* form = qobject_cast<TfrmJFavoriteAdd*>(w);
        ASSERT_NE(form, nullptr);
        form->btnOK->click();
    });
    window().fnCommand("mnuAddFavorites")->trigger();
    // An entry is "01", the game number in five digits, then the name. Game 5 therefore starts
    // with 0100005.
    EXPECT_EQ(setting("Favorite Games", "Game0000"), "01" + fnIntToStrZero(iGame, 5) + jong().fnGameNumToName(iGame));

    // With the list emptied in the organiser, the random favourite offers the organiser again.
    driver.then([](QWidget* w) {
        auto* form = qobject_cast<TfrmJFavorite*>(w);
        ASSERT_NE(form, nullptr);
        form->btnRemoveAll->click();
        form->btnOK->click();
    });
    window().fnCommand("mnuOrganizeFavorites")->trigger();
    EXPECT_EQ(setting("Favorite Games", "Game0000"), "<none>");

    driver.then([](QWidget* w) {
        auto* form = qobject_cast<TfrmJFavorite*>(w);
        ASSERT_NE(form, nullptr);
        form->lbAll->setCurrentItem(form->lbAll->findItems("Twins", Qt::MatchExactly).value(0));
        form->btnAdd->click();
        form->btnOK->click();
    });
    // The answer is set before the command is triggered, because the question is asked while the
    // trigger is still running. Yes then opens the organiser, which the step queued above fills
    // with Twins.
    m_messages->answers.push_back(C_TMessageService::Answer::Yes);
    window().fnCommand("mnuRandomFavorites")->trigger();
    EXPECT_EQ(setting("Favorite Games", "Game0000"), "0100003Twins");
    EXPECT_EQ(jong().m_iGameNum, iGame) << "the question itself starts nothing";
    // Twins is now the one favourite, so the random choice can fall on nothing but game 3 and the
    // result is certain.
    window().fnCommand("mnuRandomFavorites")->trigger();
    m_window->DealAnimation->fnFinishNow();
    EXPECT_EQ(jong().m_iGameNum, 3);
}

// The command must depend on a running game, not on a game number being present. The test takes
// the menu through three states: a game in play, the editor just left, and a new game.
TEST_F(MenuWindows, AddToFavoritesWaitsForAGame)
{
    startPlaying(5);
    EXPECT_TRUE(window().fnCommand("mnuAddFavorites")->isEnabled());
    // A layout edited and left: no game is running, though the editor left its number behind.
    runCommand("mnuEditCurrentLayout");
    ModalDriver driver;
    // Closes the window that comes up on leaving the editor.
    driver.then([](QWidget* w) { w->close(); });
    window().fnCommand("tbLayoutExit")->trigger();
    QApplication::processEvents();
    ASSERT_FALSE(jong().m_bStartLayoutEditor);
    ASSERT_FALSE(jong().m_bStartGame);
    // As the player finds it on opening the Game menu.
    emit window().mnuGame->aboutToShow();
    EXPECT_FALSE(window().fnCommand("mnuAddFavorites")->isEnabled());
    EXPECT_TRUE(window().fnCommand("mnuOrganizeFavorites")->isEnabled());

    ASSERT_TRUE(jong().fnStartGame(kStartNewGame, 3, jong().fnCurrentPlayer(), QString()));
    landDeal();
    EXPECT_TRUE(window().fnCommand("mnuAddFavorites")->isEnabled());
    // The command was checked but never triggered, so the favourites must still be empty.
    EXPECT_EQ(setting("Favorite Games", "Game0000"), "<none>");
}
