#pragma once
// Answers modal windows while a test waits in their event loop: each queued action runs on the next
// modal window that shows (a window hidden and shown again counts anew). A modal window left waiting
// with no action queued is closed after a while and the test fails, so no test can hang.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

class ModalDriver : public QObject {
public:
    using Action = std::function<void(QWidget*)>;

    ModalDriver()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
    }
    ~ModalDriver() override { EXPECT_TRUE(m_actions.empty()) << m_actions.size() << " modal window(s) never appeared"; }

    ModalDriver& then(Action action)
    {
        m_actions.push_back(std::move(action));
        return *this;
    }
    // Modal windows that showed while no action was left for them.
    int unexpected() const { return m_iUnexpected; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            watched->setProperty(kSeen, false);
        return false;
    }

private:
    static constexpr const char* kSeen = "modalDriverSeen";

    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal->property(kSeen).toBool()) {
            m_iIdleTicks = 0;
            return;
        }
        if (m_actions.empty()) {
            if (++m_iIdleTicks > 200) {
                ++m_iUnexpected;
                ADD_FAILURE() << "unexpected modal window: " << modal->metaObject()->className() << " \""
                              << modal->windowTitle().toStdString() << "\"";
                modal->close();
            }
            return;
        }
        m_iIdleTicks = 0;
        modal->setProperty(kSeen, true);
        modal->installEventFilter(this);
        Action action = std::move(m_actions.front());
        m_actions.pop_front();
        QTimer::singleShot(0, modal, [action, modal] { action(modal); });
    }

    QTimer m_timer;
    std::deque<Action> m_actions;
    int m_iIdleTicks = 0;
    int m_iUnexpected = 0;
};
