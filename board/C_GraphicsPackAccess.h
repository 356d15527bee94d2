#pragma once
// What the board asks of the installed graphics packs: whether any are installed, whether an index
// holds a key, a picture by key, and a display name's key. The pack manager fills these in when it
// starts; a hook left empty answers as if no pack were installed.
#include <QImage>
#include <QString>
#include <functional>

// Kinds of pack pictures the board reads.
constexpr int kGraphicsPackBackgrounds = 3;
constexpr int kGraphicsPackTileSets = 6;

struct TGraphicsPackAccess {
    std::function<bool()> AreInstalled;
    std::function<bool(int iKind, const QString& sKey)> IniKeyExists;
    std::function<bool(int iKind, const QString& sKey, QImage& picture)> LoadImage;
    std::function<QString(int iKind, const QString& sName)> NameToKey;
};

TGraphicsPackAccess& fnGraphicsPackAccess();

bool fnGraphicsPacksInstalled();
bool fnGraphicsPackKeyExists(int iKind, const QString& sKey);
bool fnGraphicsPackLoadImage(int iKind, const QString& sKey, QImage& picture);
QString fnGraphicsPackNameToKey(int iKind, const QString& sName);
