// The free-tile rule of play and the tile rules of the layout editor.
#include "TMahJong_Base.h"

#include <algorithm>
#include <vector>

// The position must be the tile's anchor, the top left of the two by two cells it covers, as all
// neighbours are found by fixed offsets from it.
bool TMahJong_Base::fnCanDeleteTile(int iGridLevel, int iGridX1, int iGridY1, bool bCheckOnlyOverTheTile) const
{
    if (iGridLevel < 1 || iGridX1 < 1 || iGridY1 < 1)
        return false;
    // An anchor leaves room for its second column and row.
    if (iGridLevel > kJongTileLevels || iGridX1 >= kJongGridSize || iGridY1 >= kJongGridSize)
        return false;
    const auto& grid = m_iGridTile01;
    if (grid[iGridLevel][iGridX1][iGridY1] == 0)
        return false;

    // One occupied cell above any of the four is enough to hold the tile down, so a tile lying
    // half over it blocks too.
    if (iGridLevel < kJongTileLevels) {
        const auto& above = grid[iGridLevel + 1];
        if (above[iGridX1][iGridY1] > 0 || above[iGridX1 + 1][iGridY1] > 0 || above[iGridX1][iGridY1 + 1] > 0
            || above[iGridX1 + 1][iGridY1 + 1] > 0)
            return false;
    }
    if (bCheckOnlyOverTheTile || m_iRule_Tile_Delete_Condition != 0)
        return true;

    const auto& level = grid[iGridLevel];
    // For an anchor at column 10, row 6, the right side is column 12 and the left side column 9,
    // each in rows 6 and 7. A side at the grid's edge counts as open, and one open side frees the
    // tile.
    const bool rightBlocked = iGridX1 + 2 <= kJongGridSize
        && (level[iGridX1 + 2][iGridY1] > 0 || level[iGridX1 + 2][iGridY1 + 1] > 0);
    const bool leftBlocked = iGridX1 > 1 && (level[iGridX1 - 1][iGridY1] > 0 || level[iGridX1 - 1][iGridY1 + 1] > 0);
    return !(rightBlocked && leftBlocked);
}

bool TMahJong_Base::fnCanAddTile(int iGridLevel, int iGridX1, int iGridY1) const
{
    if (iGridLevel < 1 || iGridX1 < 1 || iGridY1 < 1 || iGridLevel > kJongTileLevels)
        return false;
    // With a last column of 30, the rightmost anchor allowed is 28.
    if (iGridX1 + 1 >= m_iLastGridX || iGridY1 + 1 >= m_iLastGridY)
        return false;
    if (iGridX1 + 1 > kJongGridSize || iGridY1 + 1 > kJongGridSize)
        return false;
    auto blockHas = [&](int level, auto test) {
        const auto& g = m_iGridTile01[level];
        return test(g[iGridX1][iGridY1]) || test(g[iGridX1 + 1][iGridY1]) || test(g[iGridX1][iGridY1 + 1])
            || test(g[iGridX1 + 1][iGridY1 + 1]);
    };
    auto holdsTile = [](int v) { return v > 0; };
    auto isZero = [](int v) { return v == 0; };
    if (blockHas(iGridLevel, holdsTile))
        return false;
    if (iGridLevel == 1)
        return true;
    // Above level 1 all four cells below must be filled, though they may belong to different
    // tiles.
    return !blockHas(iGridLevel - 1, isZero) && !blockHas(iGridLevel + 1, holdsTile);
}

int TMahJong_Base::fnTileNumForLayoutEditor() const
{
    // A layout file holds tile numbers up to 432: past that the lowest free number is taken.
    if (m_iEditorTileNum + 1 <= kJongMaxTiles)
        return m_iEditorTileNum + 1;
    return fnFirstTileNumAvailable();
}

// Numbers are collected from the board itself, so those of deleted tiles become available again.
int TMahJong_Base::fnFirstTileNumAvailable() const
{
    std::vector<bool> used(kJongMaxTileNumber + 1, false);
    const int max = std::clamp(m_iGridMax, 0, kJongGridSize);
    for (int level = 1; level <= kJongTileLevels; ++level)
        for (int x = 1; x <= max; ++x)
            for (int y = 1; y <= max; ++y) {
                int v = m_iGridTile01[level][x][y];
                // An anchor stores its tile number plus the base: 1007 marks number 7 as used.
                if (v > kCellAnchorBase)
                    v -= kCellAnchorBase;
                if (v >= 1 && v <= kJongMaxTileNumber)
                    used[v] = true;
            }
    for (int n = 1; n <= kJongMaxTileNumber; ++n)
        if (!used[n])
            return n;
    return 1;
}

// The tile count has to be a multiple of this: sets of 2 with 2 matches each give 4, while memory
// games need only whole sets.
int TMahJong_Base::fnTilesMultipleOf() const
{
    if (fnIsMemoryTypeGame())
        return fnMatchNumSafe();
    const int matches = m_iRule_Matches_There_Are >= 1 ? m_iRule_Matches_There_Are : 2;
    return fnMatchNumSafe() * matches;
}

// With a multiple of 4, 11 tiles need 1 more and 12 need none. An empty board needs one full
// multiple.
int TMahJong_Base::fnMustAddTileNum() const
{
    const int m = fnTilesMultipleOf();
    if (m_iTilesTotal <= 0)
        return m;
    const int add = m - m_iTilesTotal % m;
    return add == m ? 0 : add;
}

// The counterpart of fnMustAddTileNum: 11 tiles with a multiple of 4 give 4 - 1 = 3 to remove.
// Below one full multiple the answer is 0, as removing could only empty the board.
int TMahJong_Base::fnMustRemoveTileNum() const
{
    const int m = fnTilesMultipleOf();
    if (m > m_iTilesTotal)
        return 0;
    const int remove = m - fnMustAddTileNum();
    return remove == m ? 0 : remove;
}
