#pragma once
// Builds boards for engine tests and benchmarks from lists of tile anchors.
#include "TMahJong_Base.h"

#include <vector>

struct TTilePos {
    int level;
    int x;
    int y;
};

// Clears the grid, writes the given tile numbers (1..n when none are given) at the anchors and
// sets the counts a loaded layout has (total, left, per level, levels) and scan limits covering
// the grid. The engine is left in play (m_bStartGame) unless bStartGame is false.
inline void fnBuildBoard(TMahJong_Base& engine, const std::vector<TTilePos>& tiles, const std::vector<int>& numbers,
                         bool bStartGame = true)
{
    engine.fnClearGridTile();
    engine.m_iEditorTileNum = 0;
    engine.m_iGridMax = 199;
    engine.m_iGridMaxX = 200;
    engine.m_iGridMaxY = 200;
    for (size_t i = 0; i < tiles.size(); ++i)
        engine.fnCreateTile(tiles[i].level, tiles[i].x, tiles[i].y, numbers[i]);
    const int n = static_cast<int>(tiles.size());
    engine.m_iTilesTotal = n;
    engine.m_iTilesLeft = n;
    engine.fnRecalcTotTilesLevels();
    engine.m_iLevelsNumber = 0;
    for (int level = 1; level <= kJongTileLevels; ++level)
        if (engine.m_iLevelsNumTiles[level] > 0)
            engine.m_iLevelsNumber = level;
    engine.m_bStartGame = bStartGame;
    engine.m_bStartLayoutEditor = false;
}

inline void fnBuildBoard(TMahJong_Base& engine, const std::vector<TTilePos>& tiles, bool bStartGame = true)
{
    std::vector<int> numbers;
    for (size_t i = 1; i <= tiles.size(); ++i)
        numbers.push_back(static_cast<int>(i));
    fnBuildBoard(engine, tiles, numbers, bStartGame);
}

// A row of tiles side by side on one level, starting at column x.
inline std::vector<TTilePos> fnTileRow(int level, int x, int y, int count)
{
    std::vector<TTilePos> row;
    for (int i = 0; i < count; ++i)
        row.push_back({level, x + 2 * i, y});
    return row;
}

// A rectangle of whole tiles on one level.
inline std::vector<TTilePos> fnTileBlock(int level, int x, int y, int columns, int rows)
{
    std::vector<TTilePos> block;
    for (int r = 0; r < rows; ++r)
        for (const TTilePos& t : fnTileRow(level, x, y + 2 * r, columns))
            block.push_back(t);
    return block;
}

// The classic turtle shape of 144 tiles: 87 on the base (eight rows of 12, 8, 10, 12, 12, 10, 8, 12
// tiles plus one end tile on the left and two on the right, half a row down), then 6 x 6, 4 x 4,
// 2 x 2 and one cap tile centred on top.
inline std::vector<TTilePos> fnTurtleLayout()
{
    std::vector<TTilePos> tiles;
    // Tile column c and row r sit at cells x = 2c + 2, y = 2r + 2.
    auto cell = [](double v) { return static_cast<int>(2 * v) + 2; };
    const int rowStart[8] = {1, 3, 2, 1, 1, 2, 3, 1};
    const int rowLength[8] = {12, 8, 10, 12, 12, 10, 8, 12};
    for (int r = 0; r < 8; ++r)
        for (int c = rowStart[r]; c < rowStart[r] + rowLength[r]; ++c)
            tiles.push_back({1, cell(c), cell(r)});
    tiles.push_back({1, cell(0), cell(3.5)});
    tiles.push_back({1, cell(13), cell(3.5)});
    tiles.push_back({1, cell(14), cell(3.5)});
    for (int size = 6, level = 2; size >= 2; size -= 2, ++level) {
        const int first = 4 + (6 - size) / 2;
        const int firstRow = 1 + (6 - size) / 2;
        for (int r = firstRow; r < firstRow + size; ++r)
            for (int c = first; c < first + size; ++c)
                tiles.push_back({level, cell(c), cell(r)});
    }
    tiles.push_back({5, cell(6.5), cell(3.5)});
    return tiles;
}

// 432 tiles: three levels of 12 x 12 tiles stacked straight.
inline std::vector<TTilePos> fnLayout432()
{
    std::vector<TTilePos> tiles;
    for (int level = 1; level <= 3; ++level)
        for (const TTilePos& t : fnTileBlock(level, 10, 10, 12, 12))
            tiles.push_back(t);
    return tiles;
}

// count tiles on level 1, every one free: rows of 18 side-by-side pairs, a tile's width between
// pairs, so every tile has one open side (the kind of board the layout editor can make).
inline std::vector<TTilePos> fnAllFreeLayout(int count)
{
    std::vector<TTilePos> tiles;
    for (int i = 0; i < count; ++i) {
        const int pair = i / 2;
        tiles.push_back({1, 2 + 6 * (pair % 18) + 2 * (i % 2), 2 + 2 * (pair / 18)});
    }
    return tiles;
}
