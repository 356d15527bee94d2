// Checks the generated resource content against what the game reads: every name, its
// format, its picture size or sound format, and the few rules that make the pictures and
// sounds usable (face-sheet cells, quiet sound ends, the player-picture index).
#include "TestBinFolder.h"
#include "C_ResLibrary.h"
#include "ContentCatalogue.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Every resource by name, read back through the resource reader from the built libpavane.so;
// the build's manifest ("name<TAB>path" lines) says which names the generator produced.
class Content
{
public:
    // Built on the first call and then shared, so the library and the manifest are opened once for
    // all tests in the program.
    static Content& instance()
    {
        static Content content;
        return content;
    }

    QStringList names() const { return m_names; }
    bool has(const QString& name) const { return fnFindResource(m_hLibrary, name, ResourceKey::kRawDataType) != 0; }

    // A missing resource and an empty one both come back as an empty array; has() tells them
    // apart.
    QByteArray read(const QString& name) const { return fnReadResource(m_hLibrary, name).value_or(QByteArray()); }

    bool loaded() const { return !m_names.isEmpty() && m_hLibrary != 0; }

private:
    Content()
    {
        m_hLibrary = fnLoadLibrary(fnTestBinFolder() + QStringLiteral("/") + fnGetDllName(QStringLiteral("pavane")));
        QFile manifest(QStringLiteral(TESSALINE_CONTENT_MANIFEST));
        if (!manifest.open(QIODevice::ReadOnly))
            return;
        for (const QByteArray& line : manifest.readAll().split('\n')) {
            // With "common_players" before the tab, tab is 14 and those 14 characters become the
            // name. The empty piece after a final line break has no tab (-1) and is skipped, as is
            // a line with nothing before its tab (0).
            const int tab = line.indexOf('\t');
            if (tab > 0)
                m_names << QString::fromUtf8(line.left(tab));
        }
    }

    TLibHandle m_hLibrary = 0;
    QStringList m_names;
};

QImage decode(const QByteArray& bytes)
{
    QBuffer buffer;
    // setData() has no effect on an open buffer, so it comes before open(). The reader works out
    // the format from the bytes; a picture it cannot decode comes back as a null image, which the
    // callers test for.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.read();
}

// Byte by byte, a byte past the end reading as 0: a damaged file fails its checks instead of reading past it.
quint16 u16(const QByteArray& b, int at)
{
    // Low byte first: 18 00 in hex gives 24. The quint8 casts keep a byte of 0x80 or more from
    // being sign-extended over the other half. If one of the two bytes lies outside the data, the
    // whole value is 0.
    return at >= 0 && at + 2 <= b.size() ? quint16(quint8(b[at]) | quint8(b[at + 1]) << 8) : 0;
}
// The high half is widened before the shift, so a value of 0x8000 or more does not run into the
// sign bit of an int.
quint32 u32(const QByteArray& b, int at) { return u16(b, at) | quint32(u16(b, at + 2)) << 16; }

struct Wave
{
    int format = 0, channels = 0, rate = 0, bits = 0;
    QByteArray data;
    bool ok = false;
};

Wave parseWave(const QByteArray& b)
{
    Wave w;
    // 44 bytes are 12 for the RIFF header, 24 for a plain fmt chunk and 8 for the head of the data
    // chunk.
    if (b.size() < 44 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return w;
    int at = 12;
    while (at + 8 <= b.size()) {
        const QByteArray id = b.mid(at, 4);
        const quint32 size = u32(b, at + 4);
        // Summed in 64 bits, so a damaged size near 4 GB cannot wrap round and pass as a small
        // one.
        if (at + 8 + qint64(size) > b.size())
            return w;
        if (id == "fmt ") {
            w.format = u16(b, at + 8);
            w.channels = u16(b, at + 10);
            w.rate = int(u32(b, at + 12));
            w.bits = u16(b, at + 22);
        } else if (id == "data") {
            w.data = b.mid(at + 8, int(size));
            w.ok = true;
        }
        // RIFF pads a chunk of odd size with one byte: size 5 moves on by 8 + 5 + 1 = 14. Without
        // the pad the next chunk id would be read one byte early.
        at += 8 + int(size) + int(size & 1);
    }
    return w;
}

// A sample of the first or last frame, as a share of full scale.
double edgeLevel(const Wave& w, bool last)
{
    // Stereo at 16 bits has frames of 4 bytes, so in 100 bytes of data the last frame starts at
    // 96. The data must hold at least one whole frame.
    const int frame = w.channels * w.bits / 8;
    const int at = last ? int(w.data.size()) - frame : 0;
    double level = 0;
    for (int c = 0; c < w.channels; ++c) {
        // 8-bit samples are unsigned around 128, wider ones are read as signed 16-bit: an 8-bit
        // 130 gives 2 / 128 = 0.016. The loudest channel decides the level.
        const double v = w.bits == 8 ? (quint8(w.data[at + c]) - 128) / 128.0
                                     : qint16(u16(w.data, at + c * 2)) / 32768.0;
        level = std::max(level, std::abs(v));
    }
    return level;
}

const char* formatName(ResourceFormat f)
{
    // No default case, so a compiler that checks enum switches can point out a new format that has
    // no name here.
    switch (f) {
    case ResourceFormat::Png: return "PNG";
    case ResourceFormat::Jpeg: return "JPEG";
    case ResourceFormat::Bmp24: return "BMP 24-bit";
    case ResourceFormat::Bmp: return "BMP";
    case ResourceFormat::Wav: return "WAVE";
    case ResourceFormat::Utf16Text: return "UTF-16 text";
    }
    return "?";
}

class ContentTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs with an empty name
    // list or a zero handle.
    void SetUp() override { ASSERT_TRUE(Content::instance().loaded()) << "no manifest at " TESSALINE_CONTENT_MANIFEST " or no libpavane.so in TESSALINE_TEST_BIN"; }
    const Content& content() const { return Content::instance(); }
};

TEST_F(ContentTest, HoldsExactlyTheNamesOfTheCatalogue)
{
    QSet<QString> expected;
    for (const ExpectedResource& r : expectedResources()) {
        EXPECT_TRUE(content().has(r.name)) << "missing: " << r.name.toStdString();
        expected.insert(r.name);
    }
    // The loop above finds catalogue entries the library lacks; this one finds generated names the
    // catalogue does not list.
    for (const QString& name : content().names())
        EXPECT_TRUE(expected.contains(name)) << "not in the catalogue: " << name.toStdString();
    // Pins the length of the table: a resource dropped from both the table and the generator would
    // pass the two loops.
    EXPECT_EQ(expectedResources().size(), 194);
}

TEST_F(ContentTest, EveryResourceHasItsFormatAndSize)
{
    for (const ExpectedResource& r : expectedResources()) {
        SCOPED_TRACE(r.name.toStdString() + " as " + formatName(r.format));
        const QByteArray bytes = content().read(r.name);
        ASSERT_FALSE(bytes.isEmpty());
        switch (r.format) {
        case ResourceFormat::Png:
            ASSERT_TRUE(bytes.startsWith("\x89PNG\r\n\x1a\n"));
            EXPECT_EQ(bytes.mid(12, 4), QByteArray("IHDR"));
            // The 8-byte signature is followed by the chunk length, the type IHDR, the width and
            // the height, 4 bytes each, which puts the bit depth at 24 and the colour type at 25.
            EXPECT_EQ(int(quint8(bytes[24])), 8) << "bit depth";
            EXPECT_EQ(int(quint8(bytes[25])), 6) << "colour type RGBA";
            break;
        case ResourceFormat::Jpeg:
            ASSERT_TRUE(bytes.startsWith("\xFF\xD8\xFF"));
            break;
        case ResourceFormat::Bmp24:
        case ResourceFormat::Bmp:
            ASSERT_TRUE(bytes.startsWith("BM"));
            // The bit count stands 14 bytes into the info header, which follows a file header of
            // 14 bytes. Plain Bmp leaves the depth open.
            if (r.format == ResourceFormat::Bmp24) {
                EXPECT_EQ(u16(bytes, 28), 24);
            }
            break;
        case ResourceFormat::Wav: {
            const Wave w = parseWave(bytes);
            ASSERT_TRUE(w.ok);
            EXPECT_EQ(w.format, 1) << "PCM";
            EXPECT_EQ(w.rate, r.rate);
            EXPECT_EQ(w.channels, r.channels);
            EXPECT_EQ(w.bits, r.bits);
            const double seconds = double(w.data.size()) / (w.rate * w.channels * w.bits / 8);
            EXPECT_GT(seconds, 0.05);
            EXPECT_LT(seconds, 3.0);
            // Goes to the next resource, past the picture checks below the switch.
            continue;
        }
        case ResourceFormat::Utf16Text:
            EXPECT_TRUE(bytes.startsWith("\xFF\xFE"));
            continue;
        }
        const QImage image = decode(bytes);
        ASSERT_FALSE(image.isNull());
        // Width 0 marks a texture of free size. With limits of 64 and 256, a picture of 64 x 300
        // passes the shorter-side check and fails the longer-side one.
        if (r.width > 0) {
            EXPECT_EQ(image.width(), r.width);
            EXPECT_EQ(image.height(), r.height);
        } else {
            EXPECT_GE(std::min(image.width(), image.height()), r.minSide);
            EXPECT_LE(std::max(image.width(), image.height()), r.maxSide);
        }
    }
}

TEST_F(ContentTest, SoundsStartAndEndInSilence)
{
    for (const ExpectedResource& r : expectedResources()) {
        if (r.format != ResourceFormat::Wav)
            continue;
        SCOPED_TRACE(r.name.toStdString());
        const Wave w = parseWave(content().read(r.name));
        ASSERT_TRUE(w.ok);
        // At 16 bits a sample of 655 still passes and 656 fails; at 8 bits the sample may lie 2
        // steps from 128, not 3.
        EXPECT_LT(edgeLevel(w, false), 0.02);
        EXPECT_LT(edgeLevel(w, true), 0.02);
    }
}

// The loader cuts 9 x 5 cells framed by 1-pixel lines and skips cells 34, 35 and 44: the 42
// cells it takes must each hold a distinct, opaque front.
TEST_F(ContentTest, FaceSheetsHoldFortyTwoDistinctFrontsInTheUsedCells)
{
    for (const char* set : {"001", "003", "004", "005", "006", "007", "503", "504", "505", "506"}) {
        const QString code = QString::fromLatin1(set);
        SCOPED_TRACE(set);
        // ARGB32 takes 4 bytes a pixel and needs no row padding, so the byte comparison below sees
        // nothing but pixels.
        const QImage sheet = decode(content().read(QStringLiteral("tiles_x_") + code)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(sheet.isNull());
        // Nine cells stand between 10 lines, five rows between 6. A sheet of 460 x 306 gives cells
        // of 50 x 60, and cell 10 (c = 1, r = 1) starts at 52, 62.
        const int w0 = (sheet.width() - 10) / 9;
        const int h0 = (sheet.height() - 6) / 5;
        QSet<QByteArray> fronts;
        for (int cell = 0; cell < 45; ++cell) {
            if (cell == 34 || cell == 35 || cell == 44)
                continue;
            const int c = cell % 9, r = cell / 9;
            const QImage front = sheet.copy(c * w0 + c + 1, r * h0 + r + 1, w0, h0);
            EXPECT_EQ(qAlpha(front.pixel(w0 / 2, h0 / 2)), 255) << "cell " << cell;
            EXPECT_EQ(qAlpha(front.pixel(w0 / 4, h0 / 4)), 255) << "cell " << cell;
            // Equal fronts fall together in the set, so a repeated picture leaves fewer than 42
            // entries.
            fronts.insert(QByteArray(reinterpret_cast<const char*>(front.constBits()), int(front.sizeInBytes())));
        }
        EXPECT_EQ(fronts.size(), 42);
    }
}

// Small textures are tiled across the board from the top-left corner: the step from the last
// column back to the first (and from the last row to the first) must be no larger than the
// steps inside the picture.
TEST_F(ContentTest, TexturesTileWithoutSeams)
{
    // Sum of colour differences between column (or row) a and b.
    auto columnStep = [](const QImage& t, int a, int b) {
        long sum = 0;
        for (int y = 0; y < t.height(); ++y) {
            const QRgb p = t.pixel(a, y), q = t.pixel(b, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
        // Averaged over the height, so the limit below means the same for pictures of any size.
        return double(sum) / t.height();
    };
    for (const ExpectedResource& r : expectedResources()) {
        if (r.format != ResourceFormat::Jpeg || r.width != 0)
            continue;
        SCOPED_TRACE(r.name.toStdString());
        const QImage t = decode(content().read(r.name)).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(t.isNull());
        // The quarter turn makes rows into columns, so the same loop also tests the step from the
        // bottom row to the top.
        for (const QImage& image : {t, t.transformed(QTransform().rotate(90))}) {
            double largest = 0;
            for (int x = 1; x < image.width(); ++x)
                largest = std::max(largest, columnStep(image, x - 1, x));
            // A largest inner step of 8 allows 8 * 1.25 + 1 = 11 at the seam; the added 1 leaves a
            // flat picture, whose largest step is 0, some room.
            EXPECT_LE(columnStep(image, image.width() - 1, 0), largest * 1.25 + 1.0);
        }
    }
}

TEST_F(ContentTest, CommonPlayersListsTheFifteenStandardPictures)
{
    const QByteArray bytes = content().read(QStringLiteral("common_players"));
    ASSERT_TRUE(bytes.startsWith("\xFF\xFE"));
    ASSERT_EQ(bytes.size() % 2, 0);
    // Skips the 2-byte mark and counts in UTF-16 units: 302 bytes give 150.
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    // A closing line break would make the split below yield a sixteenth, empty line.
    EXPECT_FALSE(text.endsWith('\n'));
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[^\\r]\\n"))));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 15);

    const QHash<QString, QStringList> numbers = {
        {QStringLiteral("Women"), {"10001", "10002", "10003", "10004", "10005", "10006"}},
        {QStringLiteral("Men"), {"20001", "20002", "20003"}},
        {QStringLiteral("Fantasy"), {"30001", "30002", "30003"}},
        {QStringLiteral("Others"), {"40001", "40002", "40003"}},
    };
    QStringList seenNumbers, seenPictures;
    // Exactly three quoted fields with no blanks between them: the group, the picture's resource
    // name and the number.
    const QRegularExpression fields(QStringLiteral("^\"([^\"]*)\",\"([^\"]*)\",\"([^\"]*)\"$"));
    for (const QString& line : lines) {
        const QRegularExpressionMatch m = fields.match(line);
        ASSERT_TRUE(m.hasMatch()) << line.toStdString();
        ASSERT_TRUE(numbers.contains(m.captured(1))) << line.toStdString();
        EXPECT_TRUE(numbers[m.captured(1)].contains(m.captured(3))) << line.toStdString();
        EXPECT_TRUE(content().has(m.captured(2))) << line.toStdString();
        seenPictures << m.captured(2);
        seenNumbers << m.captured(3);
    }
    // With 15 lines, 15 entries left after this means no picture or number was given twice.
    seenPictures.removeDuplicates();
    seenNumbers.removeDuplicates();
    EXPECT_EQ(seenPictures.size(), 15);
    EXPECT_EQ(seenNumbers.size(), 15);
}

} // namespace
