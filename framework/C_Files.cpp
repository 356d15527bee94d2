#include "C_Files.h"

#include "C_TApplication.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdlib>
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
    return info.isDir() && info.isExecutable();
}

bool fnForceDirectories(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return false;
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
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

bool fnAppendToFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

qint64 fnFileSize(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() ? info.size() : -1;
}

bool fnIsValidFileName(const QString& name)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|;=+");
    for (const QChar c : name)
        if (forbidden.contains(c))
            return false;
    return true;
}

bool fnGetFileTemp(QString& path)
{
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/tessaline_XXXXXX.tmp"));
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
    return dot > slash ? fileName.left(dot) : fileName;
}

void fnAddBackSlash(QString& folder)
{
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

bool fnWriteFileAtomic(const QString& path, const QByteArray& bytes, EAtomicWrite eMode)
{
    // Plain POSIX calls: every short write is seen (a buffered writer can report a full disk as success).
    const QFileInfo target(path);
    QByteArray temp = QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return false;
    bool ok = true;
    for (qsizetype done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0)
            done += n;
        else if (n < 0 && errno == EINTR)
            continue;
        else
            ok = false;
    }
    ok = ok && (eMode == EAtomicWrite::NoSync || ::fsync(fd) == 0);
    ok = (::close(fd) == 0) && ok;
    if (ok) {
        // Keep the permissions of the file being replaced (mkstemp makes it private).
        struct stat old {};
        const mode_t mode = ::stat(QFile::encodeName(path).constData(), &old) == 0 ? (old.st_mode & 07777) : mode_t(0644);
        ::chmod(temp.constData(), mode);
        ok = ::rename(temp.constData(), QFile::encodeName(path).constData()) == 0;
    }
    if (!ok)
        ::unlink(temp.constData());
    return ok;
}

QByteArray fnReadWholeFile(const QString& path, bool* ok)
{
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly);
    if (ok)
        *ok = opened;
    return opened ? file.readAll() : QByteArray();
}
