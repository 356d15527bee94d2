#include "C_FirstScreenWatch.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {
// How often the watch looks: the settling is noticed at most this late.
constexpr int kCheckEveryMs = 50;
} // namespace

C_FirstScreenWatch::C_FirstScreenWatch(QObject* oParent) : QObject(oParent)
{
    qApp->installEventFilter(this);
    connect(&m_check, &QTimer::timeout, this, &C_FirstScreenWatch::fl_Check);
    m_check.start(kCheckEveryMs);
    QTimer::singleShot(kLongestWaitMs, this, &C_FirstScreenWatch::fl_Settle);
}

bool C_FirstScreenWatch::eventFilter(QObject* oWatched, QEvent* oEvent)
{
    if (oEvent->type() == QEvent::Paint && oWatched->isWidgetType()) {
        m_painted.insert(static_cast<QWidget*>(oWatched)->window());
        m_sinceLastPaint.start();
    }
    return false;
}

void C_FirstScreenWatch::fl_Check()
{
    if (!m_sinceLastPaint.isValid() || m_sinceLastPaint.elapsed() < kQuietMs)
        return;
    // A window shown but not yet painted is not settled, however quiet the others are.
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
    m_check.stop();
    emit Settled();
}
