// The game picker window: opening, groups and pages, the information panel, and the game it hands back.
#include "C_JGamePreviewLoader.h"
#include "C_JSelectImages.h"
#include "C_SelectGameShowModal.h"
#include "C_SelectGameItems.h"
#include "C_TPictureWidget.h"
#include "C_TScreen.h"
#include "PickerFixture.h"
#include "PictureChecks.h"
#include "TSelectGameInfoPanel.h"
#include "TfrmJSelectGame.h"
#include "WaitFor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QVariantAnimation>

namespace {

// Delivers the event straight to the widget and returns once it is handled, so a test can check
// the result on its next line without running the event loop. A move carries no button, as when
// the pointer only passes over.
void sendMouse(QWidget* widget, QEvent::Type type, QPoint at)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The parts of a widget painted, one region per paint.
class PaintRecorder : public QObject {
public:
    // The filter sees an event before the widget does. Qt drops a filter when its object is
    // destroyed, so a recorder may be a local that dies before the widget.
    explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
    QList<QRegion> painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted << static_cast<QPaintEvent*>(event)->region();
        // False passes the event on, so the widget still paints as usual while being recorded.
        return false;
    }
};

} // namespace

// Builds a picker on the fixture's engine, without a parent at first. Tests that need a main
// window replace it through prepareOverMainWindow(), and settings written to the ini have to be
// there before CreateVar() and show() to count for that opening.
class SelectGameForm : public PickerFixture {
protected:
    void SetUp() override
    {
        // Leaves SetUp at once if the base failed, since the next line dereferences the engine.
        ASSERT_NO_FATAL_FAILURE(PickerFixture::SetUp());
        m_form = std::make_unique<TfrmJSelectGame>(*m_engine);
    }
    void TearDown() override
    {
        // The order matters. A main window deletes its child widgets, so resetting it first would
        // leave m_form to delete the picker a second time. The base comes last because the picker
        // was built on its engine.
        m_form.reset();
        m_main.reset();
        PickerFixture::TearDown();
    }
    C_TIni& ini() { return *fnAppConfig()->Ini; }
    // The picker as the player meets it: over the main window, shown; no event has run yet.
    void openOverMainWindow()
    {
        prepareOverMainWindow();
        // Without an event loop turn after this, answers posted by the preview workers stay
        // undelivered, which lets a test look at the window as it is before they come.
        m_form->show();
    }
    // The same before it shows.
    void prepareOverMainWindow()
    {
        // Meant to be called once in a test, on the parentless form from SetUp: m_main is replaced
        // before m_form, so a second call would delete the main window under a form that m_form
        // still owns.
        m_main = std::make_unique<QMainWindow>();
        m_main->resize(1300, 1000);
        m_main->show();
        m_form = std::make_unique<TfrmJSelectGame>(*m_engine, m_main.get());
        ini().WriteString("Preference", "Select_Game_Animated", "N");
        m_form->CreateVar();
    }
    // Shows the window prepared, and lets the previews come; the page's paints meanwhile, one region each.
    QList<QRegion> showUntilPreviewsCame()
    {
        // Installed before show(), so that the first paint is recorded too.
        PaintRecorder recorder(m_form->imgMain);
        m_form->show();
        // All three have to be quiet: previews still being read, pictures still being loaded, and
        // arrivals the grid has yet to draw can each lead to another paint. EXPECT is used because
        // ASSERT cannot return from a function that gives back a value.
        EXPECT_TRUE(waitFor([&] { return fnGamePreviewLoader().fnIdle() && !C_PictureLoader::Instance().Busy() && !grid().ArrivalsPending(); },
                            30000));
        // Lets the paints requested by the last arrivals run, so they are in the list as well.
        QApplication::processEvents();
        return recorder.painted;
    }
    // Once the previews have come: the window's screen shows the page under its top bar.
    void expectScreenShowsPage()
    {
        // Both images are brought to one format, because QImage counts images of different formats
        // as unequal even when they look the same.
        const QImage page = grid().FimgBufferList.convertToFormat(QImage::Format_RGB32);
        const QImage screen = m_form->screen()->grabWindow(m_form->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        // The part of the page visible on screen, in window coordinates. The page's own origin is
        // imgMain's top left corner, so the comparison shifts the area back by that position: a
        // point at imgMain->pos() is read from (0, 0) of the page.
        const QRect area = QRect(m_form->imgMain->pos(), page.size()).intersected(screen.rect()).intersected(m_form->imgMain->geometry());
        // With no overlap the comparison would say nothing about the page. This leaves only the
        // helper; the calling test goes on, marked as failed.
        ASSERT_FALSE(area.isEmpty());
        EXPECT_TRUE(screen.copy(area) == page.copy(area.translated(-m_form->imgMain->pos()))) << "the screen misses part of the page";
    }
    // The games of the first pages of "All Games" with their previews on disk, as after the start-up build.
    QMap<int, QImage> buildFirstPreviews(int iCount)
    {
        // Each item is one fixed-width line with the game number in the five characters from
        // position 50, so "00007" there gives game 7.
        const QStringList items = fnCreateSelectGameItems("All Games", *m_engine);
        QMap<int, QImage> previews;
        C_JCreateGamesPreview cache;
        cache.Create_Vars();
        for (const QString& item : items.mid(0, iCount)) {
            const int iGame = item.mid(50, 5).toInt();
            QImage picture;
            // The picture is read back from the cache file instead of taken from memory, so it is
            // what the picker will find. A game whose preview cannot be made or read is left out,
            // so the map can hold fewer than iCount entries.
            if (cache.Preview_Create(iGame, false) && C_JCreateGamesPreview::fnLoadGamePreview(cacheFile(iGame), picture))
                previews.insert(iGame, picture);
        }
        cache.Destroy_Vars();
        // Makes the first game in the list the running one, so a picker opened afterwards starts
        // on the page whose previews were built here. Call this helper before opening the window.
        m_engine->m_iGameNum = items.first().mid(50, 5).toInt();
        return previews;
    }
    // Whether cell i of the page shows that picture on the window's screen.
    bool cellShows(int i, const QImage& oPicture)
    {
        int x = 0, y = 0;
        grid().SelectNumber2XY(i, x, y);
        const QSize cell(grid().FItemWidth, grid().FItemHeightNoText);
        // Stretched to the cell without keeping its proportions, to compare it with the cell pixel
        // area for pixel area.
        const QImage expected = oPicture.scaled(cell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // grab() makes the widget draw itself at once, so the check needs no event loop turn and
        // lets no waiting preview in. A mean difference below 4.0, not equality, leaves room for
        // small differences in scaling and drawing.
        return fnMeanDifference(m_form->imgMain->grab().toImage(), QRect(QPoint(x, y), cell), expected) < 4.0;
    }
    // Opens the picker as the menu command does, without the modal loop.
    void open(bool bAnimated = false)
    {
        ini().WriteString("Preference", "Select_Game_Animated", bAnimated ? "Y" : "N");
        m_form->CreateVar();
        m_form->show();
        QApplication::processEvents();
    }
    // Valid only while the window has its grid. Choosing a game closes the window and
    // PreviewImages() then gives nullptr, so read what you need from the grid before the click.
    C_JSelectImages& grid() { return *m_form->PreviewImages(); }
    QPoint cellPoint(int iCell)
    {
        int x = 0, y = 0;
        grid().SelectNumber2XY(iCell, x, y);
        // Twenty pixels in from the corner, to land on the preview itself and not on its edge.
        return QPoint(x + 20, y + 20);
    }
    // The pointer comes to rest on a cell.
    void hover(int iCell)
    {
        // Calls the move handler directly, twice and one pixel apart: for a cell at (100, 50) the
        // moves are to (120, 70) and (121, 71). Tests that want the panel then call
        // TimerPanelInfoTimer() themselves instead of waiting for the timer.
        const QPoint at = cellPoint(iCell);
        m_form->imgMainMouseMove(at.x(), at.y());
        m_form->imgMainMouseMove(at.x() + 1, at.y() + 1);
    }
    // Goes through the combo box, so its change signal does the work. Choosing the group already
    // shown emits nothing, and a text not in the list gives index -1, which clears the choice.
    void chooseGroup(const QString& sGroup) { m_form->cboFilter->setCurrentIndex(m_form->cboFilter->findText(sGroup)); }

    // Declared before m_form, so that even without TearDown the form is destroyed first, members
    // going in reverse order.
    std::unique_ptr<QMainWindow> m_main;
    std::unique_ptr<TfrmJSelectGame> m_form;
};

TEST(SelectGameFormSize, DefaultClientSizeByScreen)
{
    struct Case {
        int w, h;
        QSize client;
    };
    // Both sides of the screen count. A width of 1024 gives 745x500 at a height of 600 but 790x660
    // at 768, and a width of 1920 gets 1060x840 only at 1080, while at 900 it gets the same size
    // as a 1440 screen.
    for (const Case c : {Case{800, 600, {745, 500}}, Case{1024, 600, {745, 500}}, Case{1024, 768, {790, 660}}, Case{1280, 720, {1010, 500}},
                         Case{1360, 768, {1010, 500}}, Case{1280, 1024, {1010, 670}}, Case{1440, 900, {1010, 670}},
                         Case{1920, 900, {1010, 670}}, Case{1920, 1080, {1060, 840}}})
        EXPECT_EQ(TfrmJSelectGame::fnDefaultClientSize(c.w, c.h), c.client) << c.w << "x" << c.h;
}

TEST_F(SelectGameForm, FirstOpeningShowsAllGamesAtTheRunningGame)
{
    // Set before opening, since the window picks its first page by the running game. The grid
    // names games by their number padded to five digits, so 7 becomes "00007".
    m_engine->m_iGameNum = 7;
    open();
    EXPECT_EQ(m_form->windowTitle(), "Select a Game");
    // Never placed before: it leaves its place to the program, which centres it over the main window.
    EXPECT_FALSE(m_form->testAttribute(Qt::WA_Moved));
    // expandedTo() takes the larger value of each side separately, so a default below the minimum
    // in one direction grows in that direction alone.
    const QSize expected = TfrmJSelectGame::fnDefaultClientSize(fnGetScreenWidth(), fnGetScreenHeight())
                               .expandedTo(QSize(TfrmJSelectGame::kMinWidth, TfrmJSelectGame::kMinHeight));
    EXPECT_EQ(m_form->size(), expected);
    EXPECT_EQ(m_form->cboFilter->currentText(), "All Games");
    EXPECT_EQ(grid().FSelectName, "00007");
    EXPECT_TRUE(grid().FItemsPage.contains("00007")) << "the page holding the running game";
    EXPECT_EQ(m_form->lblPageNumber->text(), QStringLiteral("%1/%2").arg(grid().FPageNumber).arg(grid().FNumberOfPages));
}

TEST_F(SelectGameForm, ThePageIsLaidOutBeforeTheWindowShowsAndItsFirstPaintShowsIt)
{
    prepareOverMainWindow();
    ASSERT_FALSE(m_form->isVisible());
    ASSERT_FALSE(grid().FimgBufferList.isNull()) << "no page before the window shows";
    EXPECT_EQ(m_form->imgMain->Picture(), grid().FimgBufferList);
    // The page fills the full width and whatever height the top and bottom bars leave.
    EXPECT_EQ(m_form->imgMain->geometry(),
              QRect(0, TfrmJSelectGame::kTopBarHeight, m_form->width(), m_form->height() - TfrmJSelectGame::kTopBarHeight - TfrmJSelectGame::kBottomBarHeight));
    EXPECT_EQ(m_form->lblPageNumber->text(), QStringLiteral("%1/%2").arg(grid().FPageNumber).arg(grid().FNumberOfPages));

    const QList<QRegion> painted = showUntilPreviewsCame();
    ASSERT_FALSE(painted.isEmpty());
    EXPECT_EQ(painted.first().boundingRect(), m_form->imgMain->rect()) << "the first paint shows the whole page";
    expectScreenShowsPage();
    EXPECT_TRUE(m_form->grab().save(outputFolder() + "game_picker_first_opening.png"));
}

TEST_F(SelectGameForm, AWindowOpeningMaximisedIsLaidOutAtItsMaximisedSize)
{
    ini().WriteString("Preference", "Select_Game_Maximized", "Y");
    m_form->CreateVar();
    // CreateVar() lays out nothing here, since the size to lay out for is known only after the
    // window is shown maximised.
    EXPECT_TRUE(m_form->imgMain->Picture().isNull()) << "laid out at the size it has before it is maximised";
    m_form->show();
    // The window system may maximise some time after show(), and the layout follows the resize, so
    // both the state and the width are waited for.
    ASSERT_TRUE(waitFor([&] { return m_form->isMaximized() && m_form->imgMain->width() == m_form->width(); }));
    QApplication::processEvents();
    EXPECT_EQ(m_form->imgMain->Picture(), grid().FimgBufferList);
    // The page may hold more pixels than the widget has units on a scaled screen; the
    // device-independent size is the one to compare with a widget's width.
    EXPECT_EQ(grid().FimgBufferList.deviceIndependentSize().toSize().width(), m_form->width());
}

TEST_F(SelectGameForm, ClickingAPreviewPlaysItsGameAndSavesTheSettings)
{
    // The saved index of the group in the combo box; the next check ties 11 to "New Games".
    ini().WriteInteger("Preference", "Select_Game_Filter", 11);
    open();
    ASSERT_EQ(m_form->cboFilter->currentText(), "New Games");
    const int iGame = grid().FPreview_Num[2];
    ASSERT_GE(iGame, 0);

    const QPoint at = cellPoint(2);
    // Real mouse events are used here instead of hover(), so the path from the widget's events to
    // the form's handlers is tested too.
    sendMouse(m_form->imgMain, QEvent::MouseMove, at);
    sendMouse(m_form->imgMain, QEvent::MouseMove, at + QPoint(2, 2));
    EXPECT_TRUE(m_form->TimerPanelInfo->isActive());
    sendMouse(m_form->imgMain, QEvent::MouseButtonPress, at + QPoint(2, 2));

    // The press alone chooses the game and closes the window; no release is sent.
    EXPECT_TRUE(m_form->m_bOKClick);
    EXPECT_EQ(m_form->m_iGameNum, iGame);
    EXPECT_FALSE(m_form->m_bSwitchSelectGameForm);
    EXPECT_EQ(m_form->result(), QDialog::Accepted);
    EXPECT_FALSE(m_form->isVisible());
    EXPECT_EQ(ini().ReadInteger("Preference", "Game", -1), iGame);
    EXPECT_EQ(ini().ReadString("Preference", "Game_Name", ""), m_engine->fnGameNumToName(iGame));
    EXPECT_EQ(ini().ReadInteger("Preference", "Select_Game_Filter", 0), 11);
    EXPECT_EQ(ini().ReadString("Preference", "Select_Game_Animated", ""), "N");
    EXPECT_EQ(ini().ReadString("Preference", "Select_Game_Maximized", ""), "N");
    EXPECT_EQ(ini().ReadInteger("Preference", "Select_Game_ClientWidth", 0), m_form->width());
    EXPECT_EQ(ini().ReadInteger("Preference", "Select_Game_ItemWidth", 0), 207);
    EXPECT_TRUE(m_messages->messages.isEmpty());
}

TEST_F(SelectGameForm, OkNeedsAGameThePointerPassedOver)
{
    open();
    // No pointer move has come yet, so there is no game to play: the user is told so and the
    // window stays open.
    m_form->imgMainDblClick();
    EXPECT_EQ(m_messages->messages, QStringList{"Please select a Game."});
    EXPECT_TRUE(m_form->isVisible());
    EXPECT_FALSE(m_form->m_bOKClick);

    // The caption under a preview is not part of the cell.
    int x = 0, y = 0;
    grid().SelectNumber2XY(0, x, y);
    // A cell reacts over FItemHeightNoText pixels from its top, so ten pixels below that is on the
    // caption, where a press does nothing.
    m_form->imgMainMouseDown(x + 10, y + grid().FItemHeightNoText + 10);
    EXPECT_TRUE(m_form->isVisible());

    // Double-clicking empty space after the pointer passed over a game plays that game.
    const int iGame = grid().FPreview_Num[1];
    hover(1);
    m_form->imgMainMouseMove(2, 2);
    m_form->imgMainDblClick();
    EXPECT_TRUE(m_form->m_bOKClick);
    EXPECT_EQ(m_form->m_iGameNum, iGame);
    EXPECT_EQ(m_form->PreviewImages(), nullptr) << "the grid goes with the window";
}

TEST_F(SelectGameForm, APressWithoutAMoveBeforeItChoosesTheCellUnderIt)
{
    open();
    // Leaves cell 0 as the last one the pointer passed over. The press has to go by its own
    // position, or it would play that game.
    hover(0);
    const int iGame = grid().FPreview_Num[3];
    // A touch screen: the press comes on another cell with no move before it.
    const QPoint at = cellPoint(3);
    m_form->imgMainMouseDown(at.x(), at.y());
    EXPECT_EQ(m_form->m_iGameNum, iGame);
}

TEST_F(SelectGameForm, FlowViewClosesWithoutAGame)
{
    open();
    m_form->btnFlowView->click();
    EXPECT_TRUE(m_form->m_bSwitchSelectGameForm);
    EXPECT_FALSE(m_form->m_bOKClick);
    EXPECT_EQ(m_form->m_iGameNum, -1);
    EXPECT_FALSE(m_form->isVisible());
    // Getting the default of -1 back shows that no game was saved.
    EXPECT_EQ(ini().ReadInteger("Preference", "Game", -1), -1);
}

TEST_F(SelectGameForm, GroupsAndPages)
{
    open();
    chooseGroup("Customized");
    EXPECT_TRUE(grid().FItemsList.isEmpty());
    // An empty group still counts as one page, so the label reads "1/1" and not "1/0", and both
    // buttons are off.
    EXPECT_EQ(m_form->lblPageNumber->text(), "1/1");
    EXPECT_FALSE(m_form->btnPageNumPrev->isEnabled());
    EXPECT_FALSE(m_form->btnPageNumNext->isEnabled());

    chooseGroup("All Games");
    const int pages = grid().FNumberOfPages;
    ASSERT_GT(pages, 2);
    EXPECT_EQ(grid().FPageNumber, 1);
    EXPECT_FALSE(m_form->btnPageNumPrev->isEnabled());
    EXPECT_TRUE(m_form->btnPageNumNext->isEnabled());
    m_form->btnPageNumNext->click();
    EXPECT_EQ(m_form->lblPageNumber->text(), QStringLiteral("2/%1").arg(pages));
    // Positions count from 0, so the second page starts at the item numbered ItemsPerPage(): with
    // 20 to a page, that is position 20.
    EXPECT_EQ(grid().FItemsPage.first(), grid().FItemsList.at(grid().ItemsPerPage()).mid(50, 5));
    EXPECT_EQ(m_form->imgMain->Picture(), grid().FimgBufferList) << "without animation the page shows at once";
    EXPECT_TRUE(m_form->btnPageNumPrev->isEnabled());

    hover(0);
    m_form->TimerPanelInfoTimer();
    EXPECT_TRUE(m_form->rectPanelInfo->isVisible());
    m_form->btnPageNumPrevClick();
    EXPECT_FALSE(m_form->rectPanelInfo->isVisible()) << "a page change hides the panel";
    // The handler is called directly because click() does nothing on a disabled button; this
    // checks that the handler keeps to the first page by itself.
    m_form->btnPageNumPrevClick();
    EXPECT_EQ(grid().FPageNumber, 1) << "never below the first page";
    // Only the number is moved, as a shortcut to the end; the click then goes from pages - 1 to
    // the last page and loads it.
    grid().FPageNumber = pages - 1;
    m_form->btnPageNumNext->click();
    EXPECT_EQ(m_form->lblPageNumber->text(), QStringLiteral("%1/%1").arg(pages));
    EXPECT_FALSE(m_form->btnPageNumNext->isEnabled());
}

TEST_F(SelectGameForm, AnimatedPagesSlideIn)
{
    open(true);
    EXPECT_TRUE(m_form->chkAnimated->isChecked());
    const QImage before = m_form->imgMain->Picture();
    m_form->btnPageNumNextClick();
    EXPECT_TRUE(m_form->ImageAnimate->isVisible());
    EXPECT_EQ(m_form->FloatAnimationX->state(), QAbstractAnimation::Running);
    EXPECT_EQ(m_form->FloatAnimationX->startValue().toDouble(), double(m_form->imgMain->width())) << "the next page comes from the right";
    EXPECT_EQ(m_form->imgMain->Picture(), before) << "the old page stays under the sliding one";

    // Jumps to the end of the animation, which finishes it at once, so the test does not have to
    // wait for the slide.
    m_form->FloatAnimationX->setCurrentTime(TfrmJSelectGame::kSlideMs);
    EXPECT_FALSE(m_form->ImageAnimate->isVisible());
    EXPECT_EQ(m_form->imgMain->Picture(), grid().FimgBufferList);

    m_form->btnPageNumPrevClick();
    // Going back, the page starts one width to the left, hence the minus sign.
    EXPECT_EQ(m_form->FloatAnimationX->startValue().toDouble(), -double(m_form->imgMain->width()));
    // Closes while the second slide is still running.
    m_form->reject();
    EXPECT_EQ(ini().ReadString("Preference", "Select_Game_Animated", ""), "Y");
}

TEST_F(SelectGameForm, InformationPanelShowsRulesAndResults)
{
    m_engine->m_iGameNum = 0;
    // Game, won, lost: game 0 with 4 won and 2 lost, as the panel is expected to show below.
    setResults({{0, 4, 2}});
    open();
    int n = -1, page = -1;
    grid().SelectName2Number("00000", n, page);
    // A cell number means something only on the page being shown; on another page n would point at
    // a different game.
    ASSERT_EQ(page, grid().FPageNumber);
    hover(n);
    EXPECT_FALSE(m_form->rectPanelInfo->isVisible());
    EXPECT_TRUE(m_form->TimerPanelInfo->isActive());
    EXPECT_EQ(m_form->TimerPanelInfo->interval(), 1500);
    // Stands in for the 1500 ms of rest after which the timer would fire.
    m_form->TimerPanelInfoTimer();
    const TSelectGameInfoPanel& panel = *m_form->rectPanelInfo;
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.lblGameName->text(), m_engine->fnGameNumToName(0));
    EXPECT_EQ(panel.lblWon->text(), "4");
    EXPECT_EQ(panel.lblLost->text(), "2");
    int time = 0, level = 0, a = 0, b = 0, tiles = 0, levels = 0;
    ASSERT_TRUE(m_engine->fnGetRule_Info(0, time, level, a, b, tiles, levels));
    EXPECT_EQ(panel.lblTilesNumber->text(), QString::number(tiles));
    EXPECT_EQ(panel.lblLevels->text(), QString::number(levels));
    // The odds read "a in b" inside brackets: 1 and 5 would give "(1 in 5  -  ".
    EXPECT_TRUE(panel.lblDiffWin->text().contains(QStringLiteral("(%1 in %2  -  ").arg(a).arg(b))) << panel.lblDiffWin->text().toStdString();
    EXPECT_TRUE(m_form->rect().contains(panel.geometry())) << "placed inside the window";

    // Off every cell the panel goes.
    m_form->imgMainMouseMove(1, 1);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_FALSE(m_form->TimerPanelInfo->isActive());

    // A click on the panel plays its game.
    hover(n);
    m_form->TimerPanelInfoTimer();
    m_form->rectPanelInfoMouseDown();
    EXPECT_EQ(m_form->m_iGameNum, 0);
}

TEST_F(SelectGameForm, PanelOfACustomLayoutAndOfAChanceWithoutOdds)
{
    setCustomIndex({entry("My Garden", "10000")});
    setResults({{10000, 1, 3}});
    // A catalogue whose first game gives no odds.
    QString& line = m_engine->m_slGames[0];
    // Changes the engine's own catalogue line through the reference, before the window opens.
    // Three characters replace three, so the columns after them stay where they are.
    line.replace(61, 3, "000");
    open();
    chooseGroup("Customized");
    ASSERT_EQ(grid().FItemsPage, QStringList{"10000"});
    hover(0);
    m_form->TimerPanelInfoTimer();
    const TSelectGameInfoPanel& panel = *m_form->rectPanelInfo;
    EXPECT_EQ(panel.lblGameName->text(), "My Garden");
    // A custom layout has no catalogue line to take these from, so they show a dash, while the
    // results are found by the game number as for other games.
    for (const QLabel* label : {panel.lblGameTime, panel.lblDiffWin, panel.lblTilesNumber, panel.lblLevels})
        EXPECT_EQ(label->text(), "-");
    EXPECT_EQ(panel.lblWon->text(), "1");
    EXPECT_EQ(panel.lblLost->text(), "3");

    chooseGroup("All Games");
    int n = -1, page = -1;
    grid().SelectName2Number("00000", n, page);
    // The page is set by hand, so it has to be loaded and then painted before cell n stands for
    // game 0.
    grid().FPageNumber = page;
    grid().LoadVar();
    grid().PaintImage();
    hover(n);
    m_form->TimerPanelInfoTimer();
    // With no odds the bracketed part is left out altogether.
    EXPECT_FALSE(panel.lblDiffWin->text().contains('(')) << panel.lblDiffWin->text().toStdString();
}

TEST_F(SelectGameForm, ShownModallyItHandsBackTheChosenGameOrTheFlowView)
{
    int iShown = -1;
    // Queued before the modal call, which blocks until the window closes; the timer fires inside
    // the window's own event loop, where the window can be found as the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* form = dynamic_cast<TfrmJSelectGame*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        int x = 0, y = 0;
        form->PreviewImages()->SelectNumber2XY(0, x, y);
        // Read before the press, which closes the window and takes the grid with it.
        iShown = form->PreviewImages()->FPreview_Num[0];
        form->imgMainMouseMove(x + 5, y + 5);
        form->imgMainMouseDown(x + 5, y + 5);
    });
    const TSelectGameChoice chosen = fnSelectGame_ShowModal(*m_engine, nullptr);
    EXPECT_GE(iShown, 0);
    EXPECT_EQ(chosen.iGame, iShown);
    EXPECT_FALSE(chosen.bFlowView);

    QTimer::singleShot(0, [] { dynamic_cast<TfrmJSelectGame*>(QApplication::activeModalWidget())->btnFlowView->click(); });
    const TSelectGameChoice flow = fnSelectGame_ShowModal(*m_engine, nullptr);
    EXPECT_EQ(flow.iGame, -1);
    EXPECT_TRUE(flow.bFlowView);
}

TEST_F(SelectGameForm, OverTheMainWindowCellsShowAPlaceholderUntilTheirPreviewsAreReadOffTheUiThread)
{
    const QMap<int, QImage> previews = buildFirstPreviews(40);
    openOverMainWindow();
    ASSERT_GT(grid().FItemsPage.size(), 3);
    // Laid out and painted, and no preview read yet: the window did not wait for the disk.
    for (int i = 0; i < grid().FItemsPage.size(); ++i) {
        const int iGame = grid().FPreview_Num[i];
        // Without a picture to compare with, the check below would prove nothing, so the test
        // stops here if a game of this page was not built.
        ASSERT_TRUE(previews.contains(iGame)) << iGame;
        EXPECT_FALSE(cellShows(i, previews.value(iGame))) << "cell " << i << " shows its preview before any worker answered";
    }
    // Then every cell shows its own game's preview.
    const auto allShown = [&] {
        for (int i = 0; i < grid().FItemsPage.size(); ++i)
            if (!cellShows(i, previews.value(grid().FPreview_Num[i])))
                return false;
        return true;
    };
    // Runs the event loop between checks, which is what lets the workers' answers reach the grid.
    EXPECT_TRUE(QTest::qWaitFor(allShown, 30000));
    EXPECT_TRUE(m_form->imgMain->grab().save(outputFolder() + "game_picker_previews.png"));
}

TEST_F(SelectGameForm, TheNextPageIsReadAheadSoItShowsAtOnce)
{
    const QMap<int, QImage> previews = buildFirstPreviews(40);
    openOverMainWindow();
    const int iPerPage = grid().ItemsPerPage();
    ASSERT_GT(grid().FNumberOfPages, 2);
    // Two whole pages need a known picture: with 20 to a page, all 40 built above.
    ASSERT_LE(2 * iPerPage, previews.size());
    // First the workers finish reading, then the event loop hands their answers to the grid. Both
    // are needed before the files are removed, or the second page might not have been read yet.
    ASSERT_TRUE(fnGamePreviewLoader().fnWaitForDone(30000));
    QApplication::processEvents();
    // The second page's files are gone by the time the page is turned: what it shows was read before.
    for (int i = iPerPage; i < 2 * iPerPage; ++i)
        ASSERT_TRUE(QFile::remove(cacheFile(grid().FItemsList.at(i).mid(50, 5).toInt())));

    // Nothing waits between this click and the checks below, so a page that had to be read after
    // the click would fail them.
    QTest::mouseClick(m_form->btnPageNumNext, Qt::LeftButton);
    ASSERT_EQ(grid().FPageNumber, 2);
    for (int i = 0; i < grid().FItemsPage.size(); ++i)
        EXPECT_TRUE(cellShows(i, previews.value(grid().FPreview_Num[i]))) << "cell " << i;
    // The previews drawn again for the missing files need the library the fixture frees.
    EXPECT_TRUE(fnGamePreviewLoader().fnWaitForDone(60000));
}

TEST_F(SelectGameForm, HoverPaintsTheShownPageInPlaceRatherThanACopyOfIt)
{
    open();
    hover(0);
    // QImage shares its pixels between copies and makes its own when painted on while shared, so a
    // changed address reveals a copy. constBits() is used because bits() could itself cause that
    // copy.
    const uchar* page = grid().FimgBufferList.constBits();
    hover(1);
    EXPECT_EQ(grid().FimgBufferList.constBits(), page) << "the page was copied before the hover was painted";
    m_form->imgMainMouseMove(2, 2);
    EXPECT_EQ(grid().FimgBufferList.constBits(), page) << "the page was copied before the hover was taken away";
    hover(2);
    // The window shows the page with the hover on it.
    EXPECT_EQ(m_form->imgMain->Picture(), grid().FimgBufferList);
    const QImage shown = m_form->imgMain->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect area = QRect(QPoint(0, 0), shown.size()).intersected(grid().FimgBufferList.rect());
    EXPECT_EQ(shown.copy(area), grid().FimgBufferList.copy(area).convertToFormat(QImage::Format_RGB32));
}

TEST_F(SelectGameForm, PreviewsComingAfterTheFirstPaintRepaintOnlyTheirCells)
{
    const QMap<int, QImage> previews = buildFirstPreviews(40);
    // An opening before keeps the page's parchment and the cells' shadow with the picture loader.
    openOverMainWindow();
    ASSERT_TRUE(waitFor([&] { return fnGamePreviewLoader().fnIdle() && !C_PictureLoader::Instance().Busy(); }, 30000));
    m_form->reject();

    // The new window is built before the old one is freed. It is prepared but not shown, so that
    // the recorder sees its first paint.
    m_form = std::make_unique<TfrmJSelectGame>(*m_engine, m_main.get());
    m_form->CreateVar();
    const QList<QRegion> painted = showUntilPreviewsCame();
    for (int i = 0; i < grid().FItemsPage.size(); ++i)
        ASSERT_TRUE(cellShows(i, previews.value(grid().FPreview_Num[i]))) << "cell " << i;

    const QRect whole = m_form->imgMain->rect();
    ASSERT_FALSE(painted.isEmpty());
    EXPECT_EQ(painted.first().boundingRect(), whole) << "the opening paints the whole page";
    // Starts at 1 because the opening is meant to paint everything. Several cells joined in one
    // paint are fine, as the gaps between them keep the region from being the whole rectangle.
    for (qsizetype i = 1; i < painted.size(); ++i)
        EXPECT_NE(painted.at(i), QRegion(whole)) << "paint " << i << " repainted the whole page for the previews that came";

    // The page painted cell by cell is the page painted whole, and the screen shows it.
    const QImage page = grid().FimgBufferList.convertToFormat(QImage::Format_RGB32);
    expectScreenShowsPage();
    grid().PaintImage();
    EXPECT_TRUE(grid().FimgBufferList.convertToFormat(QImage::Format_RGB32) == page) << "cells painted alone differ from the whole page";
}

TEST_F(SelectGameForm, OpenedAgainOverItsMainWindowItStartsAsANewWindow)
{
    m_main = std::make_unique<QMainWindow>();
    m_main->resize(1300, 1000);
    m_main->show();
    ini().WriteString("Preference", "Select_Game_Animated", "Y");
    const int iRunning = m_engine->m_iGameNum;
    // The first opening is left with the information panel up and the next page sliding in.
    QPointer<TfrmJSelectGame> first;
    int iFirstPage = 0;
    QTimer::singleShot(0, [&] {
        first = dynamic_cast<TfrmJSelectGame*>(QApplication::activeModalWidget());
        ASSERT_NE(first, nullptr);
        C_JSelectImages& grid = *first->PreviewImages();
        iFirstPage = grid.FPageNumber;
        int x = 0, y = 0;
        grid.SelectNumber2XY(0, x, y);
        first->imgMainMouseMove(x + 5, y + 5);
        first->imgMainMouseMove(x + 6, y + 6);
        first->TimerPanelInfoTimer();
        ASSERT_TRUE(first->rectPanelInfo->isVisible());
        // Turning the page hides the panel and starts the slide, so the window is closed with the
        // animation halfway and on a page other than the one it opened at.
        QTest::mouseClick(first->btnPageNumNext, Qt::LeftButton);
        ASSERT_TRUE(first->ImageAnimate->isVisible());
        first->reject();
    });
    EXPECT_EQ(fnSelectGame_ShowModal(*m_engine, m_main.get()).iGame, -1);

    int iShown = -1;
    QTimer::singleShot(0, [&] {
        auto* form = dynamic_cast<TfrmJSelectGame*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        // The same object is shown again, so whatever the last opening left behind has to be reset
        // by the window and not by a new construction.
        EXPECT_EQ(form, first.data()) << "the window was kept, hidden, with its main window";
        EXPECT_FALSE(form->rectPanelInfo->isVisible());
        EXPECT_FALSE(form->ImageAnimate->isVisible()) << "the slide of the last opening shows over the page";
        C_JSelectImages& grid = *form->PreviewImages();
        EXPECT_EQ(grid.FPageNumber, iFirstPage) << "the page of the running game " << iRunning;
        EXPECT_EQ(form->imgMain->Picture(), grid.FimgBufferList);
        EXPECT_FALSE(form->m_bOKClick);
        // Chosen with a real click on the window.
        int x = 0, y = 0;
        grid.SelectNumber2XY(1, x, y);
        iShown = grid.FPreview_Num[1];
        QTest::mouseClick(form->imgMain, Qt::LeftButton, Qt::NoModifier, QPoint(x + 5, y + 5));
        // If the click chose nothing the window would stay open and the modal call would not
        // return; closing it makes the test fail instead of hang.
        if (form->isVisible())
            form->reject();
    });
    // iShown is set while the modal call runs. EXPECT_EQ takes its arguments by reference, so the
    // value compared is the new one.
    EXPECT_EQ(fnSelectGame_ShowModal(*m_engine, m_main.get()).iGame, iShown);
    // Rules out a match of -1 with -1, which would mean that no game was chosen.
    EXPECT_GE(iShown, 0);

    // A window of another main window is a new one.
    QMainWindow other;
    other.show();
    QTimer::singleShot(0, [&] {
        auto* form = dynamic_cast<TfrmJSelectGame*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->parentWidget(), &other);
        form->reject();
    });
    fnSelectGame_ShowModal(*m_engine, &other);
    // Opening over another main window lets go of the kept one, although its main window is still
    // alive.
    EXPECT_TRUE(first.isNull()) << "the window of the first main window is freed";
}
