#pragma once
// The look of a movable control: a soft drop shadow towards the bottom right and, where switched
// on, a fading mirror picture under the control. A widget takes one graphics effect only, so both
// are drawn by this one effect.
#include <QGraphicsEffect>
#include <QImage>

class C_TMovableEffect : public QGraphicsEffect {
    Q_OBJECT
public:
    struct TShadowEffect {
        // Pixels from the control, along the 45-degree diagonal.
        qreal Distance = 6;
        qreal Opacity = 0.8;
        // 0 sharp to 1 very soft.
        qreal Softness = 0.5;
    };
    struct TReflectionEffect {
        bool Enabled = false;
        qreal Opacity = 0.5;
        // Part of the control's height mirrored under it.
        qreal Length = 0.5;
    };

    explicit C_TMovableEffect(QObject* parent = nullptr);

    const TShadowEffect& fShadowEffect() const { return m_oShadow; }
    const TReflectionEffect& fReflectionEffect() const { return m_oReflection; }
    void SetShadowDistance(qreal dDistance);
    void SetReflectionEnabled(bool bEnabled);

    QRectF boundingRectFor(const QRectF& rect) const override;

protected:
    void draw(QPainter* painter) override;

private:
    // How far the blur spreads, in logical pixels.
    qreal fl_BlurRadius() const;
    const QImage& fl_Shadow(const QPixmap& source);

    TShadowEffect m_oShadow;
    TReflectionEffect m_oReflection;
    // The blurred shadow of the last source picture.
    QImage m_oShadowCache;
    qint64 m_iShadowCacheKey = 0;
};
