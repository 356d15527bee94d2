// The picture chosen for a player in the players dialog's picture chooser is the player's picture from
// then on, in the next run of the program too.
#include "Players.h"
#include "ProgramFixture.h"
#include "TApplicationPlayers.h"
#include "TfrmSelectImageFlow.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

class PlayerPictureInProgram : public ProgramFixture {
protected:
    void startProgram()
    {
        // The program's folder holds the resource library with the standard pictures.
        C_TApplication::SetArguments({binFolder() + "/Tessaline"});
        startPlaying(0);
    }
    QString pictureOfCurrentPlayer() const
    {
        QString sImage = "<no slot>";
        fnAppConfig()->Player->PlayerName2Image(sImage);
        return sImage;
    }
};

TEST_F(PlayerPictureInProgram, TheChosenPictureStaysAfterARestart)
{
    startProgram();
    ASSERT_EQ(fnAppConfig()->Player->fUsername, "Player 1");
    ASSERT_EQ(pictureOfCurrentPlayer(), "");
    withPlayerPictureChooser([](TfrmSelectImageFlow* chooser) {
        EXPECT_EQ(chooser->fImageSelected, "player00009") << "a player without a picture has the standard one";
        chooser->lbGroups->setCurrentItem(chooser->lbGroups->findItems("Others", Qt::MatchExactly).value(0));
        chooser->TrackBar1->setValue(1);
        chooser->btnOK->click();
    });
    EXPECT_EQ(pictureOfCurrentPlayer(), "stnd_00018");

    // The game is held at the close and taken up again: no game picker this time.
    restartWithWindows();
    EXPECT_EQ(pictureOfCurrentPlayer(), "stnd_00018");
    QImage shown(TApplicationPlayers::FPlayerImageWidth, TApplicationPlayers::FPlayerImageHeight, QImage::Format_ARGB32_Premultiplied);
    fnAppConfig()->Player->ImageLoad(shown, pictureOfCurrentPlayer());
    QImage standard(shown.size(), QImage::Format_ARGB32_Premultiplied);
    fnAppConfig()->Player->ImageLoad(standard, "stnd_00009");
    EXPECT_NE(shown, standard);
}
