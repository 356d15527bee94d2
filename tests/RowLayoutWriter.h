#pragma once
// A layout of the player's own, saved through the custom-layout catalogue: one row of tiles.
#include "TMahJong_interface.h"

#include <gtest/gtest.h>

// Saves iTiles tiles in a row under sName; the layout's game number.
inline int fnSaveRowLayout(const QString& sName, int iTiles = 4)
{
    TMahJong_interface writer;
    writer.fnCreateArrayGames();
    writer.m_iGridMax = 199;
    for (int i = 0; i < iTiles; ++i)
        EXPECT_TRUE(writer.fnCreateTile(1, 4 + 2 * i, 4, -1));
    writer.m_iTilesTotal = iTiles;
    writer.m_bCustomLayout = true;
    writer.m_sLayoutFileName = sName;
    EXPECT_TRUE(writer.fnSaveLayout(1, QString()));
    return writer.m_iGameNum;
}
