// A damaged copy of the resource library beside the program: the start reports it as it reports a
// missing one and ends cleanly, in a process of its own, instead of dying inside the dynamic loader.
#include "C_ElfResourceReader.h"
#include "C_Files.h"
#include "C_ResLibrary.h"
#include "TestBinFolder.h"

#include <QProcess>
#include <QTemporaryDir>
#include <elf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

QByteArray realLibrary()
{
    return fnReadWholeFile(fnTestBinFolder() + "/" + fnGetDllName("pavane"));
}

// Copies the bytes out instead of casting the pointer, as the offset need not be aligned for T.
// Nothing checks the range: the caller must keep offset plus sizeof(T) within the array.
template <typename T>
T readAt(const QByteArray& bytes, qsizetype offset)
{
    T value;
    std::memcpy(&value, bytes.constData() + offset, sizeof(T));
    return value;
}

// data() detaches a shared QByteArray before the write, so other copies of the same bytes keep
// their content.
template <typename T>
void writeAt(QByteArray& bytes, qsizetype offset, const T& value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof(T));
}

// The program header of the first segment of that type.
qsizetype segmentHeader(const QByteArray& library, quint32 type)
{
    const auto header = readAt<Elf64_Ehdr>(library, 0);
    for (int i = 0; i < header.e_phnum; ++i) {
        // Entries lie e_phentsize bytes apart from e_phoff on: with a table at 64 and entries of
        // 56 bytes, entry 2 is at 64 + 2 * 56 = 176.
        const qsizetype at = qsizetype(header.e_phoff + quint64(i) * header.e_phentsize);
        if (readAt<Elf64_Phdr>(library, at).p_type == type)
            return at;
    }
    return -1;
}

// How one run of the probe ended. The exit code means something only when bCrashed is false, which
// is why the test checks bCrashed first.
struct TStart {
    bool bCrashed = false;
    int iExit = -1;
    QString sOutput;
};

// The program's start with this library file in its folder, in a process of its own.
TStart startWith(const QByteArray& library, const QString& folder)
{
    EXPECT_TRUE(fnWriteFileAtomic(folder + "/" + fnGetDllName("pavane"), library));
    // The probe gets a data folder of its own, removed when this function returns, so no run sees
    // files left by an earlier one.
    QTemporaryDir home;
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", home.path());
    probe.setProcessEnvironment(environment);
    probe.start(fnTestBinFolder() + "/start_probe", {folder});
    EXPECT_TRUE(probe.waitForFinished(60000));
    return {probe.exitStatus() != QProcess::NormalExit, probe.exitCode(), QString::fromLocal8Bit(probe.readAllStandardOutput())};
}

TEST(DamagedLibrary, EveryDamagedCopyIsReportedAndTheStartEndsCleanly)
{
    const QByteArray intact = realLibrary();
    // The size must lie well above the largest fixed cut of 100,000 bytes, or that cut would leave
    // the copy undamaged.
    ASSERT_GT(intact.size(), 200000) << "the built libpavane.so";
    const QByteArray block = fnReadResourceBlockFromElfImage(intact).block;
    // The block's place in the file is found by searching for its first 4096 bytes; the cuts
    // around the block and the overwriting of its start are measured from here.
    const qsizetype blockAt = intact.indexOf(block.left(4096));
    ASSERT_GT(blockAt, 0);

    using Damage = std::function<void(QByteArray&)>;
    auto cut = [](qsizetype length) -> Damage { return [length](QByteArray& b) { b.truncate(length); }; };
    const std::vector<std::pair<const char*, Damage>> damages = {
        {"cut to its header", cut(64)},
        {"cut to 4 KiB", cut(4096)},
        {"cut to 100,000 bytes", cut(100000)},
        {"cut inside the resource block", cut(blockAt + block.size() / 2)},
        {"cut just after the resource block", cut(blockAt + block.size())},
        {"cut by one byte", cut(intact.size() - 1)},
        {"zeroed ELF header", [](QByteArray& b) { std::memset(b.data(), 0, sizeof(Elf64_Ehdr)); }},
        {"another machine", [](QByteArray& b) { writeAt<quint16>(b, offsetof(Elf64_Ehdr, e_machine), EM_AARCH64); }},
        {"an executable, not a shared object", [](QByteArray& b) { writeAt<quint16>(b, offsetof(Elf64_Ehdr, e_type), ET_EXEC); }},
        {"a segment's offset past the end",
         [](QByteArray& b) {
             const qsizetype at = segmentHeader(b, PT_LOAD);
             // The segment now starts 4096 bytes beyond the last byte of the file, so none of it
             // can be read.
             writeAt<quint64>(b, at + offsetof(Elf64_Phdr, p_offset), quint64(b.size()) + 4096);
         }},
        {"the dynamic section past the end",
         [](QByteArray& b) {
             const qsizetype at = segmentHeader(b, PT_DYNAMIC);
             // Only 8 bytes remain from this offset to the end, while one Elf64_Dyn entry takes
             // 16, so even the first entry runs past the file.
             writeAt<quint64>(b, at + offsetof(Elf64_Phdr, p_offset), quint64(b.size()) - 8);
         }},
        {"a damaged resource block", [blockAt](QByteArray& b) { std::memset(b.data() + blockAt, 0xff, 64); }},
    };

    QTemporaryDir folder;
    const QString expected = "Can't find/load " + folder.path() + "/" + fnGetDllName("pavane") + "\n";
    for (const auto& [name, damage] : damages) {
        // Each damage starts from the intact bytes, so the damages never add up. The copy is
        // shared until the damage writes to it.
        QByteArray copy = intact;
        damage(copy);
        // The image check is asked in this process, which only reads bytes; the actual start is
        // left to the probe, so a crash there would be reported and not end the test.
        EXPECT_FALSE(fnIsLoadableResourceLibraryImage(copy)) << name;
        const TStart run = startWith(copy, folder.path());
        EXPECT_FALSE(run.bCrashed) << name;
        EXPECT_EQ(run.iExit, 1) << name;
        EXPECT_EQ(run.sOutput.toStdString(), expected.toStdString()) << name;
    }

    // The counterpart: the undamaged library passes the same check and starts silently with exit
    // code 0, so the failures above come from the damage and not from the probe or its folder.
    EXPECT_TRUE(fnIsLoadableResourceLibraryImage(intact));
    const TStart run = startWith(intact, folder.path());
    EXPECT_FALSE(run.bCrashed);
    EXPECT_EQ(run.iExit, 0);
    EXPECT_EQ(run.sOutput.toStdString(), "");
}

} // namespace
