// Every built-in layout on the most common laptop screen, 1366 x 768: started as a player starts it,
// the automatic tile size shows the whole layout, levels and shadows included, on the board of the
// maximised window, and on the board of a window that a window manager's title bar makes lower.
#include "MainWindowFixture.h"
#include "Jong_GameCatalogueLines.h"

#include <QDir>
#include <QScreen>

namespace {

class LaptopScreen : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        const QScreen* screen = QGuiApplication::primaryScreen();
        ASSERT_EQ(screen->size(), QSize(1366, 768));
    }

    // Starts every built-in game in turn; the names of those not shown whole on the board.
    QStringList gamesNotShown()
    {
        const QSize windowSize = window().size();
        const QRect board = window().imgMain->rect();
        QStringList notShown;
        for (int game = 0; game < fnGameCatalogueLines().size(); ++game) {
            m_messages->messages.clear();
            // The layout read as a new game reads it, with the window's fit.
            const bool started = jong().fnLoadLayout(kStartNewGame, QString(), game);
            jong().m_bStartGame = started;
            const QRect drawn = jong().fnLayoutDrawnRect();
            const QString why = !started || !jong().m_bStartGame || jong().m_iGameNum != game ? QStringLiteral("not started")
                                : !m_messages->messages.isEmpty()                                   ? m_messages->messages.join(QLatin1Char(' '))
                                : window().size() != windowSize || window().imgMain->rect() != board ? QStringLiteral("window resized")
                                : !board.contains(drawn) ? QStringLiteral("drawn %1,%2 %3x%4").arg(drawn.x()).arg(drawn.y()).arg(drawn.width()).arg(drawn.height())
                                                         : QString();
            if (!why.isEmpty())
                notShown << QStringLiteral("%1 %2 (%3)").arg(game).arg(jong().fnGameNumToName(game), why);
            jong().m_bStartGame = false;
            // The next game in a window of the same size again.
            window().setMinimumSize(0, 0);
            window().resize(windowSize);
            QApplication::processEvents();
        }
        return notShown;
    }
};

} // namespace

TEST_F(LaptopScreen, EveryBuiltInLayoutIsShownInTheMaximisedWindow)
{
    startProgram();
    ASSERT_TRUE(window().isMaximized());
    ASSERT_EQ(window().size(), QSize(1366, 768));
    const QStringList notShown = gamesNotShown();
    EXPECT_TRUE(notShown.isEmpty()) << notShown.size() << " not shown: " << notShown.join(QStringLiteral(", ")).toStdString();
}

TEST_F(LaptopScreen, EveryBuiltInLayoutIsShownUnderATitleBar)
{
    // The window as the window manager maximised it: 28 pixels of title bar above it.
    writeSettings({{"Preference/MainWindowState_Left", "0"}, {"Preference/MainWindowState_Top", "28"},
                   {"Preference/MainWindowState_Width", "1366"}, {"Preference/MainWindowState_Height", "740"}});
    startProgram();
    ASSERT_EQ(window().size(), QSize(1366, 740));
    const QStringList notShown = gamesNotShown();
    EXPECT_TRUE(notShown.isEmpty()) << notShown.size() << " not shown: " << notShown.join(QStringLiteral(", ")).toStdString();
}

TEST_F(LaptopScreen, PicturesOfTallAndWideLayoutsInTheMaximisedWindow)
{
    // Pictures in the build folder to look at.
    startProgram();
    QDir().mkpath(LAPTOP_SCREENSHOT_DIR);
    for (const char* name : {"Kite", "Diamond", "Leaf", "Parthenon", "Giraffe", "Net", "Headphones", "Lizard", "Festoons"}) {
        const int game = jong().fnGameNameToNum(QString::fromLatin1(name));
        ASSERT_TRUE(jong().fnStartGame(kStartNewGame, game, QString(), QString())) << name;
        landDeal();
        EXPECT_TRUE(m_messages->messages.isEmpty()) << name;
        const QString file = QStringLiteral(LAPTOP_SCREENSHOT_DIR "/%1.png").arg(QString::fromLatin1(name).toLower());
        EXPECT_TRUE(window().grab().save(file)) << file.toStdString();
    }
}
