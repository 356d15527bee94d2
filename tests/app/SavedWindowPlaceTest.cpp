// A window's place and size kept in the settings are used only as far as they lie on the screen: a
// place saved on a larger screen, or a damaged one, still opens the window wholly on the screen's
// free area, where the player can reach a modal window. A size the player gave comes back.
#include "C_TIni.h"
#include "TfrmPlayers.h"
#include "ProgramFixture.h"
#include "TfrmJSelectBackground.h"
#include "TfrmJSelectGame.h"
#include "TfrmJSelectTiles.h"
#include "TfrmSelectImageFlow.h"

#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace {

// Each value must have its case in windowName, prefix and open. A value left out of prefix gives
// an empty prefix, and one left out of open shows no window at all.
enum class EWindow { GamePicker, TilePicker, GameFlow, PictureChooser, BackgroundPicker };

const char* windowName(EWindow e)
{
    switch (e) {
    case EWindow::GamePicker: return "game picker";
    case EWindow::TilePicker: return "tile-set picker";
    case EWindow::GameFlow: return "game flow view";
    case EWindow::PictureChooser: return "player-picture chooser";
    case EWindow::BackgroundPicker: return "background picker";
    }
    return "";
}

// One set of settings as a window may find them: every key is written behind the window's prefix,
// and sWhat only names the case in the trace.
struct TPlaceCase {
    EWindow eWindow;
    const char* sWhat;
    // Keys of the window (after its prefix) and their values; "%dpi" stands for the screen's suffix.
    std::vector<std::pair<QString, QString>> values;
};

} // namespace

class SavedWindowPlace : public ProgramFixture {
protected:
    void SetUp() override
    {
        // The argument has to be set before startPlaying, so that the program already knows its
        // folder when it starts.
        ProgramFixture::SetUp();
        // The program's folder holds the resource library with the player pictures.
        C_TApplication::SetArguments({binFolder() + "/Tessaline"});
        startPlaying(0);
    }
    static QString section(EWindow e)
    {
        // The two flow views keep their keys apart from the pickers. With the wrong section here
        // the window would never read the bad values, and its case would pass without testing
        // anything.
        return e == EWindow::GameFlow || e == EWindow::PictureChooser ? QStringLiteral("FormsData") : QStringLiteral("Preference");
    }
    static QString prefix(EWindow e)
    {
        // The keys of a case are appended to this, so "_Left" for the game picker is written as
        // "Select_Game_Left".
        switch (e) {
        case EWindow::GamePicker: return QStringLiteral("Select_Game");
        case EWindow::TilePicker: return QStringLiteral("Select_Tile_Set");
        case EWindow::GameFlow: return QStringLiteral("SelectGameFlow");
        case EWindow::PictureChooser: return QStringLiteral("SelectPlayerFlow");
        case EWindow::BackgroundPicker: return QStringLiteral("Select_Background");
        }
        return {};
    }
    // Opens the window as the player does, runs `look` on it and closes it.
    void open(EWindow e, const std::function<void(QWidget*)>& look)
    {
        // `look` runs while the window is still open, and closing the window is what lets the
        // command that opened it return.
        auto lookAndClose = [look](QWidget* w) {
            look(w);
            w->close();
        };
        // The steps are queued before each command, because the command does not come back until
        // its modal window has closed.
        ModalDriver driver;
        switch (e) {
        case EWindow::GamePicker:
            driver.then(lookAndClose);
            runCommand("mnuSelectGame");
            break;
        case EWindow::TilePicker:
            driver.then(lookAndClose);
            runCommand("mnuSelectTiles");
            break;
        case EWindow::GameFlow:
            // The flow view is reached through the game picker, so the first step clicks its
            // button and the second gets the window that opens next. The cast to a reference
            // throws if another window came up.
            driver.then([](QWidget* w) { dynamic_cast<TfrmJSelectGame&>(*w).btnFlowView->click(); }).then(lookAndClose);
            runCommand("mnuSelectGame");
            break;
        case EWindow::PictureChooser:
            driver
                .then([](QWidget* w) {
                    // The chooser runs inside the click on tbPicture: the second step looks at it
                    // and closes it while this step is still waiting, and only then does btnClose
                    // end the players window.
                    auto& players = dynamic_cast<TfrmPlayers&>(*w);
                    players.tbPicture->click();
                    players.btnClose->click();
                })
                .then(lookAndClose);
            runCommand("mnuPlayers");
            break;
        case EWindow::BackgroundPicker:
            driver.then(lookAndClose);
            runCommand("mnuSelectBackground");
            break;
        }
    }
    // The area without the system's own bars, which is smaller than the screen where there are
    // such bars.
    static QRect freeArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    static std::string text(const QRect& r)
    {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    }
};

// Writes the values of each case, opens the window once, measures it and blanks the values again.
TEST_F(SavedWindowPlace, EveryWindowOpensWhollyOnTheScreen)
{
    // The largest 32-bit int: a left edge and a width of this size cannot be added as ints without
    // overflow. The case above and left of the screen uses the smallest int in the same way.
    const QString big = QStringLiteral("2147483647");
    const std::vector<TPlaceCase> cases = {
        {EWindow::GamePicker, "right of the screen", {{"_Left", "3000"}, {"_Top", "50"}}},
        {EWindow::GamePicker, "the largest numbers", {{"_Left", big}, {"_Top", big}}},
        {EWindow::GamePicker, "above and left of it", {{"_Left", "-2147483648"}, {"_Top", "-5000"}}},
        {EWindow::GamePicker, "an outer size no screen has", {{"_Left", "0"}, {"_Top", "0"}, {"_Width", big}, {"_Height", big}}},
        {EWindow::GamePicker, "a client size of a larger screen", {{"_ClientWidth", "99999"}, {"_ClientHeight", "99999"}}},
        {EWindow::TilePicker, "right of the screen", {{"_Left", "3000"}, {"_Top", "50"}}},
        {EWindow::TilePicker, "the largest numbers", {{"_Left", big}, {"_Top", big}, {"_Width", big}, {"_Height", big}}},
        {EWindow::TilePicker, "below the screen", {{"_Left", "10"}, {"_Top", "5000"}}},
        {EWindow::GameFlow, "the largest size", {{"_Width", big}, {"_Height", big}}},
        {EWindow::PictureChooser, "the largest size", {{"_Width", big}, {"_Height", big}}},
        {EWindow::BackgroundPicker, "a size of a larger screen", {{"_ClientWidth_%dpi", "99999"}, {"_ClientHeight_%dpi", big}}},
    };
    // Replaces "%dpi" in the background picker's keys, both when they are written and when they
    // are blanked, so that the same keys are meant.
    const QString dpi = C_TIni().StrDpi();
    for (const TPlaceCase& c : cases) {
        SCOPED_TRACE(std::string(windowName(c.eWindow)) + ": " + c.sWhat);
        for (const auto& [key, value] : c.values)
            fnAppConfig()->Ini->WriteString(section(c.eWindow), prefix(c.eWindow) + QString(key).replace("%dpi", dpi), value);
        QRect shown;
        QSize least;
        // Measured inside the callback, as the window is closed right after it. The frame geometry
        // takes in the title bar and borders, so these have to be on the screen too.
        open(c.eWindow, [&](QWidget* w) {
            shown = w->frameGeometry();
            least = w->minimumSize();
        });
        // A window that never opened leaves `shown` a null rectangle, which no rectangle contains,
        // so that fails here as well.
        EXPECT_TRUE(freeArea().contains(shown)) << text(shown) << " on " << text(freeArea());
        // Fitting a window to the screen must not squeeze it below its own minimum size.
        EXPECT_GE(shown.width(), least.width());
        EXPECT_GE(shown.height(), least.height());
        // Blanked so that the next case of the same window starts without them: the huge "_Width"
        // of one game-picker case would otherwise still be there for the client-size case after
        // it.
        for (const auto& [key, value] : c.values)
            fnAppConfig()->Ini->WriteString(section(c.eWindow), prefix(c.eWindow) + QString(key).replace("%dpi", dpi), QString());
    }
}

TEST_F(SavedWindowPlace, APickerComesBackInTheSizeThePlayerGaveIt)
{
    for (EWindow e : {EWindow::GamePicker, EWindow::TilePicker}) {
        SCOPED_TRACE(windowName(e));
        const QSize given(640, 480);
        // The size is given just before the window closes, so it has to be stored on closing to
        // come back in the next two openings.
        open(e, [given](QWidget* w) { w->resize(given); });
        // Opened and closed maximised: what the window returns to stays the player's size.
        open(e, [](QWidget* w) {
            // The events are run so that the window has taken on the maximised state before it is
            // closed.
            w->setWindowState(Qt::WindowMaximized);
            QApplication::processEvents();
        });
        // Shows that the maximised state was stored, so the next opening has to keep two things
        // apart: that state and the normal size behind it.
        EXPECT_EQ(setting("Preference", prefix(e) + "_Maximized"), "Y");
        QSize reopened;
        open(e, [&reopened](QWidget* w) {
            // Left maximised, the window would report the maximised size. Back in the normal state
            // it shows the size it kept for that, which must be 640 x 480.
            w->setWindowState(Qt::WindowNoState);
            QApplication::processEvents();
            reopened = w->size();
        });
        EXPECT_EQ(reopened, given);
        fnAppConfig()->Ini->WriteString("Preference", prefix(e) + "_Maximized", "N");
    }
}
