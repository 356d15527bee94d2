/*
 * Holds a parsed layout against the fixed-width catalogue line of its game and collects one
 * message per disagreement. A line of the wrong length ends the check at once, because its columns
 * cannot be relied on; otherwise all tests run, so one call reports everything that differs.
 */
#include "LayoutCatalogueCheck.h"

QStringList fnCheckLayoutAgainstCatalogue(const TLayoutSource& layout, const QString& sCatalogueLine)
{
    QStringList slProblems;
    auto fnProblem = [&](const QString& sText) { slProblems << QStringLiteral("%1: %2").arg(layout.sFile, sText); };
    if (sCatalogueLine.size() != 72) {
        fnProblem(QStringLiteral("catalogue line is not 72 characters"));
        return slProblems;
    }
    // Columns count from 0: name 0-49, number 50-54, type 55-57, tiles 66-68, levels 69-70. A
    // numeric field that does not parse becomes 0.
    const QString sName = sCatalogueLine.left(50).trimmed();
    const int iNumber = sCatalogueLine.mid(50, 5).toInt();
    const QString sType = sCatalogueLine.mid(55, 3);
    const int iTiles = sCatalogueLine.mid(66, 3).toInt();
    const int iLevels = sCatalogueLine.mid(69, 2).toInt();

    if (layout.iNumber != iNumber)
        fnProblem(QStringLiteral("number %1, catalogue %2").arg(layout.iNumber).arg(iNumber));
    if (layout.sName != sName)
        fnProblem(QStringLiteral("name \"%1\", catalogue \"%2\"").arg(layout.sName, sName));
    // Only type 002 means memory; any other type expects a pairs layout.
    const bool bMemory = sType == QLatin1String("002");
    if (bMemory != (layout.eRules == ELayoutRules::Memory))
        fnProblem(QStringLiteral("rules %1, catalogue type %2 wants %3")
                      .arg(layout.eRules == ELayoutRules::Memory ? "memory" : "pairs", sType, bMemory ? "memory" : "pairs"));
    if (int(layout.vTiles.size()) != iTiles)
        fnProblem(QStringLiteral("%1 tiles, catalogue %2").arg(layout.vTiles.size()).arg(iTiles));
    // fnLevelCount gives the highest level in use, so an empty level below it still counts.
    if (layout.fnLevelCount() != iLevels)
        fnProblem(QStringLiteral("%1 levels, catalogue %2").arg(layout.fnLevelCount()).arg(iLevels));
    if (layout.vTiles.size() % 2 != 0)
        fnProblem(QStringLiteral("odd tile count %1").arg(layout.vTiles.size()));
    if (bMemory) {
        // A memory game deals level by level, pair by pair.
        for (int iLevel = 1; iLevel <= c_iLayoutSourceMaxLevel; ++iLevel)
            if (layout.fnTilesOnLevel(iLevel) % 2 != 0)
                fnProblem(QStringLiteral("level %1 holds an odd number of tiles (%2)").arg(iLevel).arg(layout.fnTilesOnLevel(iLevel)));
    }
    return slProblems;
}
