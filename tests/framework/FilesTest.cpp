/*
 * Checks the file helpers on real files in temporary folders: names and paths, splitting of text,
 * creating, appending and deleting, and the atomic rewrite. That rewrite puts the new content into
 * a hidden temporary beside the target and then renames it, so a failed write leaves the old
 * content. Several tests therefore look at the whole folder afterwards and not just at the target.
 */
#include "C_Files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "FileSizeLimit.h"

TEST(Files, FileNamesAndFolders)
{
    EXPECT_FALSE(fnIsValidFileName("a=b"));
    EXPECT_FALSE(fnIsValidFileName("a+b"));
    EXPECT_FALSE(fnIsValidFileName("a;b"));
    EXPECT_FALSE(fnIsValidFileName("a/b"));
    EXPECT_TRUE(fnIsValidFileName("My Layout 12"));
    // An empty name passes, so a caller that needs a name has to check for that itself.
    EXPECT_TRUE(fnIsValidFileName(""));
    // Only the last extension goes: "a.b.dat" keeps its ".b".
    EXPECT_EQ(fnDeleteExtFromFile("a.b.dat"), "a.b");
    EXPECT_EQ(fnDeleteExtFromFile("plain"), "plain");

    // An empty path stays empty; a slash added to it would name the root folder.
    QString empty;
    fnAddBackSlash(empty);
    EXPECT_EQ(empty, "");
    QString folder = "/tmp/x  ";
    fnAddBackSlash(folder);
    EXPECT_EQ(folder, "/tmp/x/");
    // When the path without its trailing spaces already ends in a slash, the text is left as it
    // is, spaces included.
    QString ended = "/tmp/x/  ";
    fnAddBackSlash(ended);
    EXPECT_EQ(ended, "/tmp/x/  ");
}

TEST(Files, SplittingAtCarriageReturnLineFeedOnly)
{
    // The old entry shows that the list is replaced, not extended. A line end at the very end
    // yields a last empty entry, and empty text yields one empty entry, not an empty list.
    QStringList list{"old"};
    fnStringCRLF2Stringlist("a\r\nb\r\n", list);
    EXPECT_EQ(list, (QStringList{"a", "b", ""}));
    fnStringCRLF2Stringlist("", list);
    EXPECT_EQ(list, (QStringList{""}));
    fnStringCRLF2Stringlist("a\nb\rc", list);
    EXPECT_EQ(list, (QStringList{"a\nb\rc"}));
}

TEST(Files, CreateAppendSizeDelete)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sub/deeper/file.dat");
    EXPECT_TRUE(fnForceDirectories(path));
    // The result tells whether folders were created, so false here means they already exist and is
    // no error.
    EXPECT_FALSE(fnForceDirectories(path));
    EXPECT_TRUE(fnDirExists(dir.filePath("sub/deeper")));
    EXPECT_TRUE(fnAppendToFile(path, "ab"));
    EXPECT_TRUE(fnAppendToFile(path, "c"));
    EXPECT_EQ(fnReadWholeFile(path), QByteArray("abc"));
    EXPECT_EQ(fnFileSize(path), 3);
    // Creating never empties an existing file: it returns false and the content stays.
    EXPECT_FALSE(fnCreateFile(path));
    EXPECT_EQ(fnReadWholeFile(path), QByteArray("abc"));
    EXPECT_TRUE(fnDeleteFile(path));
    EXPECT_FALSE(fnFileExists(path));
    // -1 means there is no file, which keeps it apart from the 0 of an empty one.
    EXPECT_EQ(fnFileSize(path), -1);
    EXPECT_TRUE(fnCreateFile(path));
    EXPECT_EQ(fnFileSize(path), 0);
    // Appending creates a missing file but not a missing folder; fnForceDirectories has to come
    // first.
    EXPECT_FALSE(fnAppendToFile(dir.filePath("missing/folder/x"), "a"));
}

TEST(Files, AtomicRewriteKeepsTheOldFileWhenTheWriteFails)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.dat");
    ASSERT_TRUE(fnWriteFileAtomic(path, "old"));
    {
        // A disk that fills up half way through the write (works with any user rights).
        const FileSizeLimit limit(8);
        // 4096 bytes against a limit of 8 make the write break off. The limit ends with this
        // block, before the checks below.
        EXPECT_FALSE(fnWriteFileAtomic(path, QByteArray(4096, 'n')));
    }
    EXPECT_EQ(fnReadWholeFile(path), QByteArray("old"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"settings.dat"});
}

namespace {
// A file as a killed write leaves it, last touched `age` seconds ago.
void leaveFile(const QString& path, int age)
{
    ASSERT_TRUE(fnAppendToFile(path, "half"));
    QFile file(path);
    // Setting a file time needs an open file, and this mode keeps its content.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-age), QFileDevice::FileModificationTime));
}
}

// A write killed between creating its temporary and renaming it leaves ".name.XXXXXX"; the next write of
// that file removes it. Lookalikes, other files' temporaries and a temporary still being written stay.
TEST(Files, AtomicRewriteRemovesItsOwnStaleTemporaries)
{
    QTemporaryDir dir;
    // The ending must be exactly six letters or digits. The kept names each miss that pattern for
    // stat.dat by one thing: five or seven characters, a dash, no leading dot, or another file's
    // name.
    const QStringList staleOwn = {".stat.dat.AbC123", ".stat.dat.zzzzzz"};
    const QStringList kept = {".stat.dat.AbC12", ".stat.dat.AbC1234", ".stat.dat.AbC-23", "stat.dat.AbC123", ".stat_log.dat.AbC123",
                              ".other.dat.Qwe456"};
    for (const QString& name : staleOwn + kept)
        leaveFile(dir.filePath(name), 3600);
    // Matches the pattern but was touched just now, so it could belong to a running write.
    leaveFile(dir.filePath(".stat.dat.Fresh1"), 0);
    // A folder whose name matches the pattern, since only files may be removed.
    ASSERT_TRUE(QDir(dir.path()).mkdir(".stat.dat.Folder"));

    ASSERT_TRUE(fnWriteFileAtomic(dir.filePath("stat.dat"), "new"));
    QStringList expected = kept + QStringList{".stat.dat.Fresh1", ".stat.dat.Folder", "stat.dat"};
    expected.sort();
    // Hidden entries must be asked for, because the temporaries begin with a dot. Both lists are
    // sorted the same way, as the folder's own order may differ from that of sort().
    QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    left.sort();
    EXPECT_EQ(left, expected);
    EXPECT_EQ(fnReadWholeFile(dir.filePath("stat.dat")), QByteArray("new"));

    // A sweep of the whole folder takes every file's stale temporaries.
    fnRemoveStaleTemporaries(dir.path());
    // Compared with the first list, only the old temporaries of .stat_log.dat and .other.dat are
    // gone; the malformed names, the fresh file and the folder stay.
    left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    left.sort();
    expected = QStringList{".stat.dat.AbC12", ".stat.dat.AbC1234", ".stat.dat.AbC-23", "stat.dat.AbC123", ".stat.dat.Fresh1",
                           ".stat.dat.Folder", "stat.dat"};
    expected.sort();
    EXPECT_EQ(left, expected);
}

TEST(Files, TemporaryFilesAndWellKnownFolders)
{
    QString temp;
    // The call creates the file as well as naming it, so the caller has to delete it.
    ASSERT_TRUE(fnGetFileTemp(temp));
    EXPECT_TRUE(fnFileExists(temp));
    fnDeleteFile(temp);
    EXPECT_TRUE(fnGetAppDataFolder().endsWith("/"));
    // Needs XDG_DATA_HOME to be set for the test run, without a slash at its end.
    EXPECT_EQ(fnGetAppDataFolder(), QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + "/");
    EXPECT_TRUE(fnGetInstallationFolder().endsWith("/"));
    EXPECT_TRUE(QFile::exists(fnGetInstallationFolder()));
}

// A cache file is written the same way without waiting for the disk: whole, or not at all.
TEST(Files, AtomicWriteWithoutSync)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("G0100001.jpg"));
    ASSERT_TRUE(fnWriteFileAtomic(path, "first", EAtomicWrite::NoSync));
    // The second write goes over an existing file and must replace it whole.
    ASSERT_TRUE(fnWriteFileAtomic(path, "second", EAtomicWrite::NoSync));
    EXPECT_EQ(fnReadWholeFile(path), QByteArray("second"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary left";
    // The missing folder is not created; the write just fails.
    EXPECT_FALSE(fnWriteFileAtomic(dir.filePath(QStringLiteral("missing/G0100002.jpg")), "x", EAtomicWrite::NoSync));
}
