// Windows opened over a picker (a message, a question, the graphics-pack notice, a file dialog) keep
// the program's readable text: the picker's own look stays on its bars and grid.
#include "TfrmPlayers.h"
#include "ProgramLookFixture.h"
#include "ReadableText.h"
#include "TfrmJFavoriteBackgrounds.h"
#include "TfrmJMoreGraphicsPackFull.h"
#include "TfrmJSelectBackground.h"
#include "TfrmJSelectGame.h"
#include "TfrmSelectImageFlow.h"
#include "Util1.h"

#include <QDir>
#include <QPushButton>
#include <QToolButton>

namespace {

using TOver = std::function<void(QWidget* picker)>;

struct TPicker {
    const char* sName;
    // Opens the picker from the running program and runs over() on it once it shows.
    std::function<void(ModalDriver&, const TOver& over)> fnOpen;
};

// The program's command as its menu item runs it.
void command(TfrmJMain& window, const char* sName)
{
    QAction* action = window.fnCommand(QLatin1String(sName));
    ASSERT_NE(action, nullptr);
    action->trigger();
}

} // namespace

class PickerReadableText : public ProgramLookFixture {
protected:
    // Opens the next modal window with fnOpen and measures every label on its picture.
    void measureNext(QWidget* picker, const QString& sName, const std::function<void()>& fnOpen)
    {
        bool bShown = false;
        ModalDriver driver;
        driver.then([&](QWidget* w) {
            QApplication::processEvents();
            bShown = true;
            EXPECT_NE(w, picker);
            const QImage picture = w->grab().toImage();
            const QString folder = QStringLiteral(TESSALINE_PROGRAM_PICTURES "/over_pickers/");
            QDir().mkpath(folder);
            picture.save(folder + sName + QStringLiteral(".png"));
            const std::vector<TShownText> texts = fnShownTexts(w, picture);
            EXPECT_FALSE(texts.empty());
            for (const TShownText& shown : texts)
                EXPECT_GE(shown.dRatio, 4.5) << fnDescribe(shown);
            w->close();
        });
        fnOpen();
        EXPECT_TRUE(bShown);
    }

    // The four kinds of window a picker opens over itself.
    void measureAllOver(QWidget* picker, const QString& sPicker)
    {
        const QString folder = fnAppConfig()->m_sDataFolder;
        const std::vector<std::pair<QString, std::function<void()>>> kinds = {
            {"message", [] { Util1::fnMsg("Please select a Game."); }},
            {"question", [] {
                 fnMessageService().Question("You have changed the Tile Set from MahJong Type to Matching Type.\n"
                                             "The Scoring System will be changed. Start a new game?",
                                             false);
             }},
            {"notice", [picker] { fnGraphicsPackNotice_ShowForm("Tile Set", picker); }},
            {"file_dialog", [folder] { fnMessageService().OpenFileName("Import Image", folder, "Images (*.png *.jpg)"); }},
        };
        for (const auto& [sKind, fnOpen] : kinds) {
            SCOPED_TRACE(sKind.toStdString());
            // The player works in the picker: it is the active window.
            picker->activateWindow();
            QApplication::processEvents();
            measureNext(picker, sPicker + "_" + sKind, withWidgetMessages(fnOpen));
        }
    }
};

TEST_F(PickerReadableText, EveryWindowOpenedOverAPickerShowsReadableText)
{
    // The player's picture chooser needs the program's folder with the standard pictures.
    C_TApplication::SetArguments({binFolder() + "/Tessaline"});
    startLooking();
    TfrmJMain& main = window();
    const std::vector<TPicker> pickers = {
        {"game_picker", [&main](ModalDriver& driver, const TOver& over) {
             driver.then([over](QWidget* w) {
                 over(w);
                 w->close();
             });
             command(main, "mnuSelectGame");
         }},
        {"flow_picker", [&main](ModalDriver& driver, const TOver& over) {
             driver.then([&driver, over](QWidget* w) {
                 driver.then([over](QWidget* flow) {
                     over(flow);
                     flow->close();
                 });
                 dynamic_cast<TfrmJSelectGame*>(w)->btnFlowView->click();
             });
             command(main, "mnuSelectGame");
         }},
        {"tile_set_picker", [&main](ModalDriver& driver, const TOver& over) {
             driver.then([over](QWidget* w) {
                 over(w);
                 w->close();
             });
             command(main, "mnuSelectTiles");
         }},
        {"background_picker", [&main](ModalDriver& driver, const TOver& over) {
             driver.then([over](QWidget* w) {
                 over(w);
                 w->close();
             });
             command(main, "mnuSelectBackground");
         }},
        {"favourite_backgrounds", [&main](ModalDriver& driver, const TOver& over) {
             driver.then([&driver, over](QWidget* w) {
                 driver.then([&driver, over](QWidget* favourites) {
                     over(favourites);
                     // The background picker shows again once the favourites close.
                     driver.then([](QWidget* picker) { picker->close(); });
                     favourites->close();
                 });
                 dynamic_cast<TfrmJSelectBackground*>(w)->btnFavorites->click();
             });
             command(main, "mnuSelectBackground");
         }},
        {"picture_chooser", [&main](ModalDriver& driver, const TOver& over) {
             driver.then([&driver, over](QWidget* w) {
                 driver.then([over](QWidget* chooser) {
                     over(chooser);
                     chooser->close();
                 });
                 auto* players = qobject_cast<TfrmPlayers*>(w);
                 players->tbPicture->click();
                 players->btnClose->click();
             });
             command(main, "mnuPlayers");
         }},
    };
    for (const TPicker& picker : pickers) {
        SCOPED_TRACE(picker.sName);
        bool bReached = false;
        ModalDriver driver;
        picker.fnOpen(driver, [this, &bReached, &picker](QWidget* w) {
            bReached = true;
            measureAllOver(w, QString::fromLatin1(picker.sName));
        });
        EXPECT_TRUE(bReached);
    }
}
