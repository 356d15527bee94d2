/*
 * Builds a list of selectable pictures from single files, picture libraries and a folder of
 * imported files, and loads them on request. Seven parallel string lists hold the entries, so
 * position i in each describes picture i, and adding and deleting have to touch them all. A filled
 * FileName marks an entry read from a file; otherwise DllFile and Code name a picture in a
 * library. Libraries are opened on first use and kept in m_oLibraries until the list is destroyed.
 */
#include "TSelImageList.h"

#include "C_Files.h"
#include "C_PictureLoader.h"
#include "C_ResPicture.h"
#include "Util1.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

const QString kYes = QStringLiteral("y");

} // namespace

TSelImageList::~TSelImageList()
{
    for (const auto& [path, handle] : m_oLibraries)
        fnFreeLibrary(handle);
}

void TSelImageList::fl_Add(const QString& aCode, const QString& aName, const QString& aCategory, const QString& aFileName,
                           const QString& aDllFile, const QString& aGP, const QString& aImported)
{
    Code << aCode;
    Name << aName;
    Category << aCategory;
    FileName << aFileName;
    DllFile << aDllFile;
    GP << aGP;
    Imported << aImported;
}

void TSelImageList::AddItem_File(const QString& aCode, const QString& aName, const QString& aCategory, const QString& aFileName)
{
    fl_Add(aCode, aName, aCategory, aFileName, QString(), QString(), QString());
}

void TSelImageList::AddItem_Dll(const QString& aCode, const QString& aName, const QString& aCategory, const QString& aDllFile, bool isGP)
{
    fl_Add(aCode, aName, aCategory, QString(), aDllFile, isGP ? kYes : QString(), QString());
}

void TSelImageList::AddItem_Imported(const QString& aCode, const QString& aFileName)
{
    fl_Add(aCode, QString(), QString(), aFileName, QString(), QString(), kYes);
}

TLibHandle TSelImageList::fl_Library(const QString& sDllFile, bool isGP)
{
    const auto it = m_oLibraries.find(sDllFile);
    if (it != m_oLibraries.end())
        return it->second;
    // Graphics packs are downloaded files: read as data, never loaded as code.
    const TLibHandle handle = isGP ? fnLoadLibraryAsData(sDllFile) : fnLoadLibrary(sDllFile);
    if (handle != 0)
        m_oLibraries.emplace(sDllFile, handle);
    return handle;
}

bool TSelImageList::AddImagesFromDll(const QString& DllFile, const QString& DatList, bool isGP)
{
    if (DllFile.isEmpty() || !fnFileExists(DllFile))
        return false;
    const TLibHandle library = fl_Library(DllFile, isGP);
    if (library == 0)
        return false;
    QByteArray bytes;
    QBuffer stream(&bytes);
    stream.open(QIODevice::WriteOnly);
    // A library without the DatList resource adds no entries but still counts as success; false is
    // kept for a library that is missing or cannot be opened.
    if (!fnLoadCustomResource(library, DatList, stream))
        return true;
    QStringDecoder decode(bytes.startsWith("\xFE\xFF") ? QStringDecoder::Utf16BE : QStringDecoder::Utf16LE);
    const QString text = decode(bytes);
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    for (const QString& sLine : text.split(lineEnd)) {
        // Tokens 1, 2 and 3 of a line are group, code and name; a quote opening the group is cut
        // off. Lines without a code are skipped.
        QString sGroup = fnReturnToken(sLine, 1);
        if (sGroup.startsWith(QLatin1Char('"')))
            sGroup.remove(0, 1);
        const QString sCode = fnReturnToken(sLine, 2);
        if (!sCode.isEmpty())
            AddItem_Dll(sCode, fnReturnToken(sLine, 3), sGroup, DllFile, isGP);
    }
    return true;
}

bool TSelImageList::AddImagesImported(const QString& Folder)
{
    if (!fnDirExists(Folder))
        return false;
    const QFileInfoList files = QDir(Folder).entryInfoList(QDir::Files, QDir::Name);
    // Only the last suffix is cut off for the code: face.01.png gives face.01. QDir::Name sorts
    // the files by name, which fixes the order of the entries.
    for (const QFileInfo& file : files)
        AddItem_Imported(file.completeBaseName(), file.absoluteFilePath());
    return true;
}

bool TSelImageList::IsImported(const QString& aCode) const
{
    const int i = IndexOf(aCode);
    return i >= 0 && Imported.at(i) == kYes;
}

int TSelImageList::IndexOf(const QString& aCode) const
{
    return int(Code.indexOf(aCode));
}

void TSelImageList::Delete(const QString& aCode)
{
    // Only the first entry with this code goes; a library it came from stays open.
    const int i = IndexOf(aCode);
    if (i < 0)
        return;
    for (QStringList* list : {&Code, &Name, &Category, &FileName, &DllFile, &GP, &Imported})
        list->removeAt(i);
}

void TSelImageList::Clear()
{
    for (QStringList* list : {&Code, &Name, &Category, &FileName, &DllFile, &GP, &Imported})
        list->clear();
}

void TSelImageList::LoadImage(int aIndex, QImage& aBitmap)
{
    // An index out of range empties aBitmap instead of leaving it as it was.
    aBitmap = ImageJob(aIndex)();
}

std::function<QImage()> TSelImageList::ImageJob(int aIndex)
{
    if (aIndex < 0 || aIndex >= Count())
        return [] { return QImage(); };
    if (!FileName.at(aIndex).isEmpty())
        return [sFile = FileName.at(aIndex)] { return fnLoadPictureFile(sFile); };
    // A library released meanwhile is found no more: the job then gives an empty picture.
    const TLibHandle library = fl_Library(DllFile.at(aIndex), GP.at(aIndex) == kYes);
    // The job holds its own copies of the handle and code, so it does not depend on list entries
    // that change or go before it runs. The library is opened beforehand, in the caller's thread,
    // because m_oLibraries has no lock.
    return [library, sCode = Code.at(aIndex)] {
        QImage picture;
        if (library != 0)
            fnLoadImageFromDll(picture, sCode, QString(), library);
        return picture;
    };
}

QString TSelImageList::ImageKey(int aIndex) const
{
    if (aIndex < 0 || aIndex >= Count())
        return QString();
    if (!FileName.at(aIndex).isEmpty())
        return C_PictureLoader::FileKey(FileName.at(aIndex), QSize());
    // The graphics-pack flag is part of the key: an ordinary library gives library|path||code, a
    // pack library|path|y|code.
    return QStringLiteral("library|") + DllFile.at(aIndex) + QLatin1Char('|') + GP.at(aIndex) + QLatin1Char('|') + Code.at(aIndex);
}
