// Memory games are games of concentration: any face-down tile with nothing on it can be turned over,
// also one with neighbours on both sides.
#include "MainWindowFixture.h"

using MemoryGame = MainWindowFixture;

TEST_F(MemoryGame, InnerFaceDownTileCanBePicked)
{
    startProgram();
    const int rectangle40 = jong().fnGameNameToNum("Rectangle 40");
    ASSERT_TRUE(jong().fnStartGame(kStartNewGame, rectangle40, QString(), QString()));
    landDeal();
    ASSERT_TRUE(jong().fnIsMemoryTypeGame());
    EXPECT_EQ(jong().m_iRule_Tile_Delete_Condition, 1);

    // A tile in the middle of a row: tiles on its left and on its right.
    TJongAnchor inner{};
    for (const TJongAnchor& t : jong().fnListAnchors(1, kJongTileLevels, kJongGridSize, kJongGridSize))
        if (jong().fnCell(t.level, t.x - 2, t.y) > 0 && jong().fnCell(t.level, t.x + 2, t.y) > 0) {
            inner = t;
            break;
        }
    ASSERT_GT(inner.value, 0);

    clickTile(inner.value);
    EXPECT_EQ(jong().m_iTileSelected01, inner.value);
    EXPECT_TRUE(m_messages->messages.isEmpty()) << m_messages->messages.join('\n').toStdString();
}
