// The end of a game as the player meets it in the program: what follows a winning animation that runs
// to its end untouched, the time a game is recorded with, and the status bar once no game runs.
#include "ProgramFixture.h"
#include "Stat_HiScoreRow.h"
#include "TfrmJGameWon.h"
#include "TfrmJMemoryShowTotals.h"
#include "TfrmJSelectGame.h"
#include "TMahJong_Statistics.h"

#include <QLabel>
#include <QTest>

namespace {

class GameEndInProgram : public ProgramFixture {
protected:
    // A custom layout of four tiles, every one free, so any order of pairs clears it: its number.
    int saveFourFreeTiles(const QString& sName, bool bMemory = false)
    {
        TMahJong_Base writer;
        fnBuildBoard(writer, fnAllFreeLayout(4), false);
        writer.m_sLayoutFileName = sName;
        writer.m_iRule_Show_Faces = bMemory ? 1 : 0;
        EXPECT_TRUE(writer.fnSaveLayout(1, QString()));
        return writer.m_iGameNum;
    }

    // The game's clock as the test sets it.
    void useTestClock()
    {
        jong().m_fnNowMs = [this] { return m_iNowMs; };
    }

    // Every pair played by real clicks on the board.
    void playOut()
    {
        for (int i = 0; i < 10 && jong().m_bStartGame; ++i)
            ASSERT_NO_FATAL_FAILURE(playPair());
    }

    std::string statusTime() { return window().lblSBTime->text().toStdString(); }

    int64_t m_iNowMs = 0;
};

TEST_F(GameEndInProgram, AWinningAnimationThatRunsToItsEndOpensWhatAClickWouldOpen)
{
    struct Case {
        const char* sShowGameWon;
        bool bGameWonWindow;
    };
    for (const Case& k : {Case{"Y", true}, Case{"N", false}}) {
        SCOPED_TRACE(k.sShowGameWon);
        writeSettings({{"Preference/Winning_Animations", "Open order"},
                       {"Preference/Winning_Animations_Time", "1"},
                       {"Preference/ConfirmEnterHiScores", "N"},
                       {"Preference/Show_Game_Won_Dialog_Box", k.sShowGameWon}});
        ASSERT_NO_FATAL_FAILURE(startPlaying());
        const int iGame = saveFourFreeTiles(QStringLiteral("Four ") + k.sShowGameWon);
        ASSERT_TRUE(jong().fnStartGame(kStartNewGame, iGame, jong().fnCurrentPlayer(), QString()));
        landDeal();
        // The program's own waits after the last pair.
        jong().m_fnWait = nullptr;

        QString opened;
        ModalDriver driver;
        driver.then([&opened](QWidget* modal) {
            opened = dynamic_cast<TfrmJSelectGame*>(modal) ? QStringLiteral("picker") : QString::fromLatin1(modal->metaObject()->className());
            modal->close();
        });
        ASSERT_NO_FATAL_FAILURE(playOut());
        ASSERT_FALSE(jong().m_bStartGame);
        ASSERT_TRUE(jong().m_bWinningAnimations) << "the game was won";
        // Nothing touched while the animation runs its second.
        EXPECT_TRUE(QTest::qWaitFor([&opened] { return !opened.isEmpty(); }, 10'000)) << "nothing opened";
        EXPECT_FALSE(jong().m_bWinningAnimations);
        EXPECT_EQ(opened.toStdString(), k.bGameWonWindow ? "TfrmJGameWon" : "picker");
        EXPECT_EQ(jong().m_iShowGameWonDialogAfterWinningAnimation, 0);
        closeProgram();
        fnAppDestroy();
    }
}

TEST_F(GameEndInProgram, TheTimeAMemoryTotalsWindowStaysOpenIsNotTheGames)
{
    writeSettings({{"Preference/ConfirmEnterHiScores", "N"}, {"Preference/Winning_Animations_Time", "0"}});
    ASSERT_NO_FATAL_FAILURE(startPlaying());
    const int iGame = saveFourFreeTiles(QStringLiteral("Four Memory"), true);
    useTestClock();
    ASSERT_TRUE(jong().fnStartGame(kStartNewGame, iGame, jong().fnCurrentPlayer(), QString()));
    landDeal();
    // The program's own waits after the last pair.
    jong().m_fnWait = nullptr;
    ASSERT_NO_FATAL_FAILURE(playPair());
    // The last pair at 1:21; the totals window then stays open for a minute and a half.
    m_iNowMs = 81'000;
    bool totalsShown = false;
    bool followUpShown = false;
    ModalDriver driver;
    driver
        .then([&](QWidget* modal) {
            totalsShown = qobject_cast<TfrmJMemoryShowTotals*>(modal) != nullptr;
            m_iNowMs += 90'000;
            jong().Timer1Timer();
            modal->close();
        })
        .then([&followUpShown](QWidget* modal) {
            // What follows the end of the game.
            followUpShown = true;
            modal->close();
        });
    ASSERT_NO_FATAL_FAILURE(playPair());
    ASSERT_TRUE(QTest::qWaitFor([&followUpShown] { return followUpShown; }, 10'000));
    ASSERT_TRUE(totalsShown);
    ASSERT_FALSE(jong().m_bStartGame);

    EXPECT_EQ(jong().fnTimeEndGame(), 81);
    EXPECT_EQ(statusTime(), "Time: 0:01:21");
    QStringList rows;
    TMahJong_Statistics(jong()).fnReadHiScoresToSl(false, iGame, QStringLiteral("01"), rows);
    int iRecorded = -1;
    for (const QString& row : rows)
        if (fnHiScoreRowPlayer(row) == jong().fnCurrentPlayer())
            iRecorded = fnHiScoreRowTime(row);
    EXPECT_EQ(iRecorded, 81) << "the hi-score list holds the game's own time";
}

TEST_F(GameEndInProgram, WithoutAGameTheStatusBarShowsNoTime)
{
    ASSERT_NO_FATAL_FAILURE(startPlaying());
    useTestClock();
    ASSERT_TRUE(jong().fnStartGame(kStartNewGame, 0, jong().fnCurrentPlayer(), QString()));
    landDeal();
    m_iNowMs = 769'000;
    jong().Timer1Timer();
    ASSERT_EQ(statusTime(), "Time: 0:12:49");

    // Quit Game, after its question.
    m_messages->answers.push_back(C_TMessageService::Answer::Ok);
    runCommand("mnuQuitGame");
    ASSERT_FALSE(jong().m_bStartGame);
    jong().Timer1Timer();
    EXPECT_EQ(statusTime(), "Time:");
    EXPECT_EQ(window().lblSBScore->text().toStdString(), "Score:");

    // Leaving the layout editor, into which a game was ended.
    ASSERT_TRUE(jong().fnStartGame(kStartNewGame, 0, jong().fnCurrentPlayer(), QString()));
    landDeal();
    m_iNowMs += 60'000;
    jong().Timer1Timer();
    ASSERT_NE(statusTime(), "Time:");
    runCommand("mnuEditCurrentLayout");
    ASSERT_TRUE(jong().m_bStartLayoutEditor);
    EXPECT_EQ(statusTime(), "Time:");
    {
        // Leaving the editor opens the layout manager over the blank board.
        ModalDriver driver;
        driver.then([this](QWidget* manager) {
            EXPECT_EQ(statusTime(), "Time:");
            manager->close();
        });
        runCommand("tbLayoutExit");
    }
    ASSERT_FALSE(jong().m_bStartLayoutEditor);
    jong().Timer1Timer();
    EXPECT_EQ(statusTime(), "Time:");
    EXPECT_EQ(window().lblSBTilesLeft->text().toStdString(), "Tiles:");
}

} // namespace
