#pragma once
// The worker of the winning animation: it chooses where each tile face goes, waits between frames and
// hands every frame to the user-interface thread through the frame sink; it never draws. It reads
// only the copies it was given at its start, and the shared flag, which it checks before and after
// every frame: clearing the flag is the only way to stop it.
#include <QPoint>
#include <QRandomGenerator>
#include <QString>
#include <QThread>
#include <atomic>
#include <functional>
#include <vector>

#include "C_TCounter.h"

// The window and tile sizes the patterns work with, copied at the start.
struct TWinningAnimationSizes {
    int iWindowWidth = 0;   // W
    int iWindowHeight = 0;  // H
    int iClientWidth = 0;   // CW
    int iClientHeight = 0;  // CH
    int iBoardHeight = 0;   // BH
    int iStatusBarTop = 0;  // ST
    int iFrontWidth = 0;    // w
    int iFrontHeight = 0;   // h
    int iTile3DWidth = 0;
    int iTile3DHeight = 0;
};

// One frame: a tile front (1..42) at a point, with its body and shadow or alone.
struct TWinningFrame {
    int iFace = 0;
    int iLeft = 0;
    int iTop = 0;
    bool bWithShadow = false;
};

class TThreadWinningAnimation : public QThread {
public:
    using TFrameSink = std::function<void(const TWinningFrame&)>;

    TThreadWinningAnimation(std::atomic<bool>& bWinningAnimations, const QString& sWhichAnimation, int iSeconds,
                            const TWinningAnimationSizes& sizes, quint32 iSeed, TFrameSink frameSink,
                            QObject* parent = nullptr);

    // "(Random)" becomes one of the four plain patterns (r in 0..3); any other name stays as it is.
    static QString fnChoosePattern(const QString& sName, int r);
    // The 75 points of the circle pattern, clockwise from the top.
    static std::vector<QPoint> fl_Create_Circle();

    // Runs the pattern on the calling thread; clears the flag at the end.
    void fnWinningAnimations();
    // The pattern that ran (after the random choice).
    QString fnPatternRun() const { return m_sPatternRun; }
    // Whether the flag was cleared from outside before the pattern ended by itself.
    bool fnInterrupted() const { return m_bInterrupted; }

protected:
    void run() override { fnWinningAnimations(); }

private:
    bool fl_Running() const { return m_bWinningAnimations.load(); }
    // Hands the frame over; false when the animation was stopped before or during it.
    bool fl_Draw(int iFace, int iLeft, int iTop, bool bWithShadow);
    void fl_Wait(int64_t iUnits);
    bool fl_TimeUp() const;
    int fl_Random(int n);
    int fl_Face() { return fl_Random(42) + 1; }

    void fnWinningOpenOrder();
    void fnWinningLeftToRight();
    void fnWinningUpToDown();
    void fnWinningMoveToBorders();
    void fnWinningFalling();
    void fnWinningCircle();

    std::atomic<bool>& m_bWinningAnimations;
    const QString m_sWhichAnimation;
    const int64_t m_iDuration;
    const TWinningAnimationSizes m_oSizes;
    QRandomGenerator m_oRandom;
    TFrameSink m_fnFrameSink;
    int64_t m_iStart = 0;
    C_TCounter m_oFrameClock;
    QString m_sPatternRun;
    bool m_bInterrupted = false;
};
