// What the layout editor adds to the board: the grid of half-tile cells and the tile pointer.
#include "C_BoardPicture.h"
#include "TMahJong_graphic.h"

#include <QPainter>

void TMahJong_graphic::fnDesignGridLines()
{
    if (!m_bStartLayoutEditor)
        return;
    const int lastX = std::clamp(m_iLastGridX, 1, kJongGridSize);
    const int lastY = std::clamp(m_iLastGridY, 1, kJongGridSize);
    const int left = m_iGridX01[1];
    const int top = m_iGridY01[1];
    const int right = m_iGridX01[lastX];
    const int bottom = m_iGridY01[lastY];
    {
        QPainter painter(&m_oMainBackground);
        painter.fillRect(QRect(0, 0, fnPictureWidth(m_oMainBackground), fnPictureHeight(m_oMainBackground)),
                         QColor(246, 210, 126));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawRect(QRectF(left, top, right - left, bottom - top));
        painter.setPen(QPen(Qt::black, 0.4));
        for (int k = 2; k <= lastX; ++k)
            painter.drawLine(QPointF(m_iGridX01[k], top + 1), QPointF(m_iGridX01[k], bottom));
        for (int k = 2; k <= lastY; ++k)
            painter.drawLine(QPointF(left + 1, m_iGridY01[k]), QPointF(right, m_iGridY01[k]));
    }
    fnDraw_m_oMainBackground_To_img32Main();
}

void TMahJong_graphic::fnShowLayoutPointer(const QRect& /*oRectSaveBackground*/)
{
    if (!m_bStartLayoutEditor)
        return;
    const QRect before(m_iLayoutPointerLeft, m_iLayoutPointerTop, fnPictureWidth(m_bmpLayoutPointer),
                       fnPictureHeight(m_bmpLayoutPointer));
    const bool wasVisible = m_bLayoutPointerVisible;
    const int halfTile = m_i3DTileHeight / 2;
    const int lastY = std::clamp(m_iLastGridY, 1, kJongGridSize);
    m_bLayoutPointerVisible = m_iCanvasTop < m_iPointerY + halfTile && m_iPointerY < m_iGridY01[lastY];
    if (m_bLayoutPointerVisible) {
        const int w = fnPictureWidth(m_bmpLayoutPointer);
        const int h = fnPictureHeight(m_bmpLayoutPointer);
        const int b = m_iTileSet_3D_Border_Width;
        m_iLayoutPointerLeft = m_iPointerX + (w - b) / 2 - w / 2;
        m_iLayoutPointerTop = m_iPointerY + (h - b) / 2 - h / 2;
    }
    if (!m_fnScreenChanged)
        return;
    if (wasVisible)
        m_fnScreenChanged(before);
    if (m_bLayoutPointerVisible)
        m_fnScreenChanged(QRect(m_iLayoutPointerLeft, m_iLayoutPointerTop, fnPictureWidth(m_bmpLayoutPointer),
                                fnPictureHeight(m_bmpLayoutPointer)));
}
