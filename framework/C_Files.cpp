/*
 * Wraps Qt's file classes in small routines and rewrites whole files so that the real name does
 * not show a half-written state. fnWriteFileAtomic clears old temporaries of the same file through
 * fnRemoveStaleTemporaries, writes a new one beside the target and renames it over. fnAddBackSlash
 * gives folder paths their closing "/", so that a file name can be appended directly. Failures
 * come back as return values.
 */
#include "C_Files.h"

#include "C_TApplication.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool fnFileExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

bool fnDirExists(const QString& folder)
{
    const QFileInfo info(folder);
    // For a folder, execute permission is the right to enter it, so one that exists but cannot be
    // entered counts as missing.
    return info.isDir() && info.isExecutable();
}

bool fnForceDirectories(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return false;
    // "a/b/c.txt" asks for "a/b/", and "a/b/c/" for the whole path. False is also the answer when
    // the folder is already there, so it does not by itself mean failure.
    const QString folder = path.left(slash + 1);
    if (QFileInfo(folder).isDir())
        return false;
    return QDir().mkpath(folder);
}

bool fnDeleteFile(const QString& path)
{
    return QFile::remove(path);
}

bool fnCreateFile(const QString& path)
{
    QFile file(path);
    if (file.exists())
        return false;
    // NewOnly makes the open fail if the file has appeared since the test above.
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

bool fnAppendToFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const bool written = file.write(bytes) == bytes.size();
    // Closing flushes the buffer, so a write error may surface only here; that is why the error is
    // asked for afterwards.
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

qint64 fnFileSize(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() ? info.size() : -1;
}

QString fnFileNameRefusedCharacters()
{
    return QStringLiteral("\\/:*?\"<>|;=+");
}

bool fnIsValidFileName(const QString& name)
{
    const QString forbidden = fnFileNameRefusedCharacters();
    // Looks for the listed characters and nothing else, so an empty name passes.
    for (const QChar c : name)
        if (forbidden.contains(c))
            return false;
    return true;
}

bool fnGetFileTemp(QString& path)
{
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/tessaline_XXXXXX.tmp"));
    // Otherwise the file would be deleted on return. The caller receives the name of an existing
    // empty file and has to remove it.
    file.setAutoRemove(false);
    if (!file.open())
        return false;
    path = file.fileName();
    return true;
}

QString fnDeleteExtFromFile(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    // A dot counts only after the last "/": "a.b/c" stays whole, while "a.b/c.txt" becomes
    // "a.b/c". With neither present both positions are -1 and the name is returned unchanged.
    return dot > slash ? fileName.left(dot) : fileName;
}

void fnAddBackSlash(QString& folder)
{
    // A blank folder is left alone, since adding "/" would turn it into the root folder.
    if (folder.trimmed().isEmpty())
        return;
    qsizetype end = folder.size();
    while (end > 0 && folder.at(end - 1) == QLatin1Char(' '))
        --end;
    const QString rightTrimmed = folder.left(end);
    if (!rightTrimmed.endsWith(QLatin1Char('/')))
        folder = rightTrimmed + QLatin1Char('/');
}

void fnStringCRLF2Stringlist(const QString& text, QStringList& list)
{
    list = text.split(QStringLiteral("\r\n"));
}

QString fnGetMyDocumentsFolder()
{
    return qEnvironmentVariable("HOME", QDir::homePath());
}

QString fnGetAppDataFolder()
{
    QString folder = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored like an empty one, since it would depend on the current
    // folder.
    if (folder.trimmed().isEmpty() || !QDir::isAbsolutePath(folder)) {
        folder = fnGetMyDocumentsFolder();
        fnAddBackSlash(folder);
        folder += QStringLiteral(".local/share/");
    }
    fnAddBackSlash(folder);
    return folder;
}

QString fnGetCommonAppDataFolder()
{
    return fnGetAppDataFolder();
}

QString fnGetInstallationFolder()
{
    QString folder = QFileInfo(C_TApplication::GetExeName()).absolutePath();
    fnAddBackSlash(folder);
    return folder;
}

namespace {

// Untouched this long, a temporary belongs to no running write (a write touches it until its rename).
constexpr qint64 kStaleTemporarySeconds = 10;

// "." + a name + "." + the six characters mkstemp puts in place of "XXXXXX".
bool isTemporaryName(const QString& entry, const QString& fileName)
{
    // The 8 are the two dots and the six characters. ".cnfg.dat.a1B2c3" has 16, so the name is 8
    // long and the second dot stands at index 9.
    const qsizetype nameLength = entry.size() - 8;
    if (nameLength < 1 || !entry.startsWith(QLatin1Char('.')) || entry.at(entry.size() - 7) != QLatin1Char('.'))
        return false;
    if (!fileName.isEmpty() && entry.mid(1, nameLength) != fileName)
        return false;
    for (qsizetype i = entry.size() - 6; i < entry.size(); ++i) {
        const char16_t c = entry.at(i).unicode();
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')))
            return false;
    }
    return true;
}

// Makes the rename itself durable; a file system that cannot sync a folder is left as it is.
void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

void fnRemoveStaleTemporaries(const QString& folder, const QString& fileName)
{
    const QDir dir(folder);
    const QDateTime staleBefore = QDateTime::currentDateTimeUtc().addSecs(-kStaleTemporarySeconds);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (!isTemporaryName(name, fileName))
            continue;
        const QFileInfo entry(dir.filePath(name));
        if (entry.isFile() && !entry.isSymLink() && entry.lastModified().toUTC() < staleBefore)
            QFile::remove(entry.absoluteFilePath());
    }
}

bool fnWriteFileAtomic(const QString& path, const QByteArray& bytes, EAtomicWrite eMode)
{
    // Plain POSIX calls: every short write is seen (a buffered writer can report a full disk as success).
    const QFileInfo target(path);
    fnRemoveStaleTemporaries(target.absolutePath(), target.fileName());
    // Placed beside the target because a rename cannot cross file systems. mkstemp overwrites the
    // X's in this array, which then holds the real name.
    QByteArray temp = QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return false;
    bool ok = true;
    for (qsizetype done = 0; ok && done < bytes.size();) {
        // A short write moves done forward and the loop sends the rest; an interrupted call is
        // repeated, and other failures end the loop.
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0)
            done += n;
        else if (n < 0 && errno == EINTR)
            continue;
        else
            ok = false;
    }
    // The data has to reach the disk before the rename, or a power loss could leave the new name
    // on incomplete contents.
    ok = ok && (eMode == EAtomicWrite::NoSync || ::fsync(fd) == 0);
    // The close stands first so that it also runs after a failed write.
    ok = (::close(fd) == 0) && ok;
    if (ok) {
        // Keep the permissions of the file being replaced (mkstemp makes it private).
        struct stat old {};
        // The mask keeps the permission bits and drops the file type; a file that did not exist
        // gets 0644.
        const mode_t mode = ::stat(QFile::encodeName(path).constData(), &old) == 0 ? (old.st_mode & 07777) : mode_t(0644);
        ::chmod(temp.constData(), mode);
        ok = ::rename(temp.constData(), QFile::encodeName(path).constData()) == 0;
    }
    if (!ok)
        ::unlink(temp.constData());
    else if (eMode == EAtomicWrite::Durable)
        syncFolder(target.absolutePath());
    return ok;
}

QByteArray fnReadWholeFile(const QString& path, bool* ok)
{
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly);
    if (ok)
        *ok = opened;
    // An empty file and an unreadable one both give an empty array; ok tells them apart.
    return opened ? file.readAll() : QByteArray();
}
