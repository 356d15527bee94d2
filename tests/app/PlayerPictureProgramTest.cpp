// The picture chosen for a player in the players dialog's picture chooser is the player's picture from
// then on, in the next run of the program too; an imported picture deleted there leaves its player the
// default one.
#include "TPlayerPictureWindow.h"
#include "TfrmPlayers.h"
#include "ProgramFixture.h"
#include "TApplicationPlayers.h"
#include "TfrmSelectImageFlow.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// Drives the players dialog and its picture chooser in a running program, then compares the
// picture name recorded for the current player, and the pixels loaded for it, with the expected
// ones. The player store behind fnAppConfig() is the shared state: the dialogs change it and the
// checks read it back. Settings, picture files, message answers and dialog steps have to be in
// place before the start or command that uses them, because a modal dialog holds up the test body
// until it closes.
class PlayerPictureInProgram : public ProgramFixture {
protected:
    void startProgram()
    {
        // The program's folder holds the resource library with the standard pictures.
        C_TApplication::SetArguments({binFolder() + "/Tessaline"});
        startPlaying(0);
    }
    // The marker comes back if PlayerName2Image writes nothing, so a failed lookup cannot pass for
    // a player whose picture name is empty.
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
    // The record carries a stnd_ prefix that the chooser's own name lacks.
    EXPECT_EQ(pictureOfCurrentPlayer(), "stnd_00018");

    // The game is held at the close and taken up again: no game picker this time.
    restartWithWindows();
    EXPECT_EQ(pictureOfCurrentPlayer(), "stnd_00018");
    // Both images get one size and format, since QImage also counts a difference in either as
    // unequal; only the pixels can then satisfy the last check.
    QImage shown(TApplicationPlayers::FPlayerImageWidth, TApplicationPlayers::FPlayerImageHeight, QImage::Format_ARGB32_Premultiplied);
    fnAppConfig()->Player->ImageLoad(shown, pictureOfCurrentPlayer());
    QImage standard(shown.size(), QImage::Format_ARGB32_Premultiplied);
    fnAppConfig()->Player->ImageLoad(standard, "stnd_00009");
    EXPECT_NE(shown, standard);
}

TEST_F(PlayerPictureInProgram, DeletingTheImportedPictureOfAPlayerWarnsAndGivesTheDefaultPicture)
{
    // QImage::save does not create folders, so this one must exist first.
    QDir().mkpath(defaultFolder() + "Player Images");
    QImage own(100, 100, QImage::Format_ARGB32);
    own.fill(QColor(20, 160, 90));
    ASSERT_TRUE(own.save(defaultFolder() + "Player Images/01001.png"));
    writeSettings({{"Users/User001", "Player 1"}, {"Users/Image001", "cust_01001"}, {"Preference/Show_Player_Image", "Y"}});
    startProgram();
    // The pointer is used again after the deletion, so the window object has to survive the change
    // of picture.
    C_TMovableImage* shown = TPlayerPictureWindow::Current();
    ASSERT_TRUE(shown && shown->Shown());
    ASSERT_EQ(shown->size(), QSize(100, 100));

    m_messages->answers = {C_TMessageService::Answer::Yes};
    ModalDriver driver;
    driver
        .then([](QWidget* w) {
            auto* dialog = qobject_cast<TfrmPlayers*>(w);
            ASSERT_NE(dialog, nullptr);
            QTest::mouseClick(dialog->tbPicture, Qt::LeftButton);
            EXPECT_TRUE(dialog->chkShowPlayerImage->isChecked());
            QTest::mouseClick(dialog->btnClose, Qt::LeftButton);
        })
        .then([](QWidget* w) {
            auto* chooser = qobject_cast<TfrmSelectImageFlow*>(w);
            ASSERT_NE(chooser, nullptr);
            ASSERT_EQ(chooser->SelectedGroup(), TfrmSelectImageFlow::kMyImages);
            // The chooser drops the prefix: cust_01001 in the settings is 01001 here and 01001.png
            // on disk.
            ASSERT_EQ(chooser->fImageSelected, "01001");
            QTest::mouseClick(chooser->btnDeleteImportedImage, Qt::LeftButton);
            // Escape leaves without OK, so the new picture name comes from the deletion, not from
            // a selection.
            QTest::keyClick(chooser, Qt::Key_Escape);
        });
    runCommand("mnuPlayers");
    EXPECT_EQ(m_messages->messages.last(), "The selected image is the picture of: Player 1\nThe default picture will take its place.\n"
                                           "Are you sure you want to delete the selected image? ?");
    EXPECT_FALSE(QFile::exists(defaultFolder() + "Player Images/01001.png"));
    EXPECT_EQ(pictureOfCurrentPlayer(), "stnd_00009");
    // The picture window stays, with the default picture.
    EXPECT_TRUE(shown->Shown());
    QImage standard(TApplicationPlayers::FPlayerImageWidth, TApplicationPlayers::FPlayerImageHeight, QImage::Format_ARGB32_Premultiplied);
    fnAppConfig()->Player->ImageLoad(standard, "stnd_00009");
    EXPECT_EQ(shown->size(), standard.size());
    // QImage equality includes the format, hence the conversion. Only pixels 30 to 89 each way are
    // compared, which leaves the borders out.
    EXPECT_EQ(shown->Bitmap().copy(30, 30, 60, 60), standard.convertToFormat(shown->Bitmap().format()).copy(30, 30, 60, 60));
}
