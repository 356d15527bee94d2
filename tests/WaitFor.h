#pragma once
// Runs events until a condition holds, for work that finishes off the user-interface thread.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <functional>

// False when the condition still does not hold after iMilliseconds.
inline bool waitFor(const std::function<bool()>& condition, int iMilliseconds = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > iMilliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}
