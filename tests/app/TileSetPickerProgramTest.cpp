// The tile-set picker in the running program: opened by its menu item, its shortcut, its tool-bar
// button and at start-up; its choice on the board at once and after a restart; Cancel changing nothing.
#include "C_Files.h"
#include "C_JSelectTiles.h"
#include "C_TPictureWidget.h"
#include "ProgramFixture.h"
#include "ScopedGraphicsPacks.h"
#include "TfrmJSelectGame.h"
#include "TfrmJSelectTiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QVariantAnimation>

namespace {

// Chooses the set in the picker as the player does: the group of the built-in sets, a click on it.
void chooseSet(QWidget* w, int iTileSet, const QString& sGroup = QStringLiteral("Selected Tiles"))
{
    // A failed ASSERT leaves only this function, not the test that called it, so the caller's own
    // checks still run afterwards.
    auto* picker = dynamic_cast<TfrmJSelectTiles*>(w);
    ASSERT_NE(picker, nullptr) << w->metaObject()->className();
    // The group is set before the search, since it decides which sets the pages list.
    picker->cboFilter->setCurrentText(sGroup);
    C_JSelectTiles& grid = *picker->PreviewImages();
    // The grid lists sets by five-digit keys: 5 is sought as "00005", 505 as "00505", and 10001 as
    // it stands.
    const QString key = QStringLiteral("%1").arg(iTileSet, 5, 10, QLatin1Char('0'));
    // Searches forward only, and stops on the last page, where the button is disabled. A set that
    // is not found then gives -1 below and fails the ASSERT.
    while (!grid.FItemsPage.contains(key) && picker->btnPageNumNext->isEnabled())
        picker->btnPageNumNext->click();
    const qsizetype n = grid.FItemsPage.indexOf(key);
    ASSERT_GE(n, 0);
    int x = 0, y = 0;
    // n is the place on the page shown, not the number of the set. The click goes 12 pixels in
    // from the corner of that place, clear of its edge. It also ends the picker: callers do not
    // close it themselves.
    grid.SelectNumber2XY(int(n), x, y);
    picker->imgMainMouseDown(x + 12, y + 12);
}

// The settings file's lines without the picker's own window keys.
QStringList settingsWithoutPickerKeys(const QString& sFile)
{
    // Everything else stays in file order, so a comparison also notices lines that were moved, not
    // just changed ones.
    QStringList lines = QString::fromLatin1(fnReadWholeFile(sFile)).split('\n');
    lines.removeIf([](const QString& line) { return line.startsWith("Select_Tile_Set_"); });
    return lines;
}

} // namespace

using TileSetPickerInProgram = ProgramFixture;

// Both windows open while the program is starting, so the two steps are queued before
// startWithWindows.
TEST_F(TileSetPickerInProgram, StartUpOpensTheTilePickerAndThenTheGamePicker)
{
    QStringList opened;
    ModalDriver driver;
    // Notes which window came and closes it without a choice, so that the start can go on to the
    // next one.
    auto record = [&opened](QWidget* w) {
        opened << (dynamic_cast<TfrmJSelectTiles*>(w) ? "tiles" : dynamic_cast<TfrmJSelectGame*>(w) ? "games" : "other");
        w->close();
    };
    driver.then(record).then(record);
    startWithWindows(true);
    // Compares the order as well as the number: the game picker first, or one window alone, fails.
    EXPECT_EQ(opened, QStringList({"tiles", "games"}));
    // "Show at Startup" stays on until the player unticks it.
    EXPECT_EQ(setting("Preference", "Select_Tile_Set_Startup"), "Y");
}

TEST_F(TileSetPickerInProgram, MenuItemChoiceShowsAtOnceAndSurvivesARestart)
{
    startPlaying();
    // The choice of 5 below is a change only if the program starts on another set.
    ASSERT_EQ(jong().m_iTileSet_Number, 4);
    // The pictures are kept from before the choice, as comparing images compares their pixels.
    const QImage frontBefore = jong().m_bmpTile[1];
    const QImage boardBefore = jong().fnScreenPicture();
    {
        // The driver lives only in this block, so it has no part in the restart further down.
        ModalDriver driver;
        driver.then([](QWidget* w) { chooseSet(w, 5); });
        runCommand("mnuSelectTiles");
    }
    EXPECT_EQ(jong().m_iTileSet_Number, 5);
    EXPECT_EQ(setting("Preference", "Tile_Set"), "5");
    EXPECT_NE(jong().m_bmpTile[1], frontBefore) << "the faces of the new set";
    EXPECT_NE(jong().fnScreenPicture(), boardBefore) << "the board shows them at once";
    EXPECT_TRUE(jong().m_bStartGame) << "the game goes on";
    const QImage frontChosen = jong().m_bmpTile[1];

    // The number alone could be read back while other faces are loaded, so the picture of a tile
    // is compared too.
    restartWithWindows();
    EXPECT_EQ(jong().m_iTileSet_Number, 5);
    EXPECT_EQ(jong().m_bmpTile[1], frontChosen);
}

TEST_F(TileSetPickerInProgram, ShortcutOpensItAndClosingItChangesNothing)
{
    startPlaying();
    // Taken before the picker opens, so that whatever it writes shows up as a difference.
    const QStringList settingsBefore = settingsWithoutPickerKeys(defaultFolder() + "cnfg.dat");
    const QImage boardBefore = jong().fnScreenPicture();
    QString opened;
    {
        ModalDriver driver;
        driver.then([&opened](QWidget* w) {
            opened = w->windowTitle();
            auto* picker = dynamic_cast<TfrmJSelectTiles*>(w);
            ASSERT_NE(picker, nullptr);
            // Moving over the sets without choosing one, then the close box.
            picker->imgMainMouseMove(60, 60);
            picker->close();
        });
        pressKeys(Qt::Key_I, Qt::ControlModifier);
    }
    EXPECT_EQ(opened, "Select Tiles");
    EXPECT_EQ(jong().m_iTileSet_Number, 4);
    EXPECT_EQ(jong().fnScreenPicture(), boardBefore);
    // Only the picker's own window keys were written.
    EXPECT_EQ(settingsWithoutPickerKeys(defaultFolder() + "cnfg.dat"), settingsBefore);
    // This key is one of those left out of the comparison above, so it is checked by itself.
    EXPECT_EQ(setting("Preference", "Select_Tile_Set_Filter"), "1");
}

// With "Confirm quit game" on or off, the family change asks its one question and no other.
class TileSetFamilyChange : public ProgramFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(TileSetFamilyChange, ToolBarButtonAndAnotherFamilyStartANewGameAfterOneQuestion)
{
    // Written before the program starts, as it is read then; the ASSERT after the start makes sure
    // it was taken over.
    writeSettings({{"Preference/ConfirmQuitGame", GetParam() ? "Y" : "N"}});
    startPlaying();
    ASSERT_EQ(jong().m_bConfirmQuitGame, GetParam());
    const QString shuffle = jong().m_sShuffleNumber;
    QAbstractButton* button = toolButton("tbSelectTiles");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Tiles");
    // One answer more than the single question needs: a second question would be answered too, and
    // then be caught by the count of messages.
    m_messages->answers = {C_TMessageService::Answer::Yes, C_TMessageService::Answer::Yes};
    {
        ModalDriver driver;
        driver.then([](QWidget* w) { chooseSet(w, 505); });
        button->click();
        // Runs what the click has left in the event queue while the driver is still there to
        // handle a window.
        QApplication::processEvents();
    }
    landDeal();
    // The question about the family stands in for the one about quitting, so the count is 1 with
    // either setting. It is an ASSERT because front() below needs a message to be there.
    ASSERT_EQ(m_messages->messages.size(), 1) << m_messages->messages.join('|').toStdString();
    EXPECT_TRUE(m_messages->messages.front().startsWith("You have changed the Tile Set from MahJong Type to Matching Type."));
    EXPECT_EQ(jong().m_iTileSet_Number, 505);
    EXPECT_EQ(jong().m_sScoreType, "02") << "matching tiles score as a matching game";
    EXPECT_TRUE(jong().m_bStartGame);
    EXPECT_NE(jong().m_sShuffleNumber, shuffle) << "a new deal";
    EXPECT_EQ(setting("Preference", "Tile_Set"), "505");
    // Going without the quit question for this one change must not switch the player's setting
    // off.
    EXPECT_EQ(jong().m_bConfirmQuitGame, GetParam()) << "the setting itself is kept";
}

INSTANTIATE_TEST_SUITE_P(ConfirmQuit, TileSetFamilyChange, ::testing::Bool());

TEST_F(TileSetPickerInProgram, APackSetWhosePackCannotBeReadFallsBackToTheDefaultSet)
{
    startPlaying();
    // The index names one pack set and no background.
    ScopedGraphicsPacks packs(QStringLiteral("J_MR_CARDS=Cards\r\n"), QString());
    // The pack's index lists the set; its library is damaged.
    ASSERT_TRUE(fnWriteFileAtomic(packs.path("libt01.so"), QByteArray(4096, '\x7f')));
    {
        ModalDriver driver;
        // The pack's set is sought in another group than the built-in ones.
        driver.then([](QWidget* w) { chooseSet(w, 10001, QStringLiteral("MahJong Tiles Only")); });
        runCommand("mnuSelectTiles");
    }
    EXPECT_TRUE(m_messages->messages.isEmpty()) << m_messages->messages.join('|').toStdString();
    EXPECT_FALSE(jong().m_bAdditionalTileSet);
    EXPECT_EQ(jong().m_iTileSet_Number, 4);
    EXPECT_EQ(setting("Preference", "Tile_Set"), "4");
    // The flag and the stored key are both reset along with the number, so that the settings name
    // set 4 and nothing of the pack.
    EXPECT_EQ(setting("Preference", "Additional_Tile_Set"), "");
    EXPECT_TRUE(jong().m_bStartGame) << "the game goes on with the default set";
    // The failed load must not leave the board with tiles of no width.
    EXPECT_GT(jong().m_iTileWidth, 0);
}

TEST_F(TileSetPickerInProgram, AnAnimatedPageChangeSlidesTheOldPageOut)
{
    startPlaying();
    // Written while the program is running: the picker takes it up when it opens, which the check
    // of chkAnimated confirms.
    writeSettings({{"Preference/Select_Tile_Set_Animated", "Y"}});
    QDir().mkpath(QStringLiteral(TESSALINE_PROGRAM_PICTURES));
    ModalDriver driver;
    // Kept apart from the step that closes the window: a failed ASSERT returns from this lambda
    // only, so the picker is still closed and the command can return.
    auto slide = [](QWidget* w) {
        auto* picker = dynamic_cast<TfrmJSelectTiles*>(w);
        ASSERT_NE(picker, nullptr);
        ASSERT_TRUE(picker->chkAnimated->isChecked());
        ASSERT_TRUE(picker->btnPageNumNext->isEnabled());
        const int width = picker->imgMain->width();
        // The widget may be higher than its picture; only the rows that the picture covers are
        // compared.
        const int height = std::min(picker->imgMain->height(), int(picker->imgMain->Picture().deviceIndependentSize().height()));
        // Next comes first, because the way back needs a page before the one shown.
        for (QPushButton* button : {picker->btnPageNumNext, picker->btnPageNumPrev}) {
            const bool forward = button == picker->btnPageNumNext;
            SCOPED_TRACE(forward ? "next page" : "previous page");
            const QImage before = picker->imgMain->grab().toImage();
            QTest::mouseClick(button, Qt::LeftButton);
            ASSERT_EQ(picker->FloatAnimationX->state(), QAbstractAnimation::Running);
            // Held there: on a loaded machine the running slide would move on during the events below.
            picker->FloatAnimationX->pause();
            // A sixth of the time leaves more than half of the old page in view, which the limits
            // on `moved` below make sure of.
            picker->FloatAnimationX->setCurrentTime(TfrmJSelectTiles::kSlideMs / 6);
            QApplication::processEvents();
            const QImage during = picker->imgMain->grab().toImage();
            during.save(QStringLiteral(TESSALINE_PROGRAM_PICTURES "/tile_picker_slide_%1.png").arg(forward ? "next" : "previous"));
            // How far the old page has moved out: to the left for the next page, to the right for the previous.
            const int moved = forward ? -picker->ImageAnimate->x() : width + picker->ImageAnimate->x();
            ASSERT_GT(moved, 0);
            ASSERT_LT(moved, width / 2);
            // With 100 of 600 moved going forward, columns 0 to 499 now must equal columns 100 to
            // 599 from before. Going back it is the other way round.
            const QImage oldPageShown = forward ? during.copy(0, 0, width - moved, height) : during.copy(moved, 0, width - moved, height);
            const QImage oldPage = forward ? before.copy(moved, 0, width - moved, height) : before.copy(0, 0, width - moved, height);
            EXPECT_TRUE(oldPageShown == oldPage) << "the old page moves with the new one";
            // Reaching the end stops the animation even though it is paused. The sliding picture
            // must then be hidden, so that the next click starts from a page at rest.
            picker->FloatAnimationX->setCurrentTime(TfrmJSelectTiles::kSlideMs);
            EXPECT_FALSE(picker->ImageAnimate->isVisible());
        }
    };
    driver.then([slide](QWidget* w) {
        slide(w);
        w->close();
    });
    runCommand("mnuSelectTiles");
}
