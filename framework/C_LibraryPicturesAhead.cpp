/*
 * Decodes library pictures on up to two threads before they are asked for. Start puts a job in the
 * queue and a future for its result in the table; workers take jobs from the front, and Picture
 * waits on the future. The one shared TAhead has a mutex over queue, table, threads and worker
 * count, but decoding, waiting and joining happen outside it.
 */
#include "C_LibraryPicturesAhead.h"

#include "C_PictureLoader.h"

#include <QHash>

#include <algorithm>
#include <atomic>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// The background and the tile set's sheet are the largest: two workers decode them side by side.
constexpr int kWorkers = 2;

// Nothing when the decoding was stopped before it began: the reader decodes the picture itself.
using TResult = std::optional<QImage>;

// The promise is set exactly once: by the worker that took the job, or by Stop for a job still
// queued.
struct TJob {
    TLibHandle hLibrary = 0;
    QString sName;
    std::promise<TResult> promise;
};

struct TAhead {
    std::mutex mutex;
    // Jobs not begun yet, first in front.
    std::vector<std::shared_ptr<TJob>> queue;
    struct TPicture {
        std::shared_future<TResult> future;
        bool bRead = false;
    };
    QHash<QString, TPicture> pictures;
    std::vector<std::thread> workers;
    // Workers still taking jobs; one that found the queue empty has ended.
    int iActive = 0;
    std::atomic<bool> bStop{false};

    // A std::thread destroyed while joinable ends the program, so the workers are joined first.
    ~TAhead() { Stop(); }

    static QString Key(TLibHandle hLibrary, const QString& sName) { return QString::number(hLibrary) + QLatin1Char('|') + sName; }

    std::shared_ptr<TJob> Next()
    {
        const std::lock_guard lock(mutex);
        if (queue.empty() || bStop) {
            // Counted down under the same lock as the look at the queue, so Start never relies on
            // a worker that is about to end.
            --iActive;
            return nullptr;
        }
        std::shared_ptr<TJob> job = queue.front();
        queue.erase(queue.begin());
        return job;
    }

    void Work()
    {
        while (const std::shared_ptr<TJob> job = Next()) {
            const std::optional<QByteArray> bytes = fnReadResource(job->hLibrary, job->sName);
            // A missing resource yields a null QImage, which is a result; std::nullopt is kept for
            // jobs that were never begun.
            job->promise.set_value(bytes ? fnLoadPictureData(*bytes) : QImage());
        }
    }

    void Stop()
    {
        bStop = true;
        std::vector<std::thread> running;
        std::vector<std::shared_ptr<TJob>> left;
        {
            const std::lock_guard lock(mutex);
            // Everything is taken out under the lock but joined after it, since a worker needs the
            // mutex in Next to find out that it must end.
            running.swap(workers);
            left.swap(queue);
            pictures.clear();
        }
        // A reader may already be waiting on one of these futures; a promise destroyed unset would
        // make its get() throw.
        for (const std::shared_ptr<TJob>& job : left)
            job->promise.set_value(std::nullopt);
        for (std::thread& worker : running)
            worker.join();
        // Cleared only after the joins, so that a later Start works again.
        bStop = false;
    }
};

TAhead& ahead()
{
    static TAhead instance;
    return instance;
}

} // namespace

void C_LibraryPicturesAhead::Start(TLibHandle hLibrary, const QStringList& names)
{
    if (hLibrary == 0 || names.isEmpty())
        return;
    TAhead& a = ahead();
    const std::lock_guard lock(a.mutex);
    for (const QString& sName : names) {
        const QString key = TAhead::Key(hLibrary, sName);
        if (a.pictures.contains(key))
            continue;
        auto job = std::make_shared<TJob>();
        job->hLibrary = hLibrary;
        job->sName = sName;
        a.pictures.insert(key, {job->promise.get_future().share(), false});
        a.queue.push_back(std::move(job));
    }
    // One queued job starts one worker, five start two, and workers still active count towards
    // that. Threads that have ended stay in the list until Stop joins them.
    while (a.iActive < std::min<int>(kWorkers, int(a.queue.size()))) {
        ++a.iActive;
        a.workers.emplace_back([&a] { a.Work(); });
    }
}

std::optional<QImage> C_LibraryPicturesAhead::Picture(TLibHandle hLibrary, const QString& sName)
{
    TAhead& a = ahead();
    std::shared_future<TResult> picture;
    {
        const std::lock_guard lock(a.mutex);
        if (a.pictures.isEmpty())
            return std::nullopt;
        const auto found = a.pictures.find(TAhead::Key(hLibrary, sName));
        if (found == a.pictures.end())
            return std::nullopt;
        found->bRead = true;
        // A copy of the shared future keeps the result alive even if DropRead or Stop removes the
        // entry during the wait, which runs without the lock so that workers can go on.
        picture = found->future;
    }
    return picture.get();
}

void C_LibraryPicturesAhead::DropRead()
{
    TAhead& a = ahead();
    const std::lock_guard lock(a.mutex);
    a.pictures.removeIf([](const auto& entry) { return entry.value().bRead; });
}

void C_LibraryPicturesAhead::Drop()
{
    ahead().Stop();
}

int C_LibraryPicturesAhead::Unread()
{
    TAhead& a = ahead();
    const std::lock_guard lock(a.mutex);
    return int(std::count_if(a.pictures.cbegin(), a.pictures.cend(), [](const TAhead::TPicture& p) { return !p.bRead; }));
}
