// Pictures from libraries and files, and filling a bitmap with a background picture.

#include "C_App_Config.h"
#include "C_ResPicture.h"
#include "ResTestSupport.h"
#include "TestMainSetup.h"

#include <QFile>

#include <functional>

using namespace restest;

namespace {

// Each pixel's colour encodes its position, so a copy shows where it came from.
QImage positionPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    // Red and blue hold the low eight bits of x and y, green holds the rest: (510, 383) gives red
    // 254, green 1 * 64 + 1 = 65, blue 127. Positions stay distinct while x is below 1024 and y
    // below 16384; a wider picture would overflow green.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x % 256, (x / 256) * 64 + (y / 256), y % 256));
    }
    return picture;
}

// Left half red, right half blue.
QImage halvesPicture(int width, int height)
{
    QImage picture = solidPicture(width, height, Qt::red);
    for (int y = 0; y < height; ++y) {
        // For a width of 12, columns 0 to 5 stay red and 6 to 11 turn blue.
        for (int x = width / 2; x < width; ++x)
            picture.setPixel(x, y, qRgb(0, 0, 255));
    }
    return picture;
}

// Gives each test a resource block built in memory and makes it the program's resource library
// while the test runs.
class ResPicture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        C_ResourceBlockWriter writer;
        writer.addNamed("sel_game_preview", pictureBytes(halvesPicture(12, 8)));
        writer.addNamed("b410_thumb", pictureBytes(solidPicture(25, 15, Qt::green), "JPEG"));
        // 600 x 400 is past the stretch size in both directions, while b258 below is one column
        // short of it, so the library can feed both kinds of fill.
        writer.addNamed("b412", pictureBytes(halvesPicture(600, 400)));
        writer.addNamed("b258", pictureBytes(positionPicture(511, 384)));
        writer.addNamed("not_a_picture", "plain text");
        m_handle = fnOpenResourceBlock(writer.build());
        ASSERT_NE(m_handle, 0u);
        // The fill reads library pictures from the program's resource library.
        if (!fnAppConfig())
            fnAppInitialize("Tessaline", "Tessaline/Common", "", 2);
        // fnAppRiempiImage takes no handle, so its library cases depend on this setting. The other
        // loaders are handed m_handle directly.
        fnAppConfig()->m_hDllHandle = m_handle;
    }
    void TearDown() override
    {
        // The configuration outlives the test, so it must let go of the handle before the block is
        // released.
        fnAppConfig()->m_hDllHandle = 0;
        fnFreeLibrary(m_handle);
    }

    QString writePicture(const QString& fileName, const QImage& picture)
    {
        // The file closes when the function returns, so its bytes are written out before a test
        // opens the path.
        const QString path = testDataHome().filePath(fileName);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pictureBytes(picture));
        return path;
    }

    TLibHandle m_handle = 0;
};

// A destination that shows whether anything touched it.
QImage untouched()
{
    // Neither the size nor the colour matches a fixture picture, so a load or a resize makes the
    // comparison fail.
    return solidPicture(50, 40, QColor(10, 20, 30));
}

} // namespace

TEST_F(ResPicture, LoadsAPictureByNameInAnyCase)
{
    // The block stores the name in lower case; the three spellings must reach the same entry.
    for (const QString& name : QStringList{"sel_game_preview", "SEL_GAME_PREVIEW", "Sel_Game_Preview"}) {
        QImage bitmap = untouched();
        ASSERT_TRUE(fnAppResCaricaBmp(m_handle, bitmap, name)) << name.toStdString();
        EXPECT_EQ(bitmap.size(), QSize(12, 8));
        EXPECT_EQ(bitmap.pixel(0, 0), qRgb(255, 0, 0));
        EXPECT_EQ(bitmap.pixel(11, 7), qRgb(0, 0, 255));
    }
}

TEST_F(ResPicture, EveryLoaderGivesFalseAndLeavesTheBitmapForAMissingPicture)
{
    const QString missingLibrary = "/nonexistent/libpavane.so";
    // The cases that are not about the name ask for b410_thumb, which the fixture block does hold,
    // so their failure comes from the handle or the library.
    const struct
    {
        const char* what;
        std::function<bool(QImage&)> load;
    } loaders[] = {
        {"missing name", [&](QImage& b) { return fnAppResCaricaBmp(m_handle, b, "b999_thumb"); }},
        {"not a picture", [&](QImage& b) { return fnAppResCaricaBmp(m_handle, b, "not_a_picture"); }},
        {"handle 0, no library", [&](QImage& b) { return fnLoadImageFromDll(b, "b410_thumb", missingLibrary, 0); }},
        {"from a missing library", [&](QImage& b) { return fnResCaricaBmpFromDll(b, "b410_thumb", missingLibrary); }},
        {"jpeg, missing name", [&](QImage& b) { return fnResCaricaJpegToBmp(b, "b411_thumb", missingLibrary, m_handle); }},
        {"released handle", [&](QImage& b) {
             // This handle was valid until the line below frees it, unlike handle 0, which never
             // refers to a block.
             const TLibHandle gone = fnOpenResourceBlock(C_ResourceBlockWriter().build());
             fnFreeLibrary(gone);
             return fnAppResCaricaBmp(gone, b, "b410_thumb");
         }},
    };
    for (const auto& loader : loaders) {
        // A fresh bitmap per loader keeps a change made by one from showing up in the next case.
        QImage bitmap = untouched();
        EXPECT_FALSE(loader.load(bitmap)) << loader.what;
        EXPECT_EQ(bitmap, untouched()) << loader.what;
    }
    QImage bitmap = untouched();
    // No result is checked here; the unchanged bitmap is the evidence that nothing was loaded.
    fnLoadBitmapFromRes(m_handle, "b999", bitmap);
    EXPECT_EQ(bitmap, untouched());
}

TEST_F(ResPicture, JpegThumbnailThatExists)
{
    QImage bitmap;
    ASSERT_TRUE(fnResCaricaJpegToBmp(bitmap, "B410_Thumb", QString(), m_handle));
    EXPECT_EQ(bitmap.size(), QSize(25, 15));
    // JPEG has no alpha channel, so this format shows that the decoded picture was converted.
    // Pixels are not compared because the compression is lossy.
    EXPECT_EQ(bitmap.format(), QImage::Format_ARGB32_Premultiplied);
}

TEST_F(ResPicture, LoadsFromALibraryFileWithoutAHandle)
{
    QImage bitmap = untouched();
    ASSERT_TRUE(fnResCaricaBmpFromDll(bitmap, "Fixture_Picture", RESLIB_FIXTURE_LIBRARY));
    EXPECT_EQ(bitmap.size(), QSize(12, 8));
    EXPECT_EQ(bitmap.pixel(11, 0), qRgb(0, 0, 255));

    QImage same = untouched();
    fnLoadBitmapFromRes(0, "fixture_picture", same);
    EXPECT_EQ(same, untouched()) << "handle 0 and no path: nothing to load from";
}

// One way of handing fnAppRiempiImage its picture.
struct TFillSource {
    const char* what;
    // A resource name when fromLibrary is set, otherwise a file path. It stays empty when source
    // supplies the picture.
    QString name;
    bool fromLibrary;
    // Borrowed from the test, which keeps the picture alive during the fill; null when name is
    // used instead.
    const QImage* source;
};

// From 512 x 384 up the picture is stretched over width x height; below it, tiled.
TEST_F(ResPicture, FillStretchesLargePictures)
{
    // Exactly 512 x 384, the smallest picture that is stretched, so the limit itself is tested as
    // inclusive.
    const QString file = writePicture("large.png", halvesPicture(512, 384));
    const QImage source = halvesPicture(512, 384);
    const TFillSource ways[] = {
        {"source bitmap", QString(), false, &source},
        {"file", file, false, nullptr},
        {"library", "B412", true, nullptr},
    };
    for (const auto& way : ways) {
        // Starts far smaller than the requested area, so the fill has to resize it. Green appears
        // in none of the pictures and would betray an unpainted pixel.
        QImage destination(10, 10, QImage::Format_ARGB32_Premultiplied);
        destination.fill(Qt::green);
        fnAppRiempiImage(destination, 1024, 768, way.name, way.fromLibrary, way.source, 0, false);
        // At twice the size the colours meet at column 512, so column 600 comes from source column
        // 300, which is blue. Tiled, it would be column 88, which is red.
        EXPECT_EQ(destination.size(), QSize(1024, 768)) << way.what;
        EXPECT_EQ(destination.pixel(10, 10), qRgb(255, 0, 0)) << way.what;
        // Tiling would put the picture's red left half here again.
        EXPECT_EQ(destination.pixel(600, 700), qRgb(0, 0, 255)) << way.what;
        EXPECT_EQ(destination.pixel(1023, 767), qRgb(0, 0, 255)) << way.what;
    }
}

TEST_F(ResPicture, FillTilesSmallPicturesFromTheCorner)
{
    const QImage picture = positionPicture(511, 384);
    const QString file = writePicture("small.png", picture);
    const TFillSource ways[] = {
        {"source bitmap", QString(), false, &picture},
        {"file", file, false, nullptr},
        {"library", "b258", true, nullptr},
    };
    for (const auto& way : ways) {
        QImage destination(1024, 768, QImage::Format_ARGB32_Premultiplied);
        destination.fill(Qt::green);
        fnAppRiempiImage(destination, 1024, 768, way.name, way.fromLibrary, way.source, 1, true);
        ASSERT_EQ(destination.size(), QSize(1024, 768)) << way.what;
        // Columns at 0, 511 and 1022 (the last cut to 2 pixels), rows at 0 and 384.
        for (int y : {0, 383, 384, 767}) {
            // These columns and rows lie on both sides of the seams: 511 and 1022 wrap to column
            // 0, 1023 to column 1, and row 384 to row 0. Two tiles of 384 rows fill the height of
            // 768 exactly.
            for (int x : {0, 510, 511, 1021, 1022, 1023})
                ASSERT_EQ(destination.pixel(x, y), picture.pixel(x % 511, y % 384)) << way.what << " " << x << "," << y;
        }
    }
}

TEST_F(ResPicture, FillTilesPicturesJustBelowTheStretchSize)
{
    // One side below the limit is enough for tiling, even when the other reaches it or, as with
    // 100 x 1000, goes far beyond.
    for (const QSize size : {QSize(511, 384), QSize(512, 383), QSize(100, 1000)}) {
        const QImage picture = positionPicture(size.width(), size.height());
        QImage destination(800, 600, QImage::Format_ARGB32_Premultiplied);
        destination.fill(Qt::green);
        fnAppRiempiImage(destination, 800, 600, QString(), false, &picture, 0, false);
        EXPECT_EQ(destination.size(), QSize(800, 600));
        // Five pixels into the second tile: for a width of 511 that is column 516, which must
        // repeat column 5. A stretched picture would show a column near 330 there.
        const QPoint probe(size.width() + 5, 5);
        EXPECT_EQ(destination.pixel(probe), picture.pixel(5, 5)) << size.width() << "x" << size.height();
    }
}

TEST_F(ResPicture, FillWithNothingToDrawLeavesTheDestination)
{
    // A large and a small picture take the bad sizes through both the stretching and the tiling
    // case.
    const QImage large = halvesPicture(600, 400);
    const QImage small = positionPicture(20, 20);
    // A null image behind a valid pointer, which is a different case from passing no source at
    // all.
    const QImage empty;
    const struct
    {
        const char* what;
        int width;
        int height;
        QString name;
        bool fromLibrary;
        const QImage* source;
    } cases[] = {
        {"width 0, large", 0, 768, QString(), false, &large},
        {"height 0, large", 1024, 0, QString(), false, &large},
        {"width 0, small", 0, 10, QString(), false, &small},
        {"negative size", -5, -5, QString(), false, &small},
        {"empty picture", 100, 100, QString(), false, &empty},
        {"no name, no source", 100, 100, QString(), false, nullptr},
        {"missing resource", 100, 100, "b999", true, nullptr},
        {"resource not a picture", 100, 100, "not_a_picture", true, nullptr},
        {"missing file", 100, 100, testDataHome().filePath("none.png"), false, nullptr},
    };
    for (const auto& c : cases) {
        QImage destination = untouched();
        fnAppRiempiImage(destination, c.width, c.height, c.name, c.fromLibrary, c.source, 0, false);
        // Comparing whole images also catches a destination that was resized to the requested area
        // but not painted.
        EXPECT_EQ(destination, untouched()) << c.what;
    }
}

TEST_F(ResPicture, ValidImageMeansAReadablePicture)
{
    const QString good = writePicture("good.png", solidPicture(4, 4, Qt::blue));
    const QByteArray png = pictureBytes(solidPicture(64, 64, Qt::blue));
    const auto writeBytes = [](const QString& name, const QByteArray& bytes) {
        const QString path = testDataHome().filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    };
    EXPECT_TRUE(fnAppIsAValidImage(good));
    EXPECT_FALSE(fnAppIsAValidImage(testDataHome().filePath("missing.png")));
    // The name ends in .png but the content is text, so the extension alone must not decide.
    EXPECT_FALSE(fnAppIsAValidImage(writeBytes("text.png", "not a picture at all")));
    EXPECT_FALSE(fnAppIsAValidImage(writeBytes("empty.jpg", QByteArray())));
    // Half a PNG still begins like a real one, so checking just the opening bytes would wrongly
    // accept it.
    EXPECT_FALSE(fnAppIsAValidImage(writeBytes("cut.png", png.left(png.size() / 2))));
    // A folder exists on disk, yet it is not a picture file.
    EXPECT_FALSE(fnAppIsAValidImage(testDataHome().path()));
}
