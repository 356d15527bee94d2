#pragma once
// What the board asks of the installed graphics packs, through the configuration's pack manager:
// without a manager the board answers as if no pack were installed.
#include <QImage>
#include <QString>

#include <functional>

// Kinds of pack pictures the board reads.
constexpr int kGraphicsPackBackgrounds = 3;
constexpr int kGraphicsPackTileSets = 6;

bool fnGraphicsPacksInstalled();
bool fnGraphicsPackKeyExists(int iKind, const QString& sKey);
bool fnGraphicsPackLoadImage(int iKind, const QString& sKey, QImage& picture);
QString fnGraphicsPackNameToKey(int iKind, const QString& sName);
QString fnGraphicsPackKeyToName(int iKind, const QString& sKey);

// Reads a pack picture on any thread, keeping the pack manager while it reads; sKey names the picture
// in the packs installed now. An empty reader when no packs are set up.
struct TGraphicsPackImageReader {
    QString sKey;
    std::function<QImage()> read;
};
TGraphicsPackImageReader fnGraphicsPackImageReader(int iKind, const QString& sKey);
