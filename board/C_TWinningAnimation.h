#pragma once
// The user-interface side of the winning animation: starts the worker, draws each frame it hands
// over into the board's screen picture, and stops it. The user-interface thread never waits for the
// worker while a frame hand-over could be pending: stopping clears the flag and serves hand-overs
// (which then draw nothing) until the worker has ended.
#include "TThreadWinningAnimation.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

class TMahJong_graphic;

class C_TWinningAnimation : public QObject {
public:
    // The engine must outlive the animation.
    explicit C_TWinningAnimation(TMahJong_graphic& engine, QObject* parent = nullptr);
    ~C_TWinningAnimation() override;

    // Starts the worker: an empty name takes "Winning_Animations" and "Winning_Animations_Time" from
    // the settings. The sizes default to the board's (fnBoardSizes). False when one is already running.
    bool fnStart(const QString& sWhichAnimation = QString(), int iWaitAnimation = 0,
                 std::optional<TWinningAnimationSizes> sizes = std::nullopt);
    // Clears the flag and waits, serving frame hand-overs, until the worker has ended; false when it
    // has not ended within iTimeoutMs (-1: no limit).
    bool fnStop(int iTimeoutMs = -1);
    // Whether a worker is still alive (the flag may already be cleared).
    bool fnRunning() const;

    // The board's sizes standing in for the main window's: the client area is the board image.
    static TWinningAnimationSizes fnBoardSizes(const TMahJong_graphic& engine);
    // The settings' pattern and duration: "(Random)" and 30 seconds when absent.
    static void fnReadSettings(QString& sName, int& iSeconds);

    int fnFramesDrawn() const { return m_iFramesDrawn; }
    QString fnPatternRun() const;

    // Told, from the event loop, when the worker has ended (bInterrupted: the flag was cleared from
    // outside before its time was up).
    std::function<void(bool bInterrupted)> m_fnFinished;

private:
    void fl_DrawFrame(const TWinningFrame& frame);
    void fl_WorkerEnded(const TThreadWinningAnimation* worker);

    TMahJong_graphic& m_engine;
    // Receives the frame hand-overs alone, so stopping can serve them without running other events.
    QObject m_oFrameReceiver;
    std::unique_ptr<TThreadWinningAnimation> m_pThread;
    int m_iFramesDrawn = 0;
};
