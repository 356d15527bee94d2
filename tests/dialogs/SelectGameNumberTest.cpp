/*
 * Drives the dialog that plays a game by its number, with the end and start actions replaced by
 * stubs that write to m_log. Tests set up settings, a game log or engine state first, then build
 * the dialog, pick a number on one of its pages and click btnOk. The order of entries in m_log
 * proves that the running game is ended before the new one starts. A choice refused with a message
 * must leave m_log empty.
 */
#include "C_Files.h"
#include "CodePage1252.h"
#include "DialogFixture.h"
#include "GameLogLines.h"
#include "J_GameNumberRows.h"
#include "TfrmJSelectGameNumber.h"
#include "TMahJong_Statistics.h"
#include "ModalDriver.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace {

class SelectGameNumberTest : public DialogFixture {
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up stops here, before m_engine is dereferenced below.
        ASSERT_NO_FATAL_FAILURE(DialogFixture::SetUp());
        m_gameA = m_engine->fnGameNumToName(0);
        m_gameB = m_engine->fnGameNumToName(1);
        // The dialog preselects its game from this name; with the name cleared, cboGames has no
        // selection.
        m_engine->m_sLayoutFileName = m_gameA;
        m_engine->m_iGameNum = 0;
        m_actions.EndGame = [this] {
            m_log << "end";
            return m_bEndAllowed;
        };
        // The game number is not a parameter. The stub reads it from the engine when called, so
        // the logged line is right only if the dialog has stored the number before it starts the
        // game.
        m_actions.StartGame = [this](int kind, int game, const QString& player, const QString& file) {
            m_log << QString("start %1 %2 %3 %4 [%5]").arg(kind).arg(game).arg(player, m_engine->m_sShuffleNumber, file);
            return true;
        };
    }
    QString logFile() const { return TMahJong_Statistics(*m_engine).fnStatPath("stat_log.dat"); }
    // ASSERT_TRUE returns from this helper only; the calling test runs on after a failed write.
    void writeLog(const QStringList& lines) const { ASSERT_TRUE(fnWriteFileAtomic(logFile(), fnStrTo8Bit(lines.join('\n') + '\n'))); }
    std::unique_ptr<TfrmJSelectGameNumber> dialog()
    {
        return std::make_unique<TfrmJSelectGameNumber>(*m_engine, m_actions, iniFile(), logFile());
    }
    // Gives the line the StartGame stub logs for kind 3, player Ann and no file: start(1,
    // "0000000000042") is "start 3 1 Ann 0000000000042 []".
    QString start(int game, const QString& number) const
    {
        return QString("start 3 %1 Ann %2 []").arg(game).arg(number);
    }

    QString m_gameA;
    QString m_gameB;
    TSelectGameNumberActions m_actions;
    QStringList m_log;
    bool m_bEndAllowed = true;
};

TEST_F(SelectGameNumberTest, RecentNumbersAndTheCurrentGame)
{
    setSetting("Game_Numbers", "Game001", "1111111111111");
    // Game002 is left out on purpose of the count below: two entries are still listed, so a gap
    // does not end the list.
    setSetting("Game_Numbers", "Game003", "3333333333333");
    m_engine->m_sShuffleNumber = "3333333333333";
    auto d = dialog();
    EXPECT_EQ(d->windowTitle(), "Select a game number");
    ASSERT_EQ(d->cboNumbers->count(), 2);
    EXPECT_EQ(d->cboNumbers->currentText(), "3333333333333");
    EXPECT_EQ(d->cboGames->currentText(), m_gameA);
    EXPECT_EQ(d->cboGamesLost->currentText(), m_gameA);
    EXPECT_EQ(d->cxPageControl1->currentIndex(), 0);
    EXPECT_EQ(d->cxPageControl1->tabText(1), "Previous games  ");

    // A current number that is not among the stored ones leaves the edit field empty instead of
    // selecting another entry.
    m_engine->m_sShuffleNumber = "9999999999999";
    EXPECT_TRUE(dialog()->cboNumbers->currentText().isEmpty());
}

TEST_F(SelectGameNumberTest, PlaysATypedNumberPaddedTo13Digits)
{
    auto d = dialog();
    d->show();
    // Two digits gain eleven leading zeros; both the engine and m_sPlayedNumber must hold the
    // padded form.
    d->cboNumbers->setEditText("42");
    d->cboGames->setCurrentText(m_gameB);
    d->btnOk->click();
    EXPECT_EQ(m_log, (QStringList{"end", start(1, "0000000000042")}));
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->m_sPlayedNumber, "0000000000042");
}

TEST_F(SelectGameNumberTest, RefusedNumbersKeepTheWindowOpen)
{
    struct Case {
        const char* text;
        const char* message;
    };
    // A null message means a silent refusal: empty and all-zero input are ignored without a word,
    // while a blank between digits or a 14th digit is explained.
    const Case cases[] = {{"", nullptr}, {"0000", nullptr}, {"4 2", "Numbers only are required."},
                          {"99999999999999", "A game number has at most 13 digits."}};
    for (const Case& c : cases) {
        m_messages->messages.clear();
        auto d = dialog();
        d->show();
        d->cboNumbers->setEditText(c.text);
        d->btnOk->click();
        EXPECT_TRUE(d->isVisible()) << c.text;
        EXPECT_TRUE(m_log.isEmpty()) << c.text;
        EXPECT_EQ(m_messages->messages, c.message ? QStringList{c.message} : QStringList{}) << c.text;
    }
}

TEST_F(SelectGameNumberTest, ANumberWithoutAGameEndsNothing)
{
    // Without a layout name the number is valid but has no game to go with, and this must be
    // noticed before EndGame is called.
    m_engine->m_sLayoutFileName.clear();
    auto d = dialog();
    d->show();
    EXPECT_EQ(d->cboGames->currentIndex(), -1);
    d->cboNumbers->setEditText("42");
    d->btnOk->click();
    EXPECT_EQ(m_messages->messages, QStringList{"Select a game."});
    EXPECT_TRUE(m_log.isEmpty());
    EXPECT_TRUE(d->isVisible());
}

TEST_F(SelectGameNumberTest, PlaysARowOfThePreviousGames)
{
    // The rows come out latest first, so the second line written becomes row 0 and "Nowhere"
    // becomes row 1.
    writeLog(logLines({{"Nowhere", "Ann", false, "0000000000005", {2013, 3, 1}},
                       {qPrintable(m_gameB), "Bob", true, "0000000000007", {2013, 3, 2}}}));
    auto d = dialog();
    d->show();
    d->cxPageControl1->setCurrentIndex(1);
    ASSERT_EQ(d->cxGridPrevious->rowCount(), 2);
    EXPECT_EQ(d->cxGridPrevious->horizontalHeaderItem(2)->text(), "W/L");
    EXPECT_EQ(d->cxGridPrevious->item(0, 1)->text(), m_gameB);
    // No row selected: nothing happens.
    d->cxGridPrevious->clearSelection();
    d->btnOk->click();
    EXPECT_TRUE(d->isVisible());
    // A game that no longer exists is refused before anything ends.
    d->cxGridPrevious->selectRow(1);
    d->btnOk->click();
    // Exactly one message also proves that the earlier click without a selection showed none.
    EXPECT_EQ(m_messages->messages, QStringList{"Select a game."});
    EXPECT_TRUE(m_log.isEmpty());
    d->cxGridPrevious->selectRow(0);
    d->btnOk->click();
    // Bob played the logged game, but the new one starts for Ann: the row supplies only game and
    // number.
    EXPECT_EQ(m_log, (QStringList{"end", start(1, "0000000000007")}));
}

TEST_F(SelectGameNumberTest, LostGamesFollowTheGameChosenAboveThem)
{
    writeLog(logLines({{qPrintable(m_gameA), "Ann", false, "0000000000011", {2013, 3, 1}},
                       {qPrintable(m_gameB), "Ann", false, "0000000000022", {2013, 3, 2}},
                       {qPrintable(m_gameB), "Ann", false, "0000000000033", {2013, 3, 3}}}));
    auto d = dialog();
    d->show();
    d->cxPageControl1->setCurrentIndex(2);
    ASSERT_EQ(d->cxGridLost->rowCount(), 1);
    EXPECT_EQ(d->cxGridLost->item(0, 0)->text(), "0000000000011");
    // Changing the game refills the grid, again latest first: 33 is row 0 and 22 is row 1.
    d->cboGamesLost->setCurrentText(m_gameB);
    ASSERT_EQ(d->cxGridLost->rowCount(), 2);
    EXPECT_EQ(d->cxGridLost->item(0, 0)->text(), "0000000000033");
    d->cxGridLost->selectRow(1);
    d->btnOk->click();
    EXPECT_EQ(m_log, (QStringList{"end", start(1, "0000000000022")}));
}

TEST_F(SelectGameNumberTest, ARefusedQuitStartsNothingButCloses)
{
    fnAppHooks().bStartGame = [] { return true; };
    fnAppHooks().bConfirmQuitGame = [] { return true; };
    // Cancel is the answer to the quit question, so EndGame is not even reached and the engine
    // keeps its number.
    m_messages->answers = {C_TMessageService::Answer::Cancel};
    auto d = dialog();
    d->show();
    d->cboNumbers->setEditText("42");
    d->btnOk->click();
    EXPECT_TRUE(m_log.isEmpty());
    EXPECT_FALSE(d->isVisible());
    EXPECT_NE(m_engine->m_sShuffleNumber, "0000000000042");

    // A game that may not end starts nothing either.
    m_bEndAllowed = false;
    m_messages->answers = {C_TMessageService::Answer::Ok};
    auto again = dialog();
    again->show();
    again->cboNumbers->setEditText("42");
    again->btnOk->click();
    // The log was still empty after the first half, so this single entry comes from the second
    // dialog: EndGame was asked, returned false, and StartGame was not called.
    EXPECT_EQ(m_log, QStringList{"end"});
}

TEST_F(SelectGameNumberTest, MissingLogGivesEmptyGrids)
{
    auto d = dialog();
    d->cxPageControl1->setCurrentIndex(1);
    d->cxPageControl1->setCurrentIndex(2);
    EXPECT_EQ(d->cxGridPrevious->rowCount(), 0);
    EXPECT_EQ(d->cxGridLost->rowCount(), 0);
    // The headers must be there even when there are no rows to show.
    EXPECT_EQ(d->cxGridPrevious->horizontalHeaderItem(0)->text(), "Game number");
}

TEST_F(SelectGameNumberTest, ShowFormReadsTheConfiguredFiles)
{
    setSetting("Game_Numbers", "Game001", "5555555555555");
    ModalDriver driver;
    // The step is registered before the form is opened, because the call below returns only after
    // the dialog has closed.
    driver.then([&](QWidget* w) {
        auto* d = qobject_cast<TfrmJSelectGameNumber*>(w);
        ASSERT_NE(d, nullptr);
        d->cboNumbers->setCurrentIndex(0);
        d->btnOk->click();
    });
    fnSelectAGameNumber_ShowForm(*m_engine, m_actions, nullptr);
    // Game 0 comes from the layout name given in SetUp, and the number from the settings file,
    // whose path the caller does not pass.
    EXPECT_EQ(m_log, (QStringList{"end", start(0, "5555555555555")}));
}

} // namespace
