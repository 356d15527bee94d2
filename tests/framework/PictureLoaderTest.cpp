// The loader of pictures from outside: whatever the bytes, a 32-bit picture with every pixel defined, or none.
#include "C_PictureLoader.h"
#include "PictureBytes.h"

#include <QFile>
#include <QLocale>
#include <QSemaphore>
#include <QThread>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <vector>

using testpictures::pictureBytes;
using testpictures::shortRle8Bmp;
using testpictures::solidPicture;

namespace {

// Leaves freed heap blocks full of 0xFF, so a decoder that does not write every pixel shows it.
void dirtyTheHeap(size_t bytes)
{
    // All sixteen blocks are held before the first is freed. Freeing inside the loop would let
    // malloc hand the same block back each time, and only one piece of the heap would be dirtied.
    std::vector<void*> blocks;
    for (int i = 0; i < 16; ++i) {
        void* block = std::malloc(bytes);
        std::memset(block, 0xff, bytes);
        blocks.push_back(block);
    }
    for (void* block : blocks)
        std::free(block);
}

// A checkerboard of two palette entries: index 0, red, where x + y is even and index 1, blue,
// where it is odd. Pixel (0, 0) is therefore red once the indices have been turned into colours
// through the table.
QImage indexedPicture()
{
    QImage picture(8, 4, QImage::Format_Indexed8);
    picture.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            picture.setPixel(x, y, (x + y) % 2);
    return picture;
}

// A BMP header that claims a picture far larger than anything drawn.
QByteArray hugeBmpHeader()
{
    QByteArray bytes = pictureBytes(solidPicture(2, 2, Qt::red), "BMP");
    // In a BMP the width is a 32-bit little-endian number at byte 18, after the 14-byte file
    // header and the 4-byte length of the info header, and the height follows at byte 22. The
    // claim becomes 40,000,000,000 pixels while the file keeps the few bytes of a 2 x 2 picture.
    qToLittleEndian<qint32>(200000, bytes.data() + 18);
    qToLittleEndian<qint32>(200000, bytes.data() + 22);
    return bytes;
}

} // namespace

TEST(PictureLoader, RefusesWhatIsNotAPicture)
{
    const QByteArray png = pictureBytes(solidPicture(64, 64, Qt::blue));
    // The cases fail at different depths. The first two have no picture signature; the cut PNG and
    // the BMP cut to its 14 + 40 header bytes begin correctly and run out of pixel data; the last
    // is well formed but for its size.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"text", "not a picture at all"},
        {"cut PNG", png.left(png.size() / 2)},
        {"BMP header only", pictureBytes(solidPicture(8, 8, Qt::red), "BMP").left(54)},
        {"huge size", hugeBmpHeader()},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(fnLoadPictureData(c.bytes).isNull()) << c.what;
}

TEST(PictureLoader, GivesPremultipliedThirtyTwoBitPictures)
{
    // The colours are opaque, so premultiplying leaves them as they were and they can be compared
    // exactly. JPEG is lossy, and a plain white picture is a case where exact equality can still
    // be asked for.
    const struct {
        const char* what;
        QByteArray bytes;
        QColor topLeft;
    } cases[] = {
        {"PNG", pictureBytes(solidPicture(5, 3, Qt::green, QImage::Format_ARGB32)), QColor(Qt::green)},
        {"indexed PNG", pictureBytes(indexedPicture()), QColor(Qt::red)},
        {"indexed BMP", pictureBytes(indexedPicture(), "BMP"), QColor(Qt::red)},
        {"JPEG", pictureBytes(solidPicture(16, 16, Qt::white, QImage::Format_RGB32), "JPG"), QColor(Qt::white)},
    };
    for (const auto& c : cases) {
        const QImage picture = fnLoadPictureData(c.bytes);
        ASSERT_FALSE(picture.isNull()) << c.what;
        EXPECT_EQ(picture.format(), QImage::Format_ARGB32_Premultiplied) << c.what;
        EXPECT_EQ(picture.pixelColor(0, 0), c.topLeft) << c.what;
    }
}

// The run-length stream stops after one run of an index past the one-entry colour table: the run is black,
// every pixel the stream never reached is colour 0, and that holds however the memory was used before.
TEST(PictureLoader, ShortRunLengthPictureIsCompleteAndInsideItsColours)
{
    // BMP rows are stored from the bottom up, so the run of 10 pixels lands in row 79, columns 0
    // to 9. Column 10 of that row is the first pixel the stream does not reach, and row 0 is the
    // last row it would have come to.
    const QByteArray bytes = shortRle8Bmp(100, 80, 1, 10, 7);
    QImage first;
    for (int i = 0; i < 50; ++i) {
        // The dirtied size starts at 8000 bytes, one byte for each of the 100 x 80 pixels, and
        // grows by 64 a round to 11136, so that blocks of several sizes the decoder may ask for
        // are dirty.
        dirtyTheHeap(100 * 80 + size_t(i) * 64);
        const QImage picture = fnLoadPictureData(bytes);
        ASSERT_EQ(picture.format(), QImage::Format_ARGB32_Premultiplied);
        if (i == 0) {
            first = picture;
            EXPECT_EQ(picture.pixelColor(0, 79), QColor(Qt::black));
            EXPECT_EQ(picture.pixelColor(9, 79), QColor(Qt::black));
            EXPECT_EQ(picture.pixelColor(10, 79), QColor(0, 255, 0));
            EXPECT_EQ(picture.pixelColor(50, 0), QColor(0, 255, 0));
        }
        // Comparing whole pictures catches an undefined pixel anywhere, not just at the four
        // points checked on the first load.
        ASSERT_TRUE(picture == first) << "load " << i;
    }
}

TEST(PictureLoader, ReadsRegularFilesByTheirContent)
{
    QTemporaryDir folder;
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        // EXPECT and not ASSERT, because a failing ASSERT returns without a value and this lambda
        // returns a string. The file is closed when it goes out of scope, so the bytes are written
        // before the caller opens the path.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    // A PNG named as a JPEG still loads; folders, missing files and pipes do not.
    const QImage picture = fnLoadPictureFile(write("photo.jpg", pictureBytes(solidPicture(3, 2, Qt::red))));
    ASSERT_EQ(picture.size(), QSize(3, 2));
    EXPECT_EQ(picture.pixelColor(2, 1), QColor(Qt::red));
    EXPECT_TRUE(fnLoadPictureFile(folder.path()).isNull());
    EXPECT_TRUE(fnLoadPictureFile(folder.filePath("missing.png")).isNull());
    EXPECT_TRUE(fnLoadPictureFile(QString()).isNull());
    // This device has no end, so the refusal has to come before any attempt to read the whole of
    // it.
    EXPECT_TRUE(fnLoadPictureFile("/dev/zero").isNull());
    // Row 0 is the top row and the stream starts at the bottom one, so this pixel is colour 0, as
    // in the test of short streams above.
    EXPECT_EQ(fnLoadPictureFile(write("short.bmp", shortRle8Bmp(20, 10, 1))).pixelColor(5, 0), QColor(0, 255, 0));
}

namespace {

// A valid picture of that size at one bit a pixel, cheap to make however large.
QByteArray largePng(int width, int height)
{
    // At one bit a pixel, 9000 x 6000 takes about 6.8 MB in memory instead of 216 MB at 32 bits,
    // and the uniform fill compresses to a small file.
    QImage picture(width, height, QImage::Format_Mono);
    picture.fill(1);
    return pictureBytes(picture);
}

QString writeFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
}

} // namespace

TEST(PictureLoader, HeaderTellsWhatAFileIsWithoutDecodingIt)
{
    QTemporaryDir folder;
    const QByteArray png = pictureBytes(solidPicture(64, 48, Qt::blue));
    // The two largest cases lie on either side of the limit: 8192 x 4096 is exactly 33,554,432
    // pixels and is still accepted, 9000 x 6000 is 54,000,000. A picture that is too large still
    // reports its size, which the message to the user needs.
    const struct {
        const char* what;
        QString path;
        TPictureFileState state;
        QSize size;
    } cases[] = {
        {"missing", folder.filePath("gone.png"), TPictureFileState::Missing, QSize()},
        {"no name", QString(), TPictureFileState::Missing, QSize()},
        {"folder", folder.path(), TPictureFileState::NotAPicture, QSize()},
        {"text", writeFile(folder, "text.png", "not a picture"), TPictureFileState::NotAPicture, QSize()},
        {"picture", writeFile(folder, "blue.png", png), TPictureFileState::Readable, QSize(64, 48)},
        // Only the header is read: the cut stream shows when the pixels are decoded.
        {"cut picture", writeFile(folder, "cut.png", png.left(png.size() / 2)), TPictureFileState::Readable, QSize(64, 48)},
        {"largest accepted", writeFile(folder, "largest.png", largePng(8192, 4096)), TPictureFileState::Readable, QSize(8192, 4096)},
        {"9000 x 6000", writeFile(folder, "large.png", largePng(9000, 6000)), TPictureFileState::TooLarge, QSize(9000, 6000)},
    };
    for (const auto& c : cases) {
        const TPictureFileCheck check = fnCheckPictureFile(c.path);
        EXPECT_EQ(check.eState, c.state) << c.what;
        EXPECT_EQ(check.size, c.size) << c.what;
    }
    EXPECT_TRUE(fnLoadPictureFile(folder.filePath("large.png")).isNull());
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // The commas in the expected text come from the default locale, which holds for the whole
    // process. It is therefore set to the C locale again afterwards, so that later tests do not
    // format numbers the English way.
    QLocale::setDefault(english);
    EXPECT_EQ(fnPictureTooLargeText(QSize(9000, 6000)),
              "It is 9000 x 6000 pixels; at most 33,554,432 pixels are accepted (8192 x 4096, for example).");
    QLocale::setDefault(QLocale::c());
}

TEST(PictureLoader, DecodesAtTheSizeAskedFor)
{
    QTemporaryDir folder;
    // Red up to column 599 and blue from column 600, so a scaled picture shows whether its whole
    // width was used or only a part.
    QImage halves(1200, 800, QImage::Format_RGB32);
    halves.fill(Qt::red);
    for (int y = 0; y < 800; ++y)
        for (int x = 600; x < 1200; ++x)
            halves.setPixel(x, y, qRgb(0, 0, 255));
    for (const char* format : {"PNG", "JPG", "BMP"}) {
        const QString path = writeFile(folder, QStringLiteral("halves.") + QLatin1String(format), pictureBytes(halves, format));
        // The size asked for is taken literally, without keeping the 3:2 shape: columns shrink by
        // 4 and rows by 8. Column 40 comes from about column 160, in the red, and column 260 from
        // about 1040, in the blue. The checks allow for JPEG losses by asking only for more than
        // 200.
        const QImage picture = fnLoadPictureFile(path, QSize(300, 100));
        ASSERT_EQ(picture.size(), QSize(300, 100)) << format;
        EXPECT_EQ(picture.format(), QImage::Format_ARGB32_Premultiplied) << format;
        EXPECT_GT(picture.pixelColor(40, 50).red(), 200) << format;
        EXPECT_GT(picture.pixelColor(260, 50).blue(), 200) << format;
        EXPECT_EQ(fnLoadPictureFile(path).size(), QSize(1200, 800)) << format << ": without a size, at its own";
    }
}

TEST(PictureLoader, DecodesOffTheUserInterfaceThreadAndKeepsWhatItDecoded)
{
    C_PictureLoader& loader = C_PictureLoader::Instance();
    const QThread* uiThread = QThread::currentThread();
    const QString key = QStringLiteral("test|decodes-off-thread");
    // Atomic because the job writes them on a worker thread while the test reads them on its own.
    std::atomic<int> runs{0};
    std::atomic<bool> onWorker{false};
    auto job = [&] {
        ++runs;
        onWorker = QThread::currentThread() != uiThread;
        return solidPicture(4, 4, Qt::green);
    };
    QList<QImage> answers;
    // Both requests are made before any event runs, so the second meets the first still unfinished
    // and joins it. The lambdas refer to locals of this test, which is why WaitUntilIdle must
    // succeed before the test goes on.
    loader.Request(key, job, nullptr, [&](const QImage& picture) {
        EXPECT_EQ(QThread::currentThread(), uiThread);
        answers << picture;
    });
    loader.Request(key, job, nullptr, [&](const QImage& picture) { answers << picture; });
    EXPECT_TRUE(loader.Busy());
    EXPECT_FALSE(loader.Result(key)) << "nothing is waited for";
    ASSERT_TRUE(loader.WaitUntilIdle(10000));
    EXPECT_EQ(runs, 1) << "one decode for two askers of one key";
    EXPECT_TRUE(onWorker);
    ASSERT_EQ(answers.size(), 2);
    EXPECT_EQ(answers.at(0).pixelColor(1, 1), QColor(Qt::green));
    // The result can still be fetched by its key after both askers have been answered.
    ASSERT_TRUE(loader.Result(key));
    EXPECT_EQ(loader.Result(key)->size(), QSize(4, 4));

    // An asker that is gone is not answered, and a job nobody waits for any more is not run.
    QSemaphore hold;
    // These two jobs block until the semaphore is released, to keep the workers occupied so that
    // the third job is still queued when its asker goes. A loader with more workers would need
    // more such jobs here.
    loader.Request(QStringLiteral("test|held"), [&] {
        hold.acquire();
        return QImage();
    }, nullptr, [](const QImage&) {});
    loader.Request(QStringLiteral("test|held-2"), [&] {
        hold.acquire();
        return QImage();
    }, nullptr, [](const QImage&) {});
    bool answered = false;
    auto context = std::make_unique<QObject>();
    loader.Request(QStringLiteral("test|gone"), job, context.get(), [&](const QImage&) { answered = true; });
    // The order matters: the context must be gone before the workers are let free, or the third
    // job could start while somebody still waits for it. The two permits then let one held job go
    // each.
    context.reset();
    hold.release(2);
    ASSERT_TRUE(loader.WaitUntilIdle(10000));
    EXPECT_FALSE(answered);
    // The count is still the one from the first part, so the shared job did not run again, and
    // with no run there is no result under the third key.
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(loader.Result(QStringLiteral("test|gone")));
}
