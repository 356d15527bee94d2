/*
 * Holds back repaint requests across the application while a large window's first painting is
 * still being taken in by the server. An application-wide event filter notes a window on Show,
 * starts its wait on the first Expose and swallows UpdateRequest events while a wait exists. The
 * question is sent from a zero timer, and a polling timer then looks for the answer. When the last
 * wait ends, by answer, timeout, hiding or a failed question, the held widgets get their requests
 * back.
 */
#include "C_TFirstPictureHold.h"

#include "C_TWindowPretouch.h"
#include "C_TXServer.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

C_TFirstPictureHold::C_TFirstPictureHold(TServer oServer, QObject* parent)
    : QObject(parent), m_oServer(std::move(oServer)), m_pLook(new QTimer(this))
{
    m_pLook->setInterval(kLookEveryMs);
    connect(m_pLook, &QTimer::timeout, this, [this] { fl_Look(); });
}

C_TFirstPictureHold::~C_TFirstPictureHold()
{
    for (auto& [handle, wait] : m_waits)
        if (wait.bAsked)
            m_oServer.Forget(wait.uQuestion);
}

void C_TFirstPictureHold::Install(QApplication& app)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    app.installEventFilter(new C_TFirstPictureHold({&C_TXServer::Ask, &C_TXServer::Answered, &C_TXServer::Forget}, &app));
}

bool C_TFirstPictureHold::IsHolding() const
{
    return !m_waits.empty();
}

bool C_TFirstPictureHold::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            auto* window = static_cast<QWidget*>(watched);
            // Keyed by the native window because Expose arrives there, not at the widget.
            if (QWindow* handle = window->windowHandle())
                m_shown[handle] = window;
        }
        break;
    case QEvent::Expose:
        // Qt paints the window while it takes the event; the question goes once that painting is sent.
        if (watched->isWindowType() && static_cast<QWindow*>(watched)->isExposed())
            fl_FirstPainting(watched);
        break;
    case QEvent::UpdateRequest:
        // Any window: a paint of the main window under a new one waits for the server just the same.
        if (!m_waits.empty() && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            // A widget is listed once however many requests it loses, so it gets a single one
            // back.
            if (std::find(m_held.begin(), m_held.end(), widget) == m_held.end())
                m_held.emplace_back(widget);
            // Returning true keeps the request from reaching the widget.
            return true;
        }
        break;
    case QEvent::Hide:
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            const QWindow* handle = static_cast<QWidget*>(watched)->windowHandle();
            m_shown.erase(handle);
            if (const auto found = m_waits.find(handle); found != m_waits.end())
                fl_Release(found, false);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void C_TFirstPictureHold::fl_FirstPainting(QObject* handle)
{
    const auto shown = m_shown.find(handle);
    if (shown == m_shown.end())
        return;
    const QPointer<QWidget> window = shown->second;
    // Removed before the checks, so later exposes start no new wait until the window is shown
    // again.
    m_shown.erase(shown);
    if (!window || m_waits.count(handle))
        return;
    if (!C_TWindowPretouch::IsLarge(*window))
        return;
    // This entry already holds repaints, before the question is sent, and the time limit counts
    // from here.
    m_waits[handle].oSince.start();
    // After the event: the first painting is then on its way to the server.
    QTimer::singleShot(0, this, [this, handle] { fl_Ask(handle); });
}

void C_TFirstPictureHold::fl_Ask(const QObject* handle)
{
    // Looked up again because the window may have been hidden since the timer was set.
    const auto found = m_waits.find(handle);
    if (found == m_waits.end() || found->second.bAsked)
        return;
    if (!m_oServer.Ask(found->second.uQuestion)) {
        fl_Release(found, false);
        return;
    }
    found->second.bAsked = true;
    if (!m_pLook->isActive())
        m_pLook->start();
}

void C_TFirstPictureHold::fl_Look()
{
    for (auto wait = m_waits.begin(); wait != m_waits.end();) {
        // Taken first because fl_Release may erase the current entry; erasing from a map leaves
        // other iterators valid.
        const auto next = std::next(wait);
        if (wait->second.bAsked) {
            const bool bAnswered = m_oServer.Answered(wait->second.uQuestion);
            // Without an answer, a look at 248 ms keeps holding and one at 252 ms releases.
            if (bAnswered || wait->second.oSince.elapsed() >= kMostHoldMs)
                fl_Release(wait, bAnswered);
        }
        wait = next;
    }
    // Also stops the timer after a Hide has removed the last wait.
    if (m_waits.empty())
        m_pLook->stop();
}

void C_TFirstPictureHold::fl_Release(std::map<const QObject*, TWait>::iterator wait, bool bAnswered)
{
    if (wait->second.bAsked && !bAnswered)
        m_oServer.Forget(wait->second.uQuestion);
    m_waits.erase(wait);
    // With two windows waiting, the first release sends nothing; repaints resume with the second.
    if (!m_waits.empty())
        return;
    // Each repaint manager still counts on the request it sent: it gets one.
    for (const QPointer<QWidget>& widget : std::exchange(m_held, {}))
        if (widget)
            QCoreApplication::postEvent(widget, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}
