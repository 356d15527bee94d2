// A game whose layout the board cannot show is refused before the running game is ended: the game
// being played goes on as it was, and nothing is posted for it.
#include "C_Files.h"
#include "TfrmJSelectGameNumber.h"
#include "ProgramFixture.h"
#include "engine/BoardFixture.h"

#include <QComboBox>
#include <QPushButton>

namespace {
constexpr int kUmbrella = 139;
}

class RefusedLayout : public ProgramFixture {
protected:
    QStringList logLines() const
    {
        QStringList lines;
        QFile log(fnAppConfig()->m_sDataFolder + "stat_log.dat");
        if (log.open(QIODevice::ReadOnly))
            for (const QByteArray& line : log.readAll().split('\n'))
                if (!line.trimmed().isEmpty())
                    lines << QString::fromLatin1(line);
        return lines;
    }
};

TEST_F(RefusedLayout, AGameNumberOnALayoutTooLargeForTheScreenLeavesTheGameBeingPlayed)
{
    startPlaying(kUmbrella);
    playPair();
    const QString caption = window().windowTitle();
    const QString shuffle = jong().m_sShuffleNumber;
    const int tilesLeft = jong().m_iTilesLeft;
    saveTower();

    ModalDriver driver;
    driver.then([](QWidget* w) {
        auto* dialog = qobject_cast<TfrmJSelectGameNumber*>(w);
        ASSERT_NE(dialog, nullptr);
        dialog->cboNumbers->setEditText("1234567890123");
        dialog->cboGames->setCurrentText("Tower");
        ASSERT_EQ(dialog->cboGames->currentText(), "Tower");
        dialog->btnOk->click();
    });
    window().fnCommand("mnuSelectGameNumber")->trigger();

    ASSERT_EQ(m_messages->messages.size(), 1);
    EXPECT_TRUE(m_messages->messages.front().startsWith("Your video card's display is ")) << m_messages->messages.front().toStdString();
    EXPECT_TRUE(m_messages->messages.front().contains("\nYou can't play: Tower\n"));
    // The game being played goes on untouched, and nothing was posted for it.
    EXPECT_TRUE(jong().m_bStartGame);
    EXPECT_TRUE(jong().m_bStartTime);
    EXPECT_EQ(jong().m_iGameNum, kUmbrella);
    EXPECT_EQ(jong().m_sShuffleNumber, shuffle);
    EXPECT_EQ(jong().m_iTilesLeft, tilesLeft);
    EXPECT_EQ(window().windowTitle(), caption);
    EXPECT_TRUE(logLines().isEmpty()) << logLines().join(" | ").toStdString();
    EXPECT_TRUE(window().mnuSuggestMove->isEnabled());
    EXPECT_TRUE(window().mnuUndo->isEnabled());
}
