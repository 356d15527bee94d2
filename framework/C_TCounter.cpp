/*
 * Measures elapsed time on monotonic clocks and builds waits on it, some of which keep events
 * flowing while they last. Counter values are milliseconds times 1000, so the waits scale their
 * millisecond argument before comparing. A counter has to be started before it is waited on, since
 * an unstarted one goes on reading 0.
 */
#include "C_TCounter.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <time.h>

void C_TCounter::Start()
{
    m_oTimer.start();
}

int64_t C_TCounter::ReadInteger() const
{
    return m_oTimer.isValid() ? m_oTimer.elapsed() * 1000 : 0;
}

void C_TCounter::WaitUntil(int64_t value) const
{
    while (ReadInteger() < value)
        QThread::yieldCurrentThread();
}

int64_t fnGetTickCount()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

namespace {
void processEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}
}

void Util1::fnAttesa(int milliseconds)
{
    C_TCounter counter;
    counter.Start();
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread()) {
        while (counter.ReadInteger() < int64_t(milliseconds) * 1000)
            processEvents();
        return;
    }
    // The thread sleeps between events rather than spinning: a timer wakes it when the time is up.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (int64_t left = int64_t(milliseconds) * 1000 - counter.ReadInteger(); left > 0;
         left = int64_t(milliseconds) * 1000 - counter.ReadInteger()) {
        // Any event can end the blocking call below early, so the timer is started again only once
        // it has fired; with 50 ms asked for and 20 gone, left is 30000 and the timer gets 30.
        if (!wake.isActive())
            wake.start(int((left + 999) / 1000));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

void Util1::fnAttesaNoMessages(int milliseconds)
{
    C_TCounter counter;
    counter.Start();
    counter.WaitUntil(int64_t(milliseconds) * 1000);
}

void kvo_fm::fnWait(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    // The test comes last, so pending events get one turn even for a zero or negative wait.
    do {
        processEvents();
    } while (timer.elapsed() < milliseconds);
}

void kvo_fm::fnAttesa(int milliseconds)
{
    fnWait(milliseconds);
}
