// The player's pointer on the board turned into moves: the click and key filter, the hit test over
// the stacked levels, the four selection selectionSlots, the removal of a full match with its score and
// undo record, the memory game's wrong pair, and the peek at a partly hidden tile.
#include "C_AppHooks.h"
#include "C_BoardPicture.h"
#include "C_TCounter.h"
#include "TMahJong_interface.h"
#include "Util1.h"

#include <QCoreApplication>
#include <QPainter>

namespace {
// Characters 7-9 and 10-12 (1-based) of a hit-test candidate hold the grid column and row.
int candidateX(const QString& sCandidate)
{
    return sCandidate.mid(6, 3).toInt();
}
int candidateY(const QString& sCandidate)
{
    return sCandidate.mid(9, 3).toInt();
}

QString selectionRecord(int iLevel, int iX, int iY, int iValue)
{
    return fnIntToStrZero(iLevel, 2) + fnIntToStrZero(iX, 3) + fnIntToStrZero(iY, 3) + fnIntToStrZero(iValue, 4);
}
} // namespace

bool TMahJong_interface::m_HandleKeyOnMessages()
{
    if (m_bWinningAnimations) {
        m_FineRolling();
        fnAfterWinningAnimationShowDialog();
        return true;
    }
    if (m_bStartPause) {
        fnPauseGame(false);
        return true;
    }
    // Input that arrives while an operation waits is dropped.
    return fnIsBusy();
}

bool TMahJong_interface::fl_TileAt(int iX, int iY, THit& hit) const
{
    QStringList candidates;
    for (int level = kJongTileLevels; level >= 1; --level) {
        fnPointerOnPile(level, iX, iY, iX, iY, m_iTileWidth, m_iTileHeight, candidates);
        for (auto it = candidates.crbegin(); it != candidates.crend(); ++it) {
            const int x = candidateX(*it);
            const int y = candidateY(*it);
            const int value = fnCell(level, x, y);
            if (value > 0) {
                hit = THit{level, x, y, value};
                return true;
            }
        }
    }
    return false;
}

void TMahJong_interface::fnFormMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int iX, int iY)
{
    if (m_oPanelsMouseDown && m_oPanelsMouseDown(iX, iY))
        return;
    if (m_bIsSuggestingMove || m_bBlockedMouseKeyboard)
        return;
    if (m_bStartLayoutEditor) {
        fnLayoutEditorMouseDown(button, shift, iX, iY);
        return;
    }
    // Only a running game takes moves; a paused board is hidden.
    if (!m_bStartGame || m_bStartPause)
        return;

    m_bCanShowAutomaticHighlightShadow = false;
    const bool bPeek = button == Qt::LeftButton && shift.testFlag(Qt::ControlModifier);
    QStringList candidates;
    bool bDone = false;
    for (int level = kJongTileLevels; level >= 1 && !bDone; --level) {
        fnPointerOnPile(level, iX, iY, iX, iY, m_iTileWidth, m_iTileHeight, candidates);
        for (auto it = candidates.crbegin(); it != candidates.crend() && !bDone; ++it) {
            const THit hit{level, candidateX(*it), candidateY(*it), fnCell(level, candidateX(*it), candidateY(*it))};
            if (hit.value <= 0)
                continue;
            if (bPeek) {
                if (m_bShowPartialHiddenTile && !fnIsMemoryTypeGame()) {
                    fl_ShowPeek(hit);
                    bDone = true;
                }
                continue;
            }
            if (fnCanDeleteTile(hit.level, hit.x, hit.y, false)) {
                fnMakeMove(hit.level, hit.x, hit.y, hit.value);
                bDone = true;
            }
        }
    }
    m_bCanShowAutomaticHighlightShadow = true;
}

void TMahJong_interface::fnFormMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int iX, int iY)
{
    Q_UNUSED(button);
    Q_UNUSED(shift);
    Q_UNUSED(iX);
    Q_UNUSED(iY);
    if (m_oPanelsMouseUp && m_oPanelsMouseUp())
        return;
    if (!m_bBlockedMouseKeyboard)
        fl_HidePeek();
}

void TMahJong_interface::fnFormMouseMove(Qt::KeyboardModifiers shift, int iX, int iY)
{
    Q_UNUSED(shift);
    // Kept also while input is blocked, so that what is drawn afterwards knows where the pointer is.
    m_oPointer = QPoint(iX, iY);
    if (m_oPanelsMouseMove && m_oPanelsMouseMove(iX, iY))
        return;
    if (m_bBlockedMouseKeyboard)
        return;
    if (m_bStartLayoutEditor) {
        fnLayoutEditorMouseMove(iX, iY);
        return;
    }
    fl_HoverAt(iX, iY);
}

void TMahJong_interface::fl_HoverAt(int iX, int iY, bool bForceShow)
{
    if (!m_bStartGame || m_bStartPause)
        return;
    THit hit;
    if (!fl_TileAt(iX, iY, hit)) {
        fnDrawMouseOverTile(-1, iX, iY, true, bForceShow);
        if (m_oShowTileValue)
            m_oShowTileValue(QStringLiteral("Tile Value:"));
        return;
    }
    fnDrawMouseOverTile(fnCanDeleteTile(hit.level, hit.x, hit.y, false) ? hit.value : -1, iX, iY, true, bForceShow);
    if (m_oShowTileValue)
        m_oShowTileValue(QStringLiteral("Tile Value: ") + QString::number(fnTile2ScoreValue(fnTile2Rank(hit.value))));
}

void TMahJong_interface::fl_ShowPeek(const THit& hit)
{
    const int iLeft = m_iGridX01[hit.x] - hit.level * m_iTileSet_3D_Border_Width;
    const int iTop = m_iGridY01[hit.y] - hit.level * m_iTileSet_3D_Border_Width;
    m_iShowPartialCardX = iLeft;
    m_iShowPartialCardY = iTop;
    if (m_iWindowClientWidth <= 1)
        return;
    const int iStyle = fnBorderStyle(hit.value);
    const QImage& body = iStyle == 1 ? m_bmpTile1_3D : iStyle == 2 ? m_bmpTile2_3D : m_bmpTile3_3D;
    const QRect area(iLeft, iTop, fnPictureWidth(body), fnPictureHeight(body));
    fl_HidePeekSprites();
    m_oPeekSprites.push_back({body, QRectF(area), 1.0, 0.0});
    const int iFront = fnFrontIndex(hit.value, true);
    if (iFront >= 1 && iFront <= kBlankFront) {
        const QImage& face = m_bmpTile[iFront];
        m_oPeekSprites.push_back({face, QRectF(iLeft, iTop, fnPictureWidth(face), fnPictureHeight(face)), 1.0, 0.0});
    }
    if (m_fnScreenChanged)
        m_fnScreenChanged(area);
}

void TMahJong_interface::fl_HidePeekSprites()
{
    for (const TScreenSprite& sprite : m_oPeekSprites)
        if (m_fnScreenChanged)
            m_fnScreenChanged(sprite.oPlace.toAlignedRect());
    m_oPeekSprites.clear();
}

void TMahJong_interface::fl_HidePeek()
{
    if (m_iShowPartialCardX < 0 && m_iShowPartialCardY < 0)
        return;
    m_iShowPartialCardX = m_iShowPartialCardY = -1;
    fl_HidePeekSprites();
}

bool TMahJong_interface::fl_MakeMoveOKRank(int iTile) const
{
    const int iRank = fnTile2Rank(iTile);
    // A tile without a key (below 0) matches nothing.
    for (int selected : {m_iTileSelected01, m_iTileSelected02, m_iTileSelected03, m_iTileSelected04})
        if (selected > 0 && (iRank < 0 || fnTile2Rank(selected) != iRank))
            return false;
    return true;
}

bool TMahJong_interface::fnMakeMove(int iGridLevel, int iGridX, int iGridY, int iTile)
{
    int* selectionSlots[4] = {&m_iTileSelected01, &m_iTileSelected02, &m_iTileSelected03, &m_iTileSelected04};
    QString* records[4] = {&m_sTileSelected01, &m_sTileSelected02, &m_sTileSelected03, &m_sTileSelected04};
    const bool bFaces = !fnIsMemoryTypeGame();
    const int iMatchNum = fnMatchNumSafe();
    QRect drawn;
    bool bWrongPair = false;
    int iMoveScore = 0;

    int iSlot = -1;
    for (int i = 0; i < 4; ++i)
        if (*selectionSlots[i] == iTile)
            iSlot = i;
    if (iSlot >= 0) {
        if (bFaces) {
            // The picture kept under the hover shows the tile selected: it goes before the tile is
            // drawn again, or taking the hover away later would put the selection mark back.
            fl_RemoveHover();
            *selectionSlots[iSlot] = -1;
            records[iSlot]->clear();
            fnDrawTile(iTile, kDrawDeselected, true, -1, -1, -1, -1, -1, drawn);
            fnDrawMouseOverTile(iTile, m_iMouseOverTileX, m_iMouseOverTileY, false, true);
        }
    } else {
        if (!bFaces) {
            fnDrawTile(iTile, kDrawSelected, true, -1, -1, -1, -1, -1, drawn);
            if (m_iMouseOverTileNum > 0)
                fnSaveBkgMouseOverTile();
        }
        if (fl_MakeMoveOKRank(iTile)) {
            for (int i = 0; i < 4; ++i)
                if (*selectionSlots[i] <= 0) {
                    *selectionSlots[i] = iTile;
                    *records[i] = selectionRecord(iGridLevel, iGridX, iGridY, iTile);
                    break;
                }
            if (bFaces) {
                fnDrawTile(iTile, kDrawSelected, true, -1, -1, -1, -1, -1, drawn);
                m_iMouseOverTileNum = -1;
            }
        } else if (!bFaces && iMatchNum == 2 && m_iTileSelected01 > 0) {
            // The wrong pair: both faces show for a moment, then turn down again.
            TBusy busy(*this);
            QCoreApplication::processEvents();
            fl_Wait(400, true);
            const int iFirst = m_iTileSelected01;
            m_iTileSelected01 = -1;
            m_sTileSelected01.clear();
            // The picture kept under the hover shows the face: it goes before the tiles turn down.
            fl_RemoveHover();
            fnDrawTile(iFirst, kDrawFaceDown, true, -1, -1, -1, -1, -1, drawn);
            fnDrawTile(iTile, kDrawFaceDown, true, -1, -1, -1, -1, -1, drawn);
            // The pointer may have moved on while the faces showed: the highlight goes where it is
            // now, not back onto the tile that was clicked.
            fl_HoverAt(m_oPointer.x(), m_oPointer.y(), true);
            fl_Wait(100, true);
            iMoveScore = fnScoreMemoryErrorMove();
            bWrongPair = true;
        }
    }

    bool bComplete = true;
    for (int i = 0; i < iMatchNum; ++i)
        bComplete = bComplete && *selectionSlots[i] > 0;
    bool bRemoved = false;
    if (bComplete && !bWrongPair) {
        TBusy busy(*this);
        if (iMatchNum == 2) {
            iMoveScore = fnScoreForMove(m_iTileSelected01, m_iTileSelected02, m_iTileSelected03, m_iTileSelected04);
            fl_RemoveHover();
            const int iTiles[2] = {m_iTileSelected01, m_iTileSelected02};
            m_iTileSelected01 = m_iTileSelected02 = -1;
            QRect rects[2];
            int iLevels[2] = {}, iXs[2] = {}, iYs[2] = {};
            for (int i = 0; i < 2; ++i) {
                int iLeft = 0, iTop = 0;
                fnTileToXY(iTiles[i], iLeft, iTop, iLevels[i], iXs[i], iYs[i]);
                rects[i] = QRect(iLeft, iTop, m_i3DTileWidth, m_i3DTileHeight);
            }
            for (int i = 0; i < 2; ++i)
                fnDeleteTile(iLevels[i], iXs[i], iYs[i], true);
            // The holes are rebuilt from what lies around them.
            for (int i = 0; i < 2; ++i)
                fnDrawTile(iTiles[i], kDrawRemoved, true, rects[i].left() - fnGetWidthShadowHighlight(),
                           rects[i].top() - fnGetHeightShadowHighlight(), -1, -1, -1, drawn);
            fnPlaySound(QStringLiteral("sound_pairing"), m_bSounds_Pairing);
            if (m_oStartRemoveAnimation)
                m_oStartRemoveAnimation(iTiles[0], rects[0], rects[1]);
        } else {
            fnPlaySound(QStringLiteral("sound_pairing"), m_bSounds_Pairing);
            iMoveScore = 10;
            fl_Wait(100, true);
            for (int i = 0; i < iMatchNum; ++i) {
                int iLeft = 0, iTop = 0, iLevel = 0, iX = 0, iY = 0;
                if (fnTileToXY(*selectionSlots[i], iLeft, iTop, iLevel, iX, iY))
                    fnDeleteTile(iLevel, iX, iY, true);
                *selectionSlots[i] = -1;
            }
            m_iMouseOverTileNum = -1;
            fl_RepaintBoard();
        }
        bRemoved = true;
    }
    if (!bRemoved && !bWrongPair)
        return false;

    const int iScoreBefore = m_iTotalScore;
    if (!bWrongPair)
        fnSaveUndo(1, iScoreBefore, iScoreBefore + iMoveScore);
    m_iTotalScore += iMoveScore;
    fl_ClearSelection();
    fnSuggestAMove(2, true);
    fnUpdateStatusBar();
    m_slRedo.clear();
    ++m_iTotalMoves;
    // Counted before the end-of-game test, so that a game won by its first move is posted.
    m_iUserMoves = 1;
    const int iSerial = m_iGameSerial;
    fnCheckGameWon();
    if (iSerial == m_iGameSerial)
        fnPaintSequenceCreateList();
    return true;
}
