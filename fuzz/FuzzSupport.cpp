/*
 * Prepares a process once for a run against a throwaway home folder, then gives helpers that place
 * an input there and empty the folder again. fnStart must come first, because the folder helpers
 * take their path from the configuration object it initializes. A helper that cannot do its work
 * ends the process through fnFail, just as a broken check does.
 */
#include "FuzzSupport.h"

#include "C_App_Config.h"
#include "C_TApplication.h"
#include "C_TSilentMessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Made on first use and never deleted, so the path stays valid until the process ends.
QTemporaryDir* home()
{
    static QTemporaryDir* dir = nullptr;
    if (!dir) {
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        dir = new QTemporaryDir(base + QStringLiteral("/tessaline-fuzz-XXXXXX"));
    }
    return dir;
}

} // namespace

namespace fuzz {

void fnStart(TMakeApplication makeApplication)
{
    static bool started = false;
    if (started)
        return;
    started = true;
    // Qt picks its platform plugin while the application object is constructed, so this must be
    // set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_DATA_HOME", home()->path().toUtf8());
    // The application object keeps references to argc and argv, so they are static and outlive
    // this call.
    static int argc = 1;
    static char name[] = "tessaline-fuzz";
    static char* argv[] = {name, nullptr};
    if (makeApplication)
        makeApplication(argc, argv);
    else
        new QGuiApplication(argc, argv);
    C_TApplication::SetArguments({QStringLiteral("/opt/Tessaline")});
    fnSetMessageService(std::make_shared<C_TSilentMessages>());
    fnAppInitialize(QStringLiteral("Tessaline/"), QStringLiteral("Tessaline/Common"), QString(), 2);
}

QString fnDataFolder()
{
    return fnAppConfig()->m_sDataFolder;
}

QByteArray fnBytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

QString fnWriteInput(const QString& relativePath, const QByteArray& bytes)
{
    const QString path = fnDataFolder() + relativePath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A short write fails like an error does: for 10 bytes, any result but 10 aborts.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fnFail("the input could not be written", __FILE__, __LINE__);
    return path;
}

void fnClearDataFolder()
{
    QDir folder(fnDataFolder());
    for (const QFileInfo& entry : folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        // Spared at the top level only; an entry of this name inside a subfolder goes with that
        // folder.
        if (entry.fileName() == QStringLiteral("fold.dat"))
            continue;
        if (entry.isDir())
            QDir(entry.absoluteFilePath()).removeRecursively();
        else
            QFile::remove(entry.absoluteFilePath());
    }
}

void fnFail(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, condition);
    std::abort();
}

} // namespace fuzz
