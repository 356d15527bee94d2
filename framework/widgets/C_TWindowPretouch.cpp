#include "C_TWindowPretouch.h"

#include "C_TXServer.h"

#include <QApplication>
#include <QBackingStore>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QResizeEvent>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>
#include <vector>

namespace {

std::atomic<bool> s_bHold{false};
// The one the application filters its events through; the last made when there are several (tests).
C_TWindowPretouch* s_pInstalled = nullptr;

constexpr qsizetype kPage = 4096;
// Pages between two looks at the stop flag: a stop waits for at most this many faults.
constexpr qsizetype kPagesPerStep = 16;
constexpr int kMostWorkers = 4;

// Events after which Qt may repaint, resize, hide or free the window's screen picture.
bool fl_EndsTheTouch(QEvent::Type type)
{
    switch (type) {
    case QEvent::Expose:
    case QEvent::UpdateRequest:
    case QEvent::Paint:
    case QEvent::Resize:
    case QEvent::Hide:
    case QEvent::HideToParent:
    case QEvent::Close:
    case QEvent::PlatformSurface:
    case QEvent::WinIdChange:
    case QEvent::ScreenChangeInternal:
    case QEvent::WindowStateChange:
    case QEvent::ParentAboutToChange:
    case QEvent::ParentChange:
    case QEvent::DeferredDelete:
        return true;
    default:
        return false;
    }
}

} // namespace

struct C_TWindowPretouch::Job {
    const QObject* oWidget = nullptr;
    const QObject* oWindow = nullptr;
    QSize oSize;
    QObject* oGuard = nullptr;
    std::atomic<bool> bStop{false};
    std::vector<std::thread> workers;

    ~Job() { Stop(); }
    void Stop()
    {
        bStop = true;
        for (std::thread& worker : workers)
            if (worker.joinable())
                worker.join();
        workers.clear();
    }
};

// A child of the touched window: a window deleted without having shown gets no event before Qt frees
// its screen picture, but its children are deleted before that.
class C_TWindowPretouch::DeleteGuard : public QObject {
public:
    DeleteGuard(C_TWindowPretouch* pretouch, QWidget* window) : QObject(window), m_pretouch(pretouch), m_window(window) {}
    ~DeleteGuard() override
    {
        m_bGoing = true;
        if (m_pretouch)
            m_pretouch->fl_Stop(m_window);
    }
    // The touch has stopped: the guard goes unless it is going already.
    void Drop()
    {
        m_pretouch = nullptr;
        if (!m_bGoing)
            delete this;
    }

private:
    QPointer<C_TWindowPretouch> m_pretouch;
    const QObject* m_window;
    bool m_bGoing = false;
};

C_TWindowPretouch::C_TWindowPretouch(QObject* parent)
    : QObject(parent), m_touched(std::make_shared<std::atomic<qint64>>(0))
{
    s_pInstalled = this;
}

C_TWindowPretouch::~C_TWindowPretouch()
{
    if (s_pInstalled == this)
        s_pInstalled = nullptr;
    for (auto& [watched, job] : m_jobs)
        job->Stop();
}

C_TWindowPretouch* C_TWindowPretouch::Install(QApplication& app)
{
    auto* pretouch = new C_TWindowPretouch(&app);
    app.installEventFilter(pretouch);
    return pretouch;
}

qint64 C_TWindowPretouch::TouchedPages() const
{
    return m_touched->load();
}

void C_TWindowPretouch::HoldWorkers(bool bHold)
{
    s_bHold = bHold;
}

void C_TWindowPretouch::PrepareBeforeShowing(QWidget* window)
{
    if (!s_pInstalled || !window || !window->isWindow() || window->isVisible())
        return;
    // The native window first: its making sends events that would end a touch begun before it. Made
    // as showing makes it: asking for its id would give every widget of its owner a window of its own.
    window->createWinId();
    s_pInstalled->fl_Start(window);
    // The server makes its side of the picture only when it gets the request.
    C_TXServer::Flush();
}

bool C_TWindowPretouch::fl_Keeps(const QObject* watched, const QEvent* event) const
{
    // Qt paints nothing for a window the window manager has not mapped yet.
    if (event->type() == QEvent::UpdateRequest)
        return watched->isWidgetType() && !static_cast<const QWidget*>(watched)->testAttribute(Qt::WA_Mapped);
    // A window shown at the size its picture was made for before it showed keeps that picture.
    if (event->type() != QEvent::Resize)
        return false;
    const auto found = m_jobs.find(watched);
    return found != m_jobs.end() && static_cast<const QResizeEvent*>(event)->size() == found->second->oSize;
}

bool C_TWindowPretouch::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_jobs.empty() && fl_EndsTheTouch(event->type()) && !fl_Keeps(watched, event))
        fl_Stop(watched);
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow())
            fl_Start(widget);
    }
    return QObject::eventFilter(watched, event);
}

void C_TWindowPretouch::fl_Stop(const QObject* watched)
{
    const auto found = m_jobs.find(watched);
    if (found == m_jobs.end())
        return;
    const std::shared_ptr<Job> job = found->second;
    job->Stop();
    m_jobs.erase(job->oWidget);
    m_jobs.erase(job->oWindow);
    if (auto* guard = static_cast<DeleteGuard*>(std::exchange(job->oGuard, nullptr)))
        guard->Drop();
}

bool C_TWindowPretouch::IsLarge(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    const QSize pixels = window.size() * (handle ? handle->devicePixelRatio() : window.devicePixelRatio());
    return qsizetype(pixels.width()) * pixels.height() * 4 >= kLeastBytes;
}

bool C_TWindowPretouch::IsTouching(const QObject* window) const
{
    return m_jobs.count(window) > 0;
}

void C_TWindowPretouch::fl_Start(QWidget* window)
{
    // Its picture was made before it showed, at this size: the touch goes on.
    const auto running = m_jobs.find(window);
    if (running != m_jobs.end() && running->second->oSize == window->size() && window->backingStore()
        && window->backingStore()->size() == window->size())
        return;
    fl_Stop(window);
    // Only where the screen picture is one plain block of the process's memory, kept until resized.
    static const bool bPlainPictures = QGuiApplication::platformName() == QLatin1String("xcb")
                                       || QGuiApplication::platformName() == QLatin1String("offscreen");
    if (!bPlainPictures)
        return;
    QBackingStore* store = window->backingStore();
    QWindow* handle = window->windowHandle();
    if (!store || !handle || window->size().isEmpty())
        return;
    // The window manager gives such a window another size before its first paint.
    if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    // Shown again at the size it had: its pages were touched by its earlier paints.
    if (store->size() == window->size())
        return;
    if (!IsLarge(*window))
        return;

    // The screen picture at the window's size, made now rather than at the first paint; the empty
    // paint only hands out its pixels.
    store->resize(window->size());
    store->beginPaint(QRegion());
    QPaintDevice* device = store->paintDevice();
    uchar* pixelsStart = nullptr;
    qsizetype iBytes = 0;
    if (device && device->devType() == QInternal::Image) {
        auto* picture = static_cast<QImage*>(device);
        pixelsStart = const_cast<uchar*>(picture->constBits());
        iBytes = picture->sizeInBytes();
    }
    store->endPaint();
    if (!pixelsStart || iBytes < kLeastBytes)
        return;

    auto job = std::make_shared<Job>();
    job->oWidget = window;
    job->oWindow = handle;
    job->oSize = window->size();
    const int iWorkers = std::clamp(QThread::idealThreadCount(), 1, kMostWorkers);
    const qsizetype iPages = (iBytes + kPage - 1) / kPage;
    const qsizetype iShare = (iPages + iWorkers - 1) / iWorkers;
    for (int i = 0; i < iWorkers; ++i) {
        const qsizetype iFirst = i * iShare;
        const qsizetype iEnd = std::min(iPages, iFirst + iShare);
        if (iFirst >= iEnd)
            break;
        job->workers.emplace_back([pixelsStart, iBytes, iFirst, iEnd, stop = &job->bStop, touched = m_touched] {
            for (qsizetype page = iFirst; page < iEnd && !*stop; page += kPagesPerStep) {
                while (s_bHold && !*stop)
                    QThread::msleep(1);
                const qsizetype iStepEnd = std::min(iEnd, page + kPagesPerStep);
                qsizetype p = page;
                for (; p < iStepEnd && !*stop; ++p) {
                    // Adding nothing writes the page without changing it, even while the UI thread
                    // paints into it.
                    std::atomic_ref<uchar>(pixelsStart[std::min(p * kPage, iBytes - 1)]).fetch_add(0, std::memory_order_relaxed);
                }
                *touched += p - page;
            }
        });
    }
    job->oGuard = new DeleteGuard(this, window);
    m_jobs[window] = job;
    m_jobs[handle] = job;
}
