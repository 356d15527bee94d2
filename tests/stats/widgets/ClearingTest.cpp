/*
 * Opens the windows that clear statistics, hi-scores and log records, presses their buttons and
 * checks the data files afterwards. A test plays some games, queues a handler for the window to
 * come, and then calls a ShowForm function, which runs that handler before it returns; so handlers
 * and message answers must be in place before the click or call that needs them. Questions and
 * notices collect in m_messages->messages, in the order shown. Besides what has to go, the tests
 * check what has to stay: other players, other games, other files and the session counters.
 */
#include "C_TIni.h"
#include "StatWinFixture.h"
#include "StatWin_ShowForms.h"
#include "Stat_HiScoreRow.h"
#include "TStatIniText.h"
#include "Stat_LogLine.h"
#include "TfrmJClearValues.h"
#include "TfrmJStatisDelete.h"
#include "TfrmJStatisDeleteLog.h"
#include "Util1.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
using Answer = C_TMessageService::Answer;

class ClearingTest : public StatWinFixture {
protected:
    QString record(int game, const QString& player) const
    {
        return TStatIniText(path("stat.dat")).ReadString(QString::number(game).rightJustified(5, '0'), player, "<none>");
    }
    QString topScore(int game) const
    {
        const QString row = TStatIniText(path("stat_scr.dat")).ReadString(QString::number(game).rightJustified(5, '0'), "01-01", "");
        // Gives player and score in one string, such as "Ann 100". An empty or absent first row
        // gives a null QString, which compares equal to "" in the tests.
        return fnHiScoreRowIsEmpty(row) ? QString() : fnHiScoreRowPlayer(row) + " " + QString::number(fnHiScoreRowScore(row));
    }
    QStringList logPlayersOfGame(int game) const
    {
        QStringList players;
        // The file ends with a line break, so the split leaves an empty last piece that must be
        // skipped. Players come out in file order, which the tests rely on.
        for (const QByteArray& line : bytes("stat_log.dat").split('\n'))
            if (!line.isEmpty() && fnStatLogLineGame(QString::fromLatin1(line)) == game)
                players << fnStatLogLinePlayer(QString::fromLatin1(line));
        return players;
    }
    // Ann and Bob have played games 5 and 6.
    void playSomeGames()
    {
        // Without a name the game is Ann's. The four calls leave four log records, Bob's game 6
        // being the last, and game 5 has Ann's 100 above Bob's 80.
        playGame(5, 100, true);
        playGame(6, 90, false);
        playGame(5, 80, true, "Bob");
        playGame(6, 70, true, "Bob");
    }
    static QString zero() { return "000000 000000 000000 000000 000000 000000 000000000000 000000000000"; }
    // Runs the clearing window of one kind through the chooser.
    void clearThroughChooser(int select, const std::function<void(QDialog&)>& action)
    {
        onWindowOf<TfrmJClearValues>([&, select](TfrmJClearValues& c) {
            c.rbSelect->click();
            c.cboSelect->setCurrentIndex(select);
            // Has to be queued before OK is pressed, because that click opens the second window
            // and comes back after it has closed. By then the chooser has been accepted too, as
            // the next check shows.
            onWindow(action);
            c.btnOK->click();
            EXPECT_EQ(c.result(), QDialog::Accepted);
        });
        ClearStatistics_ShowForm(*m_engine, nullptr);
    }
};
}

TEST_F(ClearingTest, TheChooserDescribesEachChoice)
{
    onWindowOf<TfrmJClearValues>([&](TfrmJClearValues& c) {
        EXPECT_EQ(c.windowTitle(), "Clear values");
        EXPECT_TRUE(c.rbAll->isChecked());
        EXPECT_FALSE(c.cboSelect->isEnabled());
        EXPECT_EQ(c.lblDescription->text(), "");
        // Choosing "select" is enough to enable the list and describe its first entry, the
        // statistics, without touching the list itself.
        c.rbSelect->click();
        EXPECT_TRUE(c.cboSelect->isEnabled());
        const QString pick = "By pressing OK you can select the Player(s) and the game(s) to delete.";
        EXPECT_EQ(c.lblDescription->text(), "This clear Statistics values only.\n\n" + pick);
        c.cboSelect->setCurrentIndex(TfrmJClearValues::selHiScores);
        EXPECT_EQ(c.lblDescription->text(), "This clear Hi-Scores values only.\n\n" + pick);
        c.cboSelect->setCurrentIndex(TfrmJClearValues::selLog);
        EXPECT_EQ(c.lblDescription->text(), "This clear Log records only.\nAll the other Statistics values will be saved.\n\nBy pressing OK "
                                            "you can select the parameters for the delete.");
        snapshot(c, "clear_values_chooser");
        c.rbAll->click();
        EXPECT_EQ(c.lblDescription->text(), "");
        c.btncancel->click();
    });
    ClearStatistics_ShowForm(*m_engine, nullptr);
}

TEST_F(ClearingTest, AllValuesAreClearedOnlyAfterTwoYes)
{
    playSomeGames();
    // A value other than zero, so that the reset checked at the end can be seen.
    m_engine->m_iStatSesWon = 2;
    const QByteArray results = bytes("stat.dat");
    onWindowOf<TfrmJClearValues>([&](TfrmJClearValues& c) {
        // The answers are used up in order: Yes to the first question, No to the confirmation. One
        // No is enough to keep the data.
        m_messages->answers = {Answer::Yes, Answer::No};
        c.btnOK->click();
        EXPECT_EQ(m_messages->messages.size(), 2);
        EXPECT_EQ(m_messages->messages[0],
                  "Are you sure you want to clear the Statistics, the Hi-Scores and the Log for all players and all games?");
        EXPECT_EQ(m_messages->messages[1],
                  "Please confirm to delete ALL your values \n(Statistics, Hi-Scores, Log) \nfor all players and all games.");
        // The refusal leaves the chooser open, which lets the same handler press OK a second time
        // below.
        EXPECT_TRUE(c.isVisible());
        EXPECT_EQ(bytes("stat.dat"), results);

        m_messages->answers = {Answer::Yes, Answer::Yes};
        c.btnOK->click();
        EXPECT_EQ(c.result(), QDialog::Accepted);
    });
    ClearStatistics_ShowForm(*m_engine, nullptr);
    EXPECT_EQ(m_messages->messages.last(), "Statistics, Hi-Scores, and Log have been cleared.");
    // The whole record is gone here, not set to zeros.
    EXPECT_EQ(record(5, "Ann"), "<none>");
    EXPECT_EQ(record(6, "Bob"), "<none>");
    EXPECT_FALSE(exists("stat_log.dat"));
    EXPECT_FALSE(exists("stat_glo.dat"));
    EXPECT_FALSE(exists("stat_prg_bob.dat"));
    EXPECT_FALSE(exists("stat_prg_ann.dat"));
    // The score file is not deleted like the others: it stays and carries this mark, while its
    // rows read as empty.
    EXPECT_EQ(TStatIniText(path("stat_scr.dat")).ReadString("Clear scores", "Cleared", ""), "Y");
    EXPECT_EQ(topScore(5), "");
    EXPECT_EQ(m_engine->m_iStatSesWon, 0);
}

TEST_F(ClearingTest, StatisticsOfOnePlayerAndOneGame)
{
    playSomeGames();
    // Game 6 is the current one while game 5 gets cleared, so the session counters must survive.
    m_engine->m_iGameNum = 6;
    m_engine->m_iStatSesWon = 2;
    const QString name5 = m_engine->fnGameNumToName(5);
    clearThroughChooser(TfrmJClearValues::selStatistics, [&](QDialog& dialog) {
        // A cast to a reference throws if some other window was opened, so the test fails here and
        // does not go on with the wrong one.
        auto& d = dynamic_cast<TfrmJStatisDelete&>(dialog);
        EXPECT_EQ(d.windowTitle(), "Clear statistics");
        EXPECT_EQ(d.grbClear->title(), " Clear statistics");
        EXPECT_EQ(d.lblClear->text(), "Note: select (All players) and (All games) to delete all statistics.");
        EXPECT_EQ(d.cboPlayers->itemText(0), "[All players]");
        EXPECT_EQ(d.cboGames->itemText(0), "[All games]");
        snapshot(d, "clear_statistics");
        d.cboPlayers->setCurrentText("Ann");
        d.cboGames->setCurrentText(name5);
        // No: nothing happens and the window stays.
        d.btnOK->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_NE(record(5, "Ann"), zero());
        // No answer was queued for the click above, and its question counted as No. With Yes
        // queued, the same button now goes through.
        m_messages->answers = {Answer::Yes};
        d.btnOK->click();
    });
    // Index 0 is the question of the refused click; the accepted one asked again after it.
    EXPECT_EQ(m_messages->messages[0], "Are you sure you want to clear the statistics for player: Ann\nfor game: " + name5 + "?");
    EXPECT_EQ(m_messages->messages.last(), "Statistics have been cleared.");
    EXPECT_EQ(record(5, "Ann"), zero());
    EXPECT_NE(record(6, "Ann"), zero());
    EXPECT_NE(record(5, "Bob"), zero());
    // Ann's log record of game 5 went with her statistics, while Bob's record of that game and
    // both records of game 6 are still there.
    EXPECT_EQ(logPlayersOfGame(5), QStringList{"Bob"});
    EXPECT_EQ(logPlayersOfGame(6), QStringList({"Ann", "Bob"}));
    // Another game than the current one: the session counters stay.
    EXPECT_EQ(m_engine->m_iStatSesWon, 2);
}

TEST_F(ClearingTest, ClearingTheCurrentGameClearsTheSession)
{
    playSomeGames();
    // The cleared game is the current one this time, so the counter falls from 2 to 0, where the
    // test before kept its 2.
    m_engine->m_iGameNum = 5;
    m_engine->m_iStatSesWon = 2;
    clearThroughChooser(TfrmJClearValues::selStatistics, [&](QDialog& dialog) {
        auto& d = dynamic_cast<TfrmJStatisDelete&>(dialog);
        d.cboPlayers->setCurrentText("Bob");
        d.cboGames->setCurrentText(m_engine->fnGameNumToName(5));
        m_messages->answers = {Answer::Yes};
        d.btnOK->click();
    });
    EXPECT_EQ(m_engine->m_iStatSesWon, 0);
}

TEST_F(ClearingTest, HiScoresOfOneGameForAllPlayersLeaveTheOtherGames)
{
    playSomeGames();
    const QString name6 = m_engine->fnGameNumToName(6);
    // Makes sure there is a score to lose; otherwise the last check could not show that game 5 was
    // spared.
    ASSERT_EQ(topScore(5), "Ann 100");
    clearThroughChooser(TfrmJClearValues::selHiScores, [&](QDialog& dialog) {
        auto& d = dynamic_cast<TfrmJStatisDelete&>(dialog);
        EXPECT_EQ(d.grbClear->title(), " Clear Hi-Scores");
        // The player list is left on its first entry, "[All players]", which is why that text
        // appears in the question.
        d.cboGames->setCurrentText(name6);
        m_messages->answers = {Answer::Yes};
        d.btnOK->click();
    });
    EXPECT_EQ(m_messages->messages[0], "Are you sure you want to clear the Hi-Scores? for player: [All players]\nfor game: " + name6 + "?");
    EXPECT_EQ(m_messages->messages.last(), "Hi-Scores have been cleared.");
    EXPECT_EQ(topScore(6), "");
    EXPECT_EQ(topScore(5), "Ann 100");
}

TEST_F(ClearingTest, KeepingTheNewestLogRecordsTouchesNothingElse)
{
    playSomeGames();
    // The other data files, which have to be byte for byte the same after the log is trimmed.
    const QStringList others = {"stat.dat", "stat_scr.dat", "stat_glo.dat", "stat_prg_ann.dat", "stat_prg_bob.dat"};
    QList<QByteArray> before;
    for (const QString& file : others)
        before << bytes(file);
    const QList<QByteArray> logLines = bytes("stat_log.dat").split('\n');
    clearThroughChooser(TfrmJClearValues::selLog, [&](QDialog& dialog) {
        auto& d = dynamic_cast<TfrmJStatisDeleteLog&>(dialog);
        EXPECT_EQ(d.windowTitle(), "Clear Log statistics");
        EXPECT_EQ(d.lblRecCount->text(), "4 record(s).");
        // The default keeps 5000 of 4: nothing to do.
        EXPECT_FALSE(d.btnOK->isEnabled());
        EXPECT_TRUE(d.btnClearAll->isEnabled());
        snapshot(d, "clear_log");
        // OK is enabled for whole numbers from 1 up to one less than the record count, here 1 to
        // 3. Keeping 4 of 4 would remove nothing, and 0 is refused because removing all has its
        // own button. The order matters: "1" must come last, since the click after the loop uses
        // the text left in the field.
        const struct {
            const char* text;
            bool enabled;
        } cases[] = {{"4", false}, {"0", false}, {"-1", false}, {"abc", false}, {"3x", false}, {"", false}, {"3", true}, {"1", true}};
        for (const auto& c : cases) {
            d.edtNum->setText(c.text);
            EXPECT_EQ(d.btnOK->isEnabled(), c.enabled) << c.text;
        }
        d.btnOK->click();
    });
    EXPECT_EQ(m_messages->messages.last(), "Log Statistics have been cleared.");
    // New records are added at the end, so keeping one leaves the fourth line. The split took its
    // line break away, hence the one put back here.
    EXPECT_EQ(bytes("stat_log.dat"), logLines[3] + '\n');
    for (int i = 0; i < others.size(); ++i)
        EXPECT_EQ(bytes(others[i]), before[i]) << others[i].toStdString();
}

TEST_F(ClearingTest, ClearingTheWholeLogAsksFirst)
{
    playSomeGames();
    const QByteArray results = bytes("stat.dat");
    const QByteArray log = bytes("stat_log.dat");
    // No comes first, so the log is still whole when the Yes round begins.
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        onWindowOf<TfrmJStatisDeleteLog>([&, answer](TfrmJStatisDeleteLog& d) {
            m_messages->answers = {answer};
            d.btnClearAll->click();
            EXPECT_EQ(m_messages->messages.last(), answer == Answer::No ? QString("Are you sure you want to clear all the Log statistics?")
                                                                         : QString("Log Statistics have been cleared."));
            if (answer == Answer::No) {
                EXPECT_EQ(bytes("stat_log.dat"), log);
                // After a No the window is still open and has to be closed by hand, or the second
                // round could not start.
                d.reject();
            }
        });
        LogStatisticsDelete_ShowForm(*m_engine, nullptr);
    }
    EXPECT_FALSE(exists("stat_log.dat"));
    EXPECT_EQ(bytes("stat.dat"), results);
}

TEST_F(ClearingTest, ClosingTheLogWindowRecreatesMissingFiles)
{
    onWindowOf<TfrmJStatisDeleteLog>([&](TfrmJStatisDeleteLog& d) {
        EXPECT_EQ(d.m_iLogRec, 0);
        // Removed while the window is up, so the file found at the end can only have been written
        // after this point. Cancelling must bring it back as well.
        QFile::remove(path("stat.dat"));
        d.btnCancel->click();
    });
    LogStatisticsDelete_ShowForm(*m_engine, nullptr);
    EXPECT_TRUE(exists("stat.dat"));
}
