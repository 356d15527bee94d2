// The windows a player runs from the keyboard alone, opened over the main window and driven by real
// key events: the pages of Options, the tile-set and background grids, and the focus mark of the
// Layout Manager.
#include "C_JSelectTiles.h"
#include "C_TPictureWidget.h"
#include "ProgramLookFixture.h"
#include "TfrmJLayoutManager.h"
#include "TfrmJOptions.h"
#include "TfrmJSelectBackground.h"
#include "TfrmJSelectTiles.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

namespace {

// A key as the player presses it: to the widget that has the focus.
void press(QWidget* window, int iKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The focus is looked up at each press, since the press before may have moved it. A focus in
    // another window is ignored and the key goes to the window itself.
    QWidget* target = QApplication::focusWidget() && QApplication::focusWidget()->window() == window ? QApplication::focusWidget() : window;
    QTest::keyClick(target, Qt::Key(iKey), modifiers);
    QApplication::processEvents();
}

// Runs the checks on the window the player works in (the active one), then closes it however they
// ended.
void checkThenClose(QWidget* w, const std::function<void()>& fnChecks)
{
    // focusWidget() belongs to the active window; without the activation press() would send its
    // keys to the window and not to the focused widget.
    w->activateWindow();
    QApplication::processEvents();
    // A failed ASSERT inside the checks returns from that function alone, so the closing below
    // still runs. Without it a modal window would stay open and the command that opened it would
    // not return.
    fnChecks();
    if (w->isVisible())
        w->close();
}

} // namespace

using Keyboard = ProgramLookFixture;

TEST_F(Keyboard, EveryPageOfOptionsIsReachedFromTheKeyboard)
{
    startLooking();
    QStringList seen;
    ModalDriver driver;
    // The checks are handed over before the command, as the command returns only when the window
    // has closed. That also keeps the captured locals alive while the checks run.
    driver.then([&seen](QWidget* w) { checkThenClose(w, [&seen, w] {
        auto* options = dynamic_cast<TfrmJOptions*>(w);
        ASSERT_NE(options, nullptr);
        // Relies on button i naming page i of the stack.
        auto page = [options] { return options->btnPages.at(options->pages->currentIndex())->text(); };
        // Ctrl+Tab runs through the pages and round; Ctrl+Shift+Tab and Ctrl+PgUp/PgDn too.
        seen << page();
        // Four steps over four pages: Dialogs, Animations, Sounds and round to Settings.
        for (int i = 0; i < 4; ++i) {
            press(w, Qt::Key_Tab, Qt::ControlModifier);
            seen << page();
        }
        // Qt reports Shift+Tab as Key_Backtab, so that is the key sent. From Settings it wraps
        // back to Sounds; Ctrl+PgDn then wraps forward to Settings and Ctrl+PgUp back to Sounds.
        press(w, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        seen << page();
        press(w, Qt::Key_PageDown, Qt::ControlModifier);
        seen << page();
        press(w, Qt::Key_PageUp, Qt::ControlModifier);
        seen << page();
        // The page names take the focus: Tab reaches one, Space opens its page.
        QAbstractButton* dialogs = options->btnPages.at(1);
        // The bound ends the search if Tab runs in a circle that leaves the button out.
        for (int i = 0; i < 40 && !dialogs->hasFocus(); ++i)
            press(w, Qt::Key_Tab);
        ASSERT_TRUE(dialogs->hasFocus()) << "Tab never reaches \"Dialogs\"";
        // Sounds is the page shown at this point, so "Dialogs" in the list proves that Space
        // switched it.
        press(w, Qt::Key_Space);
        seen << page();
        for (QAbstractButton* name : options->btnPages)
            EXPECT_EQ(name->isChecked(), name == dialogs) << "one name checked, the page's";
        // A click on the page shown keeps it.
        press(w, Qt::Key_Space);
        seen << page();
        EXPECT_TRUE(dialogs->isChecked());
        options->btnCancel->click();
    }); });
    runCommand("mnuOptions");
    // Five entries come from the round of Ctrl+Tab, three from the other shortcuts and two from
    // the presses of Space. The list is also what shows that the checks ran: it stays empty if no
    // window was driven.
    EXPECT_EQ(seen, (QStringList{"Settings", "Dialogs", "Animations", "Sounds", "Settings", "Sounds", "Settings", "Sounds", "Dialogs", "Dialogs"}))
        << seen.join(",").toStdString();
}

TEST_F(Keyboard, ArrowsMoveTheChoiceInTheTileSetGridAndEnterTakesIt)
{
    startLooking();
    // The checks start from the name "00004", the zero-filled form of this number.
    ASSERT_EQ(jong().m_iTileSet_Number, 4);
    QString sChosen;
    ModalDriver driver;
    driver.then([&sChosen](QWidget* w) { checkThenClose(w, [&sChosen, w] {
        auto* picker = dynamic_cast<TfrmJSelectTiles*>(w);
        ASSERT_NE(picker, nullptr);
        ASSERT_TRUE(picker->imgMain->hasFocus()) << "the grid has the keys when the picker opens";
        C_JSelectTiles& grid = *picker->PreviewImages();
        ASSERT_EQ(grid.FSelectName, "00004");
        const int iColumns = grid.FNumCols;
        // With a single column, Right and Down would be the same step and the checks below would
        // prove nothing.
        ASSERT_GE(iColumns, 2);
        const QImage before = picker->imgMain->Picture();
        press(w, Qt::Key_Right);
        const QString sRight = grid.FSelectName;
        EXPECT_NE(sRight, "00004");
        EXPECT_NE(picker->imgMain->Picture(), before) << "the choice's frame moved on the picture";
        press(w, Qt::Key_Down);
        int iNumber = -1, iPage = -1, iRightNumber = -1, iRightPage = -1;
        grid.SelectName2Number(grid.FSelectName, iNumber, iPage);
        grid.SelectName2Number(sRight, iRightNumber, iRightPage);
        // Compared as running positions, because Down may turn the page. With 12 items a page and
        // 4 columns, item 10 of page 1 is position 10; one row down is 14, which is item 2 of page
        // 2.
        EXPECT_EQ((iPage - 1) * grid.ItemsPerPage() + iNumber, (iRightPage - 1) * grid.ItemsPerPage() + iRightNumber + iColumns);
        // The steps are undone in reverse order, which also brings back the page if Down had
        // turned it.
        press(w, Qt::Key_Up);
        press(w, Qt::Key_Left);
        EXPECT_EQ(grid.FSelectName, "00004") << "back where it started";
        // A set other than the starting one is taken, so that Enter has a change to show in the
        // settings.
        press(w, Qt::Key_Right);
        sChosen = grid.FSelectName;
        press(w, Qt::Key_Return);
        EXPECT_FALSE(w->isVisible()) << "Enter took the choice";
    }); });
    runCommand("mnuSelectTiles");
    // Still empty if the checks stopped early: their fatal failures do not end the test body.
    ASSERT_FALSE(sChosen.isEmpty());
    EXPECT_EQ(setting("Preference", "Tile_Set"), QString::number(jong().m_iTileSet_Number));
    // toInt drops the leading zeros of the name, so "00005" compares as 5.
    EXPECT_EQ(jong().m_iTileSet_Number, sChosen.toInt());
}

TEST_F(Keyboard, ArrowsMoveTheChoiceInTheBackgroundGridAndEnterTakesIt)
{
    startLooking();
    int iChosen = 0;
    ModalDriver driver;
    driver.then([&iChosen](QWidget* w) { checkThenClose(w, [&iChosen, w] {
        auto* picker = dynamic_cast<TfrmJSelectBackground*>(w);
        ASSERT_NE(picker, nullptr);
        // Tab to the grid.
        for (int i = 0; i < 20 && !picker->imgBrowse->hasFocus(); ++i)
            press(w, Qt::Key_Tab);
        ASSERT_TRUE(picker->imgBrowse->hasFocus()) << "Tab never reaches the grid";
        const int iStart = picker->FSelectNumber;
        const QImage before = picker->imgBrowse->grab().toImage();
        press(w, Qt::Key_Right);
        EXPECT_EQ(picker->FSelectNumber, iStart + 1);
        EXPECT_NE(picker->imgBrowse->grab().toImage(), before) << "the choice's frame moved on the picture";
        press(w, Qt::Key_Down);
        // Same x and a larger y describe one row down without assuming how many columns the grid
        // has.
        EXPECT_EQ(picker->CellOrigin(picker->FSelectNumber).x(), picker->CellOrigin(iStart + 1).x()) << "straight down";
        EXPECT_GT(picker->CellOrigin(picker->FSelectNumber).y(), picker->CellOrigin(iStart + 1).y());
        press(w, Qt::Key_Up);
        EXPECT_EQ(picker->FSelectNumber, iStart + 1);
        // The picture's tag is kept, not its position in the list, because the tag is what the
        // game stores. It is read before Enter closes the window.
        iChosen = picker->FslCardSets.at(picker->FSelectNumber).iTag;
        press(w, Qt::Key_Return);
        EXPECT_FALSE(w->isVisible()) << "Enter took the choice";
    }); });
    runCommand("mnuSelectBackground");
    // Zero is the starting value, so this also catches checks that ended before the choice was
    // made.
    ASSERT_GT(iChosen, 0) << "a picture of the library";
    EXPECT_EQ(jong().m_iBackgroundBmp, iChosen);
}

TEST_F(Keyboard, TheLayoutManagerMarksWhereTheFocusIs)
{
    startLooking();
    int iPresses = 0;
    ModalDriver driver;
    driver.then([&iPresses](QWidget* w) { checkThenClose(w, [&iPresses, w] {
        // Each widget the focus reaches looks different with the focus than after it moved on.
        for (; iPresses < 10; ++iPresses) {
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            ASSERT_EQ(focused->window(), w);
            // Grabbed before Tab, so that the same widget can be compared with and without the
            // focus.
            const QImage withFocus = focused->grab().toImage();
            press(w, Qt::Key_Tab);
            // The focus stayed on this widget, so there is no second look to compare; the press
            // still counts.
            if (QApplication::focusWidget() == focused)
                continue;
            EXPECT_NE(focused->grab().toImage(), withFocus)
                << focused->metaObject()->className() << " " << focused->objectName().toStdString() << " shows no focus mark";
        }
    }); });
    runCommand("mnuLayoutManager");
    // A fatal failure in the loop leaves the count short of ten, as does a window that was never
    // driven.
    EXPECT_EQ(iPresses, 10);
}
