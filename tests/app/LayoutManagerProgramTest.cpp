// The layout manager over the running program: what a mouse click selects, and which of its commands
// may end the game in progress or take away the file of the layout being played.
#include "ProgramFixture.h"

#include "C_Files.h"
#include "RowLayoutWriter.h"
#include "TfrmJLayoutManager.h"
#include "TfrmJLayoutSave.h"
#include "Util1.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

using A = C_TMessageService::Answer;

// Works the layout manager through its own controls while a game runs. SetUp adds two layouts with
// different tile counts, 4 for Castle and 8 for Tower, so the labels and the board show which of
// them a test really reached. The steps for the windows are queued on a ModalDriver before the
// command that opens them, and the results are read after the command returns.
class LayoutManagerProgram : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        startPlaying(0);
        m_iCastle = fnSaveRowLayout("Castle", 4);
        m_iTower = fnSaveRowLayout("Tower", 8);
    }

    // A new game of iGame, whatever runs now.
    void play(int iGame)
    {
        jong().fnEndGame();
        ASSERT_TRUE(jong().fnStartGame(kStartNewGame, iGame, jong().fnCurrentPlayer(), QString()));
        landDeal();
        ASSERT_TRUE(jong().m_bStartGame);
    }
    // The number is padded to five digits, so game 7 would be cl/cl_00007.dat under the data
    // folder.
    static QString layoutFile(int iGame) { return fnAppConfig()->m_sDataFolder + "cl/cl_" + fnIntToStrZero(iGame, 5) + ".dat"; }

    // The manager, or null after closing whatever window came instead, so that no test waits on it.
    static TfrmJLayoutManager* manager(QWidget* w)
    {
        // EXPECT is used because a function that returns a value cannot contain ASSERT. Callers
        // therefore check the result for null themselves.
        auto* form = qobject_cast<TfrmJLayoutManager*>(w);
        EXPECT_NE(form, nullptr) << w->metaObject()->className();
        if (!form)
            w->close();
        return form;
    }
    // A left click on the listed layout, where the player's mouse would press it.
    static void clickLayout(TfrmJLayoutManager* m, const QString& sName)
    {
        // value(0) gives null for an empty result, so a missing layout fails by name on the next
        // line.
        QListWidgetItem* item = m->lbLayouts->findItems(sName, Qt::MatchExactly).value(0);
        ASSERT_NE(item, nullptr) << sName.toStdString();
        // visualItemRect is in viewport coordinates, and the viewport is the widget that receives
        // the list's mouse events, so the click goes there and not to the list itself.
        QTest::mouseClick(m->lbLayouts->viewport(), Qt::LeftButton, Qt::NoModifier, m->lbLayouts->visualItemRect(item).center());
    }
    static std::vector<QWidget*> selectionControls(TfrmJLayoutManager* m)
    {
        return {m->btnPlay, m->tbEdit, m->tbDelete, m->tbDuplicate, m->tbRename, m->tbExport};
    }

    // The game numbers given when the layouts were saved. Tests compare them with the game in play
    // and build the layout's file name from them.
    int m_iCastle = -1;
    int m_iTower = -1;
};

TEST_F(LayoutManagerProgram, AClickOnALayoutSelectsItAndPlayStartsIt)
{
    ModalDriver driver;
    driver.then([](QWidget* w) {
        TfrmJLayoutManager* m = manager(w);
        ASSERT_NE(m, nullptr);
        // Nothing is selected when the manager opens, so the commands that act on a layout must
        // start disabled. This has to be checked before the first click.
        for (QWidget* control : selectionControls(m))
            EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
        clickLayout(m, "Tower");
        EXPECT_EQ(m->fnSelectedName(), "Tower");
        EXPECT_EQ(m->lblLayoutName->text(), "Tower");
        EXPECT_EQ(m->lblTilesNumber->text(), "8");
        EXPECT_EQ(m->lblLevels->text(), "1");
        for (QWidget* control : selectionControls(m))
            EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
        // Saving a picture does not create its folder.
        QDir().mkpath(TESSALINE_PROGRAM_PICTURES);
        EXPECT_TRUE(m->grab().save(QStringLiteral(TESSALINE_PROGRAM_PICTURES "/layout-manager-clicked.png")));
        // Another click moves the choice.
        clickLayout(m, "Castle");
        EXPECT_EQ(m->lblLayoutName->text(), "Castle");
        EXPECT_EQ(m->lblTilesNumber->text(), "4");
        QTest::mouseClick(m->btnPlay, Qt::LeftButton);
        EXPECT_FALSE(m->isVisible()) << "Play closes the manager";
        // A manager still open here would keep its modal loop running and the test would never get
        // past runCommand.
        if (m->isVisible())
            m->close();
    });
    runCommand("mnuLayoutManager");
    landDeal();
    EXPECT_EQ(jong().m_iGameNum, m_iCastle);
    EXPECT_EQ(jong().m_iTilesLeft, 4);
    EXPECT_TRUE(window().windowTitle().endsWith("[Castle]"));
}

TEST_F(LayoutManagerProgram, NewAndEditAskBeforeTheyEndTheGameInProgress)
{
    jong().m_bConfirmQuitGame = true;
    struct Case {
        const char* sButton;
        QString sLayoutName;
    };
    // Both cases click Tower first. Edit must open Tower, while New must start with an empty file
    // name, which shows that the selection does not leak into a new layout.
    for (const Case& c : {Case{"tbNew", QString()}, Case{"tbEdit", QStringLiteral("Tower")}}) {
        SCOPED_TRACE(c.sButton);
        play(0);
        // An ASSERT that fails inside play() returns from play() alone, so the test has to stop
        // itself.
        if (HasFatalFailure())
            return;
        // The shuffle number tells this deal from another one. Comparing it after No shows that
        // the same game went on, not that a new one was started.
        const QString sShuffle = jong().m_sShuffleNumber;
        // Messages pile up over both cases; this mark lets the checks look at those of the current
        // case.
        const qsizetype iAsked = m_messages->messages.size();
        auto press = [&c](QWidget* w) {
            TfrmJLayoutManager* m = manager(w);
            ASSERT_NE(m, nullptr);
            clickLayout(m, "Tower");
            QTest::mouseClick(m->findChild<QToolButton*>(QLatin1String(c.sButton)), Qt::LeftButton);
        };
        // No: the manager stays open and the game goes on.
        m_messages->answers = {A::No};
        ModalDriver driver;
        driver.then([&](QWidget* w) {
            press(w);
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(m_messages->messages.mid(iAsked), QStringList{"Quit this game?"});
            // No left the manager open, so this step has to close it before runCommand can return.
            manager(w)->btnClose->click();
        });
        runCommand("mnuLayoutManager");
        EXPECT_TRUE(jong().m_bStartGame);
        EXPECT_FALSE(jong().m_bStartLayoutEditor);
        EXPECT_EQ(jong().m_sShuffleNumber, sShuffle);

        // Yes: the editor takes the board.
        m_messages->answers = {A::Yes};
        // No close is needed after the press this time: with Yes the button closes the manager
        // itself, and runCommand returns because of that.
        driver.then(press);
        runCommand("mnuLayoutManager");
        // One question from the No round and one from the Yes round.
        EXPECT_EQ(m_messages->messages.size(), iAsked + 2);
        EXPECT_FALSE(jong().m_bStartGame);
        ASSERT_TRUE(jong().m_bStartLayoutEditor);
        EXPECT_EQ(jong().m_sLayoutFileName, c.sLayoutName);
        // The editor is left here so that the next case can start a game again.
        ASSERT_TRUE(jong().fnLayoutSaveAndExit());
    }
}

TEST_F(LayoutManagerProgram, RenamingOntoTheLayoutInPlayAsksAndLeavesNoGameOnADeletedFile)
{
    jong().m_bConfirmQuitGame = true;
    play(m_iTower);
    if (HasFatalFailure())
        return;
    // The click on Rename opens the name dialog and does not return until that dialog is gone, so
    // the next queued step, nameTower, runs inside it. After that the manager is closed.
    auto renameCastleToTower = [](QWidget* w) {
        TfrmJLayoutManager* m = manager(w);
        ASSERT_NE(m, nullptr);
        clickLayout(m, "Castle");
        QTest::mouseClick(m->tbRename, Qt::LeftButton);
        m->btnClose->click();
    };
    auto nameTower = [](QWidget* w) {
        auto* dialog = qobject_cast<TfrmJLayoutSave*>(w);
        EXPECT_NE(dialog, nullptr) << w->metaObject()->className();
        if (!dialog) {
            w->close();
            return;
        }
        dialog->edtName->setText("Tower");
        QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
    };

    // Yes to the replacement, No to giving up the game: nothing is renamed or deleted.
    m_messages->answers = {A::Yes, A::No};
    ModalDriver driver;
    driver.then(renameCastleToTower).then(nameTower);
    runCommand("mnuLayoutManager");
    // Looks at the last two messages, so whatever came earlier in the run does not matter.
    EXPECT_EQ(m_messages->messages.mid(m_messages->messages.size() - 2),
              (QStringList{"The layout: Tower already exists. Do you want to replace the existing layout?", "Quit this game?"}));
    EXPECT_TRUE(jong().m_bStartGame);
    EXPECT_EQ(jong().m_iGameNum, m_iTower);
    EXPECT_TRUE(QFile::exists(layoutFile(m_iTower)));
    EXPECT_EQ(jong().fnCustomGame_NameToNum("Castle"), m_iCastle);
    EXPECT_EQ(jong().fnCustomGame_NameToNum("Tower"), m_iTower);

    // Yes and Yes: the game ends first, and no game number is left on the deleted file.
    m_messages->answers = {A::Yes, A::Yes};
    // The same steps again; the answers alone differ from the first round.
    driver.then(renameCastleToTower).then(nameTower);
    runCommand("mnuLayoutManager");
    EXPECT_FALSE(jong().m_bStartGame);
    EXPECT_EQ(jong().m_iGameNum, -1);
    EXPECT_EQ(jong().fnRecountTiles(), 0);
    EXPECT_FALSE(QFile::exists(layoutFile(m_iTower)));
    // The name Tower now leads to the number Castle had: the renamed layout keeps its own number
    // and file, and the replaced one loses its file.
    EXPECT_EQ(jong().fnCustomGame_NameToNum("Tower"), m_iCastle);
    EXPECT_FALSE(window().windowTitle().contains("[Tower]"));

    // The next start finds every file it looks for.
    const qsizetype iShown = m_messages->messages.size();
    // The restart brings up a window of its own, which is closed so that the start can finish.
    ModalDriver picker;
    picker.then([](QWidget* w) { w->close(); });
    restartWithWindows();
    // Messages from before the restart are skipped, leaving those the new start produced.
    for (const QString& sMessage : m_messages->messages.mid(iShown))
        EXPECT_FALSE(sMessage.startsWith("File not found")) << sMessage.toStdString();
}

} // namespace
