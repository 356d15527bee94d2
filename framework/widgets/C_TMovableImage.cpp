/*
 * Paints a bitmap scaled to the control and ties the effect's look to the drag state, so hiding in
 * mid-drag also restores the resting look.
 */
#include "C_TMovableImage.h"

#include "C_TMovableEffect.h"

#include <QPainter>

C_TMovableImage::C_TMovableImage(QWidget* parent) : C_TMovableControl(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Repeated here because the base constructor could not reach this override; it switches the
    // reflection on.
    SetDragging(false);
}

void C_TMovableImage::SetBitmap(const QImage& oBitmap)
{
    m_oBitmap = oBitmap;
    // A 200 by 100 bitmap with pixel ratio 2 makes a 100 by 50 control.
    resize((QSizeF(oBitmap.size()) / oBitmap.devicePixelRatio()).toSize());
    update();
}

void C_TMovableImage::SetDragging(bool bDragging)
{
    C_TMovableControl::SetDragging(bDragging);
    fEffect->SetReflectionEnabled(!bDragging);
    fEffect->SetShadowDistance(bDragging ? kShadowDistanceDragging : kShadowDistance);
}

void C_TMovableImage::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), m_oBitmap);
}
