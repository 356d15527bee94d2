#include "C_FreePlace.h"

#include <gtest/gtest.h>

namespace {

// Tiles side by side: count of them, each `size`, starting at (0, 0).
std::vector<QRect> fnRowOfTiles(int iCount, QSize size)
{
    std::vector<QRect> tiles;
    for (int i = 0; i < iCount; ++i)
        tiles.emplace_back(QPoint(i * size.width(), 0), size);
    return tiles;
}

// Tiles of 50 x 50 filling the area but for its bottom-right corner of 100 x 100.
std::vector<QRect> fnTilesButTheCorner(QSize area)
{
    std::vector<QRect> tiles;
    for (int x = 0; x < area.width(); x += 50)
        for (int y = 0; y < area.height(); y += 50)
            if (x < area.width() - 100 || y < area.height() - 100)
                tiles.emplace_back(x, y, 50, 50);
    return tiles;
}

struct TPlaceCase {
    const char* sWhat;
    QRect window;
    QSize area;
    TFreePlaceObstacles obstacles;
    QPoint expected;
};

TEST(FreePlace, FloatingWindowsLeaveTheTilesFree)
{
    const TPlaceCase cases[] = {
        {"covering no tile it stays, even over another window", QRect(300, 200, 80, 80), QSize(400, 300),
         {{QRect(0, 0, 50, 50)}, {QRect(0, 0, 50, 50)}, {QRect(320, 220, 60, 60)}}, QPoint(300, 200)},
        {"the nearest place beside the tile", QRect(50, 50, 100, 100), QSize(400, 300),
         {{QRect(120, 60, 40, 50)}, {QRect(120, 60, 40, 50)}, {}}, QPoint(20, 50)},
        {"the only free corner, however far", QRect(0, 0, 100, 100), QSize(400, 300),
         {fnTilesButTheCorner(QSize(400, 300)), fnTilesButTheCorner(QSize(400, 300)), {}}, QPoint(300, 200)},
        {"a free place beside another window gives way to one beside no window", QRect(10, 10, 50, 50), QSize(400, 100),
         {{QRect(0, 0, 100, 100)}, {QRect(0, 0, 100, 100)}, {QRect(100, 0, 60, 100)}}, QPoint(160, 10)},
        // Every place covers tiles: the nearest one that holds no tile whole, so each keeps a part
        // that takes clicks.
        {"no free place: no tile covered whole", QRect(100, 0, 100, 100), QSize(300, 100),
         {fnRowOfTiles(5, QSize(60, 100)), fnRowOfTiles(5, QSize(60, 100)), {}}, QPoint(79, 0)},
        {"a window larger than the board", QRect(30, 30, 500, 500), QSize(400, 300),
         {{QRect(0, 0, 50, 50)}, {QRect(0, 0, 50, 50)}, {}}, QPoint(0, 0)},
        {"a reflection below the window is kept off the tiles too", QRect(50, 0, 100, 100), QSize(400, 300),
         {{QRect(50, 120, 100, 50)}, {QRect(50, 120, 100, 50)}, {}, QMargins(0, 0, 0, 50)}, QPoint(150, 0)},
        {"a place outside the board is brought in first", QRect(390, 290, 100, 100), QSize(400, 300),
         {{QRect(0, 0, 50, 50)}, {QRect(0, 0, 50, 50)}, {}}, QPoint(300, 200)},
    };
    for (const TPlaceCase& k : cases)
        EXPECT_EQ(fnPlaceOffTiles(k.window, k.area, k.obstacles), k.expected) << k.sWhat;
}

TEST(FreePlace, ManyTilesAtOddPlaces)
{
    // Hundreds of tile edges across the board (more places than are tried one by one) and free room
    // only below them: the window goes straight down.
    TFreePlaceObstacles obstacles;
    for (int i = 0; i < 260; ++i) {
        const QRect tile(7 * i, 150 * (i % 3), 48, 66);
        obstacles.tiles.push_back(tile.adjusted(0, 0, 6, 6));
        obstacles.targets.push_back(tile);
    }
    EXPECT_EQ(fnPlaceOffTiles(QRect(800, 100, 120, 140), QSize(1920, 1200), obstacles), QPoint(800, 372));
}

} // namespace
