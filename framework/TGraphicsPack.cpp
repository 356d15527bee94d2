/*
 * Finds display names and pictures of optional add-in packs in one folder. The folder has to be
 * set first: with an empty path the index searches find nothing and LoadImage refuses. A kind
 * number selects either pack codes, which LoadImage turns into library paths, or index files,
 * which scanIndexes reads for the key and name lookups. Index files are read from disk again on
 * each lookup, while library handles stay in a cache behind a mutex.
 */
#include "TGraphicsPack.h"

#include "C_App_Config.h"
#include "C_Files.h"
#include "C_ResPicture.h"
#include "C_TMessages.h"

#include <QFile>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

const QString kDefaultPackFolder = QStringLiteral("/usr/share/Tessaline/GP/");
// An index of display names is a few kilobytes; anything far larger is not an index.
constexpr qint64 kMaxIndexBytes = 4 * 1024 * 1024;
// The product this program is, when no configuration object says otherwise.
constexpr int kThisProduct = 2;

// The lines of a UTF-16 index file (little-endian unless a big-endian byte-order mark says otherwise).
// A missing, unreadable or oversized file has no lines.
QStringList readIndexLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    if (file.size() > kMaxIndexBytes) {
        qWarning("Graphics-pack index %s is too large to be an index; ignored", qPrintable(path));
        return {};
    }
    const QByteArray bytes = file.readAll();
    const bool bigEndian = bytes.startsWith("\xFE\xFF");
    QStringDecoder decode(bigEndian ? QStringDecoder::Utf16BE : QStringDecoder::Utf16LE);
    const QString text = decode(bytes);
    // \r\n stands first in the pattern, so a CRLF pair counts as one break; with \r first it would
    // give an extra empty line after each entry.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineEnd);
}

} // namespace

QString fnGraphicsPackFolder()
{
    QString folder = qEnvironmentVariable("TESSALINE_GP_FOLDER");
    if (folder.isEmpty())
        folder = kDefaultPackFolder;
    fnAddBackSlash(folder);
    return folder;
}

// LoadImage tries the codes in the order given here, so an earlier library wins when two hold a
// picture of the same name. A code may be listed without its library being installed; missing
// files are passed over.
TGraphicsPack::TGraphicsPack()
    : FFilesCards{QStringLiteral("c01"), QStringLiteral("c01a"), QStringLiteral("c01b"), QStringLiteral("c02"),
                  QStringLiteral("c02a")},
      FFilesCardBacks{QStringLiteral("d01"), QStringLiteral("d01a"), QStringLiteral("d02")},
      FFilesBackgrounds{QStringLiteral("b01"), QStringLiteral("b02")},
      FFilesPlayers{QStringLiteral("s01")},
      FFilesSkins{QStringLiteral("k01")},
      FFilesTiles{QStringLiteral("t01"), QStringLiteral("t01a"), QStringLiteral("t02")}
{
}

TGraphicsPack::~TGraphicsPack()
{
    ReleaseAllDllHandle();
}

void TGraphicsPack::SetInstallationFolder(const QString& folder)
{
    FPathInstallGP = folder;
    fnAddBackSlash(FPathInstallGP);
}

bool TGraphicsPack::IsInstalled(int volume) const
{
    const TApplication_Config* config = fnAppConfig();
    const int productType = config ? config->GetProductType() : kThisProduct;
    // The volume number is padded to two digits: for volume 1 and product type 2 the files looked
    // for are b01.dat and t01.dat.
    const QString nn = QStringLiteral("%1").arg(volume, 2, 10, QLatin1Char('0'));
    auto present = [&](const char* prefix) {
        return fnFileExists(FPathInstallGP + QLatin1String(prefix) + nn + QStringLiteral(".dat"));
    };
    switch (productType) {
    case 1:
        return present("b") && present("c") && present("d");
    case 2:
        return present("b") && present("t");
    default:
        return false;
    }
}

bool TGraphicsPack::AreInstalled() const
{
    return IsInstalled(1) && IsInstalled(2);
}

const QStringList* TGraphicsPack::codesOfKind(int kind) const
{
    switch (kind) {
    case kCards:
        return &FFilesCards;
    case kCardBacks:
        return &FFilesCardBacks;
    case kBackgrounds:
        return &FFilesBackgrounds;
    case kPlayers:
        return &FFilesPlayers;
    case kSkins:
        return &FFilesSkins;
    case kTiles:
        return &FFilesTiles;
    default:
        return nullptr;
    }
}

void TGraphicsPack::GetListFiles(int kind, QStringList& list) const
{
    list.clear();
    if (kind == kAll) {
        list << FFilesCards << FFilesCardBacks << FFilesBackgrounds << FFilesPlayers << FFilesTiles << FFilesSkins;
        return;
    }
    if (const QStringList* codes = codesOfKind(kind))
        list = *codes;
}

QStringList TGraphicsPack::indexFilesOfKind(int kind) const
{
    switch (kind) {
    case kCards:
        return {QStringLiteral("c01.dat"), QStringLiteral("c02.dat")};
    case kBackgrounds:
        return {QStringLiteral("b01.dat"), QStringLiteral("b02.dat")};
    case kSkins:
        return {QStringLiteral("k01.dat")};
    case kTiles:
        return {QStringLiteral("t01.dat"), QStringLiteral("t02.dat")};
    default:
        return {};
    }
}

void TGraphicsPack::GetListFilesDat(int kind, QStringList& list) const
{
    list = indexFilesOfKind(kind);
}

// Returns the whole matching line, and the callers cut out the half they need. The first match
// ends the search, so the order of files and lines counts. A match holds an equals sign, so an
// empty result can only mean not found.
template <typename Match>
QString TGraphicsPack::scanIndexes(int kind, Match match) const
{
    if (FPathInstallGP.isEmpty())
        return QString();
    for (const QString& index : indexFilesOfKind(kind)) {
        for (const QString& line : readIndexLines(FPathInstallGP + index)) {
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            if (equals < 0)
                continue;
            if (match(line))
                return line;
        }
    }
    return QString();
}

bool TGraphicsPack::IniKeyExists(int kind, const QString& key) const
{
    // The equals sign is part of the comparison, so key t01 does not match a line that starts with
    // t01a=.
    const QString wanted = key + QLatin1Char('=');
    return !scanIndexes(kind, [&](const QString& line) { return line.startsWith(wanted, Qt::CaseInsensitive); })
                .isEmpty();
}

QString TGraphicsPack::NameToKey(int kind, const QString& name) const
{
    // With the equals sign in front, the name Blue matches x=Blue but not x=Dark Blue.
    const QString wanted = QLatin1Char('=') + name;
    const QString line = scanIndexes(kind, [&](const QString& l) { return l.endsWith(wanted); });
    // On no match the line is empty and indexOf gives -1; left(-1) then returns the whole, empty
    // string.
    return line.left(line.indexOf(QLatin1Char('=')));
}

QString TGraphicsPack::KeyToName(int kind, const QString& key) const
{
    const QString line = scanIndexes(kind, [&](const QString& l) { return l.startsWith(key); });
    return line.isEmpty() ? QString() : line.mid(line.indexOf(QLatin1Char('=')) + 1);
}

bool TGraphicsPack::LoadImage(QImage& bitmap, const QString& name, int kind)
{
    if (FPathInstallGP.isEmpty()) {
        kvo_fm::fnMsg(QStringLiteral("Error RLGP01"));
        return false;
    }
    // Skins are refused although they have a code list; kAll and unknown kinds get nullptr from
    // codesOfKind and end in the same message.
    const QStringList* codes = kind == kSkins ? nullptr : codesOfKind(kind);
    if (!codes) {
        kvo_fm::fnMsg(QStringLiteral("RBGP - Error 01"));
        return false;
    }
    for (const QString& code : *codes) {
        const QString path = FPathInstallGP + fnGetDllName(code);
        if (!fnFileExists(path))
            continue;
        const TLibHandle handle = GetDllHandle(path);
        if (handle != 0 && fnLoadImageFromDll(bitmap, name, QString(), handle))
            return true;
    }
    return false;
}

TLibHandle TGraphicsPack::GetDllHandle(const QString& path)
{
    // The lock covers both the search and the insertion, so two threads asking for the same path
    // cannot open it twice. The mutex is not recursive: code holding it must not call this method
    // or ReleaseAllDllHandle.
    const QMutexLocker lock(&m_oDllHandlesLock);
    // Paths are compared as they are: this file system tells letter cases apart.
    for (const CachedLibrary& library : m_oDllHandles)
        if (library.path == path)
            return library.handle;
    const TLibHandle handle = fnLoadLibraryAsData(path);
    if (handle != 0)
        m_oDllHandles.push_back({path, handle});
    return handle;
}

// Handles given out by GetDllHandle are no longer valid after this, so no LoadImage may still be
// running on another thread. Clearing the list keeps the destructor from freeing them again.
void TGraphicsPack::ReleaseAllDllHandle()
{
    const QMutexLocker lock(&m_oDllHandlesLock);
    for (const CachedLibrary& library : m_oDllHandles)
        fnFreeLibrary(library.handle);
    m_oDllHandles.clear();
}
