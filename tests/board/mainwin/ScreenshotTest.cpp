// A picture of the main window with a game in progress, written to the build folder for a look and
// checked for what it shows.
#include "MainWindowFixture.h"
#include "PictureChecks.h"

#include <QDir>
#include <QLabel>
#include <QMenuBar>

using Screenshot = MainWindowFixture;

TEST_F(Screenshot, MainWindowWithAGameInProgress)
{
    writeSettings({{"Preference/MainWindowState_Left", "0"}, {"Preference/MainWindowState_Top", "0"},
                   {"Preference/MainWindowState_Width", "1280"}, {"Preference/MainWindowState_Height", "860"}});
    startProgram();
    // A few pairs taken, one tile selected.
    for (int move = 0; move < 3; ++move) {
        int a = 0, b = 0;
        ASSERT_TRUE(freePair(a, b));
        clickTile(a);
        clickTile(b);
    }
    int a = 0, b = 0;
    ASSERT_TRUE(freePair(a, b));
    clickTile(a);
    QApplication::processEvents();

    const QImage shot = window().grab().toImage();
    ASSERT_FALSE(shot.isNull());
    QDir().mkpath(MAINWIN_SCREENSHOT_DIR);
    const QString file = QString(MAINWIN_SCREENSHOT_DIR) + "/main-window.png";
    EXPECT_TRUE(shot.save(file)) << file.toStdString();

    // The menu, the board and the status bar, the board as its widget draws it, the count after three pairs.
    fnExpectPictureShows(shot, &window(), {window().menuBar(), window().imgMain, window().lblSBTilesLeft, window().lblSBPlayer});
    const QImage board = window().imgMain->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shot.copy(fnPlaceInPicture(shot, &window(), window().imgMain)).convertToFormat(QImage::Format_RGB32), board);
    EXPECT_GT(fnDistinctColours(board, {}, 3), 200) << "tiles on the board";
    EXPECT_EQ(window().lblSBTilesLeft->text(), "Tiles: 138");
}
