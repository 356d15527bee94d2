// The hover highlight: the free tile under the pointer drawn with the highlight overlay; the board
// under it is kept so that the highlight goes away again without a repaint.
#include "C_BoardPicture.h"
#include "TMahJong_interface.h"

#include <QPainter>

// A pointer position comes in together with the tile found under it. The board area which that
// tile's highlighted picture will cover is copied to m_bmpMouseOverTileSaveBkg, then the highlight
// is drawn into m_oMainBackground; the next tile, or none, first has the saved area copied back.
// m_iMouseOverTileNum and m_oMouseOverTileRect tell which save is valid and where it belongs, so
// both must keep their old values until the restore has run.
void TMahJong_interface::fnDrawMouseOverTile(int iTileNum, int iLeft, int iTop, bool bSaveMouseXY, bool bForceShow)
{
    if (!m_bCanShowAutomaticHighlightShadow && !bForceShow)
        return;
    if (bSaveMouseXY && iLeft == m_iMouseOverTileX && iTop == m_iMouseOverTileY && !bForceShow)
        return;
    if (bSaveMouseXY) {
        m_iMouseOverTileX = iLeft;
        m_iMouseOverTileY = iTop;
    }
    if (iTileNum <= 0) {
        fnRestoreMouseOverTile();
        m_iMouseOverTileNum = iTileNum;
        return;
    }
    if (iTileNum == m_iMouseOverTileNum && !bForceShow)
        return;
    fnRestoreMouseOverTile();
    m_iMouseOverTileNum = iTileNum;

    int iTileLeft = 0, iTileTop = 0, iLevel = 0, iX = 0, iY = 0;
    if (!fnTileToXY(iTileNum, iTileLeft, iTileTop, iLevel, iX, iY)) {
        m_iMouseOverTileNum = -1;
        return;
    }
    iTileLeft -= fnGetWidthShadowHighlight();
    // The picture starts above the tile by the shadow's height but never above the board: a tile
    // at 3 with a shadow of 5 starts at 0, not at -2.
    iTileTop = std::max(0, iTileTop - fnGetHeightShadowHighlight());
    m_oMouseOverTileRect = QRect(iTileLeft, iTileTop, fnPictureWidth(m_bmpDrawTileT), fnPictureHeight(m_bmpDrawTileT));
    fnSaveBkgMouseOverTile();
    QRect drawn;
    if (fnDrawTile(iTileNum, kDrawHighlight, false, -1, -1, -1, -1, -1, drawn))
        fnImg32Main_CopyRect(drawn, m_oMainBackground, drawn);
}

void TMahJong_interface::fnSaveBkgMouseOverTile()
{
    const QRect& rect = m_oMouseOverTileRect;
    if (rect.isEmpty())
        return;
    if (fnPictureWidth(m_bmpMouseOverTileSaveBkg) != rect.width() || fnPictureHeight(m_bmpMouseOverTileSaveBkg) != rect.height())
        m_bmpMouseOverTileSaveBkg = fnNewOpaqueBoardPicture(rect.width(), rect.height(), m_dDevicePixelRatio);
    m_bmpMouseOverTileSaveBkg.fill(Qt::black);
    QPainter painter(&m_bmpMouseOverTileSaveBkg);
    fnCopyBoardPictureArea(painter, QRect(QPoint(0, 0), rect.size()), m_oMainBackground, rect);
}

void TMahJong_interface::fnRestoreMouseOverTile()
{
    if (m_iMouseOverTileNum <= 0 || m_oMouseOverTileRect.isEmpty())
        return;
    const QRect source(QPoint(0, 0), m_oMouseOverTileRect.size());
    // Painting gives the picture a new cache key, so the old one is read first for fnBoardWritten.
    const qint64 iBoardKey = m_oMainBackground.cacheKey();
    {
        QPainter painter(&m_oMainBackground);
        fnCopyBoardPictureArea(painter, m_oMouseOverTileRect, m_bmpMouseOverTileSaveBkg, source);
    }
    fnBoardWritten(iBoardKey, m_oMouseOverTileRect);
    fnImg32Main_CopyRect(m_oMouseOverTileRect, m_bmpMouseOverTileSaveBkg, source);
}

// Forgetting the tile matters as much as restoring it: with the number still set, a later restore
// would copy old pixels over whatever has been drawn there since.
void TMahJong_interface::fl_RemoveHover()
{
    fnRestoreMouseOverTile();
    m_iMouseOverTileNum = -1;
}
