/*
 * Paints a widget's rendered picture over a blurred black shadow and, if enabled, a mirror picture
 * below it. The setters announce new bounds before asking for a repaint, and boundingRectFor has
 * to cover what draw paints. The blurred shadow is kept between paints; its distance is applied as
 * an offset at drawing time and so is not part of the kept image.
 */
#include "C_TMovableEffect.h"

#include "C_ReflectionPicture.h"

#include <QPainter>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>

namespace {
// Blur radius of full softness, in logical pixels.
constexpr qreal kMaxBlurRadius = 12.0;
const qreal kDiagonal = std::sqrt(0.5);
} // namespace

C_TMovableEffect::C_TMovableEffect(QObject* parent) : QGraphicsEffect(parent) {}

void C_TMovableEffect::SetShadowDistance(qreal dDistance)
{
    if (m_oShadow.Distance == dDistance)
        return;
    m_oShadow.Distance = dDistance;
    // Qt keeps the bounds it last asked for, so a larger distance without this call could leave
    // the shadow cut off.
    updateBoundingRect();
    update();
}

void C_TMovableEffect::SetReflectionEnabled(bool bEnabled)
{
    if (m_oReflection.Enabled == bEnabled)
        return;
    m_oReflection.Enabled = bEnabled;
    updateBoundingRect();
    update();
}

qreal C_TMovableEffect::fl_BlurRadius() const
{
    return std::clamp(m_oShadow.Softness, 0.0, 1.0) * kMaxBlurRadius;
}

QRectF C_TMovableEffect::boundingRectFor(const QRectF& rect) const
{
    const qreal shift = m_oShadow.Distance * kDiagonal;
    const qreal blur = fl_BlurRadius();
    // United with the control itself, since a sharp shadow shifted down and right no longer covers
    // the control's top left edge.
    QRectF bounds = rect.united(rect.translated(shift, shift).adjusted(-blur, -blur, blur, blur));
    if (m_oReflection.Enabled)
        bounds = bounds.united(QRectF(rect.left(), rect.bottom(), rect.width(), rect.height() * m_oReflection.Length));
    return bounds;
}

const QImage& C_TMovableEffect::fl_Shadow(const QPixmap& source)
{
    // The key stands for the picture's content alone. Softness and opacity are also baked into the
    // image, so code that changes either has to drop the cache.
    if (m_iShadowCacheKey == source.cacheKey() && !m_oShadowCache.isNull())
        return m_oShadowCache;
    const qreal ratio = source.devicePixelRatio();
    const int pad = int(std::ceil(fl_BlurRadius() * ratio));
    // The control's outline in black, padded for the blur to spread into.
    QImage shadow(source.width() + 2 * pad, source.height() + 2 * pad, QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    {
        QPainter painter(&shadow);
        painter.drawPixmap(pad, pad, source);
        // SourceIn keeps the fill only where the picture has already painted, weighted by its
        // alpha; opacity 0.8 gives the black an alpha of 204.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(shadow.rect(), QColor(0, 0, 0, int(255 * std::clamp(m_oShadow.Opacity, 0.0, 1.0))));
    }
    // A pad of 0 would divide by zero below and a pad of 1 would enlarge instead of shrink. With
    // pad 6 a 112 by 62 image shrinks to 38 by 21, about three pixels into one.
    if (pad > 1) {
        // Shrinking and growing again smooths the outline about as far as a blur of that radius.
        const QSize small((shadow.width() * 2) / pad + 1, (shadow.height() * 2) / pad + 1);
        shadow = shadow.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .scaled(shadow.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    m_oShadowCache = shadow;
    m_iShadowCacheKey = source.cacheKey();
    return m_oShadowCache;
}

void C_TMovableEffect::draw(QPainter* painter)
{
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::NoPad);
    if (source.isNull())
        return;
    const qreal ratio = source.devicePixelRatio();
    const QTransform restore = painter->worldTransform();
    // The source picture and its offset are in device coordinates, so the painter's transform
    // would be applied a second time if left in place.
    painter->setWorldTransform(QTransform());

    if (m_oShadow.Distance > 0 && m_oShadow.Opacity > 0) {
        const QImage& shadow = fl_Shadow(source);
        // Recovers the padding from the sizes: 112 against 100 gives 6, and with a shift of 4 the
        // image starts 2 pixels up and left of the control.
        const int pad = (shadow.width() - source.width()) / 2;
        const int shift = qRound(m_oShadow.Distance * kDiagonal * ratio);
        painter->drawImage(offset + QPoint(shift - pad, shift - pad), shadow);
    }
    if (m_oReflection.Enabled) {
        const QImage mirror = fnReflectionPicture(source.toImage(), m_oReflection.Length, m_oReflection.Opacity);
        if (!mirror.isNull())
            painter->drawImage(offset + QPoint(0, source.height()), mirror);
    }
    painter->drawPixmap(offset, source);
    painter->setWorldTransform(restore);
}
