// Copies between board pictures: the straight row copy taken for pictures of one pixel ratio gives
// what the painter's own copy gives, clipped the same way at every edge.
#include "C_BoardPicture.h"

#include <QPainter>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// Every pixel different, with alpha, so a copy one pixel off or a blend instead of a copy shows.
QImage noise(int iWidth, int iHeight, qreal dRatio, quint32 seed)
{
    QImage picture = fnNewBoardPicture(iWidth, iHeight, dRatio);
    QRandomGenerator random(seed);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const int alpha = int(random.bounded(256));
            row[x] = qRgba(int(random.bounded(alpha + 1)), int(random.bounded(alpha + 1)), int(random.bounded(alpha + 1)), alpha);
        }
    }
    return picture;
}

// The painter's own copy, which the row copy stands in for.
void painterCopy(QImage& target, const QRect& destination, const QImage& source, const QRect& sourceArea)
{
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const qreal r = source.devicePixelRatio();
    painter.drawImage(QRectF(destination), source,
                      QRectF(sourceArea.x() * r, sourceArea.y() * r, sourceArea.width() * r, sourceArea.height() * r));
}

struct TCopyCase {
    const char* name;
    QRect destination;
    QRect sourceArea;
};

TEST(BoardPicture, CopiesMatchThePaintersCopyAtEveryRatioAndEdge)
{
    const TCopyCase cases[] = {
        {"inside", {10, 12, 30, 20}, {5, 7, 30, 20}},
        {"whole picture", {0, 0, 80, 60}, {0, 0, 80, 60}},
        {"past the target's right and bottom", {60, 45, 40, 30}, {0, 0, 40, 30}},
        {"before the target's left and top", {-15, -9, 40, 30}, {20, 10, 40, 30}},
        {"past the source's right and bottom", {5, 5, 40, 30}, {50, 40, 40, 30}},
        {"before the source's left and top", {20, 20, 40, 30}, {-12, -6, 40, 30}},
        {"outside everything", {100, 100, 10, 10}, {0, 0, 10, 10}},
        {"scaled", {0, 0, 40, 30}, {0, 0, 20, 15}},
    };
    for (const qreal ratio : {1.0, 2.0, 1.5}) {
        const QImage source = noise(70, 50, ratio, 1);
        for (const TCopyCase& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " at ratio " << ratio);
            QImage expected = noise(80, 60, ratio, 2);
            QImage copied = expected.copy();
            painterCopy(expected, c.destination, source, c.sourceArea);
            {
                QPainter painter(&copied);
                fnCopyBoardPictureArea(painter, c.destination, source, c.sourceArea);
            }
            EXPECT_EQ(copied, expected);
        }
    }

    // A painter with a clip keeps its clip.
    const QImage source = noise(70, 50, 2.0, 3);
    QImage expected = noise(80, 60, 2.0, 4);
    QImage copied = expected.copy();
    {
        QPainter painter(&expected);
        painter.setClipRect(QRect(10, 10, 15, 15));
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QRectF(0, 0, 60, 40), source, QRectF(0, 0, 120, 80));
    }
    {
        QPainter painter(&copied);
        painter.setClipRect(QRect(10, 10, 15, 15));
        fnCopyBoardPictureArea(painter, QRect(0, 0, 60, 40), source, QRect(0, 0, 60, 40));
    }
    EXPECT_EQ(copied, expected);
}

TEST(BoardPicture, AWholeCopyReusesTheTargetsPixelsOnlyWhenItOwnsThem)
{
    const QImage source = noise(40, 30, 2.0, 5);
    QImage target = noise(40, 30, 2.0, 6);
    const uchar* pixels = target.constBits();
    fnCopyBoardPicture(target, source);
    EXPECT_EQ(target, source);
    EXPECT_EQ(target.constBits(), pixels) << "same size: copied into the pixels it had";
    EXPECT_NE(target.constBits(), source.constBits());

    // Shared with another picture: that one keeps its pixels.
    const QImage other = target;
    const QImage before = other.copy();
    fnCopyBoardPicture(target, noise(40, 30, 2.0, 7));
    EXPECT_EQ(other, before);
    EXPECT_EQ(target, noise(40, 30, 2.0, 7));

    // Another size or ratio takes the source's.
    for (const QImage& next : {noise(41, 30, 2.0, 8), noise(40, 30, 1.0, 9)}) {
        fnCopyBoardPicture(target, next);
        EXPECT_EQ(target, next);
        EXPECT_EQ(target.devicePixelRatio(), next.devicePixelRatio());
    }
}

} // namespace
