// The background picker in the running program: opened from its menu item; the choice on the board
// at once and after a restart; Cancel changing nothing; the favourites and the random rotation.
#include "C_Files.h"
#include "ProgramFixture.h"
#include "TfrmJFavoriteBackgrounds.h"
#include "TfrmJSelectBackground.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>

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
