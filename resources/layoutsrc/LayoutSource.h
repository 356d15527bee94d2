#pragma once
// A built-in layout as its author writes it: a text map of half-tile cells per level.
#include <QString>
#include <QStringList>
#include <vector>

enum class ELayoutRules { Pairs, Memory };

// One tile: level 1..5 and the grid column and row (1-based) of its top-left cell.
struct TLayoutTile {
    int iLevel = 0;
    int iX = 0;
    int iY = 0;
    bool operator==(const TLayoutTile&) const = default;
};

struct TLayoutSource {
    QString sFile;
    int iNumber = -1;
    QString sName;
    ELayoutRules eRules = ELayoutRules::Pairs;
    std::vector<TLayoutTile> vTiles; // level by level, each level row by row, left to right

    int fnLevelCount() const; // the highest level that holds a tile, 0 when there is none
    int fnTilesOnLevel(int iLevel) const;
};

constexpr int c_iLayoutSourceMaxLevel = 5;
constexpr int c_iLayoutSourceMaxCell = 198;

// Parses the text of one source. On any breach of the format returns false and appends one message per
// breach to slErrors, each as "file:line: message".
bool fnParseLayoutSource(const QString& sText, const QString& sFileName, TLayoutSource& layout, QStringList& slErrors);
bool fnReadLayoutSourceFile(const QString& sPath, TLayoutSource& layout, QStringList& slErrors);

// "NNNNN-slug.txt": the slug is the name in lower case, every character other than a-z and 0-9 turned into "-".
QString fnLayoutSourceFileName(int iNumber, const QString& sName);
