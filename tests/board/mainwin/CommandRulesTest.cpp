// Which commands are enabled: each follows the state of the game, and its tool-bar button with it.
// Undo and Redo stay offered in every running game but a memory game: one that cannot act (nothing to
// undo or redo, undo switched off or used up) only beeps.
#include "MainWindowFixture.h"

#include <QTest>
#include <QToolBar>

namespace {

constexpr int kMemoryGame = 89; // "Rectangle 16", faces hidden

struct TExpected {
    const char* sName;
    bool bEnabled;
};

} // namespace

class CommandRules : public MainWindowFixture {
protected:
    // The lookup goes by object name. An unknown name ends this helper at once, leaving the rest
    // of the list unchecked, but the calling test runs on. The trace text tells which of a test's
    // several calls failed.
    void expectStates(const std::vector<TExpected>& expected, const char* sWhen)
    {
        SCOPED_TRACE(sWhen);
        for (const TExpected& e : expected) {
            QAction* action = window().fnCommand(QLatin1String(e.sName));
            ASSERT_NE(action, nullptr) << e.sName;
            EXPECT_EQ(action->isEnabled(), e.bEnabled) << e.sName;
            // The tool-bar button of a command shows the same state.
            if (QWidget* button = window().toolBarMain->widgetForAction(action)) {
                EXPECT_EQ(button->isEnabled(), e.bEnabled) << e.sName << " button";
            }
        }
    }
    // A click on the command's tool-bar button, as the player's mouse makes it.
    void clickButton(const char* sName)
    {
        QWidget* button = window().toolBarMain->widgetForAction(window().fnCommand(QLatin1String(sName)));
        ASSERT_NE(button, nullptr) << sName;
        // A real mouse event is used instead of trigger() because the click has to pass through
        // the button, and a disabled button would swallow it without a beep.
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
    }
};

TEST_F(CommandRules, UndoAndRedoStayOfferedAndARefusedOneOnlyBeeps)
{
    startProgram();
    expectStates({{"mnuUndo", true}, {"mnuRedo", true}, {"mnuSuggestMove", true}, {"mnuPause", true}, {"mnuNewGame", true}},
                 "a new deal");
    const int tiles = jong().m_iTilesLeft;
    clickButton("mnuUndo");
    clickButton("mnuRedo");
    // The beep counter is not reset within a test, so later checks expect the running total: 2
    // here, 3 after the next refusal.
    EXPECT_EQ(m_messages->beeps, 2) << "nothing to undo or redo yet";
    EXPECT_EQ(jong().m_iTilesLeft, tiles);
    EXPECT_EQ(jong().m_iTotalUndo, 0);
    EXPECT_EQ(jong().m_iTotalRedo, 0);

    playPair();
    clickButton("mnuUndo");
    EXPECT_EQ(jong().m_iTilesLeft, tiles) << "the pair is back";
    expectStates({{"mnuUndo", true}, {"mnuRedo", true}}, "after undoing the only move");
    // The only move has already been taken back, so this click finds nothing to undo and adds the
    // third beep.
    clickButton("mnuUndo");
    EXPECT_EQ(m_messages->beeps, 3);
    clickButton("mnuRedo");
    EXPECT_EQ(jong().m_iTilesLeft, tiles - 2) << "the pair is gone again";
    expectStates({{"mnuUndo", true}, {"mnuRedo", true}}, "after the redo");
    // The redo acted, so the total has not moved since the refused undo.
    EXPECT_EQ(m_messages->beeps, 3);
    EXPECT_TRUE(m_messages->messages.isEmpty()) << m_messages->messages.join('|').toStdString();
}

TEST_F(CommandRules, OneStepAndSwitchedOffUndoBeepInsteadOfActing)
{
    startProgram();
    // Two moves are played so that a second undo would still have something to take back; its
    // refusal then comes from the one-step limit and not from an empty list.
    playPair();
    playPair();
    const int tiles = jong().m_iTilesLeft;
    jong().m_iUndoEnabled = 1;
    clickButton("mnuUndo");
    ASSERT_EQ(jong().m_iTilesLeft, tiles + 2);
    clickButton("mnuUndo");
    EXPECT_EQ(m_messages->beeps, 1) << "one step: a second undo waits for a move";
    EXPECT_EQ(jong().m_iTilesLeft, tiles + 2);
    clickButton("mnuRedo");
    // The first redo brings the count from tiles + 2 back to tiles; the second is refused and
    // leaves it there.
    clickButton("mnuRedo");
    EXPECT_EQ(m_messages->beeps, 2) << "one step: one redo";
    EXPECT_EQ(jong().m_iTilesLeft, tiles);
    expectStates({{"mnuUndo", true}, {"mnuRedo", true}}, "one step, both used");
    jong().m_iUndoEnabled = 2;
    // The field was set directly in the engine, so the window has to be told to work out the
    // command states again.
    window().fnSyncCommandStates();
    expectStates({{"mnuUndo", true}, {"mnuRedo", true}}, "undo switched off");
    clickButton("mnuUndo");
    EXPECT_EQ(m_messages->beeps, 3);
    EXPECT_EQ(jong().m_iTilesLeft, tiles);
}

TEST_F(CommandRules, WithoutAGameOnlyWhatCanStartOneIsLeft)
{
    startProgram();
    playPair();
    // Quitting asks nothing here, because confirmation is off by default.
    window().mnuQuitGame->trigger();
    ASSERT_FALSE(jong().m_bStartGame);
    expectStates({{"mnuUndo", false},
                  {"mnuRedo", false},
                  {"mnuSuggestMove", false},
                  {"mnuPause", false},
                  {"mnuSaveGame", false},
                  {"mnuQuitGame", false},
                  {"mnuInsertBookmark", false},
                  {"mnuGotoBookmark", false},
                  {"mnuRestartGame", false},
                  {"mnuNewGame", true},
                  {"mnuRandomAll", true},
                  {"mnuOpenSavedGame", true}},
                 "after Quit Game");
    // The engine still knows the last game after quitting, so New Game can deal without a choice.
    // The deal has to land before the states are read, since commands are held back while it
    // falls.
    window().mnuNewGame->trigger();
    landDeal();
    expectStates({{"mnuSuggestMove", true}, {"mnuPause", true}, {"mnuRestartGame", true}, {"mnuUndo", true}}, "a new game");
}

TEST_F(CommandRules, MemoryGamesHaveNoUndoRedoOrHint)
{
    startProgram();
    ASSERT_TRUE(jong().fnStartGame(kStartNewGame, kMemoryGame, jong().fnCurrentPlayer(), QString()));
    landDeal();
    ASSERT_TRUE(jong().fnIsMemoryTypeGame());
    // A pair found by its faces, whatever the board shows.
    playPair();
    // There is a move that could be undone, so the disabled Undo below follows from the memory
    // game and not from an empty list.
    ASSERT_FALSE(jong().m_slUndo.isEmpty());
    expectStates({{"mnuUndo", false}, {"mnuRedo", false}, {"mnuSuggestMove", false}, {"mnuPause", true}}, "memory game");
}
