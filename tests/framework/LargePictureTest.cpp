// Pictures of several megabytes in memory of their own: usable as any picture, freed with their last
// copy, and small pictures left to Qt.
#include "C_LargePicture.h"

#include <gtest/gtest.h>
#include <QPainter>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#include <vector>
#endif

namespace {

TEST(LargePicture, ABoardSizedPictureIsAPlainWritablePictureThatCopiesAndFrees)
{
    const QSize size(3840, 2184);
    QImage picture = fnNewLargePicture(size, QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), size);
    EXPECT_EQ(picture.format(), QImage::Format_RGB32);
#if defined(__linux__)
    EXPECT_TRUE(fnIsLargePicture(picture));
#endif
    picture.setDevicePixelRatio(2.0);
    picture.fill(QColor(246, 210, 126));
    {
        QPainter painter(&picture);
        painter.fillRect(QRect(10, 10, 20, 20), Qt::blue);
    }
    EXPECT_EQ(picture.pixelColor(30, 30), QColor(Qt::blue));
    EXPECT_EQ(picture.pixelColor(3839, 2183), QColor(246, 210, 126));

    // A copy shares until written; the written one gets pixels of its own, the other keeps its.
    QImage copy = picture;
    copy.setPixelColor(0, 0, Qt::red);
    EXPECT_NE(copy.constBits(), picture.constBits());
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(246, 210, 126));
    EXPECT_EQ(picture.devicePixelRatio(), 2.0);
    picture = QImage();
    EXPECT_EQ(copy.pixelColor(30, 30), QColor(Qt::blue));
}

#if defined(__linux__)
// A new picture comes with its memory already there, so drawing it first costs no page faults.
TEST(LargePicture, ANewLargePictureHasAllItsPagesInMemory)
{
    const QImage picture = fnNewLargePicture(QSize(3840, 2400), QImage::Format_RGB32);
    ASSERT_TRUE(fnIsLargePicture(picture));
    const long page = sysconf(_SC_PAGESIZE);
    const size_t length = (size_t(picture.sizeInBytes()) + page - 1) / page * page;
    std::vector<unsigned char> resident(length / page);
    ASSERT_EQ(mincore(const_cast<uchar*>(picture.constBits()), length, resident.data()), 0);
    EXPECT_EQ(std::count_if(resident.begin(), resident.end(), [](unsigned char r) { return r & 1; }), qsizetype(resident.size()));
}
#endif

TEST(LargePicture, SmallOddAndEmptySizesAreQtsOwnPictures)
{
    struct Case {
        QSize size;
        QImage::Format format;
    };
    for (const Case& k : {Case{{64, 64}, QImage::Format_ARGB32_Premultiplied}, Case{{3840, 2400}, QImage::Format_RGB16},
                          Case{{0, 0}, QImage::Format_RGB32}, Case{{-5, 10}, QImage::Format_RGB32}}) {
        const QImage picture = fnNewLargePicture(k.size, k.format);
        EXPECT_FALSE(fnIsLargePicture(picture)) << k.size.width() << "x" << k.size.height();
        EXPECT_EQ(picture.isNull(), k.size.isEmpty());
        if (!picture.isNull()) {
            EXPECT_EQ(picture.format(), k.format);
        }
    }
}

} // namespace
