/*
 * Runs the winning animation on a worker thread and paints the tiles it hands over on the
 * interface thread. fnStart raises the engine's m_bWinningAnimations flag, then builds and starts
 * the worker; its frames cross to fl_DrawFrame one at a time through a blocking call. fnStop
 * lowers the same flag, which also makes fl_DrawFrame ignore frames still on their way. An ended
 * worker stays in m_pThread until the next start, so its results can still be asked for.
 */
#include "C_TWinningAnimation.h"

#include "C_App_Config.h"
#include "C_BoardPicture.h"
#include "C_Random.h"
#include "C_TIni.h"
#include "TMahJong_graphic.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPainter>
#include <limits>

C_TWinningAnimation::C_TWinningAnimation(TMahJong_graphic& engine, QObject* parent) : QObject(parent), m_engine(engine)
{
}

C_TWinningAnimation::~C_TWinningAnimation()
{
    // Waits without limit: a QThread must not be destroyed while it runs, and the worker's
    // callback uses this object.
    fnStop();
}

TWinningAnimationSizes C_TWinningAnimation::fnBoardSizes(const TMahJong_graphic& engine)
{
    TWinningAnimationSizes s;
    s.iWindowWidth = s.iClientWidth = engine.m_iWindowClientWidth;
    s.iWindowHeight = s.iClientHeight = s.iBoardHeight = s.iStatusBarTop = engine.m_iWindowBoardHeight;
    s.iFrontWidth = engine.m_iTileWidth;
    s.iFrontHeight = engine.m_iTileHeight;
    s.iTile3DWidth = fnPictureWidth(engine.m_bmpTile3D);
    s.iTile3DHeight = fnPictureHeight(engine.m_bmpTile3D);
    return s;
}

void C_TWinningAnimation::fnReadSettings(QString& sName, int& iSeconds)
{
    // Set before the early return, so both outputs are filled even without a configuration; they
    // also serve as the fallbacks for the two reads below.
    sName = QStringLiteral("(Random)");
    iSeconds = 30;
    const TApplication_Config* config = fnAppConfig();
    if (!config || !config->Ini)
        return;
    const QString section = QStringLiteral("Preference");
    sName = config->Ini->ReadString(section, QStringLiteral("Winning_Animations"), sName);
    iSeconds = config->Ini->ReadInteger(section, QStringLiteral("Winning_Animations_Time"), iSeconds);
}

bool C_TWinningAnimation::fnStart(const QString& sWhichAnimation, int iWaitAnimation,
                                  std::optional<TWinningAnimationSizes> sizes)
{
    if (fnRunning())
        return false;
    // isFinished can turn true slightly before the system thread is gone, so this closes the gap
    // before the old worker is replaced and destroyed.
    if (m_pThread)
        m_pThread->wait();
    QString name = sWhichAnimation;
    int seconds = iWaitAnimation;
    // With an empty name the caller's iWaitAnimation is overwritten as well.
    if (name.isEmpty())
        fnReadSettings(name, seconds);
    m_iFramesDrawn = 0;
    // Raised here, before the worker exists, so a stop right after the start cannot be lost.
    m_engine.m_bWinningAnimations = true;
    const auto seed = static_cast<quint32>(fnRandom(std::numeric_limits<int>::max()));
    m_pThread = std::make_unique<TThreadWinningAnimation>(
        m_engine.m_bWinningAnimations, name, seconds, sizes.value_or(fnBoardSizes(m_engine)), seed,
        [this](const TWinningFrame& frame) {
            // Blocking keeps the worker in step with the drawing, so frames cannot pile up in the
            // queue. It must be called from the worker only: on the interface thread it would wait
            // for itself.
            QMetaObject::invokeMethod(&m_oFrameReceiver, [this, frame] { fl_DrawFrame(frame); },
                                      Qt::BlockingQueuedConnection);
        });
    connect(m_pThread.get(), &QThread::finished, this, [this, worker = m_pThread.get()] { fl_WorkerEnded(worker); },
            Qt::QueuedConnection);
    m_pThread->start();
    return true;
}

bool C_TWinningAnimation::fnStop(int iTimeoutMs)
{
    if (!m_pThread)
        return true;
    m_engine.m_bWinningAnimations = false;
    const QDeadlineTimer deadline(iTimeoutMs < 0 ? QDeadlineTimer::Forever : QDeadlineTimer(iTimeoutMs));
    // A worker blocked in a hand-over only goes on when the hand-over is served.
    while (!m_pThread->wait(QDeadlineTimer(2))) {
        QCoreApplication::sendPostedEvents(&m_oFrameReceiver, QEvent::MetaCall);
        // After a timeout the worker is kept with the flag down, so fnRunning stays true and
        // fnStart refuses until it has ended.
        if (deadline.hasExpired())
            return false;
    }
    return true;
}

bool C_TWinningAnimation::fnRunning() const
{
    return m_pThread && !m_pThread->isFinished();
}

QString C_TWinningAnimation::fnPatternRun() const
{
    // Read only after the worker has finished, so the two threads do not use the string at once;
    // until then the result is empty.
    return m_pThread && m_pThread->isFinished() ? m_pThread->fnPatternRun() : QString();
}

void C_TWinningAnimation::fl_WorkerEnded(const TThreadWinningAnimation* worker)
{
    // The end is delivered through the event queue and may arrive after a new start, so the worker
    // is compared with the current one before it is used.
    if (worker == m_pThread.get() && m_fnFinished)
        m_fnFinished(worker->fnInterrupted());
}

void C_TWinningAnimation::fl_DrawFrame(const TWinningFrame& frame)
{
    // Once stopped the board belongs to the game again: late hand-overs draw nothing.
    if (!m_engine.m_bWinningAnimations)
        return;
    // iFace indexes m_bmpTile, so 0, negative numbers and kBlankFront upwards are dropped before
    // the screen picture is requested.
    if (frame.iFace < 1 || frame.iFace >= kBlankFront || m_engine.m_iWindowClientWidth <= 1 || m_engine.m_iWindowBoardHeight <= 0)
        return;
    QImage& screen = m_engine.fnScreenPictureForDrawing();
    const QRect screenArea(0, 0, fnPictureWidth(screen), fnPictureHeight(screen));
    const QImage& face = m_engine.m_bmpTile[frame.iFace];
    QRect area(frame.iLeft, frame.iTop, fnPictureWidth(face), fnPictureHeight(face));
    if (frame.bWithShadow) {
        const QImage& shadow = m_engine.m_bmpTile3DShadow;
        const QImage& body = m_engine.m_bmpTile3D;
        // Drawn from back to front: shadow, body, face. The painter is opened only after the
        // shadow is done, as an image takes one active painter at a time.
        m_engine.fnDrawTileShadow(screen, 0, 0, 0, frame.iLeft, frame.iTop, false);
        QPainter painter(&screen);
        fnDrawBoardPicture(painter, frame.iLeft, frame.iTop, body);
        fnDrawBoardPicture(painter, frame.iLeft, frame.iTop, face);
        // The shadow is centred on the body and may reach beyond it on every side.
        const int marginX = std::max(0, fnPictureWidth(shadow) - fnPictureWidth(body)) / 2 + 1;
        // With a shadow 11 pixels larger than the body the margin is 11 / 2 + 1 = 6; the added
        // pixel covers the half lost in the division.
        const int marginY = std::max(0, fnPictureHeight(shadow) - fnPictureHeight(body)) / 2 + 1;
        area = QRect(frame.iLeft, frame.iTop, fnPictureWidth(body), fnPictureHeight(body))
                   .adjusted(-marginX, -marginY, marginX, marginY);
    } else {
        QPainter painter(&screen);
        fnDrawBoardPicture(painter, frame.iLeft, frame.iTop, face);
    }
    ++m_iFramesDrawn;
    // A tile partly outside reports just its visible part; one wholly outside still counts as a
    // drawn frame but reports nothing.
    area &= screenArea;
    if (!area.isEmpty() && m_engine.m_fnScreenChanged)
        m_engine.m_fnScreenChanged(area);
}
