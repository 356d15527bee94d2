#pragma once
// Runs events until a condition holds, for work that finishes off the user-interface thread.
#include <QApplication>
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
        QApplication::processEvents();
        QThread::msleep(2);
    }
    return true;
}
