// Renders every dialog into the build folder ("dialog_pictures"), so their look can be checked by eye,
// and checks that each picture shows the dialog's text, pictures and buttons.
#include "DialogFixture.h"
#include "TDlgLinkLabel.h"
#include "TfrmJAbout.h"
#include "TfrmJComments.h"
#include "TfrmJGameWon.h"
#include "TfrmJHoldAndExit.h"
#include "TfrmJMemoryShowTotals.h"
#include "TfrmNews.h"
#include "TfrmJNoMoreMoves.h"
#include "TfrmJSelectGameNumber.h"
#include "TMahJong_Statistics.h"
#include "TfrmMsgAdviceOKCancel.h"
#include "TfrmPlayers.h"
#include "TfrmPlayers2.h"
#include "Stat_LogLine.h"
#include "C_Files.h"
#include "C_ProgramInfo.h"
#include "C_WebAddresses.h"
#include "CodePage1252.h"

#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

namespace {

class DialogPicturesTest : public DialogFixture {
protected:
    void SetUp() override
    {
        // Without this wrapper a failed base setup would go on to use an engine that was never
        // made.
        ASSERT_NO_FATAL_FAILURE(DialogFixture::SetUp());
        m_engine->m_iGameNum = 0;
        // The name is asked of the engine so that it agrees with game number 0.
        m_engine->m_sLayoutFileName = m_engine->fnGameNumToName(0);
        m_engine->m_sShuffleNumber = "0000004711123";
        m_engine->m_bStartGame = true;
    }
};

TEST_F(DialogPicturesTest, EndOfGameWindows)
{
    // The engine's state is set before the window is built from it, once for a won game and once
    // for a lost one.
    m_engine->m_iTilesTotal = 144;
    m_engine->m_iTilesLeft = 0;
    m_engine->m_iTotalScore = 6960;
    m_engine->m_bGameWon = true;
    TfrmJMemoryShowTotals won(*m_engine);
    fnExpectPictureShows(savePicture(&won, "memory_totals_won"), &won, {won.lblGameWonLost, won.imgWon, won.lblTotal, won.btnOK});
    // savePicture() has hidden the window again, so isVisible() would be false for every child.
    // isVisibleTo() tells whether the child would show along with its window.
    EXPECT_FALSE(won.imgLost->isVisibleTo(&won));
    m_engine->m_iTilesLeft = 20;
    m_engine->m_iTotalScore = 5700;
    m_engine->m_bGameWon = false;
    TfrmJMemoryShowTotals lost(*m_engine);
    fnExpectPictureShows(savePicture(&lost, "memory_totals_lost"), &lost, {lost.lblGameWonLost, lost.imgLost, lost.lblTotal, lost.btnOK});
    EXPECT_FALSE(lost.imgWon->isVisibleTo(&lost));
    // The first window is still alive and must have kept its own text, although the engine has
    // since been turned to a lost game.
    EXPECT_NE(won.lblGameWonLost->text(), lost.lblGameWonLost->text());

    TfrmJNoMoreMoves noMoves({}, iniFile());
    fnExpectPictureShows(savePicture(&noMoves, "no_more_moves"), &noMoves,
                         {noMoves.dxNew, noMoves.dxOpen, noMoves.dxRestart, noMoves.dxUndo, noMoves.tbReshuffle, noMoves.btnEnd});

    m_engine->m_iUserMoves = 1;
    TMahJong_Statistics stats(*m_engine);
    // Passes true, true, false, true, so the record holds both outcomes before the window reads it
    // for its chart.
    for (int i = 0; i < 4; ++i)
        stats.fnUpdateStatis(i != 2);
    TfrmJGameWon gameWon(*m_engine, {});
    fnExpectPictureShows(savePicture(&gameWon, "game_won"), &gameWon,
                         {gameWon.lblGamesPlayed, gameWon.ChartSingle, gameWon.tbNewGame, gameWon.tbStatistics, gameWon.tbCancel});
}

TEST_F(DialogPicturesTest, QuestionsAndNotices)
{
    TfrmJHoldAndExit hold({});
    fnExpectPictureShows(savePicture(&hold, "hold_and_exit"), &hold, {hold.btnSave, hold.btnOK});
    // The real reshuffle advice is used, so the picture shows whether that text fits. The second
    // argument asks for the Cancel button.
    TfrmMsgAdviceOKCancel advice(TfrmJNoMoreMoves::fnReshuffleAdvice(), true);
    fnExpectPictureShows(savePicture(&advice, "advice_ok_cancel"), &advice, {advice.lblMessage, advice.btnOK, advice.btnCancel, advice.chkNotDisplay});
    EXPECT_EQ(advice.lblMessage->text(), TfrmJNoMoreMoves::fnReshuffleAdvice());
    TfrmMsgAdviceOKCancel adviceOK("A piece of advice with OK only.", false);
    fnExpectPictureShows(savePicture(&adviceOK, "advice_ok"), &adviceOK, {adviceOK.lblMessage, adviceOK.btnOK});
    // The button exists in both forms and is only hidden in this one, so the check is on its
    // visibility.
    EXPECT_FALSE(adviceOK.btnCancel->isVisibleTo(&adviceOK));
    TfrmNews news(fnWebNewsletter(), fnWebFacebook(), fnWebTwitter());
    fnExpectPictureShows(savePicture(&news, "news"), &news, {news.lblDesc1, news.lblNewsletter, news.lblFacebook, news.lblTwitter, news.btnSend});
    TfrmJAbout about(*m_engine, {});
    fnExpectPictureShows(savePicture(&about, "about"), &about, {about.lblVersion, about.Image1, about.lblWeb, about.btnOK});
    // The expected text comes from the function that supplies the version line, so a new version
    // needs no change here.
    EXPECT_EQ(about.lblVersion->text(), fnProgramVersionLine());
}

TEST_F(DialogPicturesTest, EditorsAndLists)
{
    TfrmJComments comments(*m_engine, dataFolder(), "Ann");
    // The game number in the text is the engine's own shuffle number from SetUp.
    comments.memComments->setPlainText("[Player: Ann]\nTricky start: free the long rows first.\n[Game number = 0000004711123]");
    fnExpectPictureShows(savePicture(&comments, "comments"), &comments,
                         {comments.cboGames, comments.memComments, comments.tbPlayer, comments.tbClear, comments.btnClose});

    C_TIniFile ini(iniFile());
    const QStringList names{"Ann", "Bob", "Cid", "Dora Longname"};
    // User keys count from 1 and the list from 0, so names[0] goes under the key for user 1. The
    // last name is a long one, to show how the list copes with it.
    for (int i = 0; i < names.size(); ++i)
        ini.WriteString("Users", TApplicationPlayers::fnUserKey(i + 1), names[i]);
    ini.WriteString("Game_Numbers", "Game001", "0000004711123");
    ini.WriteString("Game_Numbers", "Game002", "1234567890123");
    // The players and game number windows read this file, so it has to be written before they are
    // built.
    ASSERT_TRUE(ini.UpdateFile());
    TfrmPlayers playersDialog(players(), {});
    fnExpectPictureShows(savePicture(&playersDialog, "players"), &playersDialog,
                         {playersDialog.lboPlayers, playersDialog.tbNew, playersDialog.tbRename, playersDialog.tbDelete, playersDialog.btnOK});
    EXPECT_EQ(playersDialog.lboPlayers->count(), names.size());
    TfrmPlayers2 prompt("Add a player", "Dora");
    fnExpectPictureShows(savePicture(&prompt, "players_prompt"), &prompt, {prompt.edtOperatore, prompt.btnOK, prompt.btnCancel});
    EXPECT_EQ(prompt.edtOperatore->text(), "Dora");

    QStringList lines;
    // The remainders spread 14 entries over three games and four players. A win needs i % 4 == 1,
    // so entries 1, 5, 9 and 13 are won, all by names[1], and the other ten are lost.
    for (int i = 0; i < 14; ++i) {
        TStatLogEntry e;
        e.oDate = QDate(2013, 3, 1).addDays(i);
        e.oTime = QTime(12, i, 0);
        e.iGame = i % 3;
        e.sGameName = m_engine->fnGameNumToName(i % 3);
        e.sPlayer = names[i % 4];
        e.bWon = i % 4 == 1;
        // Padded to 13 digits and different for each entry: i = 1 gives 1000000007919 and i = 13
        // gives 1000000102947.
        e.sShuffleNumber = QString("%1").arg(1000000000000LL + i * 7919, 13, 10, QChar('0'));
        lines << e.fnText();
    }
    const QString log = TMahJong_Statistics(*m_engine).fnStatPath("stat_log.dat");
    // The log must be on disk before the window is given its path. The text is written in the
    // program's 8-bit encoding, with a line end after the last entry too.
    ASSERT_TRUE(fnWriteFileAtomic(log, fnStrTo8Bit(lines.join('\n') + '\n')));
    TfrmJSelectGameNumber gameNumber(*m_engine, {}, iniFile(), log);
    fnExpectPictureShows(savePicture(&gameNumber, "game_number_1"), &gameNumber,
                         {gameNumber.cxPageControl1, gameNumber.cboNumbers, gameNumber.btnOk, gameNumber.btnAnnulla});
    // Each page is brought to the front before its picture is taken, since a tab widget shows one
    // page at a time.
    gameNumber.cxPageControl1->setCurrentIndex(1);
    gameNumber.cxGridPrevious->selectRow(0);
    fnExpectPictureShows(savePicture(&gameNumber, "game_number_2"), &gameNumber, {gameNumber.cxGridPrevious, gameNumber.btnOk});
    // A grid with nothing but its headings could still pass as drawn, so its rows are counted as
    // well.
    EXPECT_GT(gameNumber.cxGridPrevious->rowCount(), 0);
    gameNumber.cxPageControl1->setCurrentIndex(2);
    fnExpectPictureShows(savePicture(&gameNumber, "game_number_3"), &gameNumber, {gameNumber.cboGamesLost, gameNumber.cxGridLost, gameNumber.btnOk});
    // The ten lost entries of the log are what can fill this grid.
    EXPECT_GT(gameNumber.cxGridLost->rowCount(), 0);
}

} // namespace
