#pragma once
// A movable picture (the player's picture on the board): it casts a shadow and shows a fading
// reflection under itself; while dragged the reflection goes and the shadow lies farther away, as if
// lifted. It does not come to the front when grabbed.
#include "C_TMovableControl.h"

#include <QImage>

class C_TMovableImage : public C_TMovableControl {
    Q_OBJECT
public:
    static constexpr qreal kShadowDistance = 6;
    static constexpr qreal kShadowDistanceDragging = 8;

    explicit C_TMovableImage(QWidget* parent = nullptr);

    // The picture shown; the control takes its size (in logical pixels).
    void SetBitmap(const QImage& oBitmap);
    const QImage& Bitmap() const { return m_oBitmap; }

    void SetDragging(bool bDragging) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_oBitmap;
};
