// Library pictures decoded ahead on workers: a reader gets what it would have decoded itself, and
// what is dropped or never asked for is read as before.
#include "C_LibraryPicturesAhead.h"
#include "C_ResPicture.h"
#include "MediaTestSupport.h"

#include <thread>

using namespace mediatest;

namespace {

// A picture whose every pixel differs from its neighbours, so a wrong decode cannot pass.
QImage fl_Gradient(int iWidth, int iHeight)
{
    QImage picture(iWidth, iHeight, QImage::Format_ARGB32);
    for (int y = 0; y < iHeight; ++y)
        for (int x = 0; x < iWidth; ++x)
            picture.setPixel(x, y, qRgba(x % 256, y % 256, (x * y) % 256, 255 - (x + y) % 200));
    return picture;
}

class LibraryPicturesAhead : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_hLibrary = fnOpenResourceBlock(pictureBlock({
            {"B413", fl_Gradient(640, 400)},
            {"tiles_X_004", fl_Gradient(90, 60), "BMP"},
            {"broken", QImage()},
        }));
        ASSERT_NE(m_hLibrary, 0u);
    }
    void TearDown() override
    {
        C_LibraryPicturesAhead::Drop();
        fnFreeLibrary(m_hLibrary);
    }
    // The picture as the reader decodes it with nothing decoded ahead.
    QImage direct(const QString& sName)
    {
        QImage picture;
        EXPECT_TRUE(fnAppResCaricaBmp(m_hLibrary, picture, sName)) << sName.toStdString();
        return picture;
    }
    TLibHandle m_hLibrary = 0;
};

} // namespace

TEST_F(LibraryPicturesAhead, ReaderGetsThePictureItWouldHaveDecoded)
{
    const QImage background = direct("B413");
    const QImage sheet = direct("tiles_X_004");
    C_LibraryPicturesAhead::Start(m_hLibrary, {"B413", "tiles_X_004", "missing", "broken"});
    EXPECT_EQ(C_LibraryPicturesAhead::Unread(), 4);

    EXPECT_EQ(direct("B413"), background);
    EXPECT_EQ(C_LibraryPicturesAhead::Unread(), 3);
    EXPECT_EQ(direct("tiles_X_004"), sheet);
    // Read again (the tile set at another size), the same.
    EXPECT_EQ(direct("B413"), background);
    EXPECT_TRUE(C_LibraryPicturesAhead::Picture(m_hLibrary, "B413"));
    // Once the board has read its pictures they go; the others stay for their readers.
    C_LibraryPicturesAhead::DropRead();
    EXPECT_FALSE(C_LibraryPicturesAhead::Picture(m_hLibrary, "B413"));
    EXPECT_EQ(C_LibraryPicturesAhead::Unread(), 2);

    // What cannot be read fails as it does without the workers, and leaves the picture as it was.
    for (const char* sName : {"missing", "broken"}) {
        QImage untouched = fl_Gradient(3, 3);
        EXPECT_FALSE(fnAppResCaricaBmp(m_hLibrary, untouched, sName)) << sName;
        EXPECT_EQ(untouched, fl_Gradient(3, 3)) << sName;
    }
    EXPECT_EQ(C_LibraryPicturesAhead::Unread(), 0);
}

TEST_F(LibraryPicturesAhead, PicturesOfAnotherLibraryOrDroppedAreReadAsBefore)
{
    const QImage background = direct("B413");
    const TLibHandle other = fnOpenResourceBlock(pictureBlock({{"B413", fl_Gradient(20, 10)}}));
    C_LibraryPicturesAhead::Start(other, {"B413"});
    // Another library's picture of that name is not this library's.
    EXPECT_EQ(direct("B413"), background);
    EXPECT_EQ(C_LibraryPicturesAhead::Unread(), 1);

    C_LibraryPicturesAhead::Drop();
    EXPECT_FALSE(C_LibraryPicturesAhead::Picture(other, "B413"));
    QImage small;
    EXPECT_TRUE(fnAppResCaricaBmp(other, small, "B413"));
    EXPECT_EQ(small.size(), QSize(20, 10));
    fnFreeLibrary(other);
}

TEST_F(LibraryPicturesAhead, ADropWhileDecodingLeavesEveryReaderItsPicture)
{
    const QImage background = direct("B413");
    const QImage sheet = direct("tiles_X_004");
    for (int i = 0; i < 20; ++i) {
        C_LibraryPicturesAhead::Start(m_hLibrary, {"B413", "tiles_X_004"});
        // A reader waiting for its picture while the drop comes gets it all the same.
        QImage taken;
        std::thread reader([this, &taken] { fnAppResCaricaBmp(m_hLibrary, taken, "B413"); });
        C_LibraryPicturesAhead::Drop();
        reader.join();
        EXPECT_EQ(taken, background);
        EXPECT_EQ(direct("tiles_X_004"), sheet);
    }
}
