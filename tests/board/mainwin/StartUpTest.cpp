// The program's start-up: the resource library, the first activation and the first game.
#include "MainWindowFixture.h"
#include "PictureChecks.h"

#include <QLabel>

using StartUp = MainWindowFixture;

TEST_F(StartUp, MissingResourceLibraryIsReportedWithItsPathAndStopsTheStart)
{
    // Only the surroundings are set up here, so that the test can call the initialisation itself
    // with a folder that does not exist.
    start();
    EXPECT_FALSE(fnMahJongInitialize("/nonexistent/Tessaline", false));
    // Fatal on failure, because front() on an empty list is undefined.
    ASSERT_EQ(m_messages->messages.size(), 1);
    EXPECT_EQ(m_messages->messages.front(), "Can't find/load /nonexistent/Tessaline/libpavane.so");
    EXPECT_EQ(fnAppConfig()->m_hDllHandle, 0u);
}

TEST_F(StartUp, FirstRunSeedsThePlayersAndPlaysTheStandardGame)
{
    startProgram();
    EXPECT_TRUE(m_messages->messages.isEmpty()) << m_messages->messages.join(" | ").toStdString();
    EXPECT_EQ(setting("Preference", "UserDefault"), "Player 1");
    EXPECT_EQ(setting("Users", "User003"), "Player 3");
    EXPECT_EQ(setting("Parameters", "Run_Exe"), "1");

    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(jong().m_bStartGame);
    EXPECT_EQ(jong().m_iGameNum, 0);
    EXPECT_EQ(jong().m_iTilesLeft, 144);
    EXPECT_EQ(window().windowTitle(), "Tessaline v1.2  [Standard]");
    EXPECT_EQ(window().lblSBTilesLeft->text(), "Tiles: 144");
    EXPECT_EQ(window().lblSBPlayer->text(), "Player 1");
    EXPECT_TRUE(window().lblSBMatchesNum->text().startsWith("Matches: "));
    EXPECT_TRUE(window().mnuPause->isEnabled());
    EXPECT_TRUE(window().mnuQuitGame->isEnabled());

    // The board shows the tiles: the screen picture fills the board widget and is far from plain.
    const QImage& screen = jong().fnScreenPicture();
    // The picture is measured in device pixels and the widget in logical ones. At a ratio of 2, a
    // picture of 1800 by 1200 fills a widget of 900 by 600.
    EXPECT_EQ(screen.size() / screen.devicePixelRatio(), window().imgMain->size());
    // A board left blank or filled with one colour would fall far short of this count.
    EXPECT_GT(fnDistinctColours(screen, {}, 3), 200);
    // Every tile's face lies inside the board.
    int left = 0, top = 0, level = 0, x = 0, y = 0;
    for (const TJongAnchor& t : jong().fnListAnchors(1, kJongTileLevels, kJongGridSize, kJongGridSize)) {
        // The call fills left and top. If it failed they would still hold the previous tile's
        // values, so the loop must not go on.
        ASSERT_TRUE(jong().fnTileToXY(t.value, left, top, level, x, y));
        EXPECT_GE(left, 0);
        EXPECT_GE(top, 0);
        EXPECT_LE(left + jong().m_iTileWidth, window().imgMain->width());
        EXPECT_LE(top + jong().m_iTileHeight, window().imgMain->height());
    }
}

TEST_F(StartUp, LastGamePlayedStartsAgain)
{
    writeSettings({{"Preference/Game", "3"}});
    startProgram();
    EXPECT_TRUE(jong().m_bStartGame);
    EXPECT_EQ(jong().m_iGameNum, 3);
    EXPECT_EQ(window().windowTitle(), "Tessaline v1.2  [" + jong().fnGameNumToName(3) + "]");
}

TEST_F(StartUp, RunCounterStopsAtFiftyOne)
{
    // The pairs surround the limit: 50 still counts up to 51, 51 stays, and 70, already beyond it,
    // is neither raised nor pulled back to 51.
    for (const auto& [before, after] : std::vector<std::pair<QString, QString>>{{"0", "1"}, {"4", "5"}, {"50", "51"}, {"51", "51"}, {"70", "70"}}) {
        writeSettings({{"Parameters/Run_Exe", before}});
        startProgram();
        EXPECT_EQ(setting("Parameters", "Run_Exe"), after) << before.toStdString();
        closeProgram();
        // Each round needs a program of its own, so this one is torn down before the next round
        // rewrites the settings.
        fnAppDestroy();
    }
}

TEST_F(StartUp, ClickingAPairRemovesItAndTheStatusBarFollows)
{
    startProgram();
    int a = 0, b = 0;
    ASSERT_TRUE(freePair(a, b));
    clickTile(a);
    // The first click only selects; the tiles go when the second, matching one is clicked.
    EXPECT_EQ(jong().m_iTileSelected01, a);
    clickTile(b);
    EXPECT_EQ(jong().m_iTilesLeft, 142);
    EXPECT_EQ(window().lblSBTilesLeft->text(), "Tiles: 142");
    EXPECT_EQ(window().lblSBScore->text(), "Score: " + QString::number(jong().fnGetTotalScore()));
    // Rules out that the score text matched merely because nothing had been scored.
    EXPECT_NE(jong().fnGetTotalScore(), 0);
    // The undo command puts the pair back.
    window().mnuUndo->trigger();
    EXPECT_EQ(jong().m_iTilesLeft, 144);
    EXPECT_EQ(window().lblSBTilesLeft->text(), "Tiles: 144");
}

TEST_F(StartUp, PlaceholderTextIsReplacedOnce)
{
    // Just the first occurrence of a placeholder is replaced, so the second [Program] stays as it
    // is.
    EXPECT_EQ(TfrmJMain::fnTransProgram("About [Program] and [Program]"), "About Tessaline and [Program]");
    // Each kind of placeholder has its own single replacement, so both are filled in here.
    EXPECT_EQ(TfrmJMain::fnTransProgram("[Program_sw] news, [Program]"), "Tessaline news, Tessaline");
    EXPECT_EQ(TfrmJMain::fnTransProgram("no place-holder"), "no place-holder");
}
