#pragma once
// The graphics-pack manager: optional add-in packs of tile sets, backgrounds and player pictures,
// installed into one read-only folder. Each pack is a picture library ("lib" + code + ".so") and, for
// most kinds, a UTF-16 index file (code + ".dat") of lines key "=" display name.
//
// Pack libraries are downloaded files: they are read as data, never handed to the dynamic loader.
// Every library opened stays open (cached by path) until the manager is destroyed.
//
// Start-up: the configuration object owns one manager (TApplication_Config::GraphicsPack). The game's
// start-up creates it with `std::make_shared<TGraphicsPack>()` and then calls
// `SetInstallationFolder(fnGraphicsPackFolder())` once the resource library is loaded.

#include "C_ResLibrary.h"

#include <QImage>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <vector>

// The graphics-pack folder: $TESSALINE_GP_FOLDER when set (tests, relocated installs), else
// "/usr/share/Tessaline/GP/". Always ends with "/".
QString fnGraphicsPackFolder();

class TGraphicsPack {
public:
    // Kinds of pack; this program asks only for backgrounds, player pictures and tiles.
    enum Kind {
        kAll = 0,
        kCards = 1,
        kCardBacks = 2,
        kBackgrounds = 3,
        kPlayers = 4,
        kSkins = 5,
        kTiles = 6,
    };

    // Fills the pack-code lists; no folder and no library open yet.
    TGraphicsPack();
    // Releases every library opened.
    ~TGraphicsPack();
    TGraphicsPack(const TGraphicsPack&) = delete;
    TGraphicsPack& operator=(const TGraphicsPack&) = delete;

    // Stores the folder, adding "/" when missing.
    void SetInstallationFolder(const QString& folder);
    QString GetInstallationFolder() const { return FPathInstallGP; }

    // Whether pack volume `volume` is installed: its background and tile index files are present
    // (for product type 1: its background, card and card-back index files).
    bool IsInstalled(int volume) const;
    // Volumes 1 and 2 both installed.
    bool AreInstalled() const;

    // The kind's pack codes; kind 0 gives every code (cards, card backs, backgrounds, players, tiles, skins).
    void GetListFiles(int kind, QStringList& list) const;
    // The kind's index-file names; empty for kinds without an index.
    void GetListFilesDat(int kind, QStringList& list) const;

    // Whether any index line of the kind begins with key + "=" (case ignored).
    bool IniKeyExists(int kind, const QString& key) const;
    // The key of the first index line whose display name is exactly `name`; empty when none.
    QString NameToKey(int kind, const QString& name) const;
    // The display name of the first index line beginning with `key` (case counts); empty when none.
    QString KeyToName(int kind, const QString& key) const;

    // Loads picture `name` from the first pack library of the kind that holds it. False, with the
    // bitmap unchanged, when none does. Safe on a worker thread once the folder is set.
    bool LoadImage(QImage& bitmap, const QString& name, int kind);

    // The cached handle of the library at that path, reading and caching it on first use; 0 when it
    // cannot be read (tried again next time).
    TLibHandle GetDllHandle(const QString& path);
    void ReleaseAllDllHandle();

private:
    const QStringList* codesOfKind(int kind) const;
    QStringList indexFilesOfKind(int kind) const;
    // Lines of the kind's existing index files, file by file in table order.
    template <typename Match>
    QString scanIndexes(int kind, Match match) const;

    QStringList FFilesCards;
    QStringList FFilesCardBacks;
    QStringList FFilesBackgrounds;
    QStringList FFilesPlayers;
    QStringList FFilesSkins;
    QStringList FFilesTiles;
    struct CachedLibrary {
        QString path;
        TLibHandle handle;
    };
    std::vector<CachedLibrary> m_oDllHandles;
    // Pack pictures are also read on workers.
    QMutex m_oDllHandlesLock;
    QString FPathInstallGP;
};
