// What the layout editor adds to the board: the grid of half-tile cells and the tile pointer.
#include "C_BoardPicture.h"
#include "C_LargePicture.h"
#include "TMahJong_graphic.h"

#include <QPainter>

std::vector<int> TMahJong_graphic::fl_EditorGridKey() const
{
    const int lastX = std::clamp(m_iLastGridX, 1, kJongGridSize);
    const int lastY = std::clamp(m_iLastGridY, 1, kJongGridSize);
    // The board's size, as the game's background has: entering the editor paints over its pixels.
    const int width = m_iWindowClientWidth > 0 ? m_iWindowClientWidth : m_iScreenWidth;
    const int height = fnGetBackgroundHeight() > 0 ? fnGetBackgroundHeight() : m_iScreenHeight;
    std::vector<int> key{width, height, qRound(m_dDevicePixelRatio * 1000), lastX, lastY};
    key.insert(key.end(), &m_iGridX01[1], &m_iGridX01[lastX] + 1);
    key.insert(key.end(), &m_iGridY01[1], &m_iGridY01[lastY] + 1);
    return key;
}

void TMahJong_graphic::fnDesignGridLines()
{
    if (!m_bStartLayoutEditor)
        return;
    // Drawn once per size and grid, whole, into the board picture; repaints put the board back from
    // its rows. The game's background is left as it is for the end of the editor.
    std::vector<int> key = fl_EditorGridKey();
    if (key == m_oEditorGridDrawn && m_oEditorGrid.fnIsKept())
        return;
    const QColor ground(246, 210, 126);
    QImage& grid = m_oMainBackground;
    // The pixels of the board picture are painted over when they fit; a new one starts in the grid's
    // colour (one pass over tens of megabytes at 200 %, not two).
    const bool bReuse = grid.isDetached() && fnOpaqueBoardPicture(grid) && grid.devicePixelRatio() == m_dDevicePixelRatio
        && fnPictureWidth(grid) == std::max(1, key[0]) && fnPictureHeight(grid) == std::max(1, key[1]);
    if (!bReuse)
        grid = fnNewOpaqueBoardPicture(key[0], key[1], m_dDevicePixelRatio, ground);
    const int lastX = key[3];
    const int lastY = key[4];
    const int left = m_iGridX01[1];
    const int top = m_iGridY01[1];
    const int right = m_iGridX01[lastX];
    const int bottom = m_iGridY01[lastY];
    {
        QPainter painter(&grid);
        if (bReuse)
            painter.fillRect(QRect(0, 0, fnPictureWidth(grid), fnPictureHeight(grid)), ground);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawRect(QRectF(left, top, right - left, bottom - top));
        painter.setPen(QPen(Qt::black, 0.4));
        for (int k = 2; k <= lastX; ++k)
            painter.drawLine(QPointF(m_iGridX01[k], top + 1), QPointF(m_iGridX01[k], bottom));
        for (int k = 2; k <= lastY; ++k)
            painter.drawLine(QPointF(left + 1, m_iGridY01[k]), QPointF(right, m_iGridY01[k]));
    }
    m_oEditorGrid.fnKeepRows(grid);
    m_oEditorGridDrawn = std::move(key);
    // The board picture is all grid now: the next repaint puts back only what its tiles reach.
    m_oPainted = {grid.cacheKey(), m_oEditorGrid.fnKey(), QRect()};
}

bool TMahJong_graphic::fl_EditorGridShown() const
{
    return m_bStartLayoutEditor && m_oEditorGrid.fnIsKept();
}

void TMahJong_graphic::fl_OwnEditorBoard()
{
    const QSize size = m_oEditorGrid.fnSize();
    if (m_oMainBackground.isDetached() && m_oMainBackground.size() == size && m_oMainBackground.format() == m_oEditorGrid.fnFormat()
        && m_oMainBackground.devicePixelRatio() == m_oEditorGrid.fnDevicePixelRatio())
        return;
    m_oMainBackground = fnNewLargePicture(size, m_oEditorGrid.fnFormat());
    m_oMainBackground.setDevicePixelRatio(m_oEditorGrid.fnDevicePixelRatio());
    m_oEditorGrid.fnCopyRows(m_oMainBackground, 0, size.height());
    m_oPainted = {m_oMainBackground.cacheKey(), m_oEditorGrid.fnKey(), QRect()};
}

void TMahJong_graphic::fl_RestoreCleanArea(const QRect& oDeviceArea)
{
    if (fl_EditorGridShown())
        m_oEditorGrid.fnCopyRows(m_oMainBackground, oDeviceArea.top(), oDeviceArea.height(), oDeviceArea.left(), oDeviceArea.width());
    else
        fnCopyBoardPictureRows(m_oMainBackground, m_bmpSaveBackground, oDeviceArea.top(), oDeviceArea.height(), oDeviceArea.left(),
                               oDeviceArea.width());
}

bool TMahJong_graphic::fl_CleanRowsFit() const
{
    if (fl_EditorGridShown())
        return m_oEditorGrid.fnFormat() == m_oMainBackground.format()
            && m_oEditorGrid.fnDevicePixelRatio() == m_oMainBackground.devicePixelRatio();
    return m_bmpSaveBackground.format() == m_oMainBackground.format()
        && m_bmpSaveBackground.devicePixelRatio() == m_oMainBackground.devicePixelRatio();
}

qint64 TMahJong_graphic::fl_CleanKey() const
{
    return fl_EditorGridShown() ? m_oEditorGrid.fnKey() : m_bmpSaveBackground.cacheKey();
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
