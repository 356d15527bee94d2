#include "C_FirstScreenWatch.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

C_FirstScreenWatch::C_FirstScreenWatch(QObject* oParent) : QObject(oParent)
{
    qApp->installEventFilter(this);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &C_FirstScreenWatch::fl_AboutToBlock);
    QTimer::singleShot(kLongestWaitMs, this, &C_FirstScreenWatch::fl_Settle);
}

bool C_FirstScreenWatch::eventFilter(QObject* oWatched, QEvent* oEvent)
{
    if (oEvent->type() == QEvent::Paint && oWatched->isWidgetType())
        m_painted.insert(static_cast<QWidget*>(oWatched)->window());
    return false;
}

void C_FirstScreenWatch::fl_AboutToBlock()
{
    // Idle between a window's showing and its first paint is not settled yet.
    bool bShown = false;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip)
            continue;
        if (!m_painted.contains(window))
            return;
        bShown = true;
    }
    if (bShown)
        fl_Settle();
}

void C_FirstScreenWatch::fl_Settle()
{
    if (m_bSettled)
        return;
    m_bSettled = true;
    qApp->removeEventFilter(this);
    disconnect(QAbstractEventDispatcher::instance(), nullptr, this, nullptr);
    emit Settled();
}
