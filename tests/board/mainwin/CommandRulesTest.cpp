// Which commands are enabled: each follows the state of the game, and a command that cannot act
// (no game running, nothing to undo or redo, undo switched off, a memory game) is disabled, its
// tool-bar button with it.
#include "MainWindowFixture.h"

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
};

TEST_F(CommandRules, UndoAndRedoFollowWhatThereIsToUndoAndRedo)
{
    startProgram();
    expectStates({{"mnuUndo", false}, {"mnuRedo", false}, {"mnuSuggestMove", true}, {"mnuPause", true}, {"mnuNewGame", true}},
                 "a new deal");
    playPair();
    expectStates({{"mnuUndo", true}, {"mnuRedo", false}}, "after a move");
    window().mnuUndo->trigger();
    expectStates({{"mnuUndo", false}, {"mnuRedo", true}}, "after undoing the only move");
    window().mnuRedo->trigger();
    expectStates({{"mnuUndo", true}, {"mnuRedo", false}}, "after the redo");
}

TEST_F(CommandRules, OneStepAndSwitchedOffUndoDisableWhatWouldOnlyBeep)
{
    startProgram();
    playPair();
    playPair();
    jong().m_iUndoEnabled = 1;
    window().mnuUndo->trigger();
    expectStates({{"mnuUndo", false}, {"mnuRedo", true}}, "one step: a second undo waits for a move");
    window().mnuRedo->trigger();
    expectStates({{"mnuUndo", false}, {"mnuRedo", false}}, "one step: undo and redo both used");
    playPair();
    expectStates({{"mnuUndo", true}, {"mnuRedo", false}}, "one step: a move re-arms undo");
    jong().m_iUndoEnabled = 2;
    window().fnSyncCommandStates();
    expectStates({{"mnuUndo", false}, {"mnuRedo", false}}, "undo switched off");
}

TEST_F(CommandRules, WithoutAGameOnlyWhatCanStartOneIsLeft)
{
    startProgram();
    playPair();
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
    window().mnuNewGame->trigger();
    landDeal();
    expectStates({{"mnuSuggestMove", true}, {"mnuPause", true}, {"mnuRestartGame", true}, {"mnuUndo", false}}, "a new game");
}

TEST_F(CommandRules, MemoryGamesHaveNoUndoRedoOrHint)
{
    startProgram();
    ASSERT_TRUE(jong().fnStartGame(1, kMemoryGame, jong().fnCurrentPlayer(), QString()));
    landDeal();
    ASSERT_TRUE(jong().fnIsMemoryTypeGame());
    // A pair found by its faces, whatever the board shows.
    playPair();
    ASSERT_FALSE(jong().m_slUndo.isEmpty());
    expectStates({{"mnuUndo", false}, {"mnuRedo", false}, {"mnuSuggestMove", false}, {"mnuPause", true}}, "memory game");
}
