#pragma once
#include <QMutex>
#include <QThreadPool>
#include <functional>
#include <stdexcept>
#include <string>

// Runs job(0) .. job(n - 1) on the thread pool and waits for all of them. Each job draws its
// own pictures, so the output does not depend on the order in which they finish. The first
// failure is raised again once every job has ended.
inline void parallelFor(int n, const std::function<void(int)>& job)
{
    QMutex mutex;
    std::string failure;
    QThreadPool pool;
    for (int i = 0; i < n; ++i)
        pool.start([&, i] {
            try {
                job(i);
            } catch (const std::exception& e) {
                QMutexLocker lock(&mutex);
                if (failure.empty())
                    failure = e.what();
            }
        });
    pool.waitForDone();
    if (!failure.empty())
        throw std::runtime_error(failure);
}
