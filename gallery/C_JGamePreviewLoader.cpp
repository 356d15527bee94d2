#include "C_JGamePreviewLoader.h"

#include "C_App_Config.h"
#include "C_Files.h"
#include "C_FreedMemory.h"
#include "C_JCreateGamesPreview.h"
#include "C_JGamePreviewEngine.h"
#include "C_ResPicture.h"
#include "C_TSilentMessages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPointer>
#include <QRunnable>

#include <algorithm>
#include <atomic>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#endif

namespace {

// The start-up build runs beside the player's windows: two workers, niced.
constexpr int kBuildThreads = 2;
constexpr int kBuildNice = 10;

// Lowers the calling worker thread's priority (on Linux a thread has a nice value of its own).
void lowerThreadPriority()
{
#ifdef Q_OS_LINUX
    setpriority(PRIO_PROCESS, 0, kBuildNice);
#endif
}

} // namespace

// One preview engine per worker at a time, made on the worker that first needs it and kept for the
// next job (making one loads the preview tiles).
struct C_JGamePreviewLoader::TEngines {
    std::mutex mutex;
    std::vector<std::unique_ptr<C_JGamePreviewEngine>> free;
    std::atomic<int> generation{0};

    std::unique_ptr<C_JGamePreviewEngine> take()
    {
        {
            const std::lock_guard lock(mutex);
            if (!free.empty()) {
                auto engine = std::move(free.back());
                free.pop_back();
                return engine;
            }
        }
        return std::make_unique<C_JGamePreviewEngine>();
    }
    void give(std::unique_ptr<C_JGamePreviewEngine> engine)
    {
        const std::lock_guard lock(mutex);
        free.push_back(std::move(engine));
    }
    // Also once nothing runs: an engine holds its preview tiles, some megabytes. Whether any went.
    bool clear()
    {
        const std::lock_guard lock(mutex);
        const bool bAny = !free.empty();
        free.clear();
        return bAny;
    }
};

class C_JGamePreviewLoader::TJob : public QRunnable {
public:
    TJob(C_JGamePreviewLoader* loader, int iGame, EJob eJob, QString sPath)
        : m_loader(loader), m_engines(loader->m_oEngines), m_iGame(iGame), m_eJob(eJob), m_sPath(std::move(sPath)),
          m_iGeneration(loader->m_oEngines->generation.load())
    {
    }

    void run() override
    {
        if (m_eJob == EJob::Build)
            lowerThreadPriority();
        // Whatever the engine would say goes nowhere: a game without a preview simply has none.
        const auto previous = fnSetThreadMessageService(std::make_shared<C_TSilentMessages>());
        QImage picture;
        const EResult eResult = fl_Work(picture);
        fnSetThreadMessageService(previous);
        QMetaObject::invokeMethod(
            m_loader, [loader = m_loader, game = m_iGame, job = m_eJob, eResult, picture] { loader->fl_Done(game, job, eResult, picture); },
            Qt::QueuedConnection);
    }

private:
    EResult fl_Work(QImage& oPicture)
    {
        if (m_eJob == EJob::Read && m_iGeneration != m_engines->generation.load())
            return EResult::Skipped; // cancelled before it started
        if (m_eJob == EJob::Read && C_JCreateGamesPreview::fnLoadGamePreview(m_sPath, oPicture))
            return EResult::Picture;
        if (m_eJob == EJob::Build && fnFileExists(m_sPath))
            return EResult::Skipped;
        // Missing, damaged, or to be redrawn.
        auto engine = m_engines->take();
        const bool bDrawn = engine->fnDrawGamePreview(m_iGame, oPicture);
        m_engines->give(std::move(engine));
        if (!bDrawn)
            return EResult::NoPreview;
        C_JCreateGamesPreview::fnWritePreviewFile(m_sPath, oPicture);
        // Handed over as a picture read from the cache would be.
        oPicture = oPicture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        return EResult::Picture;
    }

    C_JGamePreviewLoader* m_loader;
    std::shared_ptr<TEngines> m_engines;
    int m_iGame;
    EJob m_eJob;
    QString m_sPath;
    int m_iGeneration;
};

C_JGamePreviewLoader::C_JGamePreviewLoader(int iThreads, QObject* parent)
    : QObject(parent), m_oEngines(std::make_shared<TEngines>())
{
    if (iThreads <= 0)
        iThreads = std::clamp(QThread::idealThreadCount(), 1, 4);
    m_oPool.setMaxThreadCount(iThreads);
    m_oBuildPool.setMaxThreadCount(std::min(iThreads, kBuildThreads));
}

C_JGamePreviewLoader::~C_JGamePreviewLoader()
{
    fnStop();
}

void C_JGamePreviewLoader::fnStop()
{
    for (QThreadPool* pool : {&m_oPool, &m_oBuildPool}) {
        pool->clear();
        pool->waitForDone();
    }
    // The engines hold pictures of the resource library and settings of the configuration that is
    // ending; a later job makes new ones.
    m_oEngines->clear();
    // Answers of jobs that ended are still queued: they find nothing pending or wanted.
    m_pending.clear();
    m_redraws.clear();
    m_wanted.clear();
}

void C_JGamePreviewLoader::fl_Queue(int iGame, EJob eJob, const QString& sFile)
{
    C_JCreateGamesPreview paths;
    ++m_pending[iGame];
    auto* job = new TJob(this, iGame, eJob, sFile.isEmpty() ? paths.GetFileNameAndPathPreview(iGame) : sFile);
    job->setAutoDelete(true);
    // Windows' requests have workers of their own and do not wait behind the build.
    (eJob == EJob::Build ? m_oBuildPool : m_oPool).start(job);
}

void C_JGamePreviewLoader::fnRequest(int iGame, const QString& sFile)
{
    if (m_wanted.contains(iGame))
        return;
    m_wanted.insert(iGame);
    // Also when the build has it queued: a window does not wait behind the build.
    fl_Queue(iGame, EJob::Read, sFile);
}

void C_JGamePreviewLoader::fnRecreate(int iGame)
{
    m_wanted.insert(iGame);
    ++m_redraws[iGame];
    fl_Queue(iGame, EJob::Redraw);
}

void C_JGamePreviewLoader::fnCheckGamePreviews()
{
    const QList<int> games = C_JCreateGamesPreview::fnGamesToCheck();
    // What the first screen freed goes back before the engines come.
    if (!games.isEmpty())
        fnReturnFreedMemory();
    for (int iGame : games)
        if (!m_pending.contains(iGame))
            fl_Queue(iGame, EJob::Build);
}

void C_JGamePreviewLoader::fnCancelRequests()
{
    ++m_oEngines->generation;
    m_wanted.clear();
}

void C_JGamePreviewLoader::fl_Done(int iGame, EJob eJob, EResult eResult, const QImage& oPicture)
{
    auto it = m_pending.find(iGame);
    if (it != m_pending.end() && --it.value() <= 0)
        m_pending.erase(it);
    auto redraw = m_redraws.find(iGame);
    if (eJob == EJob::Redraw && redraw != m_redraws.end() && --redraw.value() <= 0)
        m_redraws.erase(redraw);
    // The engines were built on the workers, in heaps of their own: their pages go back too.
    if (m_pending.isEmpty() && m_oEngines->clear())
        fnReturnFreedMemory();
    if (!m_wanted.contains(iGame))
        return;
    if (eResult == EResult::Picture) {
        // A redraw still queued answers again, with the newer picture; a build or read of the same
        // game that ends later does not.
        if (!m_redraws.contains(iGame))
            m_wanted.remove(iGame);
        emit PreviewReady(iGame, oPicture);
        return;
    }
    if (m_pending.contains(iGame))
        return;
    if (eResult == EResult::Skipped) {
        // A start-up build found the file already there, or a request was cancelled and asked again.
        fl_Queue(iGame, EJob::Read);
        return;
    }
    m_wanted.remove(iGame);
    emit PreviewReady(iGame, QImage());
}

bool C_JGamePreviewLoader::fnWaitForDone(int iMilliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!m_pending.isEmpty()) {
        if (iMilliseconds >= 0 && timer.elapsed() > iMilliseconds)
            return false;
        m_oPool.waitForDone(5);
        m_oBuildPool.waitForDone(5);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

QImage C_JGamePreviewLoader::fnPlaceholder()
{
    // Made once: every window that waits for previews shows it.
    static QImage made;
    if (!made.isNull())
        return made;
    QImage frame;
    const TApplication_Config* config = fnAppConfig();
    QImage placeholder(C_JCreateGamesPreview::kBmpWidth_SaveDisk, C_JCreateGamesPreview::kBmpHeight_SaveDisk,
                       QImage::Format_ARGB32_Premultiplied);
    placeholder.fill(Qt::transparent);
    if (config && fnAppResCaricaBmp(config->m_hDllHandle, frame, QStringLiteral("Sel_Game_Preview"))) {
        QPainter painter(&placeholder);
        painter.drawImage(QRect(QPoint(0, 0), placeholder.size()), frame);
        painter.end();
        made = placeholder;
    }
    return placeholder;
}

C_JGamePreviewLoader& fnGamePreviewLoader()
{
    static QPointer<C_JGamePreviewLoader> loader;
    if (!loader) {
        loader = new C_JGamePreviewLoader(0, QCoreApplication::instance());
        fnAppSetStopBackgroundWork([] {
            if (loader)
                loader->fnStop();
        });
    }
    return *loader;
}
