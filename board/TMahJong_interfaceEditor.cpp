// The layout editor on the board: entering and leaving editor mode, the tile pointer that follows the
// mouse, adding and removing tiles with clicks, moving, centring and clearing the layout, and the
// counts of the editor's panel.
#include "C_TMessages.h"
#include "TMahJong_interface.h"
#include "Util1.h"

namespace {
// Characters 1-6 of an editor candidate hold the overlap with the pointer, 7-9 and 10-12 the column and row.
int candidateArea(const QString& sCandidate)
{
    return sCandidate.left(6).toInt();
}
int candidateX(const QString& sCandidate)
{
    return sCandidate.mid(6, 3).toInt();
}
int candidateY(const QString& sCandidate)
{
    return sCandidate.mid(9, 3).toInt();
}
} // namespace

bool TMahJong_interface::fnStartLayoutEditor(int iStartType, int iGameNum, const QString& sLayoutFileName)
{
    // Callers end the game first; a game still running here ends without a question.
    if (m_bStartGame)
        fnEndGame();
    m_bStartLayoutEditor = true;
    // The game's panels make way for the editor's; they come back with the next game.
    fnShowFormInfoGame(false);
    fnShowFormInfoLegend(false);
    if (m_oLayoutEditorMode)
        m_oLayoutEditorMode(true);
    m_bLayoutSaved = true;
    m_sLayoutFileName.clear();
    m_iEditorTileNum = 0;
    m_bCustomLayout = true;
    fnSetDefaultRules();
    fnClearStatisSession();
    fl_ClearSelection();
    m_iMouseOverTileNum = -1;
    m_iGridMaxX = m_iGridMaxY = 0;
    fnClearGridTile();

    if (iGameNum >= 0 || !sLayoutFileName.trimmed().isEmpty()) {
        fnLoadLayout(iStartType, sLayoutFileName, iGameNum);
        // What the editor saves is a custom layout, whatever the source was.
        m_bCustomLayout = true;
    } else {
        // A new layout belongs to no game until it is saved.
        m_iGameNum = -1;
    }
    m_iTilesTotal = fnRecountTiles();
    fnSetCanvasCoord();
    if (m_oUpdateCaption)
        m_oUpdateCaption();
    fnPaintAllTiles();
    fnShowLayoutPointer(QRect());
    fnShowFormInfoLayoutEditor(true);
    fnLayoutEditorUpdateInfo();
    return true;
}

bool TMahJong_interface::fnEndLayoutEditor()
{
    m_bStartLayoutEditor = false;
    m_bLayoutPointerVisible = false;
    fnUpdateAllForms();
    fnCreateBackground(true);
    fnClearGridTile();
    fnPaintAllTiles();
    fnShowFormInfoLayoutEditor(false);
    if (m_oLayoutEditorMode)
        m_oLayoutEditorMode(false);
    if (m_oUpdateCaption)
        m_oUpdateCaption();
    fnUpdateStatusBar();
    return true;
}

TLayoutEditorInfo TMahJong_interface::fnLayoutEditorInfo() const
{
    TLayoutEditorInfo info;
    for (int level = 1; level <= kJongTileLevels; ++level)
        if (m_iLevelsNumTiles[level] > 0)
            info.iLevels = level;
    info.iTilesPlaced = m_iTilesTotal;
    info.iTilesAvailables = kJongMaxTiles - m_iTilesTotal;
    info.iMustAdd = fnMustAddTileNum();
    info.iOrRemove = fnMustRemoveTileNum();
    info.sGameType = fnIsMemoryTypeGame() ? QStringLiteral("Rudedo-Vo") : QStringLiteral("MahJong");
    return info;
}

bool TMahJong_interface::fnLayoutEditorUpdateInfo()
{
    if (!m_bStartLayoutEditor)
        return false;
    fnRecalcTotTilesLevels();
    if (m_oUpdateLayoutEditorPanel)
        m_oUpdateLayoutEditorPanel(fnLayoutEditorInfo());
    return true;
}

void TMahJong_interface::fnShowFormInfoLayoutEditor(bool bShow)
{
    if (m_oInfoPanels)
        m_oInfoPanels->fnShowPanel(EJongInfoPanel::LayoutEditor, bShow);
    if (m_oShowLayoutEditorPanel)
        m_oShowLayoutEditorPanel(bShow);
}

bool TMahJong_interface::fnLayourClearAll()
{
    const auto answer = fnMessageService().Question(QStringLiteral("Do you want to remove all tiles from the Layout?"), false);
    if (answer != C_TMessageService::Answer::Yes)
        return false;
    if (m_iTilesTotal > 0)
        m_bLayoutSaved = false;
    fnClearGridTile();
    m_iTilesTotal = fnRecountTiles();
    fnPaintAllTiles();
    fnLayoutEditorUpdateInfo();
    return true;
}

bool TMahJong_interface::fnLayoutMove(int iAddX, int iAddY, bool bMessages)
{
    if (!fl_LayoutMove(iAddX, iAddY, bMessages))
        return false;
    fnPaintAllTiles();
    return true;
}

bool TMahJong_interface::fnLayoutMoveCenter()
{
    fnLayoutGridCenter(true, false, false);
    fnPaintAllTiles();
    return true;
}

// ---------------------------------------------------------------- the pointer and clicks

void TMahJong_interface::fl_EditorPointerAt(int iX, int iY)
{
    const int border = m_iTileSet_3D_Border_Width;
    m_iPointerX = iX - (m_iPointerWidth - border) / 2;
    m_iPointerY = iY - (m_iPointerHeight - border) / 2;
}

void TMahJong_interface::fnLayoutEditorMouseMove(int iX, int iY)
{
    if (!m_bStartLayoutEditor)
        return;
    fl_EditorPointerAt(iX, iY);
    fnShowLayoutPointer(QRect());
}

void TMahJong_interface::fnLayoutEditorMouseLeave()
{
    if (!m_bLayoutPointerVisible)
        return;
    m_bLayoutPointerVisible = false;
    if (m_fnScreenChanged)
        m_fnScreenChanged(QRect(m_iLayoutPointerLeft, m_iLayoutPointerTop, m_iPointerWidth, m_iPointerHeight));
}

std::vector<TMahJong_interface::THit> TMahJong_interface::fl_EditorCandidates(int iLevel) const
{
    QStringList keys;
    fnPointerOnPile(iLevel, m_iPointerX, m_iPointerY, m_iPointerX + m_iTileWidth, m_iPointerY + m_iTileHeight, m_iTileWidth,
                    m_iTileHeight, keys);
    std::vector<THit> hits;
    // The largest overlap first; a place the pointer does not touch is no candidate.
    for (auto it = keys.crbegin(); it != keys.crend(); ++it) {
        if (candidateArea(*it) <= 0)
            continue;
        const int x = candidateX(*it);
        const int y = candidateY(*it);
        hits.push_back(THit{iLevel, x, y, fnCell(iLevel, x, y)});
    }
    return hits;
}

bool TMahJong_interface::fl_EditorAddTile()
{
    if (m_iTilesTotal >= kJongMaxTiles) {
        Util1::fnMsg(QStringLiteral("Cannot add another Tile. Max number of Tiles exist."));
        return false;
    }
    for (int level = kJongTileLevels; level >= 1; --level) {
        for (const THit& hit : fl_EditorCandidates(level)) {
            if (!fnCanAddTile(level, hit.x, hit.y))
                continue;
            const int iTileNum = fnTileNumForLayoutEditor();
            if (!fnCreateTile(level, hit.x, hit.y, iTileNum))
                return false;
            m_iTilesTotal = fnRecountTiles();
            fnPaintSequenceCreateList();
            const int border = m_iTileSet_3D_Border_Width;
            QRect drawn;
            fnDrawTile(iTileNum + kCellAnchorBase, kDrawSelected, true, m_iGridX01[hit.x] - level * border,
                       m_iGridY01[hit.y] - level * border, -1, -1, -1, drawn);
            fnLayoutEditorUpdateInfo();
            return true;
        }
    }
    return false;
}

bool TMahJong_interface::fl_EditorRemoveTile()
{
    for (int level = kJongTileLevels; level >= 1; --level) {
        for (const THit& hit : fl_EditorCandidates(level)) {
            if (!fnIsAnchorValue(hit.value) || !fnCanDeleteTile(level, hit.x, hit.y, true))
                continue;
            if (!fnDeleteTile(level, hit.x, hit.y, true))
                return false;
            m_iTilesTotal = fnRecountTiles();
            fnPaintSequenceCreateList();
            // The hole is rebuilt from the grid and the tiles around it.
            const int border = m_iTileSet_3D_Border_Width;
            QRect drawn;
            fnDrawTile(hit.value, kDrawRemoved, true, m_iGridX01[hit.x] - level * border - fnGetWidthShadowHighlight(),
                       m_iGridY01[hit.y] - level * border - fnGetHeightShadowHighlight(), -1, -1, -1, drawn);
            fnUpdateStatusBar();
            fnLayoutEditorUpdateInfo();
            return true;
        }
    }
    return false;
}

void TMahJong_interface::fnLayoutEditorMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int iX, int iY)
{
    if (!m_bStartLayoutEditor)
        return;
    // The click acts where it happens, also without a move before it.
    fl_EditorPointerAt(iX, iY);
    fnShowLayoutPointer(QRect());
    const bool bCtrl = shift.testFlag(Qt::ControlModifier);
    if ((button == Qt::LeftButton && !bCtrl) || button == Qt::MiddleButton)
        fl_EditorAddTile();
    else if (button == Qt::RightButton || (button == Qt::LeftButton && bCtrl))
        fl_EditorRemoveTile();
}
