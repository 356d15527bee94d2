// The helps of a running game: the hint (which also counts the available matches after every
// change), the pause, and the reshuffle of the tiles still on the board.
#include "C_App_Config.h"
#include "C_AppHooks.h"
#include "C_TCounter.h"
#include "C_TMessages.h"
#include "TMahJong_interface.h"
#include "Util1.h"

#include <QCoreApplication>

namespace {
constexpr int kHintShowMs = 800;
} // namespace

bool TMahJong_interface::fnPlayHelpsEnabled() const
{
    return m_bStartGame && !m_bStartLayoutEditor && !fnIsMemoryTypeGame() && !m_bStartPause;
}

bool TMahJong_interface::fnSuggestAMove(int iType, bool bRecountTilesLeft)
{
    if (!m_bStartGame || m_bStartLayoutEditor)
        return false;
    // A hint under the pause picture would be charged without being seen.
    if (iType == 1 && m_bStartPause)
        return false;
    if (m_iSuggestNum >= m_iSuggestTotal)
        m_iSuggestNum = 0;
    m_iSuggestTotal = 0;

    int iSelected = -1;
    const bool bOneSelected = fnIsOneTileSelected(iSelected);
    int iTiles[4] = {-1, -1, -1, -1};
    const bool bFound = fl_SuggestAMove(iType, iTiles[0], iTiles[1], iTiles[2], iTiles[3], bRecountTilesLeft);
    if (iType != 1)
        return false;

    if (bFound) {
        fl_ShowHint(iTiles);
        // The pointer may rest on one of the hinted tiles: its highlight comes back.
        const int iX = m_iMouseOverTileX;
        const int iY = m_iMouseOverTileY;
        m_iMouseOverTileX = m_iMouseOverTileY = -1;
        fl_HoverAt(iX, iY);
    }

    ++m_iTotalSuggestAMove;
    m_iScoreSuggestAMove += fnScoreForSuggestAMove();
    if (!bFound)
        Util1::fnMsg(bOneSelected ? QStringLiteral("No Matches for the selected Tile.") : QStringLiteral("No Matches available."));
    fnUpdateStatusBar();
    return bFound;
}

void TMahJong_interface::fl_ShowHint(const int (&iTiles)[4])
{
    TBusy busy(*this);
    const int iSerial = m_iGameSerial;
    fl_RemoveHover();
    m_bCanShowAutomaticHighlightShadow = false;
    m_bIsSuggestingMove = true;
    int* selectionSlots[4] = {&m_iTileSelected01, &m_iTileSelected02, &m_iTileSelected03, &m_iTileSelected04};
    int iPlayerSelection[4];
    for (int i = 0; i < 4; ++i) {
        iPlayerSelection[i] = *selectionSlots[i];
        *selectionSlots[i] = iTiles[i];
    }
    QRect drawn;
    for (int tile : iTiles)
        if (tile > 0)
            fnDrawTile(tile, kDrawHint, true, -1, -1, -1, -1, -1, drawn);
    QCoreApplication::processEvents();
    // The window goes on answering while the hint shows; the player's input is dropped meanwhile.
    fl_Wait(kHintShowMs, true);
    for (int i = 0; i < 4; ++i)
        *selectionSlots[i] = iPlayerSelection[i];
    if (iSerial == m_iGameSerial) {
        fl_RepaintBoard();
        ++m_iSuggestNum;
    }
    m_bIsSuggestingMove = false;
    m_bCanShowAutomaticHighlightShadow = true;
}

void TMahJong_interface::fnPauseGame(bool bStartPause)
{
    if (TApplication_Config* config = fnAppConfig())
        config->m_bMainFormKeyDownEventEnabled = false;
    if (m_oSetPauseChecked)
        m_oSetPauseChecked(bStartPause);
    fnUpdateAllForms();
    fnUpdateTime();

    // Only a running game pauses, and a second pause or resume changes nothing: the clock would
    // otherwise lose or gain the time in between.
    if (bStartPause && m_bStartGame && !m_bStartPause) {
        m_bStartPause = true;
        m_bStartTime = false;
        m_dPauseStartTime = fnNowMs();
        fl_RemoveHover();
        PauseGame_Animation(true);
        fnUpdateAllForms();
    } else if (!bStartPause && m_bStartPause) {
        PauseGame_Animation(false);
        m_bStartPause = false;
        if (m_bStartGame) {
            m_dStartTime += fnNowMs() - m_dPauseStartTime;
            m_bStartTime = true;
        }
    } else if (TApplication_Config* config = fnAppConfig()) {
        config->m_bMainFormKeyDownEventEnabled = true;
    }
}

void TMahJong_interface::PauseGame_Animation(bool bStartPause)
{
    if (m_oPauseAnimation) {
        // The animation sets the key flag again when its fade has ended.
        m_oPauseAnimation(bStartPause);
        return;
    }
    // Without the overlay the paused board shows its bare background.
    m_bStartPause = bStartPause;
    fl_RepaintBoard();
    if (TApplication_Config* config = fnAppConfig())
        config->m_bMainFormKeyDownEventEnabled = true;
}

bool TMahJong_interface::fl_DealRemainingTiles()
{
    QStringList slTiles;
    for (int level = 1; level <= kJongLevels; ++level)
        for (int x = 1; x <= kJongGridSize; ++x)
            for (int y = 1; y <= kJongGridSize; ++y) {
                const int value = m_iGridTile01[level][x][y];
                if (value >= 1 && value <= 1999)
                    slTiles << fnIntToStrZero(value, 4);
            }
    return fnShuffleTilesWinnable(&slTiles, 1, kJongTileLevels);
}

bool TMahJong_interface::fnReshuffle()
{
    if (!m_bStartGame)
        return false;
    const int iPenalty = fnScoreForReshuffle();
    ++m_iReshuffleNum;
    m_iReshuffleScore += iPenalty;
    fnSaveUndo(2, m_iTotalScore, m_iTotalScore - iPenalty);
    // The selected tiles may move: their places in the selection would be stale.
    fl_ClearSelection();
    m_iMouseOverTileNum = -1;
    fl_DealRemainingTiles();
    fnSuggestAMove(2, true);
    fl_ShowDeal(false);
    fnUpdateStatusBar();
    fnCheckGameWon();
    return true;
}
