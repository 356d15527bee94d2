// Partial repaint: the patch around one tile is rebuilt from the clean background and every tile
// that overlaps it, level by level, shadows before tiles, and put back into the board picture.
#include "C_BoardDrawList.h"
#include "C_BoardPicture.h"
#include "TMahJong_graphic.h"

#include <QPainter>
#include <cstdlib>

struct TMahJong_graphic::TPatch {
    int tile = 0;
    int type = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int wSH = 0;
    int hSH = 0;
    C_BoardDrawList* list = nullptr;
    // The target's overlay (types 6 and 9) waits for the end of its level's tile pass.
    bool overlayPending = false;
    int overlayLevel = 0;
    int overlayX = 0;
    int overlayY = 0;
};

int TMahJong_graphic::fnGetWidthShadowHighlight() const
{
    return fnRoundHalfEven((fnPictureWidth(m_bmpTileSelected) - m_iTileWidth) / 2.0) + 3;
}

int TMahJong_graphic::fnGetHeightShadowHighlight() const
{
    return fnRoundHalfEven((fnPictureHeight(m_bmpTileSelected) - m_iTileHeight) / 2.0) + 3;
}

bool TMahJong_graphic::fnDrawTile(int iSelectedTileNum, int iDrawType, bool bFrmMainDraw, int iStartLeft, int iStartTop,
                                  int /*iStartGridLevel*/, int /*iStartGridX*/, int /*iStartGridY*/, QRect& oRectDraw)
{
    if (iDrawType == kDrawHighlight && fnIsSelectedTileNum(iSelectedTileNum))
        return false;
    const int wSH = fnGetWidthShadowHighlight();
    const int hSH = fnGetHeightShadowHighlight();
    if (iStartLeft < 0 || iStartTop < 0) {
        int left = 0, top = 0, level = 0, x = 0, y = 0;
        // A tile that is not on the board has nothing to repaint.
        if (!fnTileToXY(iSelectedTileNum, left, top, level, x, y))
            return false;
        iStartLeft = left;
        iStartTop = top;
        // Patches that may carry an overlay start one margin up and left, so the overlay is not cut;
        // a selected tile gets one too (the editor draws no overlays).
        const bool selectOverlay = iDrawType == kDrawSelected && !m_bStartLayoutEditor;
        if (selectOverlay || iDrawType == kDrawRemoved || iDrawType == kDrawDeselected || iDrawType == kDrawHighlight
            || iDrawType == kDrawHint) {
            iStartLeft -= wSH;
            iStartTop -= hSH;
        }
    }

    const int width = fnPictureWidth(m_bmpDrawTileT);
    const int height = fnPictureHeight(m_bmpDrawTileT);
    const int imageHeight = fl_BoardImageHeight();
    // The patch is rebuilt in the board picture itself, as far down as the board image reaches.
    const QRect patchArea(iStartLeft, iStartTop, width, height);
    const QRect visible = patchArea & QRect(0, 0, fnPictureWidth(m_oMainBackground), imageHeight);
    const qint64 iBoardKey = m_oMainBackground.cacheKey();
    if (m_bStartLayoutEditor)
        m_iLevelsNumber = 0;
    m_oDrawList.fnClear();
    TPatch patch{iSelectedTileNum, iDrawType, iStartLeft, iStartTop, width, height, wSH, hSH, &m_oDrawList};
    for (int level = 1; level <= kJongTileLevels; ++level) {
        fl_DrawTile(level, true, patch);
        fl_DrawTile(level, false, patch);
    }
    if (!visible.isEmpty()) {
        // Only what shows of the stack under and around the tile is drawn, and the background goes
        // back only where no opaque picture lies over it. The editor grid lives only in the board
        // picture, so the editor's own tiles are drawn over it as it is.
        m_oDrawList.fnCull(m_oMainBackground.size(), m_oMainBackground.devicePixelRatio());
        const bool editorSource = m_bStartLayoutEditor && (iDrawType == kDrawSelected || iDrawType == kDrawEditorSource);
        const qreal ratio = m_oMainBackground.devicePixelRatio();
        const QRect device = QRectF(visible.x() * ratio, visible.y() * ratio, visible.width() * ratio, visible.height() * ratio).toAlignedRect();
        if (!editorSource) {
            if (fl_CleanRowsFit()) {
                m_oDrawList.fnForUncovered(device, [&](const QRect& area) { fl_RestoreCleanArea(area); });
            } else {
                QPainter painter(&m_oMainBackground);
                fnCopyBoardPictureArea(painter, visible, m_bmpSaveBackground, visible);
            }
        }
        QPainter painter(&m_oMainBackground);
        m_oDrawList.fnDraw(painter, visible);
    }
    fnBoardWritten(iBoardKey, visible);
    const int top = std::max(0, iStartTop);
    const int bottom = std::min(iStartTop + height, imageHeight);
    oRectDraw = QRect(iStartLeft, top, width, std::max(0, bottom - top));
    if (bFrmMainDraw)
        fl_ShowScreenArea(oRectDraw);
    return true;
}

void TMahJong_graphic::fl_DrawTile(int iGridLevelCount, bool bDrawShadow, TPatch& patch)
{
    C_BoardDrawList& list = *patch.list;
    const bool memory = m_iRule_Show_Faces != 0;
    const int type = patch.type;
    const int overlayShiftX = fnRoundHalfEven(patch.wSH / 2.0);
    const int overlayShiftY = fnRoundHalfEven(patch.hSH / 2.0);
    bool selectedFound = false;
    int selectedX = 0, selectedY = 0;

    for (int i = 1; i <= m_iTotPaintSequence; ++i) {
        const TJongPaintEntry& entry = m_iPaintSequence[i];
        int left = 0, top = 0;
        if (entry.level != iGridLevelCount || !fnPaintEntryToXY(entry, left, top))
            continue;
        const int x = left;
        const int y = top;
        const int ox = x - overlayShiftX;
        const int oy = y - overlayShiftY;
        const bool target = entry.value == patch.tile;
        const bool selected = fnIsSelectedTileNum(entry.value);
        if (target && (type == kDrawHighlight || type == kDrawHint)) {
            patch.overlayPending = true;
            patch.overlayLevel = iGridLevelCount;
            patch.overlayX = ox;
            patch.overlayY = oy;
        }
        if (!selectedFound && selected && !memory && type != kDrawHint) {
            selectedFound = true;
            selectedX = ox;
            selectedY = oy;
        }

        if (target) {
            if (type == kDrawRemoved)
                continue;
            if (bDrawShadow) {
                fl_DrawTileShadow(list, x, y);
                continue;
            }
            // The front the target ends up with. The editor never shows faces.
            bool faceShown = !memory || type == kDrawSelected || type == kDrawEditorSource;
            if (type == kDrawDeselected || type == kDrawHint || (type == kDrawHighlight && selected))
                faceShown = true;
            if (type == kDrawBlank || type == kDrawFaceDown || m_bStartLayoutEditor)
                faceShown = false;
            fl_DrawTileBody(list, x, y, entry.value, fnFrontIndex(entry.value, faceShown));
            continue;
        }

        // Any tile whose rectangle (the patch's size) touches the patch.
        if (std::abs(left - patch.left) > patch.width || std::abs(top - patch.top) > patch.height)
            continue;
        if (bDrawShadow) {
            fl_DrawTileShadow(list, x, y);
            continue;
        }
        bool faceShown = !memory || selected;
        if (type == kDrawBlank || type == kDrawFaceDown || m_bStartLayoutEditor)
            faceShown = false;
        fl_DrawTileBody(list, x, y, entry.value, fnFrontIndex(entry.value, faceShown));
        if (type == kDrawHint && selected)
            fl_DrawOverlay(list, m_bmpTileSuggestMove, ox, oy);
    }

    if (bDrawShadow)
        return;
    if (selectedFound)
        fl_DrawOverlay(list, m_bmpTileSelected, selectedX, selectedY);
    if (patch.overlayPending && patch.overlayLevel == iGridLevelCount) {
        fl_DrawOverlay(list, type == kDrawHighlight ? m_bmpTileHighlight : m_bmpTileSuggestMove, patch.overlayX,
                       patch.overlayY);
        patch.overlayPending = false;
    }
}
