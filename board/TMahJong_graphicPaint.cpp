// Full repaint of the board: the clean background, then level by level the shadows of that level
// and its tiles in paint order; showing the board picture on screen.
#include "C_BoardDrawList.h"
#include "C_BoardPicture.h"
#include "C_BoardScreen.h"
#include "C_LargePicture.h"
#include "TMahJong_graphic.h"

#include <QPainter>
#include <cmath>
#include <vector>

namespace {
// Logical rows of one band of a full repaint.
constexpr int kPaintBandRows = 48;
} // namespace

int fnRoundHalfEven(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

TMahJong_graphic::TMahJong_graphic() = default;

int TMahJong_graphic::fnBorderStyle(int iTileNum)
{
    return (fnTile2Num(iTileNum) % 3 + 3) % 3 + 1;
}

int TMahJong_graphic::fnFrontIndex(int iCellValue, bool bFaceShown) const
{
    if (!bFaceShown)
        return kBlankFront;
    return fnTile2Bitmap(fnTile2Num(iCellValue));
}

const QImage& TMahJong_graphic::fl_Body(int iStyle) const
{
    return iStyle == 1 ? m_bmpTile1_3D : iStyle == 2 ? m_bmpTile2_3D : m_bmpTile3_3D;
}

const QImage& TMahJong_graphic::fl_BodyRight(int iStyle) const
{
    return iStyle == 1 ? m_bmpTile1_3D_Right : iStyle == 2 ? m_bmpTile2_3D_Right : m_bmpTile3_3D_Right;
}

const QImage& TMahJong_graphic::fl_BodyBottom(int iStyle) const
{
    return iStyle == 1 ? m_bmpTile1_3D_Bottom : iStyle == 2 ? m_bmpTile2_3D_Bottom : m_bmpTile3_3D_Bottom;
}

void TMahJong_graphic::fnPaintAllTiles()
{
    fl_PaintAllTiles(true, false, true);
}

void TMahJong_graphic::fnRePaintTilesOnBackground(bool bForceCreateBackground)
{
    fl_PaintAllTiles(false, bForceCreateBackground, false);
}

void TMahJong_graphic::fl_PaintAllTiles(bool bDraw, bool bForceCreateBackground, bool bCheckPause)
{
    // The game's board: background and tiles in one pass down the board.
    const bool bGameBoard = !m_bStartPreview && !m_bStartLayoutEditor && !(bCheckPause && m_bStartPause) && !(bDraw && m_bCanvasOffscreen);
    // The editor's board is put back from its grid with the tiles below, as the game's is.
    fl_CreateBackground(bForceCreateBackground, !bGameBoard && !m_bStartLayoutEditor);
    if (bCheckPause && m_bStartPause) {
        // A paused board shows the bare background.
        if (bDraw)
            fnDraw_m_oMainBackground_To_img32Main();
        return;
    }
    m_iLevelsNumber = 0;
    // What changed in the board picture and is not shown yet.
    m_rBoardUnshown |= fl_PaintTileBands(bGameBoard || m_bStartLayoutEditor);
    if (!bDraw)
        return;
    if (bGameBoard) {
        fl_ShowBoardArea(m_rBoardUnshown);
    } else if (m_bStartLayoutEditor || !m_bCanvasOffscreen) {
        fnDraw_m_oMainBackground_To_img32Main();
    } else {
        const QRect all(0, 0, fnPictureWidth(m_oCanvas), fnPictureHeight(m_oCanvas));
        QPainter painter(&m_oCanvas);
        fnCopyBoardPictureArea(painter, all, m_oMainBackground, all);
    }
}

void TMahJong_graphic::fnPaintTiles(bool /*bUnused1*/, bool /*bUnused2*/)
{
    fl_PaintTileBands(false);
}

QRect TMahJong_graphic::fl_PaintTileBands(bool bRestore)
{
    fnMinMaxCoordClearValues();
    fnPaintSequenceCreateList();
    struct TPlaced {
        int level, left, top, value;
    };
    std::vector<TPlaced> placed;
    placed.reserve(size_t(m_iTotPaintSequence));
    for (int level = 1; level <= kJongTileLevels; ++level)
        for (int i = 1; i <= m_iTotPaintSequence; ++i) {
            const TJongPaintEntry& entry = m_iPaintSequence[i];
            int left = 0, top = 0;
            if (entry.level != level || !fnPaintEntryToXY(entry, left, top))
                continue;
            placed.push_back({level, left, top, entry.value});
            fnMinMaxSetCoord(left, top);
            m_iLevelsNumber = std::max(m_iLevelsNumber, level);
        }

    const QImage& clean = m_bmpSaveBackground;
    const qreal ratio = clean.devicePixelRatio();
    const bool bGrid = fl_EditorGridShown();
    if (bRestore && placed.empty() && !bGrid)
        return fl_ShareCleanBackground();
    if (bRestore) {
        // Row copies need pictures of one kind: the board picture is made the clean background's
        // kind here (every row of it is restored below).
        if (bGrid) {
            fl_OwnEditorBoard();
        } else if (clean.depth() != 32) {
            fnCopyBoardPicture(m_oMainBackground, clean);
            bRestore = false;
        } else if (!m_oMainBackground.isDetached() || m_oMainBackground.size() != clean.size()
                   || m_oMainBackground.format() != clean.format() || m_oMainBackground.devicePixelRatio() != ratio) {
            m_oMainBackground = fnNewLargePicture(clean.size(), clean.format());
            m_oMainBackground.setDevicePixelRatio(ratio);
        }
    }

    // Band by band down the board: a band's rows stay in the cache while the background is put
    // back and every shadow and tile over them is blended, where whole passes over large pictures
    // would fetch them again and again. Every pixel still gets the same pictures in the same order.
    // A band needs whole device rows, so a ratio that is not whole works in one go.
    const bool faces = m_iRule_Show_Faces == 0;
    const qreal boardRatio = m_oMainBackground.devicePixelRatio();
    const bool bBands = boardRatio == std::round(boardRatio);
    const int scale = bBands ? int(boardRatio) : 1;
    const int deviceRows = bBands ? scale * kPaintBandRows : m_oMainBackground.height();
    // How far above and below its position a tile and its shadow may reach.
    const int reach = m_i3DTileHeight + fnPictureHeight(m_bmpTile3DShadow);
    const QRect boardArea(0, 0, m_oMainBackground.width(), m_oMainBackground.height());
    // The device area the tiles of this repaint can reach: every picture of a tile, placed as
    // drawn, around the outermost positions (a logical pixel more for sizes that are not whole).
    QRect tilesArea;
    if (!placed.empty()) {
        QRect tile(0, 0, fnPictureWidth(m_bmpTile[kBlankFront]), fnPictureHeight(m_bmpTile[kBlankFront]));
        const auto add = [&tile](int iLeft, int iTop, const QImage& picture) {
            tile |= QRect(iLeft, iTop, fnPictureWidth(picture), fnPictureHeight(picture));
        };
        for (int style = 1; style <= 3; ++style) {
            add(0, 0, fl_Body(style));
            add(m_iTileWidth, 0, fl_BodyRight(style));
            add(0, m_iTileHeight, fl_BodyBottom(style));
        }
        for (int front = 1; front <= kBlankFront; ++front)
            add(0, 0, m_bmpTile[front]);
        add(-fnRoundHalfEven((fnPictureWidth(m_bmpTile3DShadow) - m_i3DTileWidth) / 2.0),
            -fnRoundHalfEven((fnPictureHeight(m_bmpTile3DShadow) - m_i3DTileHeight) / 2.0), m_bmpTile3DShadow);
        int minLeft = placed[0].left, maxLeft = minLeft, minTop = placed[0].top, maxTop = minTop;
        for (const TPlaced& p : placed) {
            minLeft = std::min(minLeft, p.left);
            maxLeft = std::max(maxLeft, p.left);
            minTop = std::min(minTop, p.top);
            maxTop = std::max(maxTop, p.top);
        }
        const QRect reached = tile.adjusted(minLeft - 1, minTop - 1, maxLeft + 1, maxTop + 1);
        tilesArea = QRect(reached.left() * scale, reached.top() * scale, reached.width() * scale,
                          reached.height() * scale)
                        .intersected(boardArea);
    }
    // Only the area this repaint and what was drawn since the last one reach needs putting back,
    // when nothing else has written the pictures since: the rest is clean background already.
    QRect work = boardArea;
    const bool bTracked = bBands && bRestore;
    if (bTracked && m_oPainted.board == m_oMainBackground.cacheKey() && m_oPainted.clean == fl_CleanKey())
        work = tilesArea.united(m_oPainted.rDrawn);
    m_oPainted = TPaintedState();
    int bottom = placed.empty() ? 0 : m_iLayoutMaxBottom + reach;
    if (bRestore)
        bottom = std::max(bottom, fnPictureHeight(m_oMainBackground));
    const int bandRows = bBands ? kPaintBandRows : std::max(1, bottom);
    // Level by level, its shadows and then its tiles; each drawn only where it shows.
    C_BoardDrawList& list = m_oDrawList;
    list.fnClear();
    for (size_t first = 0; first < placed.size();) {
        size_t end = first;
        while (end < placed.size() && placed[end].level == placed[first].level)
            ++end;
        for (int pass = m_bCanvasOffscreen ? 1 : 0; pass < 2; ++pass)
            for (size_t i = first; i < end; ++i) {
                const TPlaced& p = placed[i];
                if (pass == 0)
                    fl_DrawTileShadow(list, p.left, p.top);
                else
                    fl_PaintTile3D(list, p.left, p.top, p.value, true, true, true, faces);
            }
        first = end;
    }
    list.fnCull(m_oMainBackground.size(), boardRatio);
    QPainter painter(&m_oMainBackground);
    // Nothing outside the work area was put back, so nothing may be blended there.
    const QRect logicalWork(work.left() / scale, work.top() / scale, work.width() / scale, work.height() / scale);
    for (int bandTop = 0, firstRow = 0; bandTop < bottom; bandTop += bandRows, firstRow += deviceRows) {
        if (bTracked && (firstRow + deviceRows <= work.top() || firstRow > work.bottom()))
            continue;
        // The background goes back only where no opaque tile picture will lie over it.
        if (bRestore)
            list.fnForUncovered(QRect(work.left(), firstRow, work.width(), deviceRows),
                                [&](const QRect& area) { fl_RestoreCleanArea(area); });
        QRect clip = bBands ? QRect(0, bandTop, fnPictureWidth(m_oMainBackground), bandRows) : QRect();
        if (bTracked)
            clip &= logicalWork;
        if (bBands && clip.isEmpty())
            continue;
        list.fnDraw(painter, clip);
    }
    painter.end();
    if (bTracked)
        m_oPainted = {m_oMainBackground.cacheKey(), fl_CleanKey(), tilesArea};
    return work;
}

std::function<void(QImage&)> TMahJong_graphic::fnTilesPictureMaker(QRect& oArea) const
{
    const QRect board(0, 0, fnPictureWidth(m_oMainBackground), fnPictureHeight(m_oMainBackground));
    const qreal ratio = m_oMainBackground.devicePixelRatio();
    oArea = ratio == std::round(ratio) ? m_oDrawList.fnBounds() & board : board;
    if (oArea.isEmpty())
        return [](QImage& oPicture) { oPicture = QImage(); };
    // The same pictures in the same order as on the board, over transparent pixels in place of the
    // background.
    return [list = m_oDrawList.fnCopyKeepingPictures(), area = oArea, ratio](QImage& oPicture) {
        fnClearBoardPicture(oPicture, area.width(), area.height(), ratio);
        QPainter painter(&oPicture);
        painter.translate(-area.topLeft());
        list.fnDraw(painter);
    };
}

QRect TMahJong_graphic::fl_ShareCleanBackground()
{
    // An empty board is the clean background: shared, not copied (a picture the size of the window,
    // four times larger at 200 %). The first write gives the board picture its own pixels again.
    const bool bChanged = m_oMainBackground.cacheKey() != m_bmpSaveBackground.cacheKey();
    m_oMainBackground = m_bmpSaveBackground;
    m_oDrawList.fnClear();
    m_oPainted = {m_oMainBackground.cacheKey(), m_bmpSaveBackground.cacheKey(), QRect()};
    return bChanged ? m_oMainBackground.rect() : QRect();
}

void TMahJong_graphic::fnBoardWritten(qint64 iKeyBefore, const QRect& oArea)
{
    if (m_oPainted.board != iKeyBefore || iKeyBefore == 0)
        return;
    const qreal ratio = m_oMainBackground.devicePixelRatio();
    const QRect device = QRectF(oArea.x() * ratio, oArea.y() * ratio, oArea.width() * ratio, oArea.height() * ratio).toAlignedRect();
    m_oPainted.board = m_oMainBackground.cacheKey();
    m_oPainted.rDrawn |= device & m_oMainBackground.rect();
}

void TMahJong_graphic::fnPaintTile3D(int iLeft, int iTop, int iTileNum, bool bPaintFace, bool bPaintRight,
                                     bool bPaintBottom, bool bRulePaintFace, bool /*bBottomRightShadow*/)
{
    C_BoardDrawList list;
    fl_PaintTile3D(list, iLeft, iTop, iTileNum, bPaintFace, bPaintRight, bPaintBottom, bRulePaintFace);
    QPainter painter(&m_oMainBackground);
    list.fnDraw(painter);
}

void TMahJong_graphic::fl_PaintTile3D(C_BoardDrawList& list, int iLeft, int iTop, int iTileNum, bool bPaintFace,
                                      bool bPaintRight, bool bPaintBottom, bool bRulePaintFace)
{
    const int style = fnBorderStyle(iTileNum);
    if (m_bStartLayoutEditor) {
        list.fnAdd(fl_Body(style), iLeft, iTop);
    } else if (bPaintRight || bPaintBottom) {
        // The front covers the rest of the body.
        list.fnAdd(fl_BodyRight(style), iLeft + m_iTileWidth, iTop);
        list.fnAdd(fl_BodyBottom(style), iLeft, iTop + m_iTileHeight);
    }
    if (!bRulePaintFace) {
        list.fnAdd(m_bmpTile[kBlankFront], iLeft, iTop);
    } else if (bPaintFace && !m_bStartLayoutEditor) {
        const int front = fnFrontIndex(iTileNum, true);
        if (front >= 1 && front <= kBlankFront)
            list.fnAdd(m_bmpTile[front], iLeft, iTop);
    }
}

void TMahJong_graphic::fnPaintSingleTile(int iLeft, int iTop, int iTileNum)
{
    const int front = fnTile2Bitmap(iTileNum > kCellAnchorBase ? iTileNum - kCellAnchorBase : iTileNum);
    fnDrawSingleTile(m_oMainBackground, iLeft, iTop, front);
}

void TMahJong_graphic::fnDrawSingleTile(QImage& oBitmap, int iLeft, int iTop, int iDrawTileNum)
{
    if (iDrawTileNum < 1 || iDrawTileNum > kBlankFront)
        return;
    QPainter painter(&oBitmap);
    fnDrawBoardPicture(painter, iLeft, iTop, m_bmpTile[iDrawTileNum]);
}

void TMahJong_graphic::fnCreateTile3D(int iTileNum)
{
    m_bmpTile3D.fill(Qt::transparent);
    QPainter painter(&m_bmpTile3D);
    fnDrawBoardPicture(painter, 0, 0, fl_Body(fnBorderStyle(iTileNum)));
}

void TMahJong_graphic::fl_DrawTileBody(C_BoardDrawList& list, int iLeft, int iTop, int iCellValue, int iFront)
{
    // Body and front straight onto the target: blending is associative, so this is the tile put
    // together first and then drawn.
    list.fnAdd(fl_Body(fnBorderStyle(iCellValue)), iLeft, iTop);
    if (iFront >= 1 && iFront <= kBlankFront)
        list.fnAdd(m_bmpTile[iFront], iLeft, iTop);
}

void TMahJong_graphic::fnDrawTileShadow(QImage& oBitmap, int /*iGridLevel*/, int /*iGridX*/, int /*iGridY*/, int iLeft,
                                        int iTop, bool /*bCheckNoSelected*/)
{
    C_BoardDrawList list;
    fl_DrawTileShadow(list, iLeft, iTop);
    QPainter painter(&oBitmap);
    list.fnDraw(painter);
}

void TMahJong_graphic::fl_DrawTileShadow(C_BoardDrawList& list, int iLeft, int iTop)
{
    if (m_bStartLayoutEditor)
        return;
    // Centred on the tile body.
    const int dx = fnRoundHalfEven((fnPictureWidth(m_bmpTile3DShadow) - m_i3DTileWidth) / 2.0);
    const int dy = fnRoundHalfEven((fnPictureHeight(m_bmpTile3DShadow) - m_i3DTileHeight) / 2.0);
    list.fnAdd(m_bmpTile3DShadow, iLeft - dx, iTop - dy);
}

void TMahJong_graphic::fl_DrawOverlay(C_BoardDrawList& list, const QImage& overlay, int iLeft, int iTop)
{
    if (!m_bStartLayoutEditor)
        list.fnAdd(overlay, iLeft, iTop);
}

void TMahJong_graphic::fnDrawTileSelected(QImage& oBitmap, int iLeft, int iTop)
{
    C_BoardDrawList list;
    fl_DrawOverlay(list, m_bmpTileSelected, iLeft, iTop);
    QPainter painter(&oBitmap);
    list.fnDraw(painter);
}

void TMahJong_graphic::fnDrawTileHighlight(QImage& oBitmap, int iLeft, int iTop)
{
    C_BoardDrawList list;
    fl_DrawOverlay(list, m_bmpTileHighlight, iLeft, iTop);
    QPainter painter(&oBitmap);
    list.fnDraw(painter);
}

void TMahJong_graphic::fnDrawTileSuggestMove(QImage& oBitmap, int iLeft, int iTop)
{
    C_BoardDrawList list;
    fl_DrawOverlay(list, m_bmpTileSuggestMove, iLeft, iTop);
    QPainter painter(&oBitmap);
    list.fnDraw(painter);
}

void TMahJong_graphic::fnPaintTiles_Tiles(int iTile1, int iTile2, int iTile3, int iTile4)
{
    fnRePaintTilesOnBackground(false);
    for (int tile : {iTile1, iTile2, iTile3, iTile4}) {
        if (tile <= 0)
            continue;
        QRect drawn;
        fnDrawTile(tile, kDrawDeselected, true, -1, -1, -1, -1, -1, drawn);
    }
}

int TMahJong_graphic::fl_BoardImageHeight() const
{
    return m_iWindowBoardHeight > 0 ? m_iWindowBoardHeight : fnPictureHeight(m_oMainBackground);
}

void TMahJong_graphic::fnDraw_m_oMainBackground_To_img32Main()
{
    // The screen shows the board picture as it is again.
    m_bmpImgMain = QImage();
    m_rBoardUnshown = QRect();
    if (m_fnScreenChanged && m_iWindowClientWidth > 0 && m_iWindowBoardHeight > 0)
        m_fnScreenChanged(QRect(0, 0, m_iWindowClientWidth, m_iWindowBoardHeight));
}

void TMahJong_graphic::fnImg32Main_CopyRect(const QRect& oRectDest, const QImage& oBitmap, const QRect& oRectSource)
{
    if (!m_bmpImgMain.isNull()) {
        QPainter painter(&m_bmpImgMain);
        fnCopyBoardPictureArea(painter, oRectDest, oBitmap, oRectSource);
    }
    if (m_fnScreenChanged)
        m_fnScreenChanged(oRectDest);
}

void TMahJong_graphic::fl_ShowScreenArea(const QRect& area)
{
    fnImg32Main_CopyRect(area, m_oMainBackground, area);
}

void TMahJong_graphic::fl_ShowBoardArea(QRect oDeviceArea)
{
    // A picture an animation drew on goes: the whole board shows again.
    if (!m_bmpImgMain.isNull()) {
        fnDraw_m_oMainBackground_To_img32Main();
        return;
    }
    m_rBoardUnshown = QRect();
    if (!m_fnScreenChanged || oDeviceArea.isEmpty())
        return;
    const qreal ratio = m_oMainBackground.devicePixelRatio();
    const QRect area = QRectF(oDeviceArea.x() / ratio, oDeviceArea.y() / ratio, oDeviceArea.width() / ratio,
                              oDeviceArea.height() / ratio)
                           .toAlignedRect();
    m_fnScreenChanged(area & QRect(0, 0, m_iWindowClientWidth, m_iWindowBoardHeight));
}

QImage& TMahJong_graphic::fnScreenPictureForDrawing()
{
    if (m_bmpImgMain.isNull())
        m_bmpImgMain = fnScreenPicture();
    return m_bmpImgMain;
}

QImage TMahJong_graphic::fnScreenPicture() const
{
    QImage picture = fnNewOpaqueBoardPicture(m_iWindowClientWidth, m_iWindowBoardHeight, m_dDevicePixelRatio);
    QPainter painter(&picture);
    fnPaintBoardScreen(painter, *this, QRegion(0, 0, m_iWindowClientWidth, m_iWindowBoardHeight));
    return picture;
}
