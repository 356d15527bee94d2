/*
 * Gives an engine object its two grid arrays and starting state, checks its rules, and orders the
 * positions of the winnable shuffle. The constructor allocates both grids before fnCreateVar runs,
 * since that function works on the grid at once and then sets the default rules, counters,
 * options, game list and tile table. On destruction fnFreeVar empties the string lists, and the
 * unique_ptr members release the grids afterwards.
 */
#include "TMahJong_Base.h"

#include "C_TMessages.h"
#include "C_TScreen.h"

TMahJong_Base::TMahJong_Base()
    : m_iGridTile01(std::make_unique<TJongGridCells[]>(kJongLevels + 1))
    , m_iPaintSequence_GridTile01(std::make_unique<TJongGridCells[]>(kJongLevels + 1))
{
    fnCreateVar();
}

TMahJong_Base::~TMahJong_Base()
{
    fnFreeVar();
}

void TMahJong_Base::fnCreateVar()
{
    m_bBlockedMouseKeyboard = false;

    fnClearGridTile();
    m_iEditorTileNum = 0;
    m_bIsSuggestingMove = false;
    m_iPointerX = -1000;
    m_iPointerY = -1000;

    m_bStartLayoutEditor = false;
    m_bStartGame = false;
    m_bStartTime = false;
    m_sScoreType = kMahJongScoring;
    // Preview engines draw into a canvas of the screen's size.
    m_iWidthMaxCanvas = fnGetScreenWidth();
    m_iHeightMaxCanvas = fnGetScreenHeight();
    m_iScreenWidth = m_iWidthMaxCanvas;
    m_iScreenHeight = m_iHeightMaxCanvas;
    m_iTileSelected01 = m_iTileSelected02 = m_iTileSelected03 = m_iTileSelected04 = -1;
    m_iBitmapsTotal = 0;
    m_bCustomLayout = false;
    m_iTilePreviewSize = 1;

    fnSetDefaultRules();
    m_bWinningAnimations = false;
    m_bGameWon = false;
    m_iShowGameWonDialogAfterWinningAnimation = 0;
    m_iUserMoves = -1;
    m_bStartPause = false;
    m_bSolveGame = false;

    m_slUndo.clear();
    m_slRedo.clear();
    fnCreateArrayGames();
    m_iTotalMoves = 0;
    m_iTotalUndo = m_iScoreUndo = 0;
    m_iTotalRedo = m_iScoreRedo = 0;
    m_iTotalSuggestAMove = m_iScoreSuggestAMove = 0;
    m_iStatSesWon = m_iStatSesLost = 0;
    m_iGameNum = -1;
    m_iReshuffleNum = 0;
    m_iReshuffleScore = 0;

    m_bSounds_Enabled = true;
    m_bSound_New_Game = true;
    m_bSounds_Game_Won = true;
    m_bSounds_New_HiScores = true;
    m_bConfirmQuitGame = true;
    m_iDisableStatistics = 0;
    m_bConfirmEnterHiScores = true;
    m_bRemoveTilesAnimation = true;
    m_iSpeedMoveTile = 10;

    fnCreateArrayTilesNumToBitmap();
    m_iTileFormat = 1;
    m_sIconSet = QStringLiteral("001");
}

void TMahJong_Base::fnFreeVar()
{
    m_slUndo.clear();
    m_slRedo.clear();
    m_slGames.clear();
}

void TMahJong_Base::fnSetDefaultRules()
{
    m_iRule_Match_Num = 2;
    m_iRule_Matches_There_Are = 2;
    m_iRule_Tile_Delete_Condition = 0;
    m_iRule_Tiles_Size = 0;
    m_iRule_MahJong_Matching_Type = 0;
    m_iRule_Show_Faces = 0;
}

int TMahJong_Base::CounterWait(int iWaitType)
{
    if (iWaitType == 1)
        return 5;
    Util1::fnMsg(QStringLiteral("Error CWT01"));
    return 0;
}

// A layout can carry a rule of 0, which would be a division by zero; 0, 1 and 5 all come back as
// 2, while 3 stays 3.
int TMahJong_Base::fnMatchNumSafe() const
{
    return (m_iRule_Match_Num >= 2 && m_iRule_Match_Num <= 4) ? m_iRule_Match_Num : 2;
}

// Unlike fnMatchNumSafe, nothing is replaced here: a match number of 5 gives false, so the caller
// can refuse the layout.
bool TMahJong_Base::fnRulesInRange() const
{
    return m_iRule_Match_Num >= 2 && m_iRule_Match_Num <= 4 && m_iRule_Matches_There_Are >= 1
        && (m_iRule_Tile_Delete_Condition == 0 || m_iRule_Tile_Delete_Condition == 1);
}

// Level 1, weight 25, column 7, row 112 gives "010025007112". The widths are minimums, so the text
// has 12 characters only while each number fits its field.
QString TSTWPosition::fnText() const
{
    return QStringLiteral("%1%2%3%4")
        .arg(level, 2, 10, QLatin1Char('0'))
        .arg(weight, 4, 10, QLatin1Char('0'))
        .arg(x, 3, 10, QLatin1Char('0'))
        .arg(y, 3, 10, QLatin1Char('0'));
}

// The first differing field decides, so at equal level weight 9 comes before weight 10, as "0009"
// sorts before "0010".
bool TSTWPosition::operator<(const TSTWPosition& o) const
{
    if (level != o.level)
        return level < o.level;
    if (weight != o.weight)
        return weight < o.weight;
    if (x != o.x)
        return x < o.x;
    return y < o.y;
}
