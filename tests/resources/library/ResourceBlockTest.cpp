// Block format and lookup: what the writer builds and what the reader finds.

#include "C_ResourceBlock.h"
#include "ResTestSupport.h"

#include <memory>
#include <random>

using namespace restest;

namespace {

constexpr int kIconImage = 3; // numbered type used for repeated numbers

// Fills a writer with 16 resources: twelve named ones, each holding "data of " plus its own name,
// and four numbered ones. The names list covers the named ones alone, so a test can look each of
// them up and work out the data it must get.
struct Fixture
{
    C_ResourceBlockWriter writer;
    QStringList names;

    Fixture()
    {
        // tiles_x_001 is also the start of tiles_x_001_1_3d_border, so a lookup that compared only
        // a prefix would be caught.
        const QStringList named = {"sound_won", "sound_about", "g00000", "g00162", "tiles_x_001",
                                   "tiles_x_001_1_3d_border", "preview_tiles_mahjong_great_wall", "b410_thumb",
                                   "player00005", "common_players", "pause_image", "x"};
        for (const QString& name : named) {
            EXPECT_TRUE(writer.addNamed(name, ("data of " + name).toLatin1()));
            names << name;
        }
        // Number 3 goes in twice with different data. The order of these calls matters, because
        // the tests expect the one added first to be found.
        EXPECT_TRUE(writer.addNumbered(3, "first icon 3", kIconImage));
        EXPECT_TRUE(writer.addNumbered(1, "icon 1", kIconImage));
        EXPECT_TRUE(writer.addNumbered(3, "second icon 3", kIconImage));
        EXPECT_TRUE(writer.addNumbered(200, "icon 200", kIconImage));
    }
};

QByteArray fixtureBlock(quint32 buckets = C_ResourceBlockWriter::kDefaultBucketCount)
{
    return Fixture().writer.build(buckets);
}

// Looks a resource up and copies its data out. A failed lookup gives a marker text, so it cannot
// be taken for a resource without data and shows up clearly in a failed comparison.
QByteArray dataOf(const C_ResourceBlock& block, const QString& name, int type = ResourceKey::kRawDataType)
{
    const std::optional<quint32> index = block.find(name, type);
    return index ? block.entryData(*index).toByteArray() : QByteArray("<not found>");
}

} // namespace

TEST(ResourceBlock, LayoutOfAWrittenBlock)
{
    C_ResourceBlockWriter writer;
    // With their leading zero byte the keys fill 44 to 51, the data 52 to 56, and the hash table
    // starts at 57: nothing is padded to a multiple of four.
    ASSERT_TRUE(writer.addNamed("ab", "123"));
    ASSERT_TRUE(writer.addNamed("c", "45"));
    const QByteArray block = writer.build(4);

    // Header, two entries, key area "\0" "\x16ab\0" "\x16c\0", data "12345", hash table of 4 buckets.
    ASSERT_EQ(block.size(), 12 + 32 + 8 + 5 + 4 + 16);
    EXPECT_EQ(u32At(block, 0), 12u);
    EXPECT_EQ(u32At(block, kEntryCountAt), 2u);
    EXPECT_EQ(u32At(block, kHashOffsetAt), 12u + 32 + 8 + 5);
    // The literal is split because a hex escape would swallow the letters a and b after it, and
    // the length is given because of the zero bytes inside.
    EXPECT_EQ(block.mid(44, 8), QByteArray("\0\x16" "ab\0\x16" "c\0", 8));
    // Key offsets count from the start of the key area, data offsets from the start of the block:
    // the second key lies at 44 + 5 = 49, the second data at 55.
    EXPECT_EQ(u32At(block, entryFieldAt(0, KeyOffset)), 1u);
    EXPECT_EQ(u32At(block, entryFieldAt(1, KeyOffset)), 5u);
    EXPECT_EQ(u32At(block, entryFieldAt(0, DataOffset)), 52u);
    EXPECT_EQ(u32At(block, entryFieldAt(1, DataOffset)), 55u);
    EXPECT_EQ(u32At(block, entryFieldAt(1, DataSize)), 2u);
    EXPECT_EQ(block.mid(52, 5), QByteArray("12345"));
    EXPECT_EQ(u32At(block, 57), 4u);
    expectEveryKeyInItsBucket(block);
}

TEST(ResourceBlock, BucketHashIsTheElfHashOfTheLowerCasedBytes)
{
    // Reference values worked out by hand from the ELF hash.
    EXPECT_EQ(ResourceKey::bucketHash(""), 0u);
    // One step is h * 16 + byte, so "ab" gives 0x610 + 0x62 = 0x672.
    EXPECT_EQ(ResourceKey::bucketHash("a"), 0x61u);
    EXPECT_EQ(ResourceKey::bucketHash("ab"), 0x672u);
    EXPECT_EQ(ResourceKey::bucketHash("AB"), 0x672u);
    // Long enough for the top nibble to fold back in.
    EXPECT_EQ(ResourceKey::bucketHash("\x16sound_won"), ResourceKey::bucketHash("\x16SOUND_WON"));
    quint32 h = 0;
    for (char c : QByteArray("\x16preview_tiles_mahjong_great_wall")) {
        h = (h << 4) + quint8(c);
        // Bits 28 to 31 are folded into bits 4 to 7 and then cleared, so h stays below 2^28 and
        // the next shift by four loses nothing.
        if (const quint32 g = h & 0xF0000000u) {
            h ^= g >> 24;
            h &= ~g;
        }
    }
    // The loop above ran over lower-case text while bucketHash gets PREVIEW, so equal results also
    // prove the lower-casing.
    EXPECT_EQ(ResourceKey::bucketHash("\x16PREVIEW_tiles_mahjong_great_wall"), h);
}

TEST(ResourceBlock, NamesAreFoundInAnyCase)
{
    // Held in a local because the block hands out views into these bytes; they have to outlive it.
    const QByteArray bytes = fixtureBlock();
    const C_ResourceBlock block(bytes);
    ASSERT_TRUE(block.isValid());
    for (const QString& name : QStringList{"sound_won", "SOUND_WON", "Sound_Won", "sOuNd_wOn"})
        EXPECT_EQ(dataOf(block, name), "data of sound_won") << name.toStdString();
    EXPECT_EQ(dataOf(block, "G00162"), "data of g00162");
    EXPECT_EQ(dataOf(block, "Tiles_X_001"), "data of tiles_x_001");
}

TEST(ResourceBlock, LookupsThatFindNothing)
{
    C_ResourceBlockWriter writer;
    ASSERT_TRUE(writer.addNamed("plain", "p"));
    // addNamed refuses such a name, so the key goes in raw, with the 0x16 byte that named keys
    // start with. The miss below then shows a limit of the lookup, not just an absent entry.
    writer.addRawKey(QByteArray("\x16") + "caf\xc3\xa9", "stored with a non-ASCII key");
    // 0x16 plus 127 letters makes 128 bytes, one too many. The 126 letters of the next name make
    // 127, the longest key that can still be found.
    writer.addRawKey(QByteArray("\x16") + QByteArray(127, 'k'), "key of 128 bytes");
    ASSERT_TRUE(writer.addNamed(QString(126, u'm'), "key of 127 bytes"));
    const QByteArray bytes = writer.build();
    const C_ResourceBlock block(bytes);
    ASSERT_TRUE(block.isValid());

    EXPECT_EQ(dataOf(block, QString(126, u'M')), "key of 127 bytes");
    // Each row has its own reason to miss. Neither dropping the zero character nor trimming the
    // trailing space may turn those rows into "plain".
    const struct
    {
        QString name;
        int type;
    } misses[] = {
        {QString::fromUtf8("café"), ResourceKey::kRawDataType},   // above 0x7F, though stored
        {QString::fromUtf8("CAFÉ"), ResourceKey::kRawDataType},
        {QString(127, u'k'), ResourceKey::kRawDataType},           // key over 127 bytes, though stored
        {QString::fromUtf8("plaiñ"), ResourceKey::kRawDataType},
        {"plain", 12},                                             // another type
        {"plain", -1},
        {"plain", 1000},
        {"", ResourceKey::kRawDataType},
        {QString("pla") + QChar(0) + "in", ResourceKey::kRawDataType},
        {"plain ", ResourceKey::kRawDataType},
        {"missing", ResourceKey::kRawDataType},
    };
    for (const auto& miss : misses)
        EXPECT_FALSE(block.find(miss.name, miss.type)) << miss.name.toStdString() << " type " << miss.type;
}

TEST(ResourceBlock, NumberedResources)
{
    const QByteArray bytes = fixtureBlock();
    const C_ResourceBlock block(bytes);
    // Numbers repeat; the first one in the chain is the answer.
    EXPECT_EQ(dataOf(block, "#3", kIconImage), "first icon 3");
    // The digits are read as a number, so leading zeros make no difference.
    EXPECT_EQ(dataOf(block, "#003", kIconImage), "first icon 3");
    EXPECT_EQ(dataOf(block, "#1", kIconImage), "icon 1");
    EXPECT_EQ(dataOf(block, "#200", kIconImage), "icon 200");
    // The type is part of the key: the same number under another type is a different resource.
    EXPECT_FALSE(block.find("#3", ResourceKey::kRawDataType));
    EXPECT_FALSE(block.find("#2", kIconImage));
    EXPECT_FALSE(block.find("#0", kIconImage));
    // Twenty nines do not fit in 64 bits; the number must miss instead of wrapping round to some
    // smaller one.
    EXPECT_FALSE(block.find("#99999999999999999999", kIconImage));
    // Not "#" and digits: a name, not a number.
    EXPECT_FALSE(block.find("#3a", kIconImage));
    EXPECT_FALSE(block.find("#", kIconImage));
}

TEST(ResourceBlock, WriterRefusesNamesThatCannotBeFound)
{
    C_ResourceBlockWriter writer;
    ASSERT_TRUE(writer.addNamed("sound_won", "x"));
    QString error;
    // In order: a duplicate that differs only in case, an empty name, a non-ASCII letter, a name
    // that lookup would read as number 12, and a name whose key would take 128 bytes.
    for (const QString& name : {QString("SOUND_WON"), QString(""), QString::fromUtf8("café"), QString("#12"),
                                QString(127, u'a')}) {
        // Cleared each time, so that a message left from the previous name cannot satisfy the
        // check below.
        error.clear();
        EXPECT_FALSE(writer.addNamed(name, "y", &error)) << name.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
    // A refused name leaves nothing behind in the writer.
    EXPECT_EQ(writer.count(), 1);
}

TEST(ResourceBlock, EveryBucketCountKeepsEveryResourceFindable)
{
    const Fixture fixture;
    // One bucket puts all 16 entries in a single chain, while 1021 leaves most buckets empty. 7
    // and 1021 are not powers of two, so a bucket index made by masking bits would fail here.
    for (quint32 buckets : {1u, 2u, 7u, 128u, 512u, 1021u}) {
        SCOPED_TRACE(buckets);
        const QByteArray bytes = fixture.writer.build(buckets);
        const C_ResourceBlock block(bytes);
        ASSERT_TRUE(block.isValid());
        EXPECT_EQ(block.bucketCount(), buckets);
        expectEveryKeyInItsBucket(bytes);
        for (const QString& name : fixture.names)
            EXPECT_EQ(dataOf(block, name.toUpper()), ("data of " + name).toLatin1());
        // The first of the two entries numbered 3 must win however the entries are spread over
        // chains.
        EXPECT_EQ(dataOf(block, "#3", kIconImage), "first icon 3");
    }
}

TEST(ResourceBlock, EmptyBlockIsValidAndFindsNothing)
{
    const QByteArray bytes = C_ResourceBlockWriter().build();
    const C_ResourceBlock block(bytes);
    EXPECT_TRUE(block.isValid());
    EXPECT_EQ(block.entryCount(), 0u);
    EXPECT_FALSE(block.find("anything", ResourceKey::kRawDataType));
}

TEST(ResourceBlock, TrailingBytesAreNotPartOfTheBlock)
{
    const QByteArray bytes = fixtureBlock();
    // The hash table comes last, so the block's own header and bucket count tell where it ends.
    // The reader has to trim its view to that end.
    const QByteArray padded = bytes + QByteArray(100, '\xAB');
    const C_ResourceBlock block(padded);
    ASSERT_TRUE(block.isValid());
    EXPECT_EQ(block.bytes(), QByteArrayView(bytes));
}

// Each case damages one field of a valid block; the reader must refuse the whole block.
TEST(ResourceBlock, DamagedBlocksFindNothing)
{
    // Eight buckets, so that the count of 9 below reaches exactly one slot, four bytes, past the
    // end.
    const QByteArray good = fixtureBlock(8);
    const quint32 hashAt = u32At(good, kHashOffsetAt);
    const quint32 last = u32At(good, kEntryCountAt) - 1;
    // Several values sit one step beyond a limit, others are large enough to overflow. With
    // 0xFFFFFFFF buckets the table size 4 + 4 * count comes to 0 in 32-bit arithmetic, so a check
    // that wraps would let it through.
    const struct
    {
        const char* what;
        qsizetype offset;
        quint32 value;
    } cases[] = {
        {"entry table not at 12", 0, 16},
        {"entry count past the end", kEntryCountAt, 0xFFFFFFFFu},
        {"entry count into the key area", kEntryCountAt, u32At(good, kEntryCountAt) + 1},
        {"hash table past the end", kHashOffsetAt, quint32(good.size())},
        {"hash table before the keys", kHashOffsetAt, 12},
        {"bucket count 0", hashAt, 0},
        {"bucket count past the end", hashAt, 9},
        {"bucket count huge", hashAt, 0xFFFFFFFFu},
        {"key offset past the end", entryFieldAt(0, KeyOffset), 0xFFFFFFF0u},
        {"key offset into the hash table", entryFieldAt(0, KeyOffset), hashAt},
        {"data offset past the end", entryFieldAt(last, DataOffset), 0xFFFFFFF0u},
        {"data offset into the header", entryFieldAt(0, DataOffset), 4},
        {"data size past the end", entryFieldAt(last, DataSize), 0x7FFFFFFFu},
        {"data size into the hash table", entryFieldAt(last, DataSize), u32At(good, entryFieldAt(last, DataSize)) + 1},
        {"next entry out of range", entryFieldAt(0, NextEntry), 1000},
        {"chain loops on itself", entryFieldAt(0, NextEntry), 0},
        {"bucket head out of range", hashAt + 4, 1000},
    };
    // Without this, a block that was refused from the start would make every case below pass.
    ASSERT_TRUE(C_ResourceBlock(good).isValid());
    for (const auto& c : cases) {
        QByteArray damaged = good;
        putU32(damaged, c.offset, c.value);
        const C_ResourceBlock block(damaged);
        EXPECT_FALSE(block.isValid()) << c.what;
        // Invalid has to mean empty as well: a caller that skips isValid() still gets no entry and
        // no bytes.
        EXPECT_FALSE(block.find("sound_won", ResourceKey::kRawDataType)) << c.what;
        EXPECT_FALSE(block.find("#3", kIconImage)) << c.what;
        EXPECT_TRUE(block.bytes().isEmpty()) << c.what;
    }
}

TEST(ResourceBlock, ChainsThatLoopOrMergeAreRefused)
{
    // One bucket: every entry in one chain 0 -> 1 -> ... -> last.
    const QByteArray good = fixtureBlock(1);
    const quint32 last = u32At(good, kEntryCountAt) - 1;

    QByteArray loop = good;
    // The last entry leads back to the head, so the whole chain becomes a ring.
    putU32(loop, entryFieldAt(last, NextEntry), 0);
    EXPECT_FALSE(C_ResourceBlock(loop).isValid());

    QByteArray backToMiddle = good;
    // With 16 entries, 15 leads back to 7. The head is not part of this ring, so a check that only
    // watches for a return to the head would never end.
    putU32(backToMiddle, entryFieldAt(last, NextEntry), last / 2);
    EXPECT_FALSE(C_ResourceBlock(backToMiddle).isValid());

    // Two buckets whose chains share a tail.
    QByteArray merged = fixtureBlock(2);
    const quint32 hashAt = u32At(merged, kHashOffsetAt);
    // Both buckets now start at the same entry. Each chain still ends, so looking for loops is not
    // enough: an entry may be reached only once.
    putU32(merged, hashAt + 8, u32At(merged, hashAt + 4));
    EXPECT_FALSE(C_ResourceBlock(merged).isValid());
}

// Every proper prefix of a block is refused; each is read from an allocation of exactly its size, so a
// sanitizer build catches any read past it.
TEST(ResourceBlock, TruncatedBlocksAreRefused)
{
    const QByteArray good = fixtureBlock(16);
    for (qsizetype length = 0; length < good.size(); ++length) {
        // For length 0 one byte is allocated, though the view passed on is still empty.
        auto exact = std::make_unique<char[]>(size_t(std::max<qsizetype>(length, 1)));
        std::copy_n(good.constData(), length, exact.get());
        const C_ResourceBlock block(QByteArrayView(exact.get(), length));
        ASSERT_FALSE(block.isValid()) << "length " << length;
        ASSERT_FALSE(block.find("sound_won", ResourceKey::kRawDataType));
    }
}

// Random damage: whatever the reader accepts, what it finds lies inside the block.
TEST(ResourceBlock, RandomDamageNeverReadsOutside)
{
    const QByteArray good = fixtureBlock(16);
    const Fixture fixture;
    // The seed is fixed so that a failing round can be repeated.
    std::mt19937 random(20240611u);
    std::uniform_int_distribution<qsizetype> anyOffset(0, good.size() - 1);
    std::uniform_int_distribution<int> anyByte(0, 255);
    const quint32 edgeValues[] = {0, 1, 12, 0xFFFFFFFFu, 0x80000000u, quint32(good.size()), quint32(good.size() - 1)};

    for (int round = 0; round < 3000; ++round) {
        QByteArray damaged = good;
        if (round % 2 == 0) {
            // Even rounds overwrite one or three bytes: round % 4 is 0 or 2 here.
            for (int flips = 1 + round % 4; flips > 0; --flips)
                damaged[anyOffset(random)] = char(anyByte(random));
        } else {
            // Odd rounds overwrite a whole 32-bit field. Rounding down to a multiple of four hits
            // the header and entry fields exactly; a field that would run over the end is left
            // alone.
            const qsizetype field = (anyOffset(random) / 4) * 4;
            if (field + 4 <= damaged.size())
                putU32(damaged, field, edgeValues[round % std::size(edgeValues)]);
        }
        auto exact = std::make_unique<char[]>(size_t(damaged.size()));
        std::copy_n(damaged.constData(), damaged.size(), exact.get());
        const QByteArrayView view(exact.get(), damaged.size());
        const C_ResourceBlock block(view);
        for (const QString& name : fixture.names) {
            if (const std::optional<quint32> index = block.find(name, ResourceKey::kRawDataType)) {
                const QByteArrayView data = block.entryData(*index);
                // Damaged data may differ from what was written, so only its place is checked. Its
                // end may equal the end of the view.
                ASSERT_GE(data.data(), view.data());
                ASSERT_LE(data.data() + data.size(), view.data() + view.size());
            }
        }
        // The result does not matter; the call is there to walk the numbered keys of the damaged
        // block too.
        block.find("#3", kIconImage);
    }
}
