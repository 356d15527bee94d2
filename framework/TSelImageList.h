#pragma once
// The items of the cover-flow picker: one entry per picture, as seven parallel lists. Item i is entry i
// of each list, and all seven always have the same length. A picture comes from a file, or from a
// resource library (the program's own, or a graphics pack read as data).
#include "C_ResLibrary.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

class TSelImageList {
public:
    TSelImageList() = default;
    // Releases every library opened for the pictures.
    ~TSelImageList();
    TSelImageList(const TSelImageList&) = delete;
    TSelImageList& operator=(const TSelImageList&) = delete;

    // The item's ID (unique; compared exactly, case included).
    QStringList Code;
    // Shown under the strip.
    QStringList Name;
    // The group.
    QStringList Category;
    // Full path of a picture file; empty for a picture of a library.
    QStringList FileName;
    // The library holding the picture; empty for a file.
    QStringList DllFile;
    // "y" for a graphics-pack picture.
    QStringList GP;
    // "y" for a picture the player imported.
    QStringList Imported;

    void AddItem_File(const QString& aCode, const QString& aName, const QString& aCategory, const QString& aFileName);
    void AddItem_Dll(const QString& aCode, const QString& aName, const QString& aCategory, const QString& aDllFile, bool isGP);
    void AddItem_Imported(const QString& aCode, const QString& aFileName);
    // Adds the items listed in the UTF-16 index resource DatList of the library: one line per item,
    // double-quoted fields group, ID, display name; lines without an ID are skipped. False, adding
    // nothing, when the library cannot be opened.
    bool AddImagesFromDll(const QString& DllFile, const QString& DatList, bool isGP);
    // Every file of the folder as an imported item named after the file without its extension.
    bool AddImagesImported(const QString& Folder);

    bool IsImported(const QString& aCode) const;
    int IndexOf(const QString& aCode) const;
    void Delete(const QString& aCode);
    int Count() const { return int(Code.size()); }
    // Removes every item.
    void Clear();

    // Item aIndex's picture; a picture that cannot be read leaves an empty bitmap.
    void LoadImage(int aIndex, QImage& aBitmap);
    // The same as work for another thread: what it needs is taken here (its library opened), the job
    // reads and decodes. The key names the picture as it is now, for C_PictureLoader.
    std::function<QImage()> ImageJob(int aIndex);
    QString ImageKey(int aIndex) const;

private:
    void fl_Add(const QString& aCode, const QString& aName, const QString& aCategory, const QString& aFileName,
                const QString& aDllFile, const QString& aGP, const QString& aImported);
    // The library's handle, opened on first use and kept until the list goes: the program's own with
    // the dynamic loader, a graphics pack as data.
    TLibHandle fl_Library(const QString& sDllFile, bool isGP);

    std::map<QString, TLibHandle> m_oLibraries;
};
