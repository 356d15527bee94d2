/*
 * Shows the hi-score window in its two uses, opened from the menu and opened for a new entry, and
 * compares its rows with the score file. Most tests prepare the file by playing a game or writing
 * rows straight into it, queue a handler that inspects the window, and then open it. The picture
 * test instead builds the window itself, because it must look at it before and after the pictures
 * arrive. The resource library has to be loaded before a window opens and is freed after the test.
 */
#include "TestBinFolder.h"
#include "C_PictureLoader.h"
#include "C_ResLibrary.h"
#include "C_TIni.h"
#include "StatWinFixture.h"
#include "StatWin_ShowForms.h"
#include "StatWin_Text.h"
#include "Stat_HiScoreRow.h"
#include "TStatIniText.h"
#include "TfrmJClearValues.h"
#include "TStatPictureFrame.h"
#include "TfrmJHiScore.h"
#include "TfrmJStatisDelete.h"
#include "Util1.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
class HiScoreWindowTest : public StatWinFixture {
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp would only leave that function; the macro stops
        // this one as well.
        ASSERT_NO_FATAL_FAILURE(StatWinFixture::SetUp());
        // The window's pictures come from the resource library built with the program.
        fnAppConfig()->m_hDllHandle = fnLoadLibrary(fnTestBinFolder() + "/" + fnGetDllName("pavane"));
    }
    void TearDown() override
    {
        fnFreeLibrary(fnAppConfig()->m_hDllHandle);
        // Set to zero so that no later code finds the handle of a library already freed.
        fnAppConfig()->m_hDllHandle = 0;
        StatWinFixture::TearDown();
    }
    // Takes the array by reference with its size, so an array of any length other than kRows does
    // not compile.
    static QStringList column(QLabel* const (&labels)[TfrmJHiScore::kRows])
    {
        QStringList texts;
        for (QLabel* label : labels)
            texts << label->text();
        return texts;
    }
    void writeRow(int game, int row, const QString& text)
    {
        TStatIniText ini(path("stat_scr.dat"));
        ini.WriteString(QString::number(game).rightJustified(5, '0'), fnHiScoreKeys("01")[row], fnHiScoreFinishRow(text));
        // The row has to reach the disk before the window reads it. The row number counts from 0,
        // like the label arrays of the window.
        ASSERT_TRUE(ini.Save());
    }
    QString name(int game) const { return m_engine->fnGameNumToName(game); }
};
}

TEST_F(HiScoreWindowTest, AGameNeverPlayedShowsTenDefaultRows)
{
    m_engine->m_iGameNum = 5;
    onWindowOf<TfrmJHiScore>([&](TfrmJHiScore& w) {
        EXPECT_EQ(w.windowTitle(), "Hi-Scores for " + name(5));
        EXPECT_EQ(w.cboGames->currentText(), name(5));
        // Ten default scores falling by 3 from 50: the last is 50 - 9 * 3 = 23.
        EXPECT_EQ(column(w.lblScore), QStringList({"50", "47", "44", "41", "38", "35", "32", "29", "26", "23"}));
        EXPECT_EQ(w.lblTime[0]->text(), fnFormatTime(250, 1));
        EXPECT_EQ(w.lblDate[0]->text(), QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
        EXPECT_EQ(w.lblWL[0]->text(), "Won");
        for (QLabel* player : w.lblPlayer)
            EXPECT_TRUE(player->text().startsWith("* ")) << player->text().toStdString();
        EXPECT_FALSE(w.mnuDontShow->isVisible());
        // Opened from the menu: no row is a new entry.
        EXPECT_NE(w.rowFrame[0]->property("hiRow").toString(), "new");
        snapshot(w, "hiscores_defaults");
        w.btnClose->click();
    });
    // The first argument 1 with no caption and -1 stands for opening from the menu, and plays no
    // sound. The new-entry tests pass 0, a caption and the number of the game.
    HiScores_ShowForm(*m_engine, 1, 0, QString(), -1, nullptr);
    EXPECT_TRUE(m_sounds.isEmpty());
}

TEST_F(HiScoreWindowTest, ItsPicturesAreReadOnAWorkerWithTheirColoursUntilThenAndKeptForTheNextOpening)
{
    QWidget owner;
    owner.resize(900, 700);
    owner.show();
    const auto frames = [](QWidget& w) { return w.findChildren<TStatPictureFrame*>(); };
    {
        TfrmJHiScore w(*m_engine, &owner);
        // Shown without a modal loop, so the test decides when events run and can look at the
        // frames before their pictures are delivered.
        w.show();
        ASSERT_EQ(frames(w).size(), 3);
        for (TStatPictureFrame* frame : frames(w))
            EXPECT_FALSE(frame->HasPicture()) << frame->objectName().toStdString();
        auto* top = w.findChild<TStatPictureFrame*>("sel_game_top");
        ASSERT_NE(top, nullptr);
        const QImage first = w.grab().toImage();
        // Until the picture is there the frame paints a plain colour, so the window never shows a
        // hole in that place.
        EXPECT_EQ(top->grab().toImage().pixelColor(4, 4), QColor(0x8a, 0x2d, 0x27));
        ASSERT_TRUE(C_PictureLoader::Instance().WaitUntilIdle(10000));
        // The worker being idle is not enough: its results reach the frames through the event
        // loop, which has to run once before they are checked.
        QApplication::processEvents();
        for (TStatPictureFrame* frame : frames(w))
            EXPECT_TRUE(frame->HasPicture()) << frame->objectName().toStdString();
        EXPECT_NE(w.grab().toImage(), first) << "the pictures are drawn when they come";
    }
    // The first window is destroyed by now, and there is no waiting here: the pictures must come
    // from what was kept.
    TfrmJHiScore again(*m_engine, &owner);
    for (TStatPictureFrame* frame : frames(again))
        EXPECT_TRUE(frame->HasPicture()) << frame->objectName().toStdString();
}

TEST_F(HiScoreWindowTest, ANewEntryKeepsItsCaptionAndRowWhileOtherGamesAreBrowsed)
{
    playGame(7, 80, true);
    const QString caption = "Congratulations! Your score has made the \"" + name(7) + "\" Hi-Scores list!";
    onWindowOf<TfrmJHiScore>([&](TfrmJHiScore& w) {
        EXPECT_EQ(w.windowTitle(), caption);
        EXPECT_TRUE(w.mnuDontShow->isVisible());
        EXPECT_TRUE(w.mnuSepDontShow->isVisible());
        EXPECT_EQ(w.lblPlayer[0]->text(), "Ann");
        EXPECT_EQ(w.lblScore[0]->text(), "80");
        EXPECT_EQ(w.rowFrame[0]->property("hiRow").toString(), "new");
        snapshot(w, "hiscores_new_entry");
        w.cboGames->setCurrentIndex(w.cboGames->findText(name(5)));
        // Setting the index from code does not emit activated, which Qt sends for a choice by the
        // user, so the test sends it itself.
        emit w.cboGames->activated(w.cboGames->currentIndex());
        EXPECT_EQ(w.windowTitle(), caption);
        EXPECT_EQ(w.lblScore[0]->text(), "50");
        // The same row number belongs to another game now, so the mark of the new entry must be
        // off while the caption stays.
        EXPECT_NE(w.rowFrame[0]->property("hiRow").toString(), "new");
        w.accept();
    });
    HiScores_ShowForm(*m_engine, 0, 0, caption, 7, nullptr);
    EXPECT_EQ(m_sounds, QStringList{"sound_hiscore"});
    // With the sound setting off the same call must stay silent, so the count remains at 1.
    m_engine->m_bSounds_New_HiScores = false;
    onWindow([](QDialog& w) { w.accept(); });
    HiScores_ShowForm(*m_engine, 0, 0, caption, 7, nullptr);
    EXPECT_EQ(m_sounds.size(), 1);
}

TEST_F(HiScoreWindowTest, TheHiScoreWriterOpensTheWindowOnTheNewRow)
{
    // With the hooks installed, playGame itself opens the window when the score enters the list;
    // that is why the handler is queued before the game.
    fnStatInstallWindowHooks(*m_engine, nullptr);
    onWindowOf<TfrmJHiScore>([&](TfrmJHiScore& w) {
        // A score of 30 comes after the seven defaults from 50 down to 32 and before 29, so it
        // takes the eighth row, index 7.
        EXPECT_EQ(w.m_iSelectRow, 7);
        EXPECT_EQ(w.lblScore[7]->text(), "30");
        EXPECT_EQ(w.lblPlayer[7]->text(), "Ann");
        EXPECT_EQ(w.rowFrame[7]->property("hiRow").toString(), "new");
        w.accept();
    });
    playGame(5, 30, true);
}

TEST_F(HiScoreWindowTest, ChoosingTheGameShownReadsItAgain)
{
    m_engine->m_iGameNum = 5;
    onWindowOf<TfrmJHiScore>([&](TfrmJHiScore& w) {
        EXPECT_EQ(w.lblScore[0]->text(), "50");
        // Changes the file behind the open window, which goes on showing the old row until the
        // game is chosen again. The index does not change then, so the reading must not depend on
        // a change of index.
        writeRow(5, 0, "000000000999 000100 20130315 21:05:09 Zed");
        emit w.cboGames->activated(w.cboGames->currentIndex());
        EXPECT_EQ(w.lblScore[0]->text(), "999");
        EXPECT_EQ(w.lblPlayer[0]->text(), "Zed");
        w.accept();
    });
    HiScores_ShowForm(*m_engine, 1, 0, QString(), -1, nullptr);
}

TEST_F(HiScoreWindowTest, RowsWhoseFieldsDoNotReadShowDashes)
{
    m_engine->m_iGameNum = 5;
    // Each row breaks a different field. Here it is the time; score and date are still shown.
    writeRow(5, 0, "000000000070 abcdef 20130315 21:05:09 Ann");
    // A bad date leaves the date blank and also turns the time into dashes, although 000120 would
    // read.
    writeRow(5, 1, "000000000060 000120 2013x315 21:05:09 Bob");
    // A score that is not a number is shown as it stands, and the time becomes dashes here too.
    writeRow(5, 2, "garbage      000120 20130315 21:05:09 Cleo");
    // The sound row for comparison: 61 seconds are shown as 0:01:01, and the result is taken from
    // the end of the row.
    writeRow(5, 3, "000000000040 000061 20130315 21:05:09 Dan                            000000000000000 Lost");
    // An empty row stays blank apart from its number.
    writeRow(5, 4, "");
    onWindowOf<TfrmJHiScore>([&](TfrmJHiScore& w) {
        EXPECT_EQ(column(w.lblTime).mid(0, 5), QStringList({"---", "---", "---", "0:01:01", ""}));
        EXPECT_EQ(column(w.lblScore).mid(0, 5), QStringList({"70", "60", "garbage", "40", ""}));
        EXPECT_EQ(column(w.lblDate).mid(0, 5),
                  QStringList({fnStatShortDate("20130315"), "", fnStatShortDate("20130315"), fnStatShortDate("20130315"), ""}));
        EXPECT_EQ(w.lblWL[3]->text(), "Lost");
        EXPECT_EQ(w.lblNum[4]->text(), "5");
        EXPECT_TRUE(w.lblPlayer[4]->text().isEmpty());
        w.accept();
    });
    HiScores_ShowForm(*m_engine, 1, 0, QString(), -1, nullptr);
}

TEST_F(HiScoreWindowTest, ClearingEveryHiScoreLeavesAnEmptyTable)
{
    playGame(5, 80, true);
    m_engine->m_iGameNum = 5;
    onWindowOf<TfrmJHiScore>([&](TfrmJHiScore& w) {
        EXPECT_EQ(w.lblScore[0]->text(), "80");
        // Three windows are nested, and each handler is queued by the one before it, just before
        // the action that opens its window.
        onWindowOf<TfrmJClearValues>([&](TfrmJClearValues& c) {
            c.rbSelect->click();
            c.cboSelect->setCurrentIndex(TfrmJClearValues::selHiScores);
            onWindowOf<TfrmJStatisDelete>([&](TfrmJStatisDelete& d) {
                EXPECT_EQ(d.windowTitle(), "Clear Hi-Scores");
                EXPECT_TRUE(d.lblClear->text().endsWith(" Hi-Scores."));
                m_messages->answers = {C_TMessageService::Answer::Yes};
                d.btnOK->click();
            });
            c.btnOK->click();
        });
        w.mnuClearScores->trigger();
        // The trigger returns after both inner windows have closed, and the table has been read
        // again by then. It must be empty, not filled with the default scores a game never played
        // would get.
        EXPECT_EQ(column(w.lblScore), QStringList(10, QString()));
        EXPECT_EQ(column(w.lblPlayer), QStringList(10, QString()));
        snapshot(w, "hiscores_cleared");
        w.accept();
    });
    HiScores_ShowForm(*m_engine, 1, 0, QString(), -1, nullptr);
    EXPECT_EQ(m_messages->messages.last(), "Hi-Scores have been cleared.");
}

TEST_F(HiScoreWindowTest, DontShowAgainTurnsTheWindowOffAfterAsking)
{
    playGame(5, 80, true);
    onWindowOf<TfrmJHiScore>([&](TfrmJHiScore& w) {
        m_messages->answers = {C_TMessageService::Answer::Ok};
        // The Ok queued above answers the question asked by this action.
        w.mnuDontShow->trigger();
        w.accept();
    });
    HiScores_ShowForm(*m_engine, 0, 0, "Congratulations!", 5, nullptr);
    EXPECT_FALSE(m_engine->m_bConfirmEnterHiScores);
    // The choice must be in the settings as well as in the engine's flag.
    EXPECT_EQ(fnAppConfig()->Ini->ReadString("Preference", "ConfirmEnterHiScores", ""), "N");
}
