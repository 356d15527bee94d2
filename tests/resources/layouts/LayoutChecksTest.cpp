#include "Jong_GameCatalogueLines.h"
#include "LayoutCatalogueCheck.h"
#include "LayoutPlayability.h"

#include <gtest/gtest.h>

namespace {

TLayoutSource fnLayout(const QString& sMaps, const char* sRules = "pairs", const char* sNumber = "00050", const char* sName = "Rectangle 40")
{
    const QString sText = QStringLiteral("number: %1\nname: %2\nrules: %3\n").arg(QLatin1String(sNumber), QLatin1String(sName), QLatin1String(sRules)) + sMaps;
    TLayoutSource layout;
    QStringList slErrors;
    EXPECT_TRUE(fnParseLayoutSource(sText, QStringLiteral("fixture.txt"), layout, slErrors)) << slErrors.join(QLatin1Char('\n')).toStdString();
    return layout;
}

// A level-1 block of iColumns x iRows tiles, written as map rows.
QString fnBlock(int iColumns, int iRows, int iIndent = 0)
{
    const QString sIndent = QStringLiteral(".").repeated(iIndent);
    QString s;
    for (int r = 0; r < iRows; ++r)
        s += sIndent + QStringLiteral("/\\").repeated(iColumns) + QLatin1Char('\n') + sIndent + QStringLiteral("\\/").repeated(iColumns) + QLatin1Char('\n');
    return s;
}

} // namespace

TEST(LayoutPlayability, BoardsThatClearAndBoardsThatRunShortOfFreeTiles)
{
    struct Case {
        const char* sWhat;
        QString sMaps;
        bool bClears;
    };
    const Case cases[] = {
        {"one row", QStringLiteral("level 1\n") + fnBlock(6, 1), true},
        {"block of rows", QStringLiteral("level 1\n") + fnBlock(4, 3), true},
        {"pyramid", QStringLiteral("level 1\n") + fnBlock(4, 2) + QStringLiteral("level 2\n") + fnBlock(2, 1, 2), true},
        // Two tiles stacked: only the upper one is ever free.
        {"two-tile stack", QStringLiteral("level 1\n") + fnBlock(1, 1) + QStringLiteral("level 2\n") + fnBlock(1, 1), false},
        // Two on two: the upper pair goes first, then the lower.
        {"stacked pair", QStringLiteral("level 1\n") + fnBlock(2, 1) + QStringLiteral("level 2\n") + fnBlock(2, 1), true},
        // A row of three with a stack of three in the middle: after the ends go, one tile is free at a time.
        {"tower in a row", QStringLiteral("level 1\n") + fnBlock(3, 1) + QStringLiteral("level 2\n") + fnBlock(1, 1, 2) + QStringLiteral("level 3\n") + fnBlock(1, 1, 2)
                               + QStringLiteral("level 4\n") + fnBlock(1, 1, 2), false},
        // A row of four beside a two-tile stack: the deal takes the stack's top while three tiles are free.
        {"row beside a stack", QStringLiteral("level 1\n/\\/\\/\\/\\../\\\n\\/\\/\\/\\/..\\/\nlevel 2\n........../\\\n..........\\/\n"), true},
        // A middle tile blocked on both sides by neighbours half a row off stays blocked until one goes.
        {"half-row neighbours", QStringLiteral("level 1\n/\\..../\\\n\\//\\/\\\\/\n..\\/\\/..\n"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sWhat);
        const TPlayabilityResult result = fnCheckPairsPlayable(fnLayout(c.sMaps));
        EXPECT_EQ(result.bClears, c.bClears) << result.sStrategy.toStdString() << " left " << result.iTilesLeft;
        if (!result.bClears) {
            EXPECT_LT(result.iFreeTiles, 2);
        }
    }
}

TEST(LayoutPlayability, ShapesThatStrandStacksUnderRandomOrdersAreRefused)
{
    // Three lone stacks of two: the deal always finds a pair, but a third of all orders end on one stack.
    const QString sMaps = QStringLiteral("level 1\n/\\../\\../\\\n\\/..\\/..\\/\n"
                                         "level 2\n/\\../\\../\\\n\\/..\\/..\\/\n");
    const TPlayabilityResult result = fnCheckPairsPlayable(fnLayout(sMaps));
    EXPECT_FALSE(result.bClears);
    EXPECT_TRUE(result.sStrategy.startsWith(QStringLiteral("random order"))) << result.sStrategy.toStdString();
    EXPECT_GT(result.iRandomStuck * 4, result.iRandomRuns);
    EXPECT_EQ(result.iTilesLeft, 2);
    EXPECT_EQ(result.iFreeTiles, 1);
}

TEST(LayoutCatalogueCheck, ComparesNumberNameRulesTilesAndLevels)
{
    const QStringList slCatalogue = fnGameCatalogueLines();
    ASSERT_EQ(slCatalogue.size(), 163);
    const QString sLine50 = slCatalogue.at(50); // Rectangle 40: memory, 40 tiles, 1 level
    EXPECT_TRUE(fnCheckLayoutAgainstCatalogue(fnLayout(QStringLiteral("level 1\n") + fnBlock(8, 5), "memory"), sLine50).isEmpty());

    struct Case {
        const char* sWhat;
        TLayoutSource layout;
        const char* sExpected;
    };
    const Case cases[] = {
        {"rules", fnLayout(QStringLiteral("level 1\n") + fnBlock(8, 5), "pairs"), "rules pairs, catalogue type 002 wants memory"},
        {"tiles", fnLayout(QStringLiteral("level 1\n") + fnBlock(8, 4), "memory"), "32 tiles, catalogue 40"},
        {"levels", fnLayout(QStringLiteral("level 1\n") + fnBlock(8, 4) + QStringLiteral("level 2\n") + fnBlock(8, 1), "memory"), "2 levels, catalogue 1"},
        {"name", fnLayout(QStringLiteral("level 1\n") + fnBlock(8, 5), "memory", "00050", "Rectangle 41"), "name \"Rectangle 41\", catalogue \"Rectangle 40\""},
        {"number", fnLayout(QStringLiteral("level 1\n") + fnBlock(8, 5), "memory", "00051"), "number 51, catalogue 50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sWhat);
        const QStringList slProblems = fnCheckLayoutAgainstCatalogue(c.layout, sLine50);
        ASSERT_EQ(slProblems.size(), 1) << slProblems.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(slProblems.first(), QStringLiteral("fixture.txt: ") + QString::fromLatin1(c.sExpected));
    }
}

TEST(LayoutCatalogueCheck, MemoryLevelsMustHoldPairs)
{
    // Rectangle (2 Levels) 32: 32 tiles on two levels; 17 + 15 is refused although the total fits.
    const QString sLine = fnGameCatalogueLines().at(126);
    const QString sMaps = QStringLiteral("level 1\n") + fnBlock(17, 1) + QStringLiteral("level 2\n") + fnBlock(15, 1);
    const QStringList slProblems = fnCheckLayoutAgainstCatalogue(fnLayout(sMaps, "memory", "00126", "Rectangle (2 Levels) 32"), sLine);
    ASSERT_EQ(slProblems.size(), 2) << slProblems.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(slProblems.at(0).contains(QStringLiteral("level 1 holds an odd number of tiles (17)")));
    EXPECT_TRUE(slProblems.at(1).contains(QStringLiteral("level 2 holds an odd number of tiles (15)")));
}
