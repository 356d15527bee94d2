#pragma once
// The deal shown as a fall: the board first shows only its background, then a picture of all tiles
// drops from above onto it, and the ordinary board is drawn when it lands. Input is blocked while the
// tiles fall. Runs on the user-interface thread; only the screen picture shows the fall, the board
// picture stays whole throughout.
#include <QImage>
#include <QObject>
#include <QString>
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
    void aniMainDealMoveYFinish();

    TMahJong_graphic& m_engine;
    QVariantAnimation aniMainDealMoveY;
    // The tiles alone (with their shadows), transparent elsewhere, and the area of the board it covers.
    // Kept for the next deal, which clears it rather than making a new one.
    QImage m_oTilesPicture;
    QRect m_oTilesArea;
    int FIsRunning = kNeverStarted;
    int FAnimationType = 1;
};
