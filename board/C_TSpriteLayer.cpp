#include "C_TSpriteLayer.h"

#include "C_TAnimatedImage.h"
#include "C_BoardPicture.h"
#include "TMahJong_graphic.h"

#include <QPainter>
#include <algorithm>

void C_TSpriteLayer::fnCompose(const std::vector<const C_TAnimatedImage*>& sprites)
{
    QImage& screen = m_engine.m_bmpImgMain;
    const QRect screenArea(0, 0, fnPictureWidth(screen), fnPictureHeight(screen));
    if (screenArea.width() <= 1 || screenArea.height() <= 1) {
        m_drawn.clear();
        return;
    }
    QRect changed;
    {
        QPainter painter(&screen);
        for (const QRect& area : m_drawn) {
            const QRect clipped = area & screenArea;
            if (clipped.isEmpty())
                continue;
            fnCopyBoardPictureArea(painter, clipped, m_engine.m_oMainBackground, clipped);
            changed |= clipped;
        }
        m_drawn.clear();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (const C_TAnimatedImage* sprite : sprites) {
            const QRect bounds = sprite->fnBounds() & screenArea;
            if (bounds.isEmpty())
                continue;
            painter.save();
            painter.setOpacity(std::clamp(sprite->m_dOpacity, 0.0, 1.0));
            const QPointF centre = QRectF(sprite->m_oPosition, QSizeF(sprite->Width(), sprite->Height())).center();
            painter.translate(centre);
            painter.rotate(sprite->m_dRotationAngle);
            painter.drawImage(QRectF(-sprite->Width() / 2.0, -sprite->Height() / 2.0, sprite->Width(), sprite->Height()),
                              sprite->m_oPicture);
            painter.restore();
            m_drawn.push_back(bounds);
            changed |= bounds;
        }
    }
    if (!changed.isEmpty() && m_engine.m_fnScreenChanged)
        m_engine.m_fnScreenChanged(changed);
}
