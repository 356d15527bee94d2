// Commands that could do nothing say why: the web pages on a machine without a launcher for them,
// and "Play this game" while no deal is given.
#include "C_TApplication.h"
#include "C_WebAddresses.h"
#include "ProgramFixture.h"
#include "TDlgLinkLabel.h"
#include "TfrmJAbout.h"
#include "TfrmJSelectGameNumber.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

class CommandFeedback : public ProgramFixture {
protected:
    void TearDown() override
    {
        // A null value means withoutLauncher saved nothing, and PATH is then left as it is.
        if (!m_savedPath.isNull())
            qputenv("PATH", m_savedPath);
        ProgramFixture::TearDown();
    }
    // The machine has no "xdg-open".
    void withoutLauncher()
    {
        ASSERT_TRUE(m_emptyBin.isValid());
        m_savedPath = qgetenv("PATH");
        // An empty folder as the whole PATH means no program can be found by its bare name. The
        // change holds for the whole process, so TearDown has to undo it.
        qputenv("PATH", m_emptyBin.path().toLocal8Bit());
    }
    QTemporaryDir m_emptyBin;
    QByteArray m_savedPath;
};

TEST_F(CommandFeedback, AWebPageThatCannotOpenIsToldWithItsAddress)
{
    // The program is started with the real PATH; only the commands below run without a launcher.
    ASSERT_NO_FATAL_FAILURE(startPlaying());
    withoutLauncher();
    struct Case {
        const char* sCommand;
        QString sAddress;
    };
    for (const Case& k : {Case{"mnuNewsletter", fnWebNewsletter()}, Case{"mnuTwitter", fnWebTwitter()}, Case{"mnuFacebook", fnWebFacebook()},
                          Case{"mnuHomePage", fnWebHomePage()}}) {
        // Cleared on each round, so the count of one below belongs to this command alone.
        m_messages->messages.clear();
        runCommand(k.sCommand);
        ASSERT_EQ(m_messages->messages.size(), 1) << k.sCommand;
        EXPECT_TRUE(m_messages->messages.at(0).contains(k.sAddress)) << m_messages->messages.at(0).toStdString();
    }

    // The About box's links, clicked where the player meets them.
    m_messages->messages.clear();
    ModalDriver driver;
    // The step must be queued before runCommand opens the box, since it is what clicks the links
    // and closes it.
    driver.then([](QWidget* modal) {
        auto* about = qobject_cast<TfrmJAbout*>(modal);
        ASSERT_TRUE(about);
        // The order of the clicks decides the order of the messages checked below: home page
        // first, then Twitter.
        QTest::mouseClick(about->lblWeb, Qt::LeftButton);
        QTest::mouseClick(about->lblTwitter, Qt::LeftButton);
        about->close();
    });
    runCommand("mnuAboutMacOS");
    ASSERT_EQ(m_messages->messages.size(), 2);
    EXPECT_TRUE(m_messages->messages.at(0).contains(fnWebHomePage())) << m_messages->messages.at(0).toStdString();
    EXPECT_TRUE(m_messages->messages.at(1).contains(fnWebTwitter())) << m_messages->messages.at(1).toStdString();
}

TEST_F(CommandFeedback, PlayThisGameWaitsForAGameNumber)
{
    writeSettings({{"Preference/ConfirmEnterHiScores", "N"}});
    ASSERT_NO_FATAL_FAILURE(startPlaying());
    // A game in the log, for the tab of the previous games.
    ASSERT_NO_FATAL_FAILURE(playPair());
    // The recorder refuses a question when its queue is empty, so the reply to quitting is queued
    // first.
    m_messages->answers.push_back(C_TMessageService::Answer::Ok);
    runCommand("mnuQuitGame");
    // Noted after the game has been quit, to show at the end that the dialog left the deal alone.
    const QString shuffle = jong().m_sShuffleNumber;
    m_messages->messages.clear();
    ModalDriver driver;
    driver.then([](QWidget* modal) {
        auto* form = qobject_cast<TfrmJSelectGameNumber*>(modal);
        ASSERT_TRUE(form);
        QLineEdit* number = form->cboNumbers->lineEdit();
        number->clear();
        EXPECT_FALSE(form->btnOk->isEnabled()) << "no number";
        // A click on a disabled button does nothing, so the form must still be open afterwards.
        QTest::mouseClick(form->btnOk, Qt::LeftButton);
        EXPECT_TRUE(form->isVisible());
        QTest::keyClicks(number, "000");
        EXPECT_FALSE(form->btnOk->isEnabled()) << "zeros are no deal";
        // The keys are added to the zeros already there, so the field now reads 00042: leading
        // zeros do not spoil a number that is otherwise a deal.
        QTest::keyClicks(number, "42");
        EXPECT_TRUE(form->btnOk->isEnabled());
        number->clear();
        EXPECT_FALSE(form->btnOk->isEnabled());
        // A grid tab: a row must be chosen.
        form->cxPageControl1->setCurrentIndex(1);
        // The game quit above supplies the row; without one, selectRow(0) would select nothing and
        // the last check would say little.
        ASSERT_GT(form->cxGridPrevious->rowCount(), 0);
        form->cxGridPrevious->clearSelection();
        EXPECT_FALSE(form->btnOk->isEnabled()) << "no row";
        form->cxGridPrevious->selectRow(0);
        EXPECT_TRUE(form->btnOk->isEnabled());
        // Closed without OK, so the checks after the command expect no message, the same deal and
        // no started game.
        form->close();
    });
    runCommand("mnuSelectGameNumber");
    EXPECT_TRUE(m_messages->messages.isEmpty());
    EXPECT_EQ(jong().m_sShuffleNumber, shuffle);
    EXPECT_FALSE(jong().m_bStartGame) << "no game was started";
}

} // namespace
