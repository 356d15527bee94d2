/*
 * Animates small sprites that scatter and fade where two tiles were removed. The kind of tile
 * selects one of four variants, whose sprites are created once and reused for each removal. Every
 * value of a sprite's fade sets its opacity and moves it one step along a path, then asks for a
 * redraw. Those requests are gathered into one composition, which hands the visible sprites of all
 * variants to the layer.
 */
#include "C_RemoveTilesAnimation.h"

#include "C_App_Config.h"
#include "C_BoardPicture.h"
#include "C_Random.h"
#include "C_ResPicture.h"
#include "Jong_Constants.h"
#include "TMahJong_graphic.h"

#include <QTimer>
#include <algorithm>

namespace {

// Rises quickly, slows, and sinks a little.
const std::array<QPoint, 15> kRiseAndSink = {{{-1, -4}, {-1, -2}, {-1, -2}, {-1, -2}, {-1, -1}, {-1, -1}, {-1, -1},
                                              {-1, -1}, {-1, 0}, {-1, 0}, {-1, 1}, {-1, 1}, {0, 1}, {0, 0}, {0, 1}}};
// Shakes sideways.
const std::array<QPoint, 15> kShake = {{{0, 0}, {-2, 0}, {0, 0}, {1, 0}, {0, 0}, {-2, 0}, {2, 0}, {-1, 0}, {1, 0},
                                        {-1, 0}, {1, 0}, {-2, 0}, {-1, 0}, {0, 0}, {0, 0}}};

// Only the winds have a rotation step, so only they turn. The paths are passed by pointer and stay
// valid because the arrays live as long as the program.
TRemoveTilesVariantTable variantTable(TAnimatedRemoveTiles::TVariant variant)
{
    switch (variant) {
    case TAnimatedRemoveTiles::kBamboo:
        return {QStringLiteral("remove_tile_01_05a"), QStringLiteral("remove_tile_01_05a"), 50, 0.5, &kRiseAndSink, 0};
    case TAnimatedRemoveTiles::kWinds:
        return {QStringLiteral("remove_tile_01_01b"), QStringLiteral("remove_tile_01_01a"), 50, 1.0, &kRiseAndSink, 20};
    case TAnimatedRemoveTiles::kDragons:
        return {QStringLiteral("remove_tile_01_03b"), QStringLiteral("remove_tile_01_03b"), 20, 1.0, &kShake, 0};
    default:
        return {QStringLiteral("remove_tile_01_04b"), QStringLiteral("remove_tile_01_04a"), 30, 0.6, &kRiseAndSink, 0};
    }
}

QImage spritePicture(const QString& name)
{
    QImage picture;
    const TApplication_Config* config = fnAppConfig();
    if (!config || !fnAppResCaricaBmp(config->m_hDllHandle, picture, name))
        return {};
    return picture;
}

} // namespace

// ---------------------------------------------------------------- one variant

TRemoveTilesAnimationType::TRemoveTilesAnimationType(const TRemoveTilesVariantTable& table, std::function<void()> onChange)
    : fTable(table), fOnChange(std::move(onChange))
{
    const QImage picture1 = spritePicture(fTable.sPicture1);
    const QImage picture2 = spritePicture(fTable.sPicture2);
    // Without both pictures the variant stays without sprites: starting it does nothing and
    // Running is false.
    if (picture1.isNull() || picture2.isNull())
        return;
    for (int i = 1; i <= fTable.iNumberOfImages; ++i) {
        // Counting starts at 1, so the first sprite gets picture2. StartAnimation counts from 0,
        // which puts the picture2 sprites on the first tile and the picture1 sprites on the
        // second. The handlers below keep this reference, so a sprite must not move in memory when
        // others are added.
        C_TAnimatedImage& sprite = fSprites.AddImage(i % 2 == 0 ? picture1 : picture2);
        QVariantAnimation& fade = *sprite.fFloatAnimation;
        // Chosen once: a sprite keeps its fade time for the life of the animation.
        const double seconds = std::min(fnRandom(15) * 0.1 + 0.1, fTable.dMaxAnimationDuration);
        fade.setDuration(static_cast<int>(seconds * 1000.0 + 0.5));
        QObject::connect(&fade, &QVariantAnimation::valueChanged, [this, &sprite](const QVariant& value) {
            sprite.m_dOpacity = value.toDouble();
            AnimationProcess(sprite);
        });
        QObject::connect(&fade, &QAbstractAnimation::finished, [this, &sprite] { AnimationFinish(sprite); });
    }
}

void TRemoveTilesAnimationType::StartAnimation(int iLeft1, int iTop1, int iLeft2, int iTop2, int iFrontWidth,
                                               int iFrontHeight)
{
    const int halfWidth = iFrontWidth / 2, halfHeight = iFrontHeight / 2;
    for (int j = 0; j < fSprites.GetCount(); ++j) {
        C_TAnimatedImage& sprite = fSprites.GetImage(j);
        QVariantAnimation& fade = *sprite.fFloatAnimation;
        // The sprite may still be fading from an earlier removal; the new one takes it over.
        fade.stop();
        sprite.m_bVisible = false;
        // Sprites alternate between the two tiles, each placed around a tile's centre.
        const int baseX = (j % 2 == 0 ? iLeft1 : iLeft2) + halfWidth;
        const int baseY = (j % 2 == 0 ? iTop1 : iTop2) + halfHeight;
        const int signX = (fnRandom(2) + 1) % 2 == 0 ? 1 : -1;
        const int signY = (fnRandom(2) + 1) % 2 == 0 ? 1 : -1;
        // For a tile at 100 that is 40 wide, the centre is 120; a random 5 to the left and a
        // sprite 16 wide give 120 - 5 - 8 = 107.
        const int x = baseX + fnRandom(halfWidth) * signX - sprite.Width() / 2;
        const int y = baseY + fnRandom(halfHeight) * signY - sprite.Height() / 2;
        sprite.m_oPosition = QPoint(x, y);
        sprite.m_dRotationAngle = 0;
        const double opacity = fnRandom(10) * 0.1 + 0.5;
        sprite.m_dOpacity = opacity;
        fade.setStartValue(opacity);
        fade.setEndValue(0.0);
        sprite.fAnimationPosition = 0;
        // Mirrors the path sideways for some of the sprites, so they drift both ways.
        sprite.fAddRemoveMultipier = fnRandom(2) == 1 ? 1 : -1;
        sprite.m_bVisible = true;
        fade.start();
    }
}

void TRemoveTilesAnimationType::StopAnimation()
{
    for (int j = 0; j < fSprites.GetCount(); ++j) {
        C_TAnimatedImage& sprite = fSprites.GetImage(j);
        // A fade stopped before its end does not emit finished, so AnimationFinish will not hide
        // the sprite; that is done here. No redraw is requested either, which is left to the
        // caller.
        sprite.fFloatAnimation->stop();
        sprite.m_bVisible = false;
    }
}

bool TRemoveTilesAnimationType::Running() const
{
    for (int j = 0; j < fSprites.GetCount(); ++j)
        if (fSprites.GetImage(j).Running())
            return true;
    return false;
}

void TRemoveTilesAnimationType::fnAddVisibleSprites(std::vector<const C_TAnimatedImage*>& sprites) const
{
    for (int j = 0; j < fSprites.GetCount(); ++j)
        if (fSprites.GetImage(j).m_bVisible)
            sprites.push_back(&fSprites.GetImage(j));
}

void TRemoveTilesAnimationType::AnimationProcess(C_TAnimatedImage& sprite)
{
    // Counts value changes, not time: a fade that ends early leaves the rest of the path unused.
    // Over all of kRiseAndSink a sprite rises 14 pixels, sinks 4 and drifts 12 sideways.
    const int k = ++sprite.fAnimationPosition;
    // After the path the sprite stays where it is while it keeps fading.
    if (k <= static_cast<int>(fTable.pPositionList->size())) {
        const QPoint step = (*fTable.pPositionList)[static_cast<size_t>(k - 1)];
        sprite.m_oPosition += QPoint(sprite.fAddRemoveMultipier * step.x(), step.y());
        const double angle = GetRotationAngle(sprite);
        if (angle > 0)
            sprite.m_dRotationAngle = angle;
    }
    fOnChange();
}

void TRemoveTilesAnimationType::AnimationFinish(C_TAnimatedImage& sprite)
{
    sprite.m_bVisible = false;
    fOnChange();
}

// Zero means the variant does not turn, and the caller then leaves the angle alone. With a step of
// 20 the angle goes 20, 40 and so on to 300 at the end of the 15 steps.
double TRemoveTilesAnimationType::GetRotationAngle(const C_TAnimatedImage& sprite) const
{
    return fTable.dRotationStep > 0 ? sprite.m_dRotationAngle + fTable.dRotationStep : 0;
}

// ---------------------------------------------------------------- the four variants together

TAnimatedRemoveTiles::TAnimatedRemoveTiles(TMahJong_graphic& engine, QObject* parent)
    : QObject(parent), m_engine(engine), m_oLayer(engine)
{
    for (int v = 0; v < kVariants; ++v)
        fVariants[static_cast<size_t>(v)] = std::make_unique<TRemoveTilesAnimationType>(
            variantTable(static_cast<TVariant>(v)), [this] { fl_RequestCompose(); });
}

TAnimatedRemoveTiles::~TAnimatedRemoveTiles()
{
    // The variants and the layer still exist here, so the layer can be given an empty list before
    // they go.
    StopAnimation();
}

void TAnimatedRemoveTiles::fnAddLayersRemoveTiles(int iTileNumber, int iLeft1, int iTop1, int iLeft2, int iTop2)
{
    if (m_engine.m_bRemoveTilesAnimation)
        StartAnimation(m_engine.fnTile2Type(iTileNumber), iLeft1, iTop1, iLeft2, iTop2);
}

void TAnimatedRemoveTiles::StartAnimation(int aTileType, int iLeft1, int iTop1, int iLeft2, int iTop2)
{
    TVariant variant = kVariants;
    // With matching scoring every removal uses the bamboo variant, whatever the tile type.
    // Otherwise a type outside 1 to 7 leaves kVariants, which is no valid index, and nothing
    // starts.
    if (m_engine.m_sScoreType == kMatchingScoring || (aTileType >= 1 && aTileType <= 3))
        variant = kBamboo;
    else if (aTileType == 4)
        variant = kWinds;
    else if (aTileType == 5)
        variant = kDragons;
    else if (aTileType == 6 || aTileType == 7)
        variant = kFlowers;
    if (variant == kVariants)
        return;
    fVariants[variant]->StartAnimation(iLeft1, iTop1, iLeft2, iTop2, m_engine.m_iTileWidth, m_engine.m_iTileHeight);
}

void TAnimatedRemoveTiles::StopAnimation()
{
    for (auto& variant : fVariants)
        variant->StopAnimation();
    // Cancels a queued composition, whose timer then finds the flag cleared. Composing at once
    // takes the hidden sprites off the layer.
    m_bComposePending = false;
    fl_Compose();
}

bool TAnimatedRemoveTiles::Running() const
{
    return std::any_of(fVariants.begin(), fVariants.end(), [](const auto& variant) { return variant->Running(); });
}

void TAnimatedRemoveTiles::fl_RequestCompose()
{
    // Every sprite steps on the same animation tick: draw once after all of them.
    if (m_bComposePending)
        return;
    m_bComposePending = true;
    // A zero timer fires once control is back in the event loop, after the current tick has moved
    // its sprites. With this object as context, the call is dropped if the object is destroyed
    // first.
    QTimer::singleShot(0, this, [this] {
        if (!m_bComposePending)
            return;
        m_bComposePending = false;
        fl_Compose();
    });
}

void TAnimatedRemoveTiles::fl_Compose()
{
    // The pointers are borrowed from the variants for this one call. Sprites are listed variant by
    // variant, so overlapping removals are composed together.
    std::vector<const C_TAnimatedImage*> sprites;
    for (const auto& variant : fVariants)
        variant->fnAddVisibleSprites(sprites);
    m_oLayer.fnCompose(sprites);
}
