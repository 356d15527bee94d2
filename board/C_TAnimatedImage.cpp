/*
 * Measures a floating sprite for redrawing and keeps sprites in a list; each one is held through
 * its own pointer, so a reference returned by AddImage stays valid while the list grows.
 */
#include "C_TAnimatedImage.h"

#include "C_BoardPicture.h"

#include <cmath>

C_TAnimatedImage::C_TAnimatedImage(const QImage& picture)
    : m_oPicture(picture), fFloatAnimation(std::make_unique<QVariantAnimation>())
{
}

int C_TAnimatedImage::Width() const
{
    return fnPictureWidth(m_oPicture);
}

int C_TAnimatedImage::Height() const
{
    return fnPictureHeight(m_oPicture);
}

QRect C_TAnimatedImage::fnBounds() const
{
    const QRect plain(m_oPosition, QSize(Width(), Height()));
    if (m_dRotationAngle == 0.0)
        return plain;
    // Turning about the centre never leaves the circle through the corners.
    const int radius = static_cast<int>(std::ceil(std::hypot(Width(), Height()) / 2.0)) + 1;
    // A turned 30 by 40 sprite has a half diagonal of 25, so the radius is 26 and the square 53 a
    // side; the extra pixel absorbs the rounding in center().
    return QRect(plain.center() - QPoint(radius, radius), QSize(2 * radius + 1, 2 * radius + 1));
}

bool C_TAnimatedImage::Running() const
{
    return fFloatAnimation->state() == QAbstractAnimation::Running;
}

C_TAnimatedImage& C_TAnimatedImageCollection::AddImage(const QImage& picture)
{
    fSprites.push_back(std::make_unique<C_TAnimatedImage>(picture));
    return *fSprites.back();
}
