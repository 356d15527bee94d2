// Renders every dialog into the build folder ("dialog_pictures"), so their look can be checked by eye.
#include "DialogFixture.h"
#include "J_About.h"
#include "J_Comments.h"
#include "J_GameWon.h"
#include "J_HoldAndExit.h"
#include "J_MemoryShowTotals.h"
#include "J_News.h"
#include "J_NoMoreMoves.h"
#include "J_SelectGameNumber.h"
#include "Jong_Statistics.h"
#include "MsgAdviceOKCancel.h"
#include "Players.h"
#include "Players2.h"
#include "Stat_LogLine.h"
#include "C_Files.h"
#include "C_WebAddresses.h"
#include "CodePage1252.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>

namespace {

class DialogPicturesTest : public DialogFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DialogFixture::SetUp());
        m_engine->m_iGameNum = 0;
        m_engine->m_sLayoutFileName = m_engine->fnGameNumToName(0);
        m_engine->m_sShuffleNumber = "0000004711123";
        m_engine->m_bStartGame = true;
    }
};

TEST_F(DialogPicturesTest, EndOfGameWindows)
{
    m_engine->m_iTilesTotal = 144;
    m_engine->m_iTilesLeft = 0;
    m_engine->m_iTotalScore = 6960;
    m_engine->m_bGameWon = true;
    TfrmJMemoryShowTotals won(*m_engine);
    savePicture(&won, "memory_totals_won");
    m_engine->m_iTilesLeft = 20;
    m_engine->m_iTotalScore = 5700;
    m_engine->m_bGameWon = false;
    TfrmJMemoryShowTotals lost(*m_engine);
    savePicture(&lost, "memory_totals_lost");

    TfrmJNoMoreMoves noMoves({}, iniFile());
    savePicture(&noMoves, "no_more_moves");

    m_engine->m_iUserMoves = 1;
    TMahJong_Statistics stats(*m_engine);
    for (int i = 0; i < 4; ++i)
        stats.fnUpdateStatis(i != 2);
    TfrmJGameWon gameWon(*m_engine, {});
    savePicture(&gameWon, "game_won");
}

TEST_F(DialogPicturesTest, QuestionsAndNotices)
{
    TfrmJHoldAndExit hold({});
    savePicture(&hold, "hold_and_exit");
    TfrmMsgAdviceOKCancel advice(TfrmJNoMoreMoves::fnReshuffleAdvice(), true);
    savePicture(&advice, "advice_ok_cancel");
    TfrmMsgAdviceOKCancel adviceOK("A piece of advice with OK only.", false);
    savePicture(&adviceOK, "advice_ok");
    TfrmNews news(fnWebNewsletter(), fnWebFacebook(), fnWebTwitter());
    savePicture(&news, "news");
    TfrmJAbout about(*m_engine, {});
    savePicture(&about, "about");
}

TEST_F(DialogPicturesTest, EditorsAndLists)
{
    TfrmJComments comments(*m_engine, dataFolder(), "Ann");
    comments.memComments->setPlainText("[Player: Ann]\nTricky start: free the long rows first.\n[Game number = 0000004711123]");
    savePicture(&comments, "comments");

    C_TIniFile ini(iniFile());
    const QStringList names{"Ann", "Bob", "Cid", "Dora Longname"};
    for (int i = 0; i < names.size(); ++i)
        ini.WriteString("Users", TApplicationPlayers::fnUserKey(i + 1), names[i]);
    ini.WriteString("Game_Numbers", "Game001", "0000004711123");
    ini.WriteString("Game_Numbers", "Game002", "1234567890123");
    ASSERT_TRUE(ini.UpdateFile());
    TfrmPlayers playersDialog(players(), {});
    savePicture(&playersDialog, "players");
    TfrmPlayers2 prompt("Add a player", "Dora");
    savePicture(&prompt, "players_prompt");

    QStringList lines;
    for (int i = 0; i < 14; ++i) {
        TStatLogEntry e;
        e.oDate = QDate(2013, 3, 1).addDays(i);
        e.oTime = QTime(12, i, 0);
        e.iGame = i % 3;
        e.sGameName = m_engine->fnGameNumToName(i % 3);
        e.sPlayer = names[i % 4];
        e.bWon = i % 4 == 1;
        e.sShuffleNumber = QString("%1").arg(1000000000000LL + i * 7919, 13, 10, QChar('0'));
        lines << e.fnText();
    }
    const QString log = TMahJong_Statistics(*m_engine).fnStatPath("stat_log.dat");
    ASSERT_TRUE(fnWriteFileAtomic(log, fnStrTo8Bit(lines.join('\n') + '\n')));
    TfrmJSelectGameNumber gameNumber(*m_engine, {}, iniFile(), log);
    savePicture(&gameNumber, "game_number_1");
    gameNumber.cxPageControl1->setCurrentIndex(1);
    gameNumber.cxGridPrevious->selectRow(0);
    savePicture(&gameNumber, "game_number_2");
    gameNumber.cxPageControl1->setCurrentIndex(2);
    savePicture(&gameNumber, "game_number_3");
}

} // namespace
