// The paused game as the player meets it: the grey picture hides the board, and nothing the player
// cannot see changes the board or charges a penalty.
#include "C_App_Config.h"
#include "ProgramFixture.h"

#include <QTest>

namespace {

using PauseInProgram = ProgramFixture;

TEST_F(PauseInProgram, NothingUnderThePausePictureChangesTheBoardOrTheScore)
{
    ASSERT_NO_FATAL_FAILURE(startPlaying());
    ASSERT_NO_FATAL_FAILURE(playPair());
    ASSERT_NO_FATAL_FAILURE(playPair());
    runCommand("mnuUndo");
    m_messages->answers.push_back(C_TMessageService::Answer::Ok);
    runCommand("mnuInsertBookmark");
    ASSERT_TRUE(window().fnCommand("mnuGotoBookmark")->isEnabled());
    const int iScore = jong().fnGetTotalScore();
    const int iTiles = jong().m_iTilesLeft;

    pressKeys(Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(jong().m_bStartPause);
    // The tool-bar buttons of the helps that change the board or the score.
    for (const char* sButton : {"tbSuggestMove", "tbUndo", "tbRedo"}) {
        SCOPED_TRACE(sButton);
        QAbstractButton* button = toolButton(sButton);
        ASSERT_TRUE(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(jong().fnGetTotalScore(), iScore);
        EXPECT_EQ(jong().m_iTilesLeft, iTiles);
        EXPECT_TRUE(jong().m_bStartPause);
    }
    for (const char* sCommand : {"mnuSuggestMove", "mnuUndo", "mnuRedo", "mnuGotoBookmark"})
        EXPECT_FALSE(window().fnCommand(QLatin1String(sCommand))->isEnabled()) << sCommand;
    EXPECT_TRUE(window().fnCommand("mnuPause")->isEnabled());

    // The Hint keys only end the pause, visibly, and charge nothing (keys count once the pause
    // picture has faded in).
    ASSERT_TRUE(QTest::qWaitFor([] { return fnAppConfig()->m_bMainFormKeyDownEventEnabled; }, 5000));
    QTest::keyClick(&window(), Qt::Key_M, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_FALSE(jong().m_bStartPause);
    EXPECT_EQ(jong().fnGetTotalScore(), iScore);
    EXPECT_EQ(jong().m_iTotalSuggestAMove, 0);
    for (const char* sCommand : {"mnuSuggestMove", "mnuUndo", "mnuRedo", "mnuGotoBookmark"})
        EXPECT_TRUE(window().fnCommand(QLatin1String(sCommand))->isEnabled()) << sCommand;
}

} // namespace
