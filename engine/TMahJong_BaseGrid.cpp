// The board grid: writing, removing, finding and counting tiles, and the grid snapshot text.
#include "TMahJong_Base.h"

#include "C_TMessages.h"
#include "Util1.h"

#include <algorithm>
#include <cstring>

// Keeps the board as a grid of levels, columns and rows, with indices starting at 1, where a tile
// fills a block of 2 x 2 cells. The cell with the lowest x and y holds the anchor value and the
// other three hold a second value made from the same tile number, so counting anchors counts
// tiles. Writes through fl_SetBlock also mark their columns, and the scans skip unmarked or empty
// columns; code that fills cells another way must mark them too. Removal leaves negative values
// during a game and zeros in the editor, and the snapshot text keeps every cell that is not zero
// within the scan limits.
int TMahJong_Base::fnCell(int iLevel, int iX, int iY) const
{
    if (iLevel < 1 || iLevel > kJongLevels || iX < 1 || iX > kJongGridSize || iY < 1 || iY > kJongGridSize)
        return 0;
    return m_iGridTile01[iLevel][iX][iY];
}

// Scan limits come from the board geometry; keep them inside the grid whatever they hold.
int TMahJong_Base::fl_GridLimit(int iLimit) const
{
    return std::clamp(iLimit, 0, kJongGridSize);
}

void TMahJong_Base::fnClearGridTile()
{
    std::memset(m_iGridTile01.get(), 0, sizeof(TJongGridCells) * (kJongLevels + 1));
    // The marks may be dropped only because all cells were zeroed just above: a column without its
    // mark is skipped by the scans even if it holds tiles.
    for (auto& columns : m_bsGridColumns)
        columns.reset();
    std::fill(std::begin(m_iLevelsNumTiles), std::end(m_iLevelsNumTiles), 0);
    m_iTilesTotal = 0;
    m_iTilesLeft = 0;
    m_iLevelsNumber = 0;
    m_iTileSelected01 = m_iTileSelected02 = m_iTileSelected03 = m_iTileSelected04 = -1;
}

// Writes four cells without a range check, so callers must keep iX and iY below kJongGridSize.
void TMahJong_Base::fl_SetBlock(int iLevel, int iX, int iY, int iAnchor, int iOther)
{
    m_iGridTile01[iLevel][iX][iY] = iAnchor;
    m_iGridTile01[iLevel][iX + 1][iY] = iOther;
    m_iGridTile01[iLevel][iX][iY + 1] = iOther;
    m_iGridTile01[iLevel][iX + 1][iY + 1] = iOther;
    // Clearing a block leaves its column marks set. That costs a scan but gives no wrong answer,
    // since fnColumnHoldsCells then reads the cells themselves.
    if (iAnchor != 0 || iOther != 0)
        fl_MarkColumns(iLevel, iX, 2);
}

// Marks every column as possibly filled, so that cells written without fl_MarkColumns are found by
// the scans.
void TMahJong_Base::fnGridWritten()
{
    for (auto& columns : m_bsGridColumns)
        columns.set();
}

bool TMahJong_Base::fnCreateTile(int iGridLevel, int iGridX1, int iGridY1, int iTileNum)
{
    // Column and row stop one short of the grid size because the block also takes the next column
    // and row.
    if (iGridLevel < 1 || iGridLevel > kJongTileLevels || iGridX1 < 1 || iGridX1 >= kJongGridSize || iGridY1 < 1
        || iGridY1 >= kJongGridSize)
        return false;
    if (iTileNum != -1 && (iTileNum < 1 || iTileNum > kJongMaxTileNumber))
        return false;
    // Tested before anything changes, so a refused call leaves the counter and the saved flag
    // alone.
    if (iTileNum == -1 && m_iEditorTileNum + 1 > kJongMaxTileNumber)
        return false;
    m_bLayoutSaved = false;
    // The counter moves on even when the caller names the number: at 10, a call for tile 5 writes
    // tile 5 and leaves the counter at 11.
    ++m_iEditorTileNum;
    if (iTileNum == -1)
        iTileNum = m_iEditorTileNum;
    fl_SetBlock(iGridLevel, iGridX1, iGridY1, iTileNum + kCellAnchorBase, iTileNum + kCellOtherBase);
    return true;
}

// Removal needs a running game (cells become -1/-2) or the editor (cells become 0).
bool TMahJong_Base::fl_CanRemoveNow(const char* sErrorCode) const
{
    if (m_bStartGame || m_bStartLayoutEditor)
        return true;
    Util1::fnMsg(QString::fromLatin1(sErrorCode));
    return false;
}

bool TMahJong_Base::fnDeleteTile(int iGridLevel, int iGridX1, int iGridY1, bool bForce)
{
    if (iGridLevel < 1 || iGridLevel > kJongTileLevels || iGridX1 < 1 || iGridX1 >= kJongGridSize || iGridY1 < 1
        || iGridY1 >= kJongGridSize)
        return false;
    // bForce skips only the test for a free tile; the checks on the block and on the running mode
    // below still apply.
    if (!bForce && !fnCanDeleteTile(iGridLevel, iGridX1, iGridY1, false))
        return false;
    int v = m_iGridTile01[iGridLevel][iGridX1][iGridY1];
    if (!fnIsAnchorValue(v))
        return false;
    v -= kCellAnchorBase;
    const int other = v + kCellOtherBase;
    // All four cells must belong to the same tile before any is overwritten. For tile 7 the anchor
    // is 7 + kCellAnchorBase and the other three must be 7 + kCellOtherBase.
    if (m_iGridTile01[iGridLevel][iGridX1 + 1][iGridY1] != other || m_iGridTile01[iGridLevel][iGridX1][iGridY1 + 1] != other
        || m_iGridTile01[iGridLevel][iGridX1 + 1][iGridY1 + 1] != other)
        return false;
    if (!fl_CanRemoveNow("Error FNDTA1"))
        return false;
    --m_iTilesLeft;
    m_bLayoutSaved = false;
    if (m_bStartGame)
        fl_SetBlock(iGridLevel, iGridX1, iGridY1, kCellRemovedAnchor, kCellRemovedOther);
    else
        fl_SetBlock(iGridLevel, iGridX1, iGridY1, kCellEmpty, kCellEmpty);
    return true;
}

// Takes the full anchor value, not the bare tile number, and removes the first match without
// asking whether the tile is free.
bool TMahJong_Base::fnDeleteTileNum(int iTileNum)
{
    if (!fnIsAnchorValue(iTileNum))
        return false;
    const int maxX = fl_GridLimit(m_iGridMax);
    // Rows end two before m_iGridMax: with 20, on a grid at least that large, columns 1 to 20 and
    // rows 1 to 18 are searched. At 2 or less nothing is searched.
    const int maxY = fl_GridLimit(m_iGridMax - 2);
    for (int level = 1; level <= kJongTileLevels; ++level)
        for (int x = 1; x <= maxX; ++x)
            if (fnColumnHoldsCells(level, x, maxY))
                for (int y = 1; y <= maxY; ++y) {
                    if (m_iGridTile01[level][x][y] != iTileNum)
                        continue;
                    // Asked only once the tile is found, so an absent number returns false without
                    // a message.
                    if (!fl_CanRemoveNow("Error DTNM01"))
                        return false;
                    if (x >= kJongGridSize)
                        return false;
                    --m_iTilesLeft;
                    if (m_bStartGame)
                        fl_SetBlock(level, x, y, kCellRemovedAnchor, kCellRemovedOther);
                    else
                        fl_SetBlock(level, x, y, kCellEmpty, kCellEmpty);
                    return true;
                }
    return false;
}

bool TMahJong_Base::fnTileToXY(int iTileNum, int& iLeft, int& iTop, int& iGridLevel, int& iGridX, int& iGridY) const
{
    const int maxX = fl_GridLimit(m_iGridMax);
    const int maxY = fl_GridLimit(m_iGridMax - 2);
    for (int level = 1; level <= kJongTileLevels; ++level)
        for (int x = 1; x <= maxX; ++x) {
            // A column without cells cannot hold the value, unless the value sought is 0.
            if (iTileNum != 0 && !fnColumnHoldsCells(level, x, maxY))
                continue;
            for (int y = 1; y <= maxY; ++y)
                if (m_iGridTile01[level][x][y] == iTileNum) {
                    iGridLevel = level;
                    iGridX = x;
                    iGridY = y;
                    // Each level moves the tile left and up by one border width: at level 3 with a
                    // width of 4, a column at 100 gives 88.
                    iLeft = m_iGridX01[x] - level * m_iTileSet_3D_Border_Width;
                    iTop = m_iGridY01[y] - level * m_iTileSet_3D_Border_Width;
                    return true;
                }
        }
    return false;
}

int TMahJong_Base::fnRecountTiles() const
{
    const int maxX = fl_GridLimit(m_iGridMax);
    const int maxY = fl_GridLimit(m_iGridMax - 2);
    int count = 0;
    for (int level = 1; level <= kJongTileLevels; ++level)
        for (int x = 1; x <= maxX; ++x)
            if (fnColumnHoldsCells(level, x, maxY))
                for (int y = 1; y <= maxY; ++y) {
                    const int v = m_iGridTile01[level][x][y];
                    // Removed cells are negative and the other three cells of a tile start at
                    // kCellOtherBase, so one cell per remaining tile passes.
                    if (v > 0 && v < kCellOtherBase)
                        ++count;
                }
    return count;
}

// Counts only tiles still on the board, whereas fnPutLayoutCells also includes the removed ones in
// the same per-level totals.
void TMahJong_Base::fnRecalcTotTilesLevels()
{
    const int max = fl_GridLimit(m_iGridMax);
    for (int level = 1; level <= kJongTileLevels; ++level) {
        int count = 0;
        for (int x = 1; x <= max; ++x)
            if (fnColumnHoldsCells(level, x, max))
                for (int y = 1; y <= max; ++y)
                    if (fnIsAnchorValue(m_iGridTile01[level][x][y]))
                        ++count;
        m_iLevelsNumTiles[level] = count;
    }
}

bool TMahJong_Base::fnIsSelectedTileNum(int iValue) const
{
    return m_iTileSelected01 == iValue || m_iTileSelected02 == iValue || m_iTileSelected03 == iValue
        || m_iTileSelected04 == iValue;
}

bool TMahJong_Base::fnIsSelectedTile(int iGridLevel, int iX, int iY) const
{
    const int v = fnCell(iGridLevel, iX, iY);
    // A selection may hold the full anchor value or the bare tile number, so both forms are
    // compared.
    const int w = v > kCellAnchorBase ? v - kCellAnchorBase : v;
    return fnIsSelectedTileNum(v) || fnIsSelectedTileNum(w);
}

bool TMahJong_Base::fl_SaveGrid(QString& s) const
{
    s.clear();
    const int max = fl_GridLimit(m_iGridMax);
    for (int level = 1; level <= kJongTileLevels; ++level)
        for (int x = 1; x <= max; ++x)
            if (fnColumnHoldsCells(level, x, max))
                for (int y = 1; y <= max; ++y) {
                    const int v = m_iGridTile01[level][x][y];
                    // Removed cells are not zero and so are written too, which lets a reloaded
                    // game still count them in its totals.
                    if (v == 0)
                        continue;
                    // One record is level, column, row and value: level 2, column 15, row 7 and
                    // value 1234 give 020150071234.
                    s += fnIntToStrZero(level, 2);
                    s += fnIntToStrZero(x, 3);
                    s += fnIntToStrZero(y, 3);
                    s += fnIntToStrZero(v, 4);
                }
    return true;
}

// Most columns of a board are empty: a quick test lets scans skip them.
bool TMahJong_Base::fnColumnHoldsCells(int iLevel, int iX, int iMaxY) const
{
    if (!m_bsGridColumns[iLevel].test(iX))
        return false;
    const int32_t* column = m_iGridTile01[iLevel][iX];
    int32_t any = 0;
    // Joining the values with OR gives zero only if every cell is zero; negative removed cells
    // count as filled.
    for (int y = 1; y <= iMaxY; ++y)
        any |= column[y];
    return any != 0;
}

// The list is ordered by level, then column, then row, and the hint search builds its groups in
// that order. Limits are cut to the grid, and a start level above the end level gives an empty
// list.
std::vector<TJongAnchor> TMahJong_Base::fnListAnchors(int iLevelStart, int iLevelEnd, int iMaxX, int iMaxY) const
{
    std::vector<TJongAnchor> anchors;
    iLevelStart = std::max(iLevelStart, 1);
    iLevelEnd = std::min(iLevelEnd, kJongTileLevels);
    iMaxX = fl_GridLimit(iMaxX);
    iMaxY = fl_GridLimit(iMaxY);
    for (int level = iLevelStart; level <= iLevelEnd; ++level)
        for (int x = 1; x <= iMaxX; ++x) {
            if (!fnColumnHoldsCells(level, x, iMaxY))
                continue;
            const int32_t* column = m_iGridTile01[level][x];
            for (int y = 1; y <= iMaxY; ++y)
                if (fnIsAnchorValue(column[y]))
                    anchors.push_back({column[y], level, x, y});
        }
    return anchors;
}
