#pragma once
// A sprite that floats above the board: a picture with a place, an opacity, a rotation and its own
// fade. C_TAnimatedImageCollection owns a list of them.
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QVariantAnimation>
#include <memory>
#include <vector>

class C_TAnimatedImage {
public:
    explicit C_TAnimatedImage(const QImage& picture);

    QImage m_oPicture;
    QPoint m_oPosition;
    double m_dOpacity = 1.0;
    double m_dRotationAngle = 0.0;
    bool m_bVisible = false;
    // The opacity fade; its frames move the sprite.
    std::unique_ptr<QVariantAnimation> fFloatAnimation;
    // Frames shown since the fade started.
    int fAnimationPosition = 0;
    // +1 or -1: the sprite's horizontal direction.
    int fAddRemoveMultipier = 1;

    int Width() const;
    int Height() const;
    // The area the sprite covers on the board, rotation included.
    QRect fnBounds() const;
    bool Running() const;
};

class C_TAnimatedImageCollection {
public:
    C_TAnimatedImage& AddImage(const QImage& picture);
    C_TAnimatedImage& GetImage(int aIndex) { return *fSprites[static_cast<size_t>(aIndex)]; }
    const C_TAnimatedImage& GetImage(int aIndex) const { return *fSprites[static_cast<size_t>(aIndex)]; }
    int GetCount() const { return static_cast<int>(fSprites.size()); }

private:
    std::vector<std::unique_ptr<C_TAnimatedImage>> fSprites;
};
