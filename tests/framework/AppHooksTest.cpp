/*
 * Checks when quitting a game asks the player and what the application calls do while no hook is
 * set. The hooks are one shared set of functions: each test assigns the ones it needs, calls the
 * application function and reads the recorded messages and the repaint count. The fixture empties
 * the set after each test, so none depends on what another left behind.
 */
#include "C_AppHooks.h"
#include "RecordingMessageService.h"

#include <gtest/gtest.h>

namespace {
// The first four fields are what the hooks report, the last two what must follow: whether the
// question appears and whether quitting may go on.
struct QuitCase {
    bool confirmSetting;
    bool started;
    bool won;
    bool animating;
    bool expectAsked;
    bool expectedAnswer;
};

class QuitConfirmation : public ::testing::Test {
protected:
    // The hooks capture local variables of the test by reference, so they must be gone before
    // another test could call them.
    void TearDown() override { fnAppHooks() = TAppHooks{}; }
};
}

TEST_F(QuitConfirmation, AsksOnlyForARunningUnwonGameWhenTheSettingIsOn)
{
    const QuitCase cases[] = {
        {true, true, false, false, true, false},   // asked, Cancel
        {true, true, false, true, false, false},   // winning animation: never abandoned
        {false, true, false, false, false, true},
        {true, false, false, false, false, true},
        {true, true, true, false, false, true},
    };
    // Outlives the loop: the repaint hook stays set for the last call below.
    int repaints = 0;
    for (const auto& c : cases) {
        // A new recorder for each case, with no answer queued: the asked case then counts as a
        // refusal.
        ScopedRecordingMessages messages;
        repaints = 0;
        fnAppHooks().bConfirmQuitGame = [&] { return c.confirmSetting; };
        fnAppHooks().bStartGame = [&] { return c.started; };
        fnAppHooks().bGameWon = [&] { return c.won; };
        fnAppHooks().bWinningAnimations = [&] { return c.animating; };
        fnAppHooks().UpdateAllForms = [&] { ++repaints; };
        // An empty text selects the standard question, checked in the next line.
        EXPECT_EQ(fnAppConfirmQuitGame(QString()), c.expectedAnswer);
        EXPECT_EQ(messages->messages, c.expectAsked ? QStringList{"Quit this game?"} : QStringList{});
        EXPECT_EQ(repaints, c.expectAsked ? 1 : 0);
    }
    ScopedRecordingMessages messages;
    messages->answers.push_back(C_TMessageService::Answer::Ok);
    // Without this hook the game counts as not being in its winning animation, so the question is
    // still asked.
    fnAppHooks().bWinningAnimations = nullptr;
    fnAppHooks().bConfirmQuitGame = fnAppHooks().bStartGame = [] { return true; };
    fnAppHooks().bGameWon = [] { return false; };
    EXPECT_TRUE(fnAppConfirmQuitGame("Abandon?"));
    EXPECT_EQ(messages->messages, QStringList{"Abandon?"});
}

TEST_F(QuitConfirmation, EmptyHooksAreHarmless)
{
    fnAppEndGame();
    fnAppRenamePlayerOnFiles("a", "b");
    EXPECT_EQ(fnAppGetStatusBarTop(), 0);
    EXPECT_FALSE(fnApp_bStartGame());
    EXPECT_EQ(fnAppTransProgram("About [Program]"), "About Tessaline");
}
