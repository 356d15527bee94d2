// Every layout source in resources/layouts/ against the game catalogue.
#include "Jong_GameCatalogueLines.h"
#include "LayoutCatalogueCheck.h"
#include "LayoutPlayability.h"

#include <QDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <set>

namespace {

// The tiles moved so that the smallest column and row are 1, to spot two layouts that are the same shape.
std::vector<TLayoutTile> fnShape(const TLayoutSource& layout)
{
    // Starts at the upper limit so that the first tile replaces it. Tiles at columns 5 and 7 in
    // row 9 become columns 1 and 3 in row 1; levels stay as they are.
    int iMinX = c_iLayoutSourceMaxCell;
    int iMinY = c_iLayoutSourceMaxCell;
    for (const TLayoutTile& t : layout.vTiles) {
        iMinX = std::min(iMinX, t.iX);
        iMinY = std::min(iMinY, t.iY);
    }
    std::vector<TLayoutTile> vShape;
    for (const TLayoutTile& t : layout.vTiles)
        vShape.push_back({t.iLevel, t.iX - iMinX + 1, t.iY - iMinY + 1});
    // A fixed order by level, row and column lets two shapes be compared as plain vectors,
    // whatever order their tiles were read in.
    std::sort(vShape.begin(), vShape.end(), [](const TLayoutTile& a, const TLayoutTile& b) {
        return std::tie(a.iLevel, a.iY, a.iX) < std::tie(b.iLevel, b.iY, b.iX);
    });
    return vShape;
}

} // namespace

TEST(AllLayouts, EverySourceParsesAndFitsItsGame)
{
    const QStringList slCatalogue = fnGameCatalogueLines();
    const QDir dir(QStringLiteral(TESSALINE_LAYOUTS_DIR));
    const QStringList slFiles = dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);

    std::map<int, QString> mapFileOfGame;
    std::vector<std::pair<QString, std::vector<TLayoutTile>>> vShapes;
    for (const QString& sFile : slFiles) {
        SCOPED_TRACE(sFile.toStdString());
        TLayoutSource layout;
        QStringList slErrors;
        // Reports and goes on, so one bad file does not hide the others. Its game is not entered
        // in the map and may also be listed as missing at the end.
        if (!fnReadLayoutSourceFile(dir.filePath(sFile), layout, slErrors)) {
            ADD_FAILURE() << slErrors.join(QLatin1Char('\n')).toStdString();
            continue;
        }
        // Must come before slCatalogue.at(), which needs an index inside the list.
        if (layout.iNumber < 0 || layout.iNumber >= slCatalogue.size()) {
            ADD_FAILURE() << "no built-in game has number " << layout.iNumber;
            continue;
        }
        EXPECT_EQ(sFile, fnLayoutSourceFileName(layout.iNumber, layout.sName));
        // emplace() keeps the first entry when the number is taken, so the message can name the
        // earlier file.
        const auto [it, bNew] = mapFileOfGame.emplace(layout.iNumber, sFile);
        EXPECT_TRUE(bNew) << "game " << layout.iNumber << " also in " << it->second.toStdString();

        const QStringList slProblems = fnCheckLayoutAgainstCatalogue(layout, slCatalogue.at(layout.iNumber));
        EXPECT_TRUE(slProblems.isEmpty()) << slProblems.join(QLatin1Char('\n')).toStdString();
        // The free-tile check is for pairs layouts; memory layouts skip it.
        if (layout.eRules == ELayoutRules::Pairs) {
            const TPlayabilityResult result = fnCheckPairsPlayable(layout);
            EXPECT_TRUE(result.bClears) << "runs short of free tiles (" << result.iFreeTiles << " free of " << result.iTilesLeft
                                        << " left) with " << result.sStrategy.toStdString() << "; random orders stuck "
                                        << result.iRandomStuck << " of " << result.iRandomRuns;
        }
        std::vector<TLayoutTile> vShape = fnShape(layout);
        // Compared with the earlier files before being added itself, so each two shapes meet once
        // and none meets itself.
        for (const auto& [sOther, vOther] : vShapes)
            EXPECT_NE(vShape, vOther) << "same shape as " << sOther.toStdString();
        vShapes.emplace_back(sFile, std::move(vShape));
    }

    QStringList slMissing;
    // Gathers every gap first, so a single failure lists all the games without a layout.
    for (int i = 0; i < slCatalogue.size(); ++i)
        if (mapFileOfGame.count(i) == 0)
            slMissing << slCatalogue.at(i).mid(50, 5) + QLatin1Char(' ') + slCatalogue.at(i).left(50).trimmed();
    EXPECT_TRUE(slMissing.isEmpty()) << "no layout source for: " << slMissing.join(QStringLiteral(", ")).toStdString();
}
