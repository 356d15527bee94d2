#include "C_TCounter.h"

#include <QCoreApplication>
#include <QEventLoop>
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
    if (milliseconds <= 0)
        return;
    if (!QCoreApplication::instance()) {
        QThread::msleep(milliseconds);
        return;
    }
    // The wait sleeps in the event loop: the window answers, and the thread does not spin.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void Util1::fnAttesaNoMessages(int milliseconds)
{
    C_TCounter counter;
    counter.Start();
    counter.WaitUntil(int64_t(milliseconds) * 1000);
}

void kvo_fm::fnWait(int milliseconds)
{
    processEvents();
    Util1::fnAttesa(milliseconds);
}

void kvo_fm::fnAttesa(int milliseconds)
{
    fnWait(milliseconds);
}
