// The flow view reached from the game picker's "Flow View" button: the game chosen there starts as
// a game chosen in the grid does.
#include "C_Files.h"
#include "C_SelectGameItems.h"
#include "C_TCoverFlowStrip.h"
#include "ProgramFixture.h"
#include "TfrmJSelectGame.h"
#include "TfrmSelectImageFlow.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTest>

// Runs the program with game 0 in play, opens the game picker by its menu command and goes on from
// there to the flow view. A test queues its steps on a ModalDriver before running the command,
// since they act on the windows that the command opens: the first step presses the picker's
// button, the second works in the flow view. What the game holds after the command shows whether a
// new game started or the running one was left alone.
class FlowViewInProgram : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        startPlaying(0);
    }
    // Every game in the flow view's order.
    QStringList nameOrder()
    {
        QStringList codes;
        // The five-digit game code sits at offset 50 of an item, so this offset must follow the
        // item layout.
        for (const QString& item : fnCreateSelectGameItems(kSelectGameFirstLoad, jong()))
            codes << item.mid(50, 5);
        return codes;
    }
    static void pressFlowView(QWidget* w)
    {
        auto* picker = dynamic_cast<TfrmJSelectGame*>(w);
        // A failed assertion returns from this function only; the driver's next step is not
        // cancelled by it.
        ASSERT_NE(picker, nullptr);
        picker->btnFlowView->click();
    }
};

TEST_F(FlowViewInProgram, TheGameChosenInTheFlowViewStarts)
{
    // The test needs "00000" to be in this list and not first: at index 3 the expected game is the
    // one at index 2, while at index 0 there would be none before it.
    const QStringList codes = nameOrder();
    ASSERT_EQ(jong().m_iGameNum, 0);
    // The game before the first one in name order (the one after it needs a larger screen).
    const QString sNext = codes.at(codes.indexOf("00000") - 1);
    ModalDriver driver;
    driver.then(pressFlowView).then([](QWidget* w) {
        auto* flow = qobject_cast<TfrmSelectImageFlow*>(w);
        ASSERT_NE(flow, nullptr);
        EXPECT_EQ(flow->fImageSelected, "00000") << "the game being played in the middle";
        // One step with the keyboard, then Enter plays.
        ASSERT_TRUE(flow->TrackBar1->hasFocus());
        for (int key : {Qt::Key_Left, Qt::Key_Return}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(flow->TrackBar1, &press);
        }
    });
    runCommand("mnuSelectGame");
    landDeal();
    // The codes are padded with zeros, so they are compared as numbers: "00012" becomes 12.
    EXPECT_EQ(jong().m_iGameNum, sNext.toInt());
    EXPECT_TRUE(jong().m_bStartGame);
    EXPECT_TRUE(fnFileExists(fnAppConfig()->m_sDataFolder + "qxvgl.dat"));
    EXPECT_TRUE(m_messages->messages.isEmpty()) << m_messages->messages.join('|').toStdString();
}

TEST_F(FlowViewInProgram, ClosingTheFlowViewKeepsTheRunningGame)
{
    // A restart of game 0 would leave the game number at 0 too; the unchanged shuffle number shows
    // that the same deal goes on.
    const QString shuffle = jong().m_sShuffleNumber;
    // Deleted first, so that finding the file at the end proves this run wrote it.
    fnDeleteFile(fnAppConfig()->m_sDataFolder + "qxvgl.dat");
    ModalDriver driver;
    driver.then(pressFlowView).then([](QWidget* w) { w->close(); });
    runCommand("mnuSelectGame");
    EXPECT_EQ(jong().m_sShuffleNumber, shuffle);
    EXPECT_EQ(jong().m_iGameNum, 0);
    EXPECT_TRUE(jong().m_bStartGame);
    EXPECT_TRUE(fnFileExists(fnAppConfig()->m_sDataFolder + "qxvgl.dat")) << "written afresh each time";
}

TEST_F(FlowViewInProgram, AClickedGroupShowsItsGamesAndPlayIsOffWhereItIsEmpty)
{
    const QString shuffle = jong().m_sShuffleNumber;
    ModalDriver driver;
    driver.then(pressFlowView).then([this](QWidget* w) {
        auto* flow = qobject_cast<TfrmSelectImageFlow*>(w);
        ASSERT_NE(flow, nullptr);
        auto chooseGroup = [flow](const char* sGroup) {
            // value(0) gives a null pointer when no group matches, which the next check catches.
            QListWidgetItem* item = flow->lbGroups->findItems(QLatin1String(sGroup), Qt::MatchExactly).value(0);
            ASSERT_NE(item, nullptr) << sGroup;
            // An item scrolled out of view has its rectangle outside the viewport, where the click
            // would miss it.
            flow->lbGroups->scrollToItem(item);
            QTest::mouseClick(flow->lbGroups->viewport(), Qt::LeftButton, Qt::NoModifier, flow->lbGroups->visualItemRect(item).center());
            QApplication::processEvents();
        };
        EXPECT_TRUE(flow->btnOK->isEnabled());
        // Nothing won yet: the group is empty.
        chooseGroup("Games Won");
        ASSERT_EQ(flow->SelectedGroup(), "Games Won");
        EXPECT_TRUE(flow->fImagesDisplayed.isEmpty());
        EXPECT_FALSE(flow->btnOK->isEnabled());
        QDir().mkpath(TESSALINE_PROGRAM_PICTURES);
        EXPECT_TRUE(flow->grab().save(QStringLiteral(TESSALINE_PROGRAM_PICTURES "/flow-view-empty-group.png")));
        // Both ways to play are tried, the button and Return on the slider.
        QTest::mouseClick(flow->btnOK, Qt::LeftButton);
        QTest::keyClick(flow->TrackBar1, Qt::Key_Return);
        EXPECT_TRUE(flow->isVisible()) << "Play in an empty group closed the picker";
        chooseGroup("All Games");
        EXPECT_EQ(flow->SelectedGroup(), "All Games");
        EXPECT_EQ(flow->fImagesDisplayed.size(), fnCreateSelectGameItems("All Games", jong()).size());
        EXPECT_TRUE(flow->btnOK->isEnabled());
        flow->close();
    });
    runCommand("mnuSelectGame");
    EXPECT_TRUE(jong().m_bStartGame);
    EXPECT_EQ(jong().m_iGameNum, 0);
    EXPECT_EQ(jong().m_sShuffleNumber, shuffle);
    EXPECT_GT(jong().fnRecountTiles(), 0);
}
