// The editor's grid kept as its distinct rows puts back exactly the picture it was kept from.
#include "C_EditorGrid.h"

#include <gtest/gtest.h>
#include <QPainter>
#include <QRandomGenerator>

namespace {

// Vertical lines fall every 17 units and horizontal ones every 23, so the pixel rows between two
// horizontal lines mostly repeat each other. That repetition is what lets a grid be kept in few
// rows. At a ratio that is not whole the pixel size is rounded: 301 wide at 1.5 gives 452 pixels.
QImage gridPicture(int iWidth, int iHeight, qreal dRatio)
{
    QImage picture(qRound(iWidth * dRatio), qRound(iHeight * dRatio), QImage::Format_RGB32);
    picture.setDevicePixelRatio(dRatio);
    picture.fill(QColor(246, 210, 126));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 0.4));
    for (int x = 10; x < iWidth - 10; x += 17)
        painter.drawLine(QPointF(x, 11), QPointF(x, iHeight - 10));
    for (int y = 10; y < iHeight - 10; y += 23)
        painter.drawLine(QPointF(11, y), QPointF(iWidth - 10, y));
    return picture;
}

// The opposite of a grid: with random pixels hardly two rows are alike, so nothing can be saved by
// sharing rows. The fixed seed gives the same picture on every run.
QImage noise(int iWidth, int iHeight, quint32 seed)
{
    QImage picture(iWidth, iHeight, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < iHeight; ++y)
        for (int x = 0; x < iWidth; ++x)
            picture.setPixel(x, y, 0xFF000000u | random.generate());
    return picture;
}

TEST(EditorGrid, RowsPutBackThePictureTheyWereKeptFromInAnyArea)
{
    for (const QImage& source : {gridPicture(300, 200, 1.0), gridPicture(300, 200, 2.0), gridPicture(301, 199, 1.5), noise(40, 30, 3)}) {
        C_EditorGrid grid;
        grid.fnKeepRows(source);
        ASSERT_TRUE(grid.fnIsKept());
        EXPECT_EQ(grid.fnSize(), source.size());
        EXPECT_EQ(grid.fnDevicePixelRatio(), source.devicePixelRatio());

        QImage whole(source.size(), source.format());
        // Red stands in neither the background nor the lines of the grid pictures, so a pixel the
        // copy misses shows up in the comparison.
        whole.fill(Qt::red);
        grid.fnCopyRows(whole, 0, whole.height());
        whole.setDevicePixelRatio(source.devicePixelRatio());
        EXPECT_EQ(whole, source);

        // An area only, reaching past the edges: the rest stays as it was.
        QImage part(source.size(), source.format());
        part.fill(Qt::red);
        // Columns start at -3 and span 17, so the last one written is 13 and column 14 must still
        // be red. Row 5 is the first written, row 4 must stay red.
        grid.fnCopyRows(part, 5, source.height(), -3, 17);
        for (const QPoint p : {QPoint(0, 5), QPoint(13, source.height() - 1)})
            EXPECT_EQ(part.pixel(p), source.pixel(p));
        for (const QPoint p : {QPoint(0, 4), QPoint(14, 5), QPoint(source.width() - 1, source.height() - 1)})
            EXPECT_EQ(part.pixel(p), QColor(Qt::red).rgb());
    }
}

TEST(EditorGrid, AGridKeepsFewRowsAndEachKeepingIsKnownAnew)
{
    C_EditorGrid grid;
    EXPECT_FALSE(grid.fnIsKept());
    grid.fnKeepRows(gridPicture(600, 400, 2.0));
    // 400 units at ratio 2 make 800 pixel rows, so fewer than 200 may be kept. The 17 horizontal
    // lines touch only a few rows each.
    EXPECT_LT(grid.fnRowsKept(), 800 / 4);
    const qint64 iFirst = grid.fnKey();
    grid.fnKeepRows(gridPicture(600, 400, 2.0));
    // The second picture is equal to the first, yet the key must differ: it stands for the
    // keeping, not for the content.
    EXPECT_NE(grid.fnKey(), iFirst);
    grid.fnClear();
    EXPECT_FALSE(grid.fnIsKept());

    // Not a 32-bit picture: nothing kept, nothing written.
    grid.fnKeepRows(QImage(10, 10, QImage::Format_Indexed8));
    EXPECT_FALSE(grid.fnIsKept());
    QImage target(10, 10, QImage::Format_RGB32);
    target.fill(Qt::red);
    grid.fnCopyRows(target, 0, 10);
    EXPECT_EQ(target.pixel(5, 5), QColor(Qt::red).rgb());
}

} // namespace
