// The movable panel and picture: grabbing, dragging, the close area, the lifted look of a dragged
// picture, and staying inside the parent.
#include "C_PanelPlace.h"
#include "C_TMovableEffect.h"
#include "C_TMovableImage.h"
#include "C_TMovableRectangle.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Delivers the event synchronously, so the control's state can be checked on the next line. The
// point is in the widget's own coordinates, which shift with the widget: after a drag the same
// point means another place in the parent.
void sendMouse(QWidget* widget, QEvent::Type type, QPointF point, Qt::MouseButtons buttons = Qt::LeftButton)
{
    // Qt's move events name no button of their own; the held ones travel in the buttons argument,
    // which callers set to NoButton for a release or a move without a press.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, point, widget->mapToGlobal(point), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Gives each test a fresh 400 by 300 parent with a panel and a picture. The parent owns both
// controls, so the raw pointers are valid only as long as m_parent lives.
class MovableControls : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_parent = std::make_unique<QWidget>();
        m_parent->resize(400, 300);
        m_rect = new C_TMovableRectangle(m_parent.get());
        m_rect->setGeometry(50, 40, 100, 80);
        m_image = new C_TMovableImage(m_parent.get());
        QImage picture(120, 140, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::darkCyan);
        m_image->SetBitmap(picture);
        m_image->move(200, 100);
        // Qt holds back resize events for a hidden widget until it is shown, so the test that
        // shrinks the parent needs it visible.
        m_parent->show();
    }

    std::unique_ptr<QWidget> m_parent;
    C_TMovableRectangle* m_rect = nullptr;
    C_TMovableImage* m_image = nullptr;
};

} // namespace

TEST_F(MovableControls, APressAndMoveDragsTheControlWithTheGrabbedPointUnderThePointer)
{
    sendMouse(m_rect, QEvent::MouseButtonPress, {5, 5});
    EXPECT_TRUE(m_rect->fDragging);
    // The pointer went from (5, 5) to (25, 15) within the panel, a shift of (20, 10), which takes
    // the panel from (50, 40) to (70, 50). The grabbed point is then at (5, 5) again, where the
    // release is sent.
    sendMouse(m_rect, QEvent::MouseMove, {25, 15});
    EXPECT_EQ(m_rect->pos(), QPoint(70, 50));
    sendMouse(m_rect, QEvent::MouseButtonRelease, {5, 5}, Qt::NoButton);
    EXPECT_FALSE(m_rect->fDragging);
    sendMouse(m_rect, QEvent::MouseMove, {45, 45}, Qt::NoButton);
    EXPECT_EQ(m_rect->pos(), QPoint(70, 50)) << "moves without a press do not move it";
}

TEST_F(MovableControls, APressInTheCloseAreaHidesTheControlAndStartsNoDrag)
{
    // A QRect built from two corner points includes both, so (18, 18) is the last point inside and
    // x = 19 the first one outside.
    m_image->fCloseButtonRect = QRect(QPoint(2, 2), QPoint(18, 18));
    sendMouse(m_image, QEvent::MouseButtonPress, {18, 18});
    EXPECT_TRUE(m_image->isHidden());
    EXPECT_FALSE(m_image->fDragging);
    // The handler is called directly here; as the press began no drag, the picture must stay at
    // (200, 100).
    m_image->MouseMove(Qt::NoModifier, 60, 60);
    EXPECT_EQ(m_image->pos(), QPoint(200, 100));

    // Just outside the area: a drag.
    m_image->show();
    sendMouse(m_image, QEvent::MouseButtonPress, {19, 18});
    EXPECT_FALSE(m_image->isHidden());
    EXPECT_TRUE(m_image->fDragging);
}

TEST_F(MovableControls, AnEmptyCloseAreaClosesNothing)
{
    // The panel's close area is left as constructed. The corner is pressed because an empty
    // rectangle at the origin must not count as hit there.
    sendMouse(m_rect, QEvent::MouseButtonPress, {0, 0});
    EXPECT_FALSE(m_rect->isHidden());
    EXPECT_TRUE(m_rect->fDragging);
}

TEST_F(MovableControls, TheRectangleComesToTheFrontWhenGrabbedAndThePictureDoesNot)
{
    // The picture was made last, so it lies on top.
    auto topmost = [this] { return m_parent->children().last(); };
    // Raising a widget in Qt moves it to the end of its parent's children, so the last child is
    // the topmost sibling.
    ASSERT_EQ(topmost(), m_image);
    sendMouse(m_rect, QEvent::MouseButtonPress, {5, 5});
    EXPECT_EQ(topmost(), m_rect);
    sendMouse(m_image, QEvent::MouseButtonPress, {50, 50});
    EXPECT_EQ(topmost(), m_rect);
}

TEST_F(MovableControls, ADraggedPictureLosesItsReflectionAndItsShadowLiesFarther)
{
    EXPECT_TRUE(m_image->fEffect->fReflectionEffect().Enabled);
    EXPECT_EQ(m_image->fEffect->fShadowEffect().Distance, 6);
    // The press alone changes the look, before any move, and the release must restore both the
    // reflection and the distance of 6.
    sendMouse(m_image, QEvent::MouseButtonPress, {50, 50});
    EXPECT_FALSE(m_image->fEffect->fReflectionEffect().Enabled);
    EXPECT_EQ(m_image->fEffect->fShadowEffect().Distance, 8);
    sendMouse(m_image, QEvent::MouseButtonRelease, {50, 50}, Qt::NoButton);
    EXPECT_TRUE(m_image->fEffect->fReflectionEffect().Enabled);
    EXPECT_EQ(m_image->fEffect->fShadowEffect().Distance, 6);

    // A panel keeps its shadow where it was and never shows a reflection.
    sendMouse(m_rect, QEvent::MouseButtonPress, {5, 5});
    EXPECT_EQ(m_rect->fEffect->fShadowEffect().Distance, 6);
    EXPECT_FALSE(m_rect->fEffect->fReflectionEffect().Enabled);
}

TEST_F(MovableControls, IsInRectHoldsOnTheRightAndBottomEdgesOnly)
{
    EXPECT_TRUE(m_rect->IsInRect(50, 40));
    // Points are in the parent's coordinates and the far edges count as inside: 50 + 100 = 150 and
    // 40 + 80 = 120. QRect::contains would already stop at 149 and 119.
    EXPECT_TRUE(m_rect->IsInRect(150, 120));
    EXPECT_FALSE(m_rect->IsInRect(151, 120));
    EXPECT_FALSE(m_rect->IsInRect(150, 121));
    EXPECT_FALSE(m_rect->IsInRect(49, 60));
}

TEST_F(MovableControls, FollowingThePointerFromOutsideKeepsTheDragAndLeavingTheParentEndsIt)
{
    sendMouse(m_rect, QEvent::MouseButtonPress, {10, 10});
    // The pointer ran ahead of the panel, out of it: the panel catches up.
    m_rect->SetNewPosition(250, 200);
    // The grab offset of (10, 10) is kept: (250, 200) less the offset gives (240, 190).
    EXPECT_EQ(m_rect->pos(), QPoint(240, 190));
    // An x of -1 lies outside the parent and ends the drag, so the next position, though inside
    // the parent, no longer moves the panel.
    m_rect->SetNewPosition(-1, 100);
    EXPECT_FALSE(m_rect->fDragging);
    m_rect->SetNewPosition(300, 220);
    EXPECT_EQ(m_rect->pos(), QPoint(240, 190));
}

TEST_F(MovableControls, ControlsStayInsideTheParentWhenDraggedOutOrWhenTheParentShrinks)
{
    sendMouse(m_rect, QEvent::MouseButtonPress, {10, 10});
    // Unlimited, this move would put the panel at (1040, -470). It stops at x = 400 - 100 = 300
    // and y = 0.
    sendMouse(m_rect, QEvent::MouseMove, {1000, -500});
    EXPECT_EQ(m_rect->pos(), QPoint(300, 0));
    sendMouse(m_rect, QEvent::MouseButtonRelease, {10, 10}, Qt::NoButton);

    // Nothing is being dragged now; the shrinking alone must push both controls back. The panel
    // goes to x = 250 - 100 = 150, and the 120 by 140 picture to (250 - 120, 200 - 140) = (130,
    // 60).
    m_parent->resize(250, 200);
    QApplication::processEvents();
    EXPECT_EQ(m_rect->pos(), QPoint(150, 0));
    EXPECT_EQ(m_image->pos(), QPoint(130, 60));
    EXPECT_TRUE(m_parent->rect().contains(m_image->geometry()));
}

TEST_F(MovableControls, ShowingAndHidingIsReported)
{
    std::vector<bool> reported;
    QObject::connect(m_rect, &C_TMovableControl::ShownChanged, [&reported](bool bShown) { reported.push_back(bShown); });
    m_rect->hide();
    // Hiding a hidden control changes nothing and must not be reported, so only one false is
    // expected.
    m_rect->hide();
    m_rect->show();
    EXPECT_EQ(reported, (std::vector<bool>{false, true}));
}

TEST_F(MovableControls, ThePictureCastsAShadowAndAReflectionBelowIt)
{
    QImage board(400, 300, QImage::Format_ARGB32_Premultiplied);
    board.fill(Qt::white);
    m_parent->render(&board);
    // The picture itself, its shadow to the bottom right, its fading reflection under it.
    EXPECT_EQ(board.pixelColor(260, 170), QColor(Qt::darkCyan));
    // The picture covers x 200 to 319 and y 100 to 239. This point lies 4 pixels right of it, and
    // the reflection is sampled 6 pixels below it.
    const QColor shadow = board.pixelColor(323, 160);
    EXPECT_LT(shadow.lightness(), 200) << "shadow beside the right edge";
    const QColor reflection = board.pixelColor(260, 245);
    EXPECT_NE(reflection, QColor(Qt::white));
    EXPECT_GT(reflection.lightness(), QColor(Qt::darkCyan).lightness()) << "the reflection is fainter than the picture";
}

TEST(PanelPlace, RestoredPlacesComeBackKeptInsideOrAtTheFirstPlace)
{
    const QSize size(100, 80);
    const QSize area(800, 600);
    const QPoint first(10, 20);
    struct Case {
        int left, top;
        QPoint expected;
    } cases[] = {
        {300, 200, {300, 200}},      // as saved
        {-1, -1, first},             // never saved
        {-5, 0, {10, 0}},            // a negative coordinate takes the first place's, a 0 stays
        {750, 590, {700, 520}},      // partly outside: pulled in
        {99999, 200, first},         // nowhere near the window
        {300, 2147483647, first},    // the largest number the settings hold
        {-2147483647, -2147483647, first},
    };
    // A 100 by 80 panel fits at (700, 520) at the farthest, so (750, 590) is pulled there. A place
    // as far off as x = 99999 is not pulled to the edge but dropped whole, its usable y of 200
    // included.
    for (const Case& c : cases)
        EXPECT_EQ(fnRestoredPanelPlace(c.left, c.top, size, area, first), c.expected) << c.left << "," << c.top;
    // A panel larger than the area sits at its top-left.
    EXPECT_EQ(fnKeepInside(QRect(50, 50, 900, 700), area), QPoint(0, 0));
}
