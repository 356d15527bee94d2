// Stacks of tile pictures drawn through the draw list: culled (each picture only where no later
// opaque picture covers it), whole or in bands, they must give the plain drawing of every picture in
// turn to the pixel, at whole pixel ratios and at one that is not.
#include "C_BoardDrawList.h"
#include "C_BoardPicture.h"
#include "TMahJong_graphic.h"
#include "RealLibraryFixture.h"

#include <QPainter>
#include <QRandomGenerator>

#include <cmath>
#include <vector>

namespace {

class BoardDrawList : public RealLibraryTest {};

// A background with detail everywhere, so that a picture drawn where it should not be shows.
QImage background(QSize size, qreal dRatio)
{
    QImage picture = fnNewOpaqueBoardPicture(size.width(), size.height(), dRatio);
    QPainter painter(&picture);
    for (int y = 0; y < size.height(); y += 7)
        for (int x = 0; x < size.width(); x += 11)
            painter.fillRect(QRect(x, y, 5, 3), QColor::fromHsv((x * 3 + y) % 360, 200, 200));
    return picture;
}

} // namespace

TEST_F(BoardDrawList, CulledStacksGiveThePlainDrawing)
{
    struct TCase {
        qreal ratio;
        QSize size;
        int items;
    };
    const TCase cases[] = {{1.0, QSize(333, 257), 300}, {2.0, QSize(331, 259), 300}, {3.0, QSize(211, 149), 200}, {1.5, QSize(300, 200), 100}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "ratio " << c.ratio);
        TMahJong_graphic engine;
        engine.m_dDevicePixelRatio = c.ratio;
        engine.m_iTileSet_Number = 4;
        ASSERT_TRUE(engine.fnLoadTilesSet(4, QStringLiteral("S")));
        // Opaque fronts with rounded corners, bodies and their edges, the see-through shadow and overlays.
        std::vector<const QImage*> pictures = {&engine.m_bmpTile1_3D, &engine.m_bmpTile2_3D_Right, &engine.m_bmpTile3_3D_Bottom,
                                               &engine.m_bmpTile3DShadow, &engine.m_bmpTileSelected, &engine.m_bmpTileHighlight};
        for (int front = 1; front <= kBlankFront; front += 6)
            pictures.push_back(&engine.m_bmpTile[front]);
        QRandomGenerator random(42);
        C_BoardDrawList list;
        for (int i = 0; i < c.items; ++i) {
            const QImage& picture = *pictures[random.bounded(int(pictures.size()))];
            list.fnAdd(picture, int(random.bounded(c.size.width() + 40)) - 30, int(random.bounded(c.size.height() + 40)) - 30);
        }
        QImage plain = background(c.size, c.ratio);
        {
            QPainter painter(&plain);
            list.fnDraw(painter);
        }
        list.fnCull(plain.size(), c.ratio);
        QImage culled = background(c.size, c.ratio);
        {
            QPainter painter(&culled);
            list.fnDraw(painter);
        }
        EXPECT_EQ(culled, plain);
        // In bands down the picture, as the full repaint draws at whole ratios.
        if (c.ratio != std::round(c.ratio))
            continue;
        QImage banded = background(c.size, c.ratio);
        {
            QPainter painter(&banded);
            for (int top = 0; top < c.size.height(); top += 24)
                list.fnDraw(painter, QRect(0, top, c.size.width(), 24));
        }
        EXPECT_EQ(banded, plain);
    }
}

// The deal's falling picture is drawn on a worker from such a copy while the board may load another
// tile set: the copy still draws the pictures it was made with.
TEST_F(BoardDrawList, ACopyKeepingItsPicturesOutlivesTheBoardsPictures)
{
    TMahJong_graphic engine;
    engine.m_dDevicePixelRatio = 2.0;
    engine.m_iTileSet_Number = 4;
    ASSERT_TRUE(engine.fnLoadTilesSet(4, QStringLiteral("S")));
    const QSize size(300, 200);
    C_BoardDrawList list;
    for (int i = 0; i < 40; ++i) {
        list.fnAdd(engine.m_bmpTile1_3D, (i * 37) % 280, (i * 23) % 180);
        list.fnAdd(engine.m_bmpTile[1 + i % 42], (i * 37) % 280, (i * 23) % 180);
    }
    list.fnCull(background(size, 2.0).size(), 2.0);
    const auto drawn = [&size](const C_BoardDrawList& drawing) {
        QImage picture = background(size, 2.0);
        QPainter painter(&picture);
        drawing.fnDraw(painter);
        return picture;
    };
    const QImage before = drawn(list);
    const C_BoardDrawList copy = list.fnCopyKeepingPictures();
    ASSERT_TRUE(engine.fnLoadTilesSet(4, QStringLiteral("X")));
    list.fnClear();
    EXPECT_EQ(drawn(copy), before);
    EXPECT_EQ(drawn(C_BoardDrawList(copy)), before) << "a copy of the copy";
}
