#pragma once
// The deal shown as a fall: the board first shows only its background, then a picture of all tiles
// drops from above onto it, and the ordinary board is drawn when it lands. Input is blocked while the
// tiles fall. Runs on the user-interface thread, but for the falling picture, made on a worker while
// the bare background shows (at 200 % a first one is tens of megabytes of fresh memory); only the
// screen picture shows the fall, the board picture stays whole throughout.
#include <QImage>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QVariantAnimation>
#include <functional>

class TMahJong_graphic;

class C_TDealAnimation : public QObject {
public:
    enum TState { kNeverStarted = 0, kStarting = 1, kFalling = 2, kFinished = 3 };
    static constexpr int DefaultAnimationType = 1;
    static constexpr int kFallMilliseconds = 500;

    // The engine must outlive the animation.
    explicit C_TDealAnimation(TMahJong_graphic& engine, QObject* parent = nullptr);
    ~C_TDealAnimation() override;

    // Shows the new deal: falling when the player's setting and bDealAnimation allow it, else at once.
    void StartAnimation(bool bDealAnimation = true);
    // Lands the tiles at once (a window closing, a new game).
    void fnFinishNow();

    int GetRunning() const { return FIsRunning; }
    void SetRunning(int val) { FIsRunning = val; }
    bool fnFalling() const { return FIsRunning == kFalling; }
    void SetDefaultAnimationSpeed() {}

    static QString AnimationType_Num2Name(int iType);
    static int AnimationType_Name2Num(const QString& sName);

    // Told when the tiles have landed and input is free again.
    std::function<void()> m_fnFinished;

private:
    void fl_ShowFrame(int iTop);
    // The falling picture of deal iDeal has come: the tiles fall, if that deal still waits for them.
    void fl_TilesMade(int iDeal, const QImage& oPicture);
    void aniMainDealMoveYFinish();

    TMahJong_graphic& m_engine;
    QVariantAnimation aniMainDealMoveY;
    // The tiles alone (with their shadows), transparent elsewhere, and the area of the board it covers.
    // Kept for the next deal, which clears it rather than making a new one.
    QImage m_oTilesPicture;
    QRect m_oTilesArea;
    int FIsRunning = kNeverStarted;
    int FAnimationType = 1;
    // Counts the deals, so that a picture made for a deal already landed starts no fall.
    int m_iDeal = 0;
    // Last: destroyed first, it waits for a picture being made.
    QThreadPool m_oPicturePool;
};
