#pragma once
// A built-in layout as the board benchmarks stand on it: dealt from a fixed shuffle number, in tile
// set 4 at the largest size that fits a board of the given size, with its background.
#include "TMahJong_graphic.h"

#include <cstdio>

inline void fnBenchDealBoard(TMahJong_graphic& e, int iGame, int iWidth, int iHeight)
{
    e.m_iScreenWidth = iWidth;
    e.m_iScreenHeight = iHeight;
    e.m_iWindowClientWidth = iWidth;
    e.m_iWindowBoardHeight = iHeight;
    e.m_iTileSet_Number = 4;
    e.m_sTileSet_Size = QStringLiteral("X");
    e.m_bAutomaticTileSet_Size = true;
    if (!e.fnLoadLayout(1, QString(), iGame))
        std::fprintf(stderr, "layout %d cannot be read\n", iGame);
    e.m_bStartGame = true;
    e.m_sShuffleNumber = QStringLiteral("4711081512345");
    e.fnShuffleTilesWinnable(nullptr, 1, kJongTileLevels);
    e.fnLoadTilesSet(-1, QString());
    bool bDecreased = false;
    e.fnAutomaticTileSetSize(bDecreased, true, true, true);
    e.fnCreateBackground(true);
}
