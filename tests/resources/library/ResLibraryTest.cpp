// Library handles and raw resources: blocks in memory, the fixture library, and the real libpavane.so.

#include "TestBinFolder.h"
#include "C_ElfResourceReader.h"
#include "C_ResLibrary.h"
#include "C_ResourceBlock.h"
#include "ResTestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QtGlobal>

#include <dlfcn.h>
#include <elf.h>

#include <cstring>

#include <random>

using namespace restest;

namespace {

QString pavanePath()
{
    return fnTestBinFolder() + u'/' + fnGetDllName("pavane");
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A shared library that is not a resource library: the one Qt's core lives in.
QString libraryWithoutBlock()
{
    Dl_info info{};
    dladdr(reinterpret_cast<void*>(&qVersion), &info);
    return QString::fromLocal8Bit(info.dli_fname);
}

QByteArray twoResourceBlock()
{
    C_ResourceBlockWriter writer;
    writer.addNamed("sound_won", "RIFF....WAVE");
    writer.addNamed("g00007", "layout seven");
    return writer.build();
}

// The named raw-data resources of a block, by the names their keys spell.
QStringList rawResourceNames(const C_ResourceBlock& block)
{
    QStringList names;
    for (quint32 i = 0; i < block.entryCount(); ++i) {
        const QByteArrayView key = block.entryKey(i);
        if (!key.isEmpty() && key[0] == char(ResourceKey::kRawDataType * 2 + 2))
            names << QString::fromLatin1(key.sliced(1));
    }
    return names;
}

} // namespace

TEST(ResLibrary, LibraryFileName)
{
    EXPECT_EQ(fnGetDllName("pavane"), "libpavane.so");
    EXPECT_EQ(fnGetDllName("b01"), "libb01.so");
}

TEST(ResLibrary, LibrariesThatCannotBeOpenedGiveHandleZero)
{
    EXPECT_EQ(fnLoadLibrary(""), 0u);
    EXPECT_EQ(fnLoadLibrary("/nonexistent/folder/libpavane.so"), 0u);
    EXPECT_EQ(fnLoadLibraryAsData("/nonexistent/folder/libpavane.so"), 0u);
    const QString noBlock = libraryWithoutBlock();
    ASSERT_FALSE(noBlock.isEmpty());
    EXPECT_EQ(fnLoadLibrary(noBlock), 0u);
    EXPECT_EQ(fnLoadLibraryAsData(noBlock), 0u);
    EXPECT_EQ(fnLoadLibraryAsData(QString(RESLIB_FIXTURE_FOLDER) + "/picture.png"), 0u);
}

TEST(ResLibrary, FindAndCopyRawResources)
{
    const TLibHandle handle = fnOpenResourceBlock(twoResourceBlock());
    ASSERT_NE(handle, 0u);
    EXPECT_NE(fnFindResource(handle, "SOUND_WON", ResourceKey::kRawDataType), 0u);
    EXPECT_NE(fnFindResource(handle, "G00007", ResourceKey::kRawDataType), 0u);
    EXPECT_EQ(fnFindResource(handle, "g00008", ResourceKey::kRawDataType), 0u);
    EXPECT_EQ(fnFindResource(handle, "sound_won", 12), 0u);

    QByteArray copied;
    QBuffer stream(&copied);
    stream.open(QIODevice::WriteOnly);
    ASSERT_TRUE(fnLoadCustomResource(handle, "Sound_Won", stream));
    EXPECT_EQ(copied, "RIFF....WAVE");

    // A missing name is a plain false for the caller to report; the stream stays as it was.
    EXPECT_FALSE(fnLoadCustomResource(handle, "g00999", stream));
    EXPECT_EQ(copied, "RIFF....WAVE");
    fnFreeLibrary(handle);
}

TEST(ResLibrary, ReleasedAndUnknownHandlesFindNothing)
{
    const TLibHandle first = fnOpenResourceBlock(twoResourceBlock());
    fnFreeLibrary(first);
    fnFreeLibrary(first);
    fnFreeLibrary(0);
    const TLibHandle second = fnOpenResourceBlock(twoResourceBlock());
    EXPECT_NE(second, first) << "handles are not reused";
    EXPECT_EQ(fnFindResource(first, "sound_won", ResourceKey::kRawDataType), 0u);
    EXPECT_EQ(fnFindResource(0, "sound_won", ResourceKey::kRawDataType), 0u);
    EXPECT_FALSE(fnReadResource(0xDEADu, "sound_won"));
    EXPECT_TRUE(fnCopyResourceBlock(first).isEmpty());
    fnFreeLibrary(second);
}

TEST(ResLibrary, DamagedBlockOpensButFindsNothing)
{
    QByteArray damaged = twoResourceBlock();
    putU32(damaged, entryFieldAt(1, DataSize), 0xFFFFFF00u);
    const TLibHandle handle = fnOpenResourceBlock(damaged);
    ASSERT_NE(handle, 0u);
    EXPECT_EQ(fnFindResource(handle, "sound_won", ResourceKey::kRawDataType), 0u);
    EXPECT_TRUE(fnCopyResourceBlock(handle).isEmpty());
    fnFreeLibrary(handle);
}

TEST(ResLibrary, FixtureLibraryThroughTheLoaderAndAsData)
{
    const QByteArray text = fileBytes(QString(RESLIB_FIXTURE_FOLDER) + "/text.txt");
    ASSERT_FALSE(text.isEmpty());
    for (const bool asData : {false, true}) {
        SCOPED_TRACE(asData ? "as data" : "through the loader");
        const TLibHandle handle =
            asData ? fnLoadLibraryAsData(RESLIB_FIXTURE_LIBRARY) : fnLoadLibrary(RESLIB_FIXTURE_LIBRARY);
        ASSERT_NE(handle, 0u);
        EXPECT_EQ(fnReadResource(handle, "FIXTURE_TEXT").value_or("<not found>"), text);
        EXPECT_NE(fnFindResource(handle, "fixture_picture", ResourceKey::kRawDataType), 0u);
        fnFreeLibrary(handle);
    }
}

TEST(ResLibrary, BuiltResourceLibrary)
{
    const TLibHandle handle = fnLoadLibrary(pavanePath());
    ASSERT_NE(handle, 0u) << pavanePath().toStdString();
    const QByteArray loaded = fnCopyResourceBlock(handle);
    const C_ResourceBlock block(loaded);
    ASSERT_TRUE(block.isValid());
    EXPECT_EQ(block.bucketCount(), 512u);
    expectEveryKeyInItsBucket(loaded);

    // Every raw resource is found by its name in lower, upper and mixed case, with its own bytes; read
    // again after a read gave the library's pages back, the bytes come back from the file.
    const QStringList names = rawResourceNames(block);
    ASSERT_FALSE(names.isEmpty());
    EXPECT_TRUE(names.contains("packageinfo"));
    for (const QString& name : names) {
        QString mixed = name;
        for (qsizetype i = 0; i < mixed.size(); i += 2)
            mixed[i] = mixed[i].toUpper();
        const QByteArray bytes = block.entryData(*block.find(name, ResourceKey::kRawDataType)).toByteArray();
        for (const QString& asked : {name, name.toUpper(), mixed})
            EXPECT_EQ(fnReadResource(handle, asked).value_or("<not found>"), bytes) << asked.toStdString();
    }

    // The same block read from the file as data, without the loader.
    const C_ElfResourceBlock fromFile = fnReadResourceBlockFromElf(pavanePath());
    EXPECT_TRUE(fromFile.found);
    EXPECT_EQ(fromFile.block, loaded);
    fnFreeLibrary(handle);
}

// Damaged library files: cut short anywhere, or with their headers scribbled on, they are refused or
// give a valid block, never a crash or a read outside the file.
TEST(ResLibrary, DamagedLibraryFilesReadAsData)
{
    const QByteArray good = fileBytes(RESLIB_FIXTURE_LIBRARY);
    ASSERT_GT(good.size(), 64);
    const C_ElfResourceBlock intact = fnReadResourceBlockFromElfImage(good);
    ASSERT_TRUE(intact.found);
    ASSERT_FALSE(intact.block.isEmpty());

    const qsizetype step = std::max<qsizetype>(1, good.size() / 4000);
    for (qsizetype length = 0; length < good.size(); length += step) {
        auto exact = std::make_unique<char[]>(size_t(std::max<qsizetype>(length, 1)));
        std::copy_n(good.constData(), length, exact.get());
        const C_ElfResourceBlock cut = fnReadResourceBlockFromElfImage(QByteArrayView(exact.get(), length));
        ASSERT_TRUE(cut.block.isEmpty() || cut.block == intact.block) << "length " << length;
    }

    Elf64_Ehdr header;
    std::memcpy(&header, good.constData(), sizeof header);
    const qsizetype sectionTable = qsizetype(header.e_shoff);
    const qsizetype sectionTableSize = qsizetype(header.e_shnum) * header.e_shentsize;
    ASSERT_LE(sectionTable + sectionTableSize, good.size());

    std::mt19937 random(7u);
    std::uniform_int_distribution<qsizetype> anyOffset(0, good.size() - 1);
    std::uniform_int_distribution<int> anyByte(0, 255);
    auto exact = std::make_unique<char[]>(size_t(good.size()));
    for (int round = 0; round < 2000; ++round) {
        std::copy_n(good.constData(), good.size(), exact.get());
        for (int flips = 1 + round % 8; flips > 0; --flips) {
            // Mostly the headers and the section table, where the offsets that matter live.
            const qsizetype at = round % 3 == 0 ? anyOffset(random)
                : round % 3 == 1                ? anyOffset(random) % 512
                                                : sectionTable + anyOffset(random) % sectionTableSize;
            exact[size_t(at)] = char(anyByte(random));
        }
        const C_ElfResourceBlock damaged = fnReadResourceBlockFromElfImage(QByteArrayView(exact.get(), good.size()));
        if (!damaged.block.isEmpty()) {
            ASSERT_TRUE(C_ResourceBlock(damaged.block).isValid());
        }
    }
}
