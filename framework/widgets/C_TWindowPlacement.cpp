#include "C_TWindowPlacement.h"

#include <QApplication>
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
    if (QWidget* parent = oWindow->parentWidget())
        if (QWidget* window = parent->window(); window && window->isVisible())
            return window;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget != oWindow && widget->isVisible() && qobject_cast<QMainWindow*>(widget))
            return widget;
    return nullptr;
}

void C_TWindowPlacement::fnCentreOver(QWidget* oWindow, const QWidget* oOver)
{
    const QScreen* screen = oOver ? oOver->screen() : oWindow->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect over = oOver ? oOver->frameGeometry() : area;
    // The frame is not known before the window first shows: its client size stands for it.
    const QSize size = oWindow->frameGeometry().size().expandedTo(oWindow->size());
    QPoint topLeft(over.center().x() - size.width() / 2, over.center().y() - size.height() / 2);
    topLeft.setX(std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())));
    topLeft.setY(std::clamp(topLeft.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height())));
    oWindow->move(topLeft);
}

bool C_TWindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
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
