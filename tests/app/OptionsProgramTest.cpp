// The options dialog in the running program: opened by its menu item and its shortcut; a new tile
// size on the board at once and after a restart; Cancel changing nothing; the way to the statistics
// chooser; the winning-animation preview over the board.
#include "C_Files.h"
#include "C_TWinningAnimation.h"
#include "ProgramFixture.h"
#include "TfrmJOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

namespace {

// Gives the driver's window as the options dialog. Any other window is recorded as a failure under
// its class name, and the result is then null.
TfrmJOptions* options(QWidget* w)
{
    auto* form = dynamic_cast<TfrmJOptions*>(w);
    EXPECT_NE(form, nullptr) << w->metaObject()->className();
    return form;
}

} // namespace

class OptionsInProgram : public ProgramFixture {
protected:
    // Sends a left press to the middle of the board. sendEvent delivers it at once, so the board
    // has handled it when this returns.
    void clickBoard()
    {
        const QPointF at(window().imgMain->width() / 2.0, window().imgMain->height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, at, window().imgMain->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window().imgMain, &press);
    }
};

TEST_F(OptionsInProgram, MenuItemTileSizeShowsAtOnceAndSurvivesARestart)
{
    startPlaying();
    // The size chosen below gives a width of 31. Starting from that width, the checks would pass
    // without any change having happened.
    ASSERT_NE(jong().m_iTileWidth, 31);
    const QImage boardBefore = jong().fnScreenPicture();
    {
        ModalDriver driver;
        driver.then([](QWidget* w) {
            TfrmJOptions* form = options(w);
            form->cboTileSize->setCurrentText("Size 1 (Small)");
            form->btnOK->click();
        });
        runCommand("mnuOptions");
    }
    EXPECT_EQ(jong().m_iTileWidth, 31);
    EXPECT_EQ(jong().m_sTileSet_Size, "N");
    EXPECT_NE(jong().fnScreenPicture(), boardBefore);
    EXPECT_EQ(setting("Preference", "Tile_Set_Size"), "N");
    // Picking a size by hand switches the automatic size off. The two N values differ in meaning:
    // above it is the code of the size, here it is a plain no.
    EXPECT_EQ(setting("Preference", "Automatic_Tile_Size"), "N");
    EXPECT_TRUE(jong().m_bStartGame);

    // Reads the size back from the stored settings, so a change that lived in memory alone would
    // be caught.
    restartWithWindows();
    EXPECT_EQ(jong().m_sTileSet_Size, "N");
    EXPECT_EQ(jong().m_iTileWidth, 31);
    EXPECT_FALSE(jong().m_bAutomaticTileSet_Size);
}

TEST_F(OptionsInProgram, ShortcutOpensItAndCancelChangesNothing)
{
    startPlaying();
    // The whole file is compared byte for byte, which catches a write to any setting and not just
    // to the two changed below.
    const QByteArray settingsBefore = fnReadWholeFile(defaultFolder() + "cnfg.dat");
    const QImage boardBefore = jong().fnScreenPicture();
    const int width = jong().m_iTileWidth;
    QString title;
    {
        ModalDriver driver;
        driver.then([&title](QWidget* w) {
            TfrmJOptions* form = options(w);
            title = form->windowTitle();
            // Two unrelated settings are changed so that Cancel has something to discard, one
            // visible on the board and one not.
            form->cboTileSize->setCurrentText("Size 8 (Extra large)");
            form->chkDisableStatistics->setChecked(true);
            form->btnCancel->click();
        });
        pressKeys(Qt::Key_O, Qt::ControlModifier);
    }
    EXPECT_EQ(title, "Options");
    EXPECT_EQ(fnReadWholeFile(defaultFolder() + "cnfg.dat"), settingsBefore);
    EXPECT_EQ(jong().fnScreenPicture(), boardBefore);
    EXPECT_EQ(jong().m_iTileWidth, width);
    EXPECT_EQ(jong().m_iDisableStatistics, 0);
}

TEST_F(OptionsInProgram, ClearStatisticsOpensTheChooserOverTheOptions)
{
    startPlaying();
    QString chooser;
    {
        ModalDriver driver;
        // The options dialog is met twice: the first step leaves it through the chooser, and the
        // third finds it again and cancels it.
        driver
            .then([](QWidget* w) { options(w)->btnClearStatistics->click(); })
            .then([&chooser](QWidget* w) {
                chooser = w->windowTitle();
                w->close();
            })
            .then([](QWidget* w) { options(w)->btnCancel->click(); }); // shown again after the chooser
        runCommand("mnuOptions");
    }
    EXPECT_EQ(chooser, "Clear values");
}

TEST_F(OptionsInProgram, WinningPreviewDrawsOnTheBoardUntilAClick)
{
    startPlaying();
    // Remembered because a preview must not alter whether the game-won dialog is due after a
    // winning animation.
    const int pending = jong().m_iShowGameWonDialogAfterWinningAnimation;
    bool running = false;
    {
        ModalDriver driver;
        driver
            .then([this, &running](QWidget* w) {
                TfrmJOptions* form = options(w);
                form->cboWinningAnim->setCurrentText("Open order");
                form->edtWinningTime->setValue(30);
                // The timer is armed before Preview is pressed, so that the click on the board
                // comes while the animation runs. With the dialog as its context, it does not fire
                // once the dialog is destroyed.
                QTimer::singleShot(300, w, [this, &running] {
                    // Read before the click, since the click ends the animation and clears the
                    // flag.
                    running = jong().m_bWinningAnimations;
                    clickBoard();
                });
                form->btnWinningPreview->click();
            })
            .then([](QWidget* w) { options(w)->btnCancel->click(); });
        runCommand("mnuOptions");
    }
    EXPECT_TRUE(running);
    EXPECT_FALSE(jong().m_bWinningAnimations);
    // The flag alone would not show that anything was painted, so the frames are counted too.
    EXPECT_GT(window().WinningAnimation->fnFramesDrawn(), 0);
    EXPECT_EQ(window().WinningAnimation->fnPatternRun(), "Open order");
    EXPECT_EQ(jong().m_iShowGameWonDialogAfterWinningAnimation, pending);
    EXPECT_TRUE(jong().m_bStartGame) << "the game goes on";
}
