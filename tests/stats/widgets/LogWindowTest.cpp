/*
 * Checks how lines of stat_log.dat become rows of the log window and what the window's Play button
 * does. The window tests put lines in the log with playGame or writeLog, queue a script with
 * onWindowOf and then make the window open; the script runs inside that opening call, so it has to
 * be queued first. Rows come out newest first, so row 0 is the last line of the file. What Play
 * started is read afterwards from m_started and m_endedGames. The cell test needs no window and
 * feeds lines straight to fnStatLogGridCells.
 */
#include "CodePage1252.h"
#include "StatWinFixture.h"
#include "StatWin_LogGrid.h"
#include "StatWin_ShowForms.h"
#include "StatWin_Text.h"
#include "Stat_LogLine.h"
#include "TfrmJStatMoreTotal.h"
#include "TfrmJStatisLog.h"
#include "Util1.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace {
class LogWindowTest : public StatWinFixture {
protected:
    // The values are chosen to be told apart in the grid: 3725 seconds shows as 1:02:05, and a
    // penalty of 50 shows as -50. A negative game number stands for a layout that no longer
    // exists, so its name is set by hand and the engine is not asked for it.
    TStatLogEntry entry(int game, const QString& player, bool won = true) const
    {
        TStatLogEntry e;
        e.oDate = QDate(2013, 3, 15);
        e.oTime = QTime(21, 5, 9);
        e.iElapsed = 3725;
        e.iGame = game;
        e.sGameName = game >= 0 ? m_engine->fnGameNumToName(game) : QStringLiteral("Gone Layout");
        e.sPlayer = player;
        e.bWon = won;
        e.iScore = 1234;
        e.sShuffleNumber = QStringLiteral("1234567890123");
        e.iMoves = 10;
        e.iUndo = 2;
        e.iUndoScore = 20;
        e.iRedo = 1;
        e.iRedoScore = 10;
        e.iHints = 3;
        e.iHintScore = 30;
        e.iTilesTotal = 144;
        // A lost game keeps 12 tiles, so the tiles-left cell differs from the 0 of a won one.
        e.iTilesLeft = won ? 0 : 12;
        e.iReshuffles = 1;
        e.iReshuffleScore = 50;
        return e;
    }
    // Replaces the whole log; the last line also ends in a newline. A failed write ends only this
    // helper, as ASSERT_TRUE returns from the function it stands in, and the calling test goes on
    // with the failure recorded.
    void writeLog(const QStringList& lines)
    {
        QByteArray bytes;
        for (const QString& line : lines)
            bytes += fnStrTo8Bit(line) + '\n';
        ASSERT_TRUE(fnWriteFileAtomic(path("stat_log.dat"), bytes));
    }
    // n lines; line i (from 1) has score i, the player given by `playerOf`.
    void writeNumberedLog(int n, const std::function<QString(int)>& playerOf)
    {
        QStringList lines;
        for (int i = 1; i <= n; ++i) {
            TStatLogEntry e = entry(5, playerOf(i));
            // The score doubles as the line number, so column 5 tells a test which line of the
            // file a row came from.
            e.iScore = i;
            lines << e.fnText();
        }
        writeLog(lines);
    }
    // Reads the model from top to bottom, so the result has the order shown and holds only the
    // rows the current filters let through.
    static QStringList columnOf(const TfrmJStatisLog& w, int column)
    {
        QStringList cells;
        for (int r = 0; r < w.Model()->rowCount(); ++r)
            cells << w.Model()->Cell(r, column);
        return cells;
    }
    static void selectRow(TfrmJStatisLog& w, int row)
    {
        // ClearAndSelect drops an earlier selection and Rows widens the single index to its whole
        // row, so exactly one row is selected when Play is clicked.
        w.sgLog->selectionModel()->select(w.Model()->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
};
}

TEST_F(LogWindowTest, CellsOfALogLine)
{
    const QString good = entry(5, "Ann").fnText();
    const QString name5 = m_engine->fnGameNumToName(5);
    const QString date = fnStatShortDate("20130315");
    const QString ann = QString("Ann").leftJustified(30);
    // Fields sit at fixed places in a line, so damage is done by position and must keep the
    // length: date at 0 (8 characters), elapsed time at 18 (6), score type at 118 (2), undo count
    // at 162 (6).
    QString badUndo = good;
    badUndo.replace(162, 6, "0000x2");
    QString badDate = good;
    badDate.replace(0, 8, "2013xx15");
    QString badTime = good;
    badTime.replace(18, 6, "abcdef");
    QString matching = entry(5, "Ann", false).fnText();
    matching.replace(118, 2, "02");
    QString unknownType = good;
    unknownType.replace(118, 2, "xx");
    // One unreadable count zeroes all eight cells of counts and penalties, but the score stays. A
    // bad date, elapsed time or score type blanks only its own cell. The line cut to 40 characters
    // still shows the first 9 characters of the layout name, then Lost and zeros for what was cut
    // off. An empty line gives 18 empty cells.
    const struct {
        const char* what;
        QString line;
        QStringList cells;
    } cases[] = {
        {"written by the game", good,
         {date, "21:05", "1:02:05", name5, "Won", "1234", "0", "1", "3", "2", "1", "-50", "-30", "-20", "-10", ann, "1234567890123", "MahJong"}},
        {"undo field damaged", badUndo,
         {date, "21:05", "1:02:05", name5, "Won", "1234", "0", "0", "0", "0", "0", "0", "0", "0", "0", ann, "1234567890123", "MahJong"}},
        {"date damaged", badDate,
         {"", "21:05", "1:02:05", name5, "Won", "1234", "0", "1", "3", "2", "1", "-50", "-30", "-20", "-10", ann, "1234567890123", "MahJong"}},
        {"time damaged", badTime,
         {date, "21:05", "", name5, "Won", "1234", "0", "1", "3", "2", "1", "-50", "-30", "-20", "-10", ann, "1234567890123", "MahJong"}},
        {"lost matching game", matching,
         {date, "21:05", "1:02:05", name5, "Lost", "1234", "12", "1", "3", "2", "1", "-50", "-30", "-20", "-10", ann, "1234567890123",
          "Matching"}},
        {"unknown score type", unknownType,
         {date, "21:05", "1:02:05", name5, "Won", "1234", "0", "1", "3", "2", "1", "-50", "-30", "-20", "-10", ann, "1234567890123", ""}},
        {"cut short", good.left(40), {date, "21:05", "1:02:05", name5.left(9), "Lost", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "", "", ""}},
        {"empty", QString(), QStringList(18, QString())},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fnStatLogGridCells(c.line), c.cells) << c.what;
}

TEST_F(LogWindowTest, ShowsTheLogNewestFirstWithTheRecordCount)
{
    playGame(5, 100, true);
    playGame(6, 40, false, "Bob");
    playGame(7, 70, true, "Cleo", QDate(2013, 4, 2), 4000);
    onWindowOf<TfrmJStatisLog>([&](TfrmJStatisLog& w) {
        EXPECT_EQ(w.windowTitle(), "Log statistics");
        EXPECT_EQ(w.cboGames->itemText(0), "[All games]");
        EXPECT_EQ(w.cboPlayers->itemText(0), "[All players]");
        // The three players from SetUp and the entry for all players.
        EXPECT_EQ(w.cboPlayers->count(), 4);
        EXPECT_EQ(fnRTrim(w.Model()->Cell(0, kLogColPlayer)), "Cleo");
        // The games were posted with scores 100, 40 and 70, so newest first reads 70, 40, 100.
        EXPECT_EQ(columnOf(w, 5), QStringList({"70", "40", "100"}));
        EXPECT_EQ(w.lblRecCount->text(), "Records: 3");
        EXPECT_TRUE(w.lblRecCount->isVisible());
        EXPECT_FALSE(w.cboBrowse->isVisible());
        EXPECT_EQ(w.Model()->headerData(16, Qt::Horizontal).toString(), "Game Number");
        snapshot(w, "log_window");
        w.cboGames->setCurrentText(m_engine->fnGameNumToName(6));
        EXPECT_EQ(columnOf(w, 5), QStringList({"40"}));
        EXPECT_EQ(w.lblRecCount->text(), "Records: 1");
        w.btnOK->click();
    });
    // Starts as true so that the check below proves the call sets it to false when the window
    // closes without a game.
    bool played = true;
    LogStatistics_ShowForm(*m_engine, played, nullptr, nullptr, nullptr);
    EXPECT_FALSE(played);
}

TEST_F(LogWindowTest, APlayerFilterMatchesTheWholeNameWithItsCase)
{
    // The names differ only in case or by one more letter, so a filter that ignored case or
    // compared beginnings would show more than the two lines of "Ann".
    setPlayers({"Ann", "ann", "Anna"});
    writeLog({entry(5, "Ann").fnText(), entry(5, "ann").fnText(), entry(5, "Anna").fnText(), entry(5, "Ann").fnText()});
    onWindowOf<TfrmJStatisLog>([&](TfrmJStatisLog& w) {
        // The case flag is needed because findText could otherwise stop at "ann", and the test
        // would filter by the wrong player.
        w.cboPlayers->setCurrentIndex(w.cboPlayers->findText("Ann", Qt::MatchExactly | Qt::MatchCaseSensitive));
        EXPECT_EQ(columnOf(w, kLogColPlayer), QStringList(2, QString("Ann").leftJustified(30)));
        w.accept();
    });
    bool played = false;
    LogStatistics_ShowForm(*m_engine, played, nullptr, nullptr, nullptr);
}

TEST_F(LogWindowTest, UpTo5000RecordsEveryRecordIsShown)
{
    // Tests both sides of the limit. With 5001 lines the grid still has 5000 rows, scores 5001
    // down to 2, and the browse list takes the place of the record count.
    for (const int n : {5000, 5001}) {
        writeNumberedLog(n, [](int) { return QStringLiteral("Ann"); });
        onWindowOf<TfrmJStatisLog>([&](TfrmJStatisLog& w) {
            const bool paged = n > 5000;
            EXPECT_EQ(w.Model()->rowCount(), 5000) << n;
            EXPECT_EQ(w.Model()->Cell(0, 5), QString::number(n));
            EXPECT_EQ(w.lblRecCount->isVisible(), !paged) << n;
            EXPECT_EQ(w.cboBrowse->isVisible(), paged) << n;
            EXPECT_EQ(w.lblBrowse->isVisible(), paged) << n;
            if (!paged)
                EXPECT_EQ(w.lblRecCount->text(), "Records: 5000");
            else
                EXPECT_EQ(w.cboBrowse->itemText(1), "All records (5001)");
            w.accept();
        });
        bool played = false;
        LogStatistics_ShowForm(*m_engine, played, nullptr, nullptr, nullptr);
    }
}

TEST_F(LogWindowTest, ALongLogShowsItsNewestPartUnlessAllRecordsAreAskedFor)
{
    writeNumberedLog(12000, [](int i) { return i <= 2000 ? QStringLiteral("Bob") : QStringLiteral("Ann"); });
    onWindowOf<TfrmJStatisLog>([&](TfrmJStatisLog& w) {
        EXPECT_EQ(w.Model()->rowCount(), 5000);
        EXPECT_EQ(w.Model()->Cell(0, 5), "12000");
        // Row 0 has score 12000, so row 4999 has 12000 - 4999 = 7001, the oldest line of the
        // recent view. Bob's lines are 1 to 2000 and lie outside it.
        EXPECT_EQ(w.Model()->Cell(4999, 5), "7001");
        snapshot(w, "log_window_long");
        // The first 2000 lines are never read in the recent view.
        w.cboPlayers->setCurrentText("Bob");
        EXPECT_EQ(w.Model()->rowCount(), 0);
        EXPECT_EQ(w.lblRecCount->text(), "Records: 0");
        w.cboBrowse->setCurrentIndex(1);
        EXPECT_EQ(w.Model()->rowCount(), 2000);
        EXPECT_EQ(w.Model()->Cell(0, 5), "2000");
        // Index 0 is the entry for all players. The choice of all records stays in force, so the
        // count is 12000 and not 5000.
        w.cboPlayers->setCurrentIndex(0);
        EXPECT_EQ(w.Model()->rowCount(), 12000);
        w.accept();
    });
    bool played = false;
    LogStatistics_ShowForm(*m_engine, played, nullptr, nullptr, nullptr);
}

TEST_F(LogWindowTest, PlayingARowStartsItsDealForTheCurrentPlayer)
{
    // Newest first puts the line written last, game 7, in row 0 and the deleted layout in row 1.
    // The loop opens a new window for each row, because playing closes it.
    writeLog({entry(-1, "Bob").fnText(), entry(7, "Bob").fnText()});
    for (const int row : {0, 1}) {
        onWindowOf<TfrmJStatisLog>([&](TfrmJStatisLog& w) {
            selectRow(w, row);
            w.btnPlay->click();
            // runModal sets the result to 0 before the script runs, so Accepted can only come from
            // the click.
            EXPECT_EQ(w.result(), QDialog::Accepted);
        });
        bool played = false;
        LogStatistics_ShowForm(*m_engine, played, nullptr, nullptr, nullptr);
        EXPECT_TRUE(played);
    }
    ASSERT_EQ(m_started.size(), 2u);
    EXPECT_EQ(m_started[0].iStartType, 3);
    EXPECT_EQ(m_started[0].iGame, 7);
    // The line belongs to Bob, but the deal is started for Ann, the current player.
    EXPECT_EQ(m_started[0].sPlayer, "Ann");
    // The hook copies this number from the engine at the moment it is called, so the window has to
    // store the row's number there before it starts the game.
    EXPECT_EQ(m_started[0].sShuffleNumber, "1234567890123");
    // A layout deleted since: no game number.
    EXPECT_EQ(m_started[1].iGame, -1);
    EXPECT_EQ(m_endedGames, 2);
}

TEST_F(LogWindowTest, RefusingToQuitTheRunningGameChangesNothing)
{
    writeLog({entry(7, "Bob").fnText()});
    // With these two hooks returning true the window asks before it plays. No answer is queued,
    // and the test expects that to count as a refusal.
    fnAppHooks().bConfirmQuitGame = [] { return true; };
    fnAppHooks().bStartGame = [] { return true; };
    // Differs from the number in the log line, so the last check notices if the row's number was
    // stored before the question was answered.
    m_engine->m_sShuffleNumber = "9999999999999";
    onWindowOf<TfrmJStatisLog>([&](TfrmJStatisLog& w) {
        selectRow(w, 0);
        w.btnPlay->click();
        EXPECT_EQ(m_messages->messages, QStringList{"Quit this game?"});
        EXPECT_FALSE(w.m_bPlayGame);
        EXPECT_TRUE(w.isVisible());
        EXPECT_NE(w.result(), QDialog::Accepted);
        w.reject();
    });
    bool played = true;
    LogStatistics_ShowForm(*m_engine, played, nullptr, nullptr, nullptr);
    EXPECT_FALSE(played);
    EXPECT_EQ(m_endedGames, 0);
    EXPECT_TRUE(m_started.empty());
    EXPECT_EQ(m_engine->m_sShuffleNumber, "9999999999999");
}

TEST_F(LogWindowTest, ADealStartedFromTheAdvancedWindowClosesItsCallers)
{
    playGame(7, 100, true);
    QDialog statistics;
    statistics.show();
    TfrmJStatMoreTotal total(*m_engine);
    total.m_oOwnerForm1 = &statistics;
    total.ShowGraphs("Ann");
    total.show();
    // Queued before lblBtnLog is clicked, since that click returns only after the log window has
    // closed. The two windows below it are shown directly and use up no script.
    onWindowOf<TfrmJStatisLog>([&](TfrmJStatisLog& w) {
        EXPECT_EQ(w.m_oOwnerForm1, &statistics);
        EXPECT_EQ(w.m_oOwnerForm2, &total);
        selectRow(w, 0);
        w.btnPlay->click();
    });
    total.lblBtnLog->click();
    EXPECT_TRUE(total.PlayGame());
    // runModal hides only the log window, so these two were hidden by the windows' own code.
    EXPECT_TRUE(total.isHidden());
    EXPECT_TRUE(statistics.isHidden());
    ASSERT_EQ(m_started.size(), 1u);
    EXPECT_EQ(m_started[0].iGame, 7);
}

TEST_F(LogWindowTest, AGarbledLogIsShownWithoutNumbers)
{
    QByteArray junk;
    // 7 and 256 share no factor, so the first 256 steps give each byte value once, zero included.
    // The newline, reached at i = 38 (266 % 256 = 10), becomes 'x' because it would split the junk
    // into two records.
    for (int i = 0; i < 300; ++i)
        junk += i * 7 % 256 == '\n' ? 'x' : char(i * 7 % 256);
    // The second junk has no newline at the end and still counts as a record. Newest first, it is
    // row 0, the good line is row 1 and the first junk is row 2.
    ASSERT_TRUE(fnWriteFileAtomic(path("stat_log.dat"), junk + "\n\n" + fnStrTo8Bit(entry(5, "Ann").fnText()) + "\n" + junk));
    onWindowOf<TfrmJStatisLog>([&](TfrmJStatisLog& w) {
        EXPECT_EQ(w.Model()->rowCount(), 3) << "the empty line is no record";
        EXPECT_EQ(w.Model()->Cell(1, 5), "1234");
        EXPECT_EQ(w.Model()->Cell(2, 0), "");
        w.accept();
    });
    bool played = false;
    LogStatistics_ShowForm(*m_engine, played, nullptr, nullptr, nullptr);
    // Damaged lines must show up as blank or zero cells, without a message to the player.
    EXPECT_TRUE(m_messages->messages.isEmpty());
}
