// The background picker in the running program: opened from its menu item; the choice on the board
// at once and after a restart; Cancel changing nothing; the favourites and the random rotation.
#include "C_App_Config.h"
#include "C_Files.h"
#include "PictureLoaderHold.h"
#include "C_ResPicture.h"
#include "C_TPictureWidget.h"
#include "ProgramFixture.h"
#include "WaitFor.h"
#include "TfrmJFavoriteBackgrounds.h"
#include "TfrmJSelectBackground.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QSemaphore>
#include <QThread>

namespace {

TfrmJSelectBackground* picker(QWidget* w)
{
    auto* form = dynamic_cast<TfrmJSelectBackground*>(w);
    EXPECT_NE(form, nullptr) << w->metaObject()->className();
    return form;
}

void choose(TfrmJSelectBackground& form, const QString& category, const QString& text)
{
    form.SelectCategory(category);
    for (int i = 0; i < form.FslCardSets.size(); ++i)
        if (form.FslCardSets.at(i).sText == text) {
            const QPoint at = form.CellOrigin(i) + QPoint(30, 30);
            form.imgBrowseMouseDown(at.x(), at.y());
            return;
        }
    ADD_FAILURE() << "no " << text.toStdString();
}

// A picture of the resource library as a cell shows it.
QImage libraryThumbnail(const QString& name)
{
    QImage picture;
    EXPECT_TRUE(fnAppResCaricaBmp(fnAppConfig()->m_hDllHandle, picture, name)) << name.toStdString();
    return picture.scaled(250, 156, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) <= 6 && std::abs(a.green() - b.green()) <= 6 && std::abs(a.blue() - b.blue()) <= 6;
}

} // namespace

class BackgroundPickerInProgram : public ProgramFixture {
protected:
    QColor backgroundAt(int x, int y) { return QColor::fromRgba(jong().m_bmpSaveBackground.pixel(x, y)); }
};

TEST_F(BackgroundPickerInProgram, MenuItemChoiceShowsAtOnceAndSurvivesARestart)
{
    startPlaying();
    ASSERT_EQ(jong().m_iBackgroundBmp, 413);
    const QImage boardBefore = jong().fnScreenPicture();
    {
        ModalDriver driver;
        driver.then([](QWidget* w) {
            TfrmJSelectBackground* form = picker(w);
            choose(*form, "Colors", "White");
            form->btnOK->click();
        });
        runCommand("mnuSelectBackground");
    }
    EXPECT_EQ(jong().m_iBackgroundFixed, 4294835709.0);
    EXPECT_EQ(setting("Preference", "Background_Fixed_Col2"), "4294835709");
    EXPECT_NE(jong().fnScreenPicture(), boardBefore);
    EXPECT_EQ(backgroundAt(3, 3), QColor::fromRgba(4294835709u));

    restartWithWindows();
    EXPECT_EQ(jong().m_iBackgroundFixed, 4294835709.0);
    EXPECT_EQ(jong().m_iBackgroundBmp, 0);
    EXPECT_EQ(backgroundAt(3, 3), QColor::fromRgba(4294835709u));
}

TEST_F(BackgroundPickerInProgram, CancelChangesNothing)
{
    startPlaying();
    const QImage boardBefore = jong().fnScreenPicture();
    const QByteArray settingsBefore = fnReadWholeFile(defaultFolder() + "cnfg.dat");
    {
        ModalDriver driver;
        driver.then([](QWidget* w) {
            TfrmJSelectBackground* form = picker(w);
            choose(*form, "Nature", "Sky and Meadow");
            form->close();
        });
        runCommand("mnuSelectBackground");
    }
    EXPECT_EQ(jong().m_iBackgroundBmp, 413);
    EXPECT_EQ(jong().fnScreenPicture(), boardBefore);
    EXPECT_EQ(fnReadWholeFile(defaultFolder() + "cnfg.dat"), settingsBefore);
}

TEST_F(BackgroundPickerInProgram, OneFavouriteWithTheRotationOnIsTheBackgroundFromThenOn)
{
    startPlaying();
    {
        ModalDriver driver;
        driver
            .then([](QWidget* w) { picker(w)->btnFavorites->click(); })
            .then([](QWidget* w) {
                auto* favourites = dynamic_cast<TfrmJFavoriteBackgrounds*>(w);
                ASSERT_NE(favourites, nullptr);
                for (int i = 0; i < favourites->trvBackgrounds->count(); ++i) {
                    QListWidgetItem* item = favourites->trvBackgrounds->item(i);
                    item->setCheckState(item->text() == "Bamboo Clearing" ? Qt::Checked : Qt::Unchecked);
                }
                favourites->chkRandomFavorites->setChecked(true);
                favourites->btnOK->click();
            })
            .then([](QWidget* w) { picker(w)->btnOK->click(); }); // shown again after the favourites
        runCommand("mnuSelectBackground");
    }
    EXPECT_TRUE(jong().m_bRandomBackground);
    EXPECT_EQ(jong().m_iBackgroundBmp, 412);
    EXPECT_EQ(setting("Preference", "Random_Background"), "Y");

    // The next start, with no held game to resume, picks from the favourites again.
    fnAppConfig()->Ini->WriteInteger("Preference", "ConfirmSaveAndExitType", 0);
    ModalDriver driver;
    driver.then([](QWidget* w) { w->close(); }); // the game picker
    restartWithWindows();
    EXPECT_TRUE(jong().m_bRandomBackground);
    EXPECT_EQ(jong().m_iBackgroundBmp, 412);
}

// The thumbnails are decoded and scaled off the user-interface thread: with the picture loader's
// workers held busy the picker still opens over the board and paints, every cell a placeholder card
// under its caption; the pictures come in, each in its own cell, once the workers are free.
TEST_F(BackgroundPickerInProgram, ThumbnailsAreMadeOffTheUserInterfaceThreadWithPlaceholdersFirst)
{
    startPlaying();
    QSemaphore hold;
    fnHoldPictureLoader(hold, {"test|held-1", "test|held-2"});
    const QColor placeholder(0xEC, 0xE6, 0xDA);

    ModalDriver driver;
    driver.then([&](QWidget* w) {
        TfrmJSelectBackground* form = picker(w);
        form->SelectCategory("Nature");
        // Time enough for work on this thread to have made them.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 300)
            QApplication::processEvents();
        ASSERT_TRUE(form->isVisible());
        ASSERT_GE(form->FslCardSets.size(), 3);
        const QImage waiting = form->imgBrowse->grab().toImage();
        QDir().mkpath(TESSALINE_PROGRAM_PICTURES);
        form->grab().save(QString(TESSALINE_PROGRAM_PICTURES) + "/background-picker-waiting.png");
        for (int i = 0; i < form->FslCardSets.size(); ++i)
            EXPECT_EQ(waiting.pixelColor(form->CellOrigin(i) + QPoint(125, 78)), placeholder)
                << form->FslCardSets.at(i).sText.toStdString() << " is not made on this thread";
        EXPECT_TRUE(form->ThumbnailsPending());

        hold.release(2);
        ASSERT_TRUE(waitFor([&] { return !form->ThumbnailsPending(); }));
        QApplication::processEvents();
        const QImage shown = form->imgBrowse->grab().toImage();
        form->grab().save(QString(TESSALINE_PROGRAM_PICTURES) + "/background-picker-thumbnails.png");
        for (int i = 0; i < form->FslCardSets.size(); ++i) {
            const TBackgroundEntry& entry = form->FslCardSets.at(i);
            const QImage expected = libraryThumbnail(entry.iTag > 2 ? QStringLiteral("B%1_thumb").arg(entry.iTag)
                                                                    : QStringLiteral("background_available_gp"));
            for (const QPoint at : {QPoint(40, 30), QPoint(125, 78), QPoint(210, 120)})
                EXPECT_TRUE(near(shown.pixelColor(form->CellOrigin(i) + at), expected.pixelColor(at)))
                    << entry.sText.toStdString() << " at " << at.x() << "," << at.y();
        }
        form->close();
    });
    runCommand("mnuSelectBackground");
}

// A built-in picture chosen once the board shows is decoded and stretched off the user-interface
// thread too: with the loader's workers held busy, OK closes the picker and the board goes on with
// the background it had; the new picture shows once it has been made.
TEST_F(BackgroundPickerInProgram, ABuiltInPictureChosenIsMadeOffTheUserInterfaceThread)
{
    startPlaying();
    ASSERT_EQ(jong().m_iBackgroundBmp, 413);
    auto corner = [this] { return window().imgMain->grab().toImage().pixelColor(4, 4); };
    const QColor before = corner();
    QSemaphore hold;
    {
        ModalDriver driver;
        driver.then([&hold](QWidget* w) {
            TfrmJSelectBackground* form = picker(w);
            choose(*form, "Nature", "Sky and Meadow");
            fnHoldPictureLoader(hold, {"test|held-1", "test|held-2"});
            form->btnOK->click();
        });
        runCommand("mnuSelectBackground");
    }
    EXPECT_EQ(jong().m_iBackgroundBmp, 410);
    QDir().mkpath(TESSALINE_PROGRAM_PICTURES);
    window().grab().save(QString(TESSALINE_PROGRAM_PICTURES) + "/built-in-background-waiting.png");
    EXPECT_TRUE(near(corner(), before)) << "the board goes on with the background it had";

    hold.release(2);
    ASSERT_TRUE(waitFor([&] { return !C_PictureLoader::Instance().Busy(); }));
    QApplication::processEvents();
    window().grab().save(QString(TESSALINE_PROGRAM_PICTURES) + "/built-in-background.png");
    // The sky of "Sky and Meadow" at the top left of the board.
    QImage sky;
    ASSERT_TRUE(fnAppResCaricaBmp(fnAppConfig()->m_hDllHandle, sky, "B410"));
    EXPECT_TRUE(near(corner(), sky.pixelColor(4 * sky.width() / jong().m_iWindowClientWidth, 4 * sky.height() / jong().fnGetBackgroundHeight())))
        << corner().name().toStdString();
    EXPECT_FALSE(near(corner(), before));
}
