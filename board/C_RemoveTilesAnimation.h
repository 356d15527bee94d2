#pragma once
// Sprites that burst from a removed pair and fade: one variant per tile family, each with its own
// pictures, number of sprites, longest fade and path. Runs on the user-interface thread while play
// goes on; the sprites are drawn over the screen picture, never into the board picture.
#include "C_TAnimatedImage.h"
#include "C_TSpriteLayer.h"

#include <QObject>
#include <QString>
#include <array>
#include <memory>

class TMahJong_graphic;

// What tells the four variants apart.
struct TRemoveTilesVariantTable {
    QString sPicture1; // even sprites
    QString sPicture2; // odd sprites
    int iNumberOfImages = 0;
    double dMaxAnimationDuration = 0; // seconds
    const std::array<QPoint, 15>* pPositionList = nullptr;
    double dRotationStep = 0; // degrees a frame; 0 = no rotation
};

class TRemoveTilesAnimationType {
public:
    // onChange is told after every frame and every finished fade.
    TRemoveTilesAnimationType(const TRemoveTilesVariantTable& table, std::function<void()> onChange);

    void StartAnimation(int iLeft1, int iTop1, int iLeft2, int iTop2, int iFrontWidth, int iFrontHeight);
    void StopAnimation();
    bool Running() const;
    void fnAddVisibleSprites(std::vector<const C_TAnimatedImage*>& sprites) const;
    const C_TAnimatedImageCollection& fnSprites() const { return fSprites; }

private:
    void AnimationProcess(C_TAnimatedImage& sprite);
    void AnimationFinish(C_TAnimatedImage& sprite);
    double GetRotationAngle(const C_TAnimatedImage& sprite) const;

    TRemoveTilesVariantTable fTable;
    C_TAnimatedImageCollection fSprites;
    std::function<void()> fOnChange;
};

class TAnimatedRemoveTiles : public QObject {
public:
    // The engine must outlive the animation. The sprite pictures come from the resource library;
    // a variant whose pictures are missing shows nothing.
    explicit TAnimatedRemoveTiles(TMahJong_graphic& engine, QObject* parent = nullptr);
    ~TAnimatedRemoveTiles() override;

    // The removal of a matched pair of iTileNumber at the two tiles' pixel corners: animated only
    // when the player has the effect switched on.
    void fnAddLayersRemoveTiles(int iTileNumber, int iLeft1, int iTop1, int iLeft2, int iTop2);
    // aTileType: the face class of fnTile2Type.
    void StartAnimation(int aTileType, int iLeft1, int iTop1, int iLeft2, int iTop2);
    // Stops every fade and takes the sprites off the screen.
    void StopAnimation();
    bool Running() const;

    enum TVariant { kBamboo, kWinds, kDragons, kFlowers, kVariants };
    const TRemoveTilesAnimationType& fnVariant(TVariant variant) const { return *fVariants[variant]; }

private:
    void fl_RequestCompose();
    void fl_Compose();

    TMahJong_graphic& m_engine;
    C_TSpriteLayer m_oLayer;
    std::array<std::unique_ptr<TRemoveTilesAnimationType>, kVariants> fVariants;
    bool m_bComposePending = false;
};
