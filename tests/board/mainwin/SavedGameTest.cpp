// Bookmarks, saved games and the file dialogs, reached through the main window's commands.
#include "C_Files.h"
#include "Jong_FileDialogs.h"
#include "MainWindowFixture.h"

#include <QFileInfo>
#include <QLabel>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Answer = C_TMessageService::Answer;

// Commands run through the window while m_messages stands in for the user: answers holds the
// replies to questions, fileName the choice in a file dialog, and messages records what was shown.
// Tests compare board() before and after a command to see whether the game was replaced or left
// alone.
class SavedGame : public MainWindowFixture {
protected:
    // A command, and the deal it may start landed.
    void run(const char* sCommand)
    {
        runCommand(sCommand);
        landDeal();
    }

    // The tiles on the board by level, place and value, wherever the layout sits in the grid.
    QStringList board()
    {
        const std::vector<TJongAnchor> anchors = jong().fnListAnchors(1, kJongTileLevels, kJongGridSize, kJongGridSize);
        // Starting from the grid size lets the first tile lower both values. They become the
        // layout's left and top edges, so with minX 10 a tile at x 12 is written as 2. A board
        // without tiles gives an empty list.
        int minX = kJongGridSize, minY = kJongGridSize;
        for (const TJongAnchor& t : anchors) {
            minX = std::min(minX, t.x);
            minY = std::min(minY, t.y);
        }
        QStringList cells;
        for (const TJongAnchor& t : anchors)
            cells << QStringLiteral("%1,%2,%3,%4").arg(t.level).arg(t.x - minX).arg(t.y - minY).arg(t.value);
        // Sorting makes two lists comparable whatever order the tiles were found in.
        cells.sort();
        return cells;
    }


    // The name is used as given, without adding an extension, so tests can choose names that lack
    // one.
    QString gameFile(const QString& sName) const { return m_home.path() + "/" + sName; }
};

TEST_F(SavedGame, GoToBookmarkPutsTheBoardAndPointsBackAndKeepsTheMoveCounters)
{
    startProgram();
    EXPECT_FALSE(window().fnCommand("mnuGotoBookmark")->isEnabled());
    playPair();
    // Board, score and undo list are noted before the bookmark is set; they are what going back
    // must restore.
    const QStringList atBookmark = board();
    const int score = jong().m_iTotalScore;
    const QStringList undo = jong().m_slUndo;

    m_messages->answers = {Answer::Ok};
    run("mnuInsertBookmark");
    EXPECT_EQ(m_messages->messages, QStringList{"Insert bookmark?"});
    EXPECT_TRUE(fnFileExists(jong().fnBookmarkFileName()));
    EXPECT_TRUE(window().fnCommand("mnuGotoBookmark")->isEnabled());

    playPair();
    // Two pairs are gone, 144 - 4 = 140. Board and score must differ from the bookmarked ones
    // here, or the return would prove nothing.
    ASSERT_EQ(jong().m_iTilesLeft, 140);
    ASSERT_NE(jong().m_iTotalScore, score);
    m_messages->answers = {Answer::Ok};
    run("mnuGotoBookmark");
    EXPECT_EQ(m_messages->messages.last(), "Go to bookmark?");
    EXPECT_EQ(board(), atBookmark);
    EXPECT_EQ(jong().m_iTilesLeft, 142);
    EXPECT_EQ(jong().m_iTotalScore, score);
    // Tiles and score go back to the bookmark, but the move count does not: both pairs played
    // still count.
    EXPECT_EQ(jong().m_iTotalMoves, 2);
    // The lists are those of the bookmarked position: the move made after it is gone from them.
    EXPECT_EQ(jong().m_slUndo, undo);
    EXPECT_TRUE(jong().m_slRedo.isEmpty());
    EXPECT_EQ(window().lblSBTilesLeft->text(), "Tiles: 142");

    // Any number of times, until another game starts.
    playPair();
    m_messages->answers = {Answer::Ok};
    run("mnuGotoBookmark");
    EXPECT_EQ(board(), atBookmark);
    // A new game drops the bookmark's file name, and with it the command to go back.
    run("mnuNewGame");
    EXPECT_TRUE(jong().m_sBookMark_FileName.isEmpty());
    EXPECT_FALSE(window().fnCommand("mnuGotoBookmark")->isEnabled());
}

TEST_F(SavedGame, CancelledBookmarkQuestionsChangeNothing)
{
    startProgram();
    // With no answer queued the question counts as cancelled, so no bookmark file is written.
    run("mnuInsertBookmark");
    EXPECT_FALSE(fnFileExists(jong().fnBookmarkFileName()));
    EXPECT_FALSE(window().fnCommand("mnuGotoBookmark")->isEnabled());

    m_messages->answers = {Answer::Ok};
    run("mnuInsertBookmark");
    playPair();
    const QStringList afterMove = board();
    // The single Ok was used up by the insert, so this question is cancelled and the board after
    // the move stays.
    run("mnuGotoBookmark");
    EXPECT_EQ(board(), afterMove);
    EXPECT_EQ(jong().m_iTilesLeft, 142);
}

TEST_F(SavedGame, DamagedBookmarkLeavesTheRunningGameAsItWas)
{
    startProgram();
    m_messages->answers = {Answer::Ok};
    run("mnuInsertBookmark");
    playPair();
    const QStringList afterMove = board();
    const QStringList undo = jong().m_slUndo;
    // The file is overwritten after the bookmark was set, so the command is still enabled and the
    // fault only shows on loading. WriteOnly discards the old content.
    QFile file(jong().fnBookmarkFileName());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("01\r\nnot a game\r\n");
    file.close();

    m_messages->answers = {Answer::Ok};
    run("mnuGotoBookmark");
    // Only the last message is compared, because the insert and go-to questions are recorded
    // before it.
    EXPECT_EQ(m_messages->messages.last(), "Error loading the file: " + jong().fnBookmarkFileName());
    EXPECT_EQ(board(), afterMove);
    // The undo list must survive too: a load that fails may not have touched the running game.
    EXPECT_EQ(jong().m_slUndo, undo);
    EXPECT_TRUE(jong().m_bStartGame);
}

TEST_F(SavedGame, SavedGameOpensInANewSessionWithItsBoardScoreAndClock)
{
    // Nothing is held at the close, so the next session starts a new deal.
    writeSettings({{"Preference/ConfirmSaveAndExitType", "0"}});
    startProgram();
    playPair();
    // The start time is in milliseconds; moving it back an hour gives a clock reading that a
    // freshly dealt game could not show.
    jong().m_dStartTime -= 3600 * 1000;
    const QStringList saved = board();
    const QString shuffle = jong().m_sShuffleNumber;
    const int score = jong().m_iTotalScore;
    const int seconds = jong().fnGameSeconds();

    // The name without its extension gets it.
    m_messages->fileName = gameFile("evening");
    run("mnuSaveGame");
    const QString path = gameFile("evening.mjg");
    ASSERT_TRUE(fnFileExists(path)) << m_messages->messages.join(" | ").toStdString();
    // The folder of the saved file is remembered, with its closing slash.
    EXPECT_EQ(setting("Parameters", "Dir_Save"), m_home.path() + "/");

    restartProgram();
    // A full board shows that the new session did not resume the old game, so the 142 tiles later
    // can only come from the file.
    ASSERT_EQ(jong().m_iTilesLeft, 144);
    // A name without an extension is taken; what the file holds decides.
    ASSERT_TRUE(QFile::copy(path, gameFile("evening")));
    m_messages->fileName = gameFile("evening");
    run("mnuOpenSavedGame");
    EXPECT_TRUE(jong().m_bStartGame);
    EXPECT_EQ(board(), saved);
    EXPECT_EQ(jong().m_sShuffleNumber, shuffle);
    EXPECT_EQ(jong().m_iTotalScore, score);
    // The count comes from the file here, unlike going to a bookmark, which keeps the running
    // count.
    EXPECT_EQ(jong().m_iTotalMoves, 1);
    EXPECT_GE(jong().fnGameSeconds(), seconds);
    // The clock runs on after loading, so a few seconds are allowed on top of the saved time.
    EXPECT_LE(jong().fnGameSeconds(), seconds + 5);
    EXPECT_EQ(window().lblSBTilesLeft->text(), "Tiles: 142");
}

TEST_F(SavedGame, RefusedFilesLeaveTheRunningGameAsItWas)
{
    startProgram();
    playPair();
    const QStringList before = board();
    const QString shuffle = jong().m_sShuffleNumber;
    // Each start raises the serial, so an unchanged value shows that no game was started, not even
    // the same one again.
    const int serial = jong().m_iGameSerial;

    QFile damaged(gameFile("damaged.mjg"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("01\r\n" + QByteArray(40, 'x') + "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    damaged.close();
    ASSERT_TRUE(QFile::copy(gameFile("damaged.mjg"), gameFile("noextension")));
    struct TCase {
        QString sFile;
        QString sMessage;
    };
    // Neither missing.mjg nor picture.png is created. The picture still gets "File is not valid."
    // rather than "File not found", so a foreign extension is refused before the file is looked
    // for. A name with no extension passes that check and fails on its content.
    const TCase cases[] = {
        {gameFile("damaged.mjg"), "Error loading the file: " + gameFile("damaged.mjg")},
        {gameFile("missing.mjg"), "File not found: " + gameFile("missing.mjg")},
        {gameFile("picture.png"), "File is not valid."},
        {gameFile("noextension"), "Error loading the file: " + gameFile("noextension")},
    };
    for (const TCase& c : cases) {
        // Cleared for each case, so that the comparison below sees exactly one message.
        m_messages->messages.clear();
        m_messages->fileName = c.sFile;
        run("mnuOpenSavedGame");
        EXPECT_EQ(m_messages->messages, QStringList{c.sMessage}) << c.sFile.toStdString();
        EXPECT_TRUE(jong().m_bStartGame);
        EXPECT_EQ(jong().m_iGameSerial, serial);
        EXPECT_EQ(jong().m_sShuffleNumber, shuffle);
        EXPECT_EQ(board(), before);
        EXPECT_EQ(jong().m_iTotalMoves, 1);
    }
}

TEST_F(SavedGame, CancelledFileDialogsDoNothing)
{
    startProgram();
    const int serial = jong().m_iGameSerial;
    const QStringList before = board();
    // An empty file name stands for a dialog that was cancelled.
    m_messages->fileName.clear();
    run("mnuOpenSavedGame");
    run("mnuSaveGame");
    EXPECT_TRUE(m_messages->messages.isEmpty()) << m_messages->messages.join(" | ").toStdString();
    EXPECT_EQ(jong().m_iGameSerial, serial);
    EXPECT_EQ(board(), before);
    // A cancelled save must not record a folder either.
    EXPECT_EQ(setting("Parameters", "Dir_Save"), "<none>");
}

TEST_F(SavedGame, ReplacingAnExistingFileIsAskedFirst)
{
    startProgram();
    const QString path = gameFile("kept.mjg");
    QFile existing(path);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("old");
    existing.close();
    m_messages->fileName = path;
    // The question names the file without its folder.
    const QString question = "The file: kept.mjg already exists. Do you want to replace the existing file?";

    // No shows the dialog again; Cancel then leaves without saving.
    m_messages->answers = {Answer::No, Answer::Cancel};
    // No leads back to the dialog, which returns the same name, so the question comes a second
    // time and takes the Cancel. That is why it is expected twice.
    run("mnuSaveGame");
    EXPECT_EQ(m_messages->messages, (QStringList{question, question}));
    EXPECT_EQ(fnReadWholeFile(path), "old");

    m_messages->answers = {Answer::Yes};
    run("mnuSaveGame");
    EXPECT_NE(fnReadWholeFile(path), "old");
    // Different content alone could also be a half-written file, so the result must load as a game
    // too.
    EXPECT_TRUE(fnIsLoadableGameFile(path));
}

} // namespace
