#pragma once
// Boards of the built-in layouts read from their sources (resources/layouts), for tests and
// benchmarks that need real shapes without the resource library.
#include "BoardFixture.h"
#include "LayoutSource.h"

#include <QDir>

#ifndef TESSALINE_LAYOUT_SOURCE_DIR
#error "TESSALINE_LAYOUT_SOURCE_DIR names the folder of the layout sources"
#endif

// The tiles of built-in layout iNumber, empty when its source cannot be read.
inline std::vector<TTilePos> fnBuiltInLayout(int iNumber)
{
    const QDir folder(QStringLiteral(TESSALINE_LAYOUT_SOURCE_DIR));
    const QStringList files = folder.entryList({QStringLiteral("%1-*.txt").arg(iNumber, 5, 10, QLatin1Char('0'))});
    std::vector<TTilePos> tiles;
    TLayoutSource layout;
    QStringList errors;
    if (files.size() != 1 || !fnReadLayoutSourceFile(folder.filePath(files.first()), layout, errors))
        return tiles;
    for (const TLayoutTile& t : layout.vTiles)
        tiles.push_back({t.iLevel, t.iX, t.iY});
    return tiles;
}

constexpr int kStandardLayout = 0;
// The built-in layout with the most tiles (316).
constexpr int kLargestBuiltInLayout = 115;
