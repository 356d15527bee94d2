// Menu commands: shortcuts assigned at run time from their texts, commands whose window this build was not given
// yet, and commands held back while the controller blocks input.
#include "C_TShortCut.h"
#include "MainWindowFixture.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QToolBar>

// The parser accepts one chord. Case and surrounding blanks do not matter, and Cmd and Ctrl both
// give Qt::CTRL. A modifier without a key, an unknown key name or a list of two chords gives an
// empty sequence, never a partial one.
TEST(ShortCutText, CmdMeansCtrlAndBadTextsGiveNoShortcut)
{
    const std::vector<std::pair<QString, QKeySequence>> cases = {
        {"Cmd+N", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"Shift+Cmd+Z", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Z)},
        {" cmd+q ", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"Ctrl+M", QKeySequence(Qt::CTRL | Qt::Key_M)},
        {"F5", QKeySequence(Qt::Key_F5)},
        {"", QKeySequence()},
        {"Cmd+", QKeySequence()},
        {"Cmd+Banana", QKeySequence()},
        {"Cmd+N, Cmd+M", QKeySequence()},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(fnTextToShortCut(text), expected) << text.toStdString();
}

using Commands = MainWindowFixture;

TEST_F(Commands, ShortcutsComeFromTheirTexts)
{
    // The window is built but not activated, which shows that the shortcuts are already assigned
    // once construction ends.
    startProgram(false);
    const std::vector<std::pair<QString, QString>> named = {
        {"mnuQuitMacOS", "Ctrl+Q"},  {"mnuNewGame", "Ctrl+N"},     {"mnuSelectGame", "Ctrl+G"},  {"mnuRandomAll", "Ctrl+R"},
        {"mnuRandomFavorites", "Shift+Ctrl+R"},                     {"mnuUndo", "Ctrl+Z"},        {"mnuRedo", "Shift+Ctrl+Z"},
        {"mnuPause", "Ctrl+P"},      {"mnuSaveGame", "Ctrl+S"},    {"mnuRestartGame", "Shift+Ctrl+N"},
        {"mnuStatistics", "Ctrl+T"}, {"mnuHiScores", "Shift+Ctrl+T"}, {"mnuSelectTiles", "Ctrl+I"},
        {"mnuLayoutManager", "Ctrl+L"}, {"mnuOptions", "Ctrl+O"},  {"mnuSuggestMove", "Ctrl+M"},
        // No shortcut text, no shortcut.
        {"mnuQuitGame", ""},         {"mnuPlayers", ""},           {"mnuLogStatistics", ""},
    };
    for (const auto& [name, keys] : named) {
        QAction* action = window().fnCommand(name);
        ASSERT_NE(action, nullptr) << name.toStdString();
        // Portable text reads the same on every platform, whereas native text would make the
        // expected keys depend on where the test runs.
        EXPECT_EQ(action->shortcut(), QKeySequence::fromString(keys, QKeySequence::PortableText)) << name.toStdString();
    }
    // Every command of the menus is known to the window, and no two share a shortcut.
    QSet<QString> seen;
    for (QAction* action : window().findChildren<QAction*>()) {
        // Many commands have no shortcut. Their empty texts are skipped, as they would otherwise
        // count as duplicates of each other.
        if (action->shortcut().isEmpty())
            continue;
        EXPECT_FALSE(seen.contains(action->shortcut().toString())) << action->objectName().toStdString();
        seen.insert(action->shortcut().toString());
    }
}

TEST_F(Commands, ShortcutKeyRunsItsCommand)
{
    startProgram();
    // The shuffle number identifies the deal, so a changed number under the same game number means
    // a new deal of that game.
    const QString shuffle = jong().m_sShuffleNumber;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_N, Qt::ControlModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_N, Qt::ControlModifier);
    window().activateWindow();
    // The events go straight to the window and are handled before sendEvent returns, so the test
    // does not depend on which widget has the focus.
    QApplication::sendEvent(&window(), &press);
    QApplication::sendEvent(&window(), &release);
    QApplication::processEvents();
    // Cmd+N: a new deal of the same game.
    EXPECT_TRUE(jong().m_bStartGame);
    EXPECT_EQ(jong().m_iGameNum, 0);
    EXPECT_NE(jong().m_sShuffleNumber, shuffle);
}

TEST_F(Commands, WindowsNotBuiltYetAreDisabledAndSaySo)
{
    startProgram();
    for (const char* name : {"mnuSelectGame", "mnuStatistics", "mnuHiScores", "mnuSelectTiles", "mnuLayoutManager", "mnuOptions",
                             "mnuPlayers", "mnuAboutMacOS"}) {
        QAction* action = window().fnCommand(name);
        ASSERT_NE(action, nullptr) << name;
        EXPECT_FALSE(action->isEnabled()) << name;
        // The status tip is how a disabled command tells the player why it cannot be used.
        EXPECT_FALSE(action->statusTip().isEmpty()) << name;
    }
    for (const char* name : {"mnuNewGame", "mnuPause", "mnuQuitGame", "mnuRestartGame", "mnuSuggestMove", "mnuQuitMacOS",
                             "mnuSaveGame", "mnuInsertBookmark", "mnuOpenSavedGame", "mnuRandomAll", "mnuRandomFavorites"})
        EXPECT_TRUE(window().fnCommand(name)->isEnabled()) << name;
    // Reached another way, the menu object says the window is not there yet instead of failing.
    fnMenu()->LayoutManager_ShowForm();
    // This has to stop the test when no message came, because front() on an empty list is
    // undefined.
    ASSERT_EQ(m_messages->messages.size(), 1);
    EXPECT_EQ(m_messages->messages.front(), "The layout manager cannot be opened: this build of the program has no such window.");
}

TEST_F(Commands, StatisticsDisabledRefusesTheStatisticsWindow)
{
    writeSettings({{"Preference/Disable_Statistics", "Y"}});
    startProgram();
    // The menu object is called directly, since the disabled action would never reach it. The
    // refusal about disabled statistics comes before the one about a missing window.
    fnMenu()->Statistics_ShowForm();
    ASSERT_EQ(m_messages->messages.size(), 1);
    EXPECT_EQ(m_messages->messages.front(),
              "The Statistics are disabled. To enable the Statistics, change the value in the \"Options\" dialog box.");
}

TEST_F(Commands, CommandsWaitWhileInputIsBlocked)
{
    startProgram();
    QAction* newGame = window().mnuNewGame;
    const QString shuffle = jong().m_sShuffleNumber;
    {
        // Input is blocked for the lifetime of this object, so the inner braces decide when the
        // commands come back.
        TMahJong_interface::TBusy busy(jong());
        EXPECT_FALSE(newGame->isEnabled());
        EXPECT_FALSE(window().mnuUndo->isEnabled());
        // Triggering a disabled QAction does nothing, so the shuffle number stays as it was.
        newGame->trigger();
        EXPECT_EQ(jong().m_sShuffleNumber, shuffle);
        // The pause check mark does not move either.
        window().mnuPause->trigger();
        // A checkable action flips its mark before its handler runs. Checking the mark as well as
        // the engine's flag shows that the two stay in step.
        EXPECT_FALSE(window().mnuPause->isChecked());
        EXPECT_FALSE(jong().m_bStartPause);
    }
    EXPECT_TRUE(newGame->isEnabled());
    // Commands without their window stay disabled when the commands come back.
    EXPECT_FALSE(window().mnuSelectGame->isEnabled());
    newGame->trigger();
    EXPECT_NE(jong().m_sShuffleNumber, shuffle);
}

TEST_F(Commands, CloseRequestWaitsForTheOperationToEnd)
{
    startProgram();
    {
        TMahJong_interface::TBusy busy(jong());
        window().close();
        QApplication::processEvents();
        EXPECT_TRUE(window().isVisible());
        // The request is neither carried out nor lost: the window stays open now, and the same
        // request closes it after the block ends.
        EXPECT_FALSE(window().FCanClose);
    }
    // The postponed close needs a turn of the event loop once the guard is gone. No second close()
    // is made.
    QApplication::processEvents();
    EXPECT_TRUE(window().FCanClose);
    EXPECT_FALSE(window().isVisible());
}

TEST_F(Commands, PauseCoversTheBoardAndAKeyResumes)
{
    startProgram();
    int a = 0, b = 0;
    ASSERT_TRUE(freePair(a, b));
    // One tile is selected before the pause, so that the comparison at the end also covers the
    // selection mark.
    clickTile(a);
    // The tile under the mouse is forgotten and the board painted anew, so that no hover mark gets
    // into the reference picture.
    jong().m_iMouseOverTileNum = -1;
    jong().fnPaintAllTiles();
    QRect drawn;
    // The selected tile is drawn on top of the fresh board, which completes the reference picture.
    // The last argument receives the drawn area, which is not used here.
    jong().fnDrawTile(a, kDrawSelected, true, -1, -1, -1, -1, -1, drawn);
    const QImage before = jong().fnScreenPicture();
    window().mnuPause->trigger();
    EXPECT_TRUE(jong().m_bStartPause);
    EXPECT_TRUE(window().mnuPause->isChecked());
    EXPECT_TRUE(window().imgMainDeal->isVisible());
    // The cover has to fill the whole board image, or tiles could be studied during the pause.
    EXPECT_EQ(window().imgMainDeal->geometry(), window().imgMain->rect());
    // The cover is grey all over, the pause picture in its middle too.
    const QImage cover = window().imgMainDeal->pixmap().toImage();
    int coloured = 0;
    // Every third pixel in both directions is enough and keeps the loop short, about a ninth of
    // the picture. A pixel such as 90, 90, 91 already counts as coloured.
    for (int y = 0; y < cover.height(); y += 3)
        for (int x = 0; x < cover.width(); x += 3) {
            const QColor c = cover.pixelColor(x, y);
            coloured += c.red() != c.green() || c.green() != c.blue();
        }
    EXPECT_EQ(coloured, 0);
    // While paused every key, a shortcut too, only ends the pause.
    const QString shuffle = jong().m_sShuffleNumber;
    // Ctrl+N is chosen because it would deal anew if it got through; the unchanged shuffle number
    // below shows that it did not.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_N, Qt::ControlModifier);
    fnAppConfig()->m_bMainFormKeyDownEventEnabled = true;
    QApplication::sendEvent(&window(), &press);
    EXPECT_FALSE(jong().m_bStartPause);
    EXPECT_FALSE(window().mnuPause->isChecked());
    EXPECT_EQ(jong().m_sShuffleNumber, shuffle);
    // The board under the fading picture shows the tiles again, the selection too.
    EXPECT_EQ(jong().fnScreenPicture(), before);
}

TEST_F(Commands, QuitGameClearsTheBoardAndDisablesTheGameItems)
{
    startProgram();
    window().mnuQuitGame->trigger();
    EXPECT_FALSE(jong().m_bStartGame);
    // The title is back to the bare program name and the tile label to its caption without a
    // count.
    EXPECT_EQ(window().windowTitle(), "Tessaline v1.2");
    EXPECT_EQ(window().lblSBTilesLeft->text(), "Tiles:");
    EXPECT_FALSE(window().mnuPause->isEnabled());
    EXPECT_FALSE(window().mnuQuitGame->isEnabled());
    // New Game starts the same game again.
    window().mnuNewGame->trigger();
    EXPECT_TRUE(jong().m_bStartGame);
    EXPECT_EQ(jong().m_iGameNum, 0);
}

TEST_F(Commands, NewGameWithoutAChosenGameOpensTheGamePicker)
{
    startProgram();
    // The value -1 stands for no chosen game, so New Game has nothing to deal and turns to the
    // picker.
    jong().m_iGameNum = -1;
    window().mnuNewGame->trigger();
    // This build was not given the picker: its command says so.
    EXPECT_EQ(m_messages->messages, QStringList{"The game picker cannot be opened: this build of the program has no such window."});
}

TEST_F(Commands, FallingDealHoldsTheCommandsUntilItLands)
{
    startProgram();
    window().mnuNewGame->trigger();
    // The deal is left in the air on purpose. If the animation had already finished, the checks
    // for held commands would test nothing.
    ASSERT_TRUE(window().DealAnimation->fnFalling());
    EXPECT_FALSE(window().mnuUndo->isEnabled());
    EXPECT_FALSE(window().mnuNewGame->isEnabled());
    landDeal();
    EXPECT_TRUE(window().mnuNewGame->isEnabled());
    EXPECT_TRUE(window().mnuSuggestMove->isEnabled());
}
