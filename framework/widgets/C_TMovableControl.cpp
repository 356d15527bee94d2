/*
 * Turns mouse events into dragging a widget within its parent. The Qt handlers hand points in own
 * coordinates to MouseDown, MouseMove and MouseUp, which share the drag flag and the grabbed
 * point; a drag step goes through SetPosition, which limits the place to the parent's size. A
 * filter on the parent and resizeEvent apply the same limit when either size changes. Hiding the
 * control ends a drag as a release does.
 */
#include "C_TMovableControl.h"

#include "C_PanelPlace.h"
#include "C_TMovableEffect.h"

#include <QEvent>
#include <QMouseEvent>

C_TMovableControl::C_TMovableControl(QWidget* parent) : QWidget(parent)
{
    fEffect = new C_TMovableEffect(this);
    setGraphicsEffect(fEffect);
    // During construction this runs the version of this class even when a subclass overrides it,
    // so such a subclass repeats the call in its own constructor.
    SetDragging(false);
    fClickX = 0;
    fClickY = 0;
    if (parent)
        parent->installEventFilter(this);
}

void C_TMovableControl::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, float X, float Y)
{
    Q_UNUSED(button);
    Q_UNUSED(shift);
    // Stored before the close check, which reads the click from these fields and not from
    // arguments.
    fClickX = X;
    fClickY = Y;
    if (CheckClickOnCloseButton())
        return;
    if (fl_RaiseOnPress())
        raise();
    SetDragging(true);
}

void C_TMovableControl::MouseMove(Qt::KeyboardModifiers shift, float X, float Y)
{
    Q_UNUSED(shift);
    if (!fDragging)
        return;
    // The point is relative to the control, which moves itself, so the difference is just the step
    // still missing: grabbed at 10 with the pointer now at 14, a control at 100 goes to 104 and
    // the pointer is over 10 again.
    SetPosition(QPoint(x() + qRound(X - fClickX), y() + qRound(Y - fClickY)));
}

void C_TMovableControl::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, float X, float Y)
{
    Q_UNUSED(button);
    Q_UNUSED(shift);
    Q_UNUSED(X);
    Q_UNUSED(Y);
    SetDragging(false);
}

void C_TMovableControl::SetNewPosition(float FormX, float FormY)
{
    if (FormX < 0 || FormY < 0) {
        SetDragging(false);
        return;
    }
    MouseMove(Qt::NoModifier, FormX - x(), FormY - y());
}

bool C_TMovableControl::IsInRect(float X, float Y) const
{
    return x() <= X && X <= x() + width() && y() <= Y && Y <= y() + height();
}

bool C_TMovableControl::CheckClickOnCloseButton()
{
    if (fCloseButtonRect.isNull())
        return false;
    if (fCloseButtonRect.left() <= fClickX && fClickX <= fCloseButtonRect.right() && fCloseButtonRect.top() <= fClickY
        && fClickY <= fCloseButtonRect.bottom()) {
        setVisible(false);
        return true;
    }
    return false;
}

void C_TMovableControl::SetDragging(bool bDragging)
{
    fDragging = bDragging;
}

void C_TMovableControl::SetPosition(const QPoint& place)
{
    move(parentWidget() ? fnKeepInside(QRect(place, size()), parentWidget()->size()) : place);
}

QMargins C_TMovableControl::ShownReach() const
{
    const QRect own = rect();
    // Rounded outwards to whole pixels. With shadow distance 6, softness 0.5 and no reflection the
    // bounds reach 1.76 past the left and 10.24 past the right, which gives margins of 2 and 11.
    const QRect shown = fEffect->boundingRectFor(QRectF(own)).toAlignedRect();
    return QMargins(own.left() - shown.left(), own.top() - shown.top(), shown.right() - own.right(), shown.bottom() - own.bottom());
}

void C_TMovableControl::setVisible(bool bVisible)
{
    // Compared before the base call changes the state, so showing a shown control emits no signal.
    const bool changed = isHidden() == bVisible;
    if (!bVisible)
        SetDragging(false);
    QWidget::setVisible(bVisible);
    if (changed)
        emit ShownChanged(bVisible);
}

void C_TMovableControl::mousePressEvent(QMouseEvent* event)
{
    const QPointF point = event->position();
    MouseDown(event->button(), event->modifiers(), float(point.x()), float(point.y()));
    event->accept();
}

void C_TMovableControl::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF point = event->position();
    MouseMove(event->modifiers(), float(point.x()), float(point.y()));
    event->accept();
}

void C_TMovableControl::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF point = event->position();
    MouseUp(event->button(), event->modifiers(), float(point.x()), float(point.y()));
    event->accept();
}

void C_TMovableControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends the second press of a double click here; the base class, which would treat it as a
    // press, is not called, so no drag starts.
    event->accept();
    emit DoubleClicked();
}

bool C_TMovableControl::eventFilter(QObject* watched, QEvent* event)
{
    // The parent already has its new size when the event arrives, so the limit is worked out from
    // the right one.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        fl_KeepInsideParent();
    return QWidget::eventFilter(watched, event);
}

void C_TMovableControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fl_KeepInsideParent();
}

void C_TMovableControl::fl_KeepInsideParent()
{
    // Only moves, so a call from resizeEvent does not set off another resize.
    if (parentWidget())
        move(fnKeepInside(geometry(), parentWidget()->size()));
}
