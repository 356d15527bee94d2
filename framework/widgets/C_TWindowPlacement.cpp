/*
 * Watches the application's events and moves a window over its reference window when it is about
 * to show. Centring and fnClientOnScreen both work on the outer size, client plus frame, and let
 * fnPlaceOnScreen fit it into the screen's available area. The frame size comes from a remembered
 * value when no window can supply one, so it can depend on earlier calls.
 */
#include "C_TWindowPlacement.h"

#include "C_WindowPlace.h"

#include <QApplication>
#include <QGuiApplication>
#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>

C_TWindowPlacement::C_TWindowPlacement(QObject* parent) : QObject(parent) {}

C_TWindowPlacement* C_TWindowPlacement::Install(QApplication& app)
{
    auto* placement = new C_TWindowPlacement(&app);
    app.installEventFilter(placement);
    return placement;
}

QWidget* C_TWindowPlacement::fnReferenceWindow(const QWidget* oWindow)
{
    // A parent in a hidden window does not count; the search then goes on to a visible main
    // window, and null means there is none.
    if (QWidget* parent = oWindow->parentWidget())
        if (QWidget* window = parent->window(); window && window->isVisible())
            return window;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget != oWindow && widget->isVisible() && qobject_cast<QMainWindow*>(widget))
            return widget;
    return nullptr;
}

QRect C_TWindowPlacement::fnAvailableArea(const QWidget* oWindow)
{
    const QWidget* over = fnReferenceWindow(oWindow);
    const QScreen* screen = over ? over->screen() : oWindow->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
}

QSize C_TWindowPlacement::fnFrameSize(const QWidget* oWindow)
{
    // The last frame seen stands in while no window shows one.
    static QSize s_oLastFrame(0, 0);
    // The window's own frame comes first, then that of its reference window. A client of 800 by
    // 600 in a frame of 810 by 640 gives 10 by 40.
    for (const QWidget* window : {oWindow, static_cast<const QWidget*>(fnReferenceWindow(oWindow))}) {
        if (!window)
            continue;
        const QSize frame = window->frameGeometry().size() - window->size();
        if (!frame.isEmpty()) {
            s_oLastFrame = frame;
            break;
        }
    }
    return s_oLastFrame;
}

QRect C_TWindowPlacement::fnClientOnScreen(const QWidget* oWindow, std::optional<QPoint> topLeft, qint64 width, qint64 height)
{
    const QRect area = fnAvailableArea(oWindow);
    const QSize frame = fnFrameSize(oWindow);
    width += frame.width();
    height += frame.height();
    // Works on the outer size: 810 by 640 on a free area of 1920 by 1040 at the origin starts at
    // (555, 200). The frame is taken off again in the result.
    const QPoint place = topLeft ? *topLeft : QPoint(int(area.left() + (area.width() - width) / 2), int(area.top() + (area.height() - height) / 2));
    const QRect outer = fnPlaceOnScreen(place.x(), place.y(), width, height, oWindow->minimumSize() + frame, area);
    return {outer.topLeft(), outer.size() - frame};
}

void C_TWindowPlacement::fnCentreOver(QWidget* oWindow, const QWidget* oOver)
{
    const QScreen* screen = oOver ? oOver->screen() : oWindow->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect over = oOver ? oOver->frameGeometry() : area;
    const QSize size = oWindow->size() + fnFrameSize(oWindow);
    // The full size also serves as the minimum, as just the top-left of the result is used.
    const QRect placed = fnPlaceOnScreen(over.center().x() - size.width() / 2, over.center().y() - size.height() / 2, size.width(),
                                         size.height(), size, area);
    // For a window, move places the frame's corner and not the client's, which matches the outer
    // rectangle.
    oWindow->move(placed.topLeft());
}

bool C_TWindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    // False is returned on every path, so the window still receives its Show event.
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // Qt sets WA_Moved on a move, including the one made below, so a window shown again stays
    // where it was left.
    if (!widget->isWindow() || widget->testAttribute(Qt::WA_Moved) || qobject_cast<QMainWindow*>(widget))
        return false;
    switch (widget->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
        break;
    default:
        // Menus, tool tips, the splash and other transient windows place themselves.
        return false;
    }
    fnCentreOver(widget, fnReferenceWindow(widget));
    return false;
}
