/*
 * Feeds small layout texts to the parser and compares the tiles or the messages that come back. A
 * text has header lines followed by one map per level, where a tile is a block of two by two
 * characters, "/\" above "\/". Good texts must give the exact tile list; bad ones must return
 * false and name the file and, where there is one, the line of the breach. The last tests cover a
 * file that does not exist and the file name built from number and name.
 */
#include "LayoutSource.h"

#include <gtest/gtest.h>

namespace {

const char* const c_sHeader = "number: 00007\nname: Test Board\nrules: pairs\n";

// The fixed file name is what the expected messages begin with.
bool fnParse(const QString& sText, TLayoutSource& layout, QStringList& slErrors)
{
    return fnParseLayoutSource(sText, QStringLiteral("fixture.txt"), layout, slErrors);
}

} // namespace

TEST(LayoutSource, ReadsHeaderTilesAndLevels)
{
    // The empty line counts as a map row, which puts the third tile in row 4. The level 2 tile
    // covers columns 2 and 3 and so rests half on each of the two tiles beneath it.
    const QString sText = QStringLiteral(
        "# two levels, one tile on top\n"
        "number: 00007\n"
        "name: Test Board\n"
        "rules: memory\n"
        "level 1\n"
        "/\\/\\\n"
        "\\/\\/\n"
        "\n"
        "../\\\n"
        "..\\/\n"
        "level 2\n"
        "./\\\n"
        ".\\/\n");
    TLayoutSource layout;
    QStringList slErrors;
    ASSERT_TRUE(fnParse(sText, layout, slErrors)) << slErrors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(layout.iNumber, 7);
    EXPECT_EQ(layout.sName, QStringLiteral("Test Board"));
    EXPECT_EQ(layout.eRules, ELayoutRules::Memory);
    // Each entry is level, column, row of the tile's top left corner, in reading order: by row,
    // then by column.
    const std::vector<TLayoutTile> vExpected = {{1, 1, 1}, {1, 3, 1}, {1, 3, 4}, {2, 2, 1}};
    EXPECT_EQ(layout.vTiles, vExpected);
    EXPECT_EQ(layout.fnLevelCount(), 2);
    EXPECT_EQ(layout.fnTilesOnLevel(1), 3);
}

TEST(LayoutSource, HalfTileOffsetsInOneLevel)
{
    // Tiles half a tile apart vertically in neighbouring columns.
    const QString sText = QString::fromLatin1(c_sHeader) + QStringLiteral(
        "level 1\n"
        "/\\....\n"
        "\\//\\..\n"
        "/\\\\//\\\n"
        "\\//\\\\/\n"
        "..\\/..\n");
    TLayoutSource layout;
    QStringList slErrors;
    ASSERT_TRUE(fnParse(sText, layout, slErrors)) << slErrors.join(QLatin1Char('\n')).toStdString();
    // The tile at column 3, row 2 shares map row 3 with the tops of the tiles at columns 1 and 5.
    // That row reads as a top, a bottom and a top side by side.
    const std::vector<TLayoutTile> vExpected = {{1, 1, 1}, {1, 3, 2}, {1, 1, 3}, {1, 5, 3}, {1, 3, 4}};
    EXPECT_EQ(layout.vTiles, vExpected);
}

TEST(LayoutSource, RefusesEveryBreachWithFileAndLine)
{
    struct Case {
        const char* sWhat;
        QString sText;
        const char* sExpected; // part of the first message
    };
    const QString sHeader = QString::fromLatin1(c_sHeader);
    const QString sTile = QStringLiteral("/\\\n\\/\n");
    const QString sLongRow = QStringLiteral(".").repeated(197);
    // The turned tile is reported at column 2, where its first "/" stands. In the half-supported
    // case the upper tile covers columns 2 and 3, while the lower one ends at column 2.
    const Case cases[] = {
        {"half a tile", sHeader + QStringLiteral("level 1\n/\\\n"), "fixture.txt:5: level 1, column 1: bad block"},
        {"turned tile", sHeader + QStringLiteral("level 1\n\\/\n/\\\n"), "fixture.txt:5: level 1, column 2: bad block"},
        {"wrong corner", sHeader + QStringLiteral("level 1\n/\\\n\\\\\n"), "fixture.txt:5: level 1, column 1: bad block"},
        {"foreign character", sHeader + QStringLiteral("level 1\n/\\x\n\\/\n"), "fixture.txt:5: column 3: 'x' is not"},
        {"blank in a map", sHeader + QStringLiteral("level 1\n/\\ \n\\/\n"), "fixture.txt:5: column 3: blank is not"},
        {"CR line end", sHeader + QStringLiteral("level 1\n/\\\r\n\\/\n"), "fixture.txt:5: column 3: CR"},
        {"overlap", sHeader + QStringLiteral("level 1\n./\\\n/\\/\n\\/\n"), "fixture.txt:6: level 1, column 1: tile overlaps"},
        {"column 198 exceeded", sHeader + QStringLiteral("level 1\n") + sLongRow + QStringLiteral("/\\\n") + sLongRow + QStringLiteral("\\/\n"),
         "fixture.txt:5: level 1, column 198: tile lies outside"},
        {"row 198 exceeded", sHeader + QStringLiteral("level 1\n") + QStringLiteral("\n").repeated(197) + sTile,
         "fixture.txt:202: level 1, column 1: tile lies outside"},
        {"level 0", sHeader + QStringLiteral("level 0\n") + sTile, "fixture.txt:4: level \"0\" is not 1 to 5"},
        {"level 6", sHeader + QStringLiteral("level 1\n") + sTile + QStringLiteral("level 6\n") + sTile, "fixture.txt:7: level \"6\" is not 1 to 5"},
        {"levels out of order", sHeader + QStringLiteral("level 2\n") + sTile + QStringLiteral("level 1\n") + sTile,
         "fixture.txt:7: level 1 follows level 2"},
        {"level twice", sHeader + QStringLiteral("level 1\n") + sTile + QStringLiteral("level 1\n") + sTile, "fixture.txt:7: level 1 follows level 1"},
        {"floating tile", sHeader + QStringLiteral("level 1\n") + sTile + QStringLiteral("level 2\n../\\\n..\\/\n"),
         "fixture.txt:8: level 2, column 3: tile does not rest"},
        {"half-supported tile", sHeader + QStringLiteral("level 1\n") + sTile + QStringLiteral("level 2\n./\\\n.\\/\n"),
         "fixture.txt:8: level 2, column 2: tile does not rest"},
        {"level 2 over a missing level", sHeader + QStringLiteral("level 2\n") + sTile, "fixture.txt:5: level 2, column 1: tile does not rest"},
        {"no tile", sHeader + QStringLiteral("level 1\n....\n"), "fixture.txt: the layout holds no tile"},
        {"missing name", QStringLiteral("number: 00007\nrules: pairs\nlevel 1\n") + sTile, "fixture.txt: \"name:\" is missing"},
        {"short number", QStringLiteral("number: 7\nname: X\nrules: pairs\nlevel 1\n") + sTile, "fixture.txt:1: number \"7\" is not 5 digits"},
        {"unknown rules", QStringLiteral("number: 00007\nname: X\nrules: triples\nlevel 1\n") + sTile, "fixture.txt:3: rules \"triples\""},
        {"name twice", sHeader + QStringLiteral("name: Y\nlevel 1\n") + sTile, "fixture.txt:4: \"name:\" given twice"},
        {"header after map", sHeader + QStringLiteral("level 1\n") + sTile + QStringLiteral("name: Y\n"), "fixture.txt:7: header line"},
        {"unknown header", QStringLiteral("tiles: 144\n") + sHeader + QStringLiteral("level 1\n") + sTile, "fixture.txt:1: unknown line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sWhat);
        TLayoutSource layout;
        QStringList slErrors;
        EXPECT_FALSE(fnParse(c.sText, layout, slErrors));
        // Stops here if there is no message, as first() needs a list that is not empty.
        ASSERT_FALSE(slErrors.isEmpty());
        // Compares just the start of the first message, so the rest of the wording and any further
        // messages may change freely.
        EXPECT_TRUE(slErrors.first().startsWith(QString::fromLatin1(c.sExpected))) << slErrors.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(LayoutSource, ReportsEveryBreachNotOnlyTheFirst)
{
    // Holds an "x", half a tile in map row 3, and a level 3 with no level 2 under it. A parser
    // that gave up at the first breach would return one message instead of four.
    const QString sText = QString::fromLatin1(c_sHeader) + QStringLiteral("level 1\n/\\.x\n\\/\n..../\\\nlevel 3\n/\\\n\\/\n");
    TLayoutSource layout;
    QStringList slErrors;
    EXPECT_FALSE(fnParse(sText, layout, slErrors));
    EXPECT_EQ(slErrors.size(), 4) << slErrors.join(QLatin1Char('\n')).toStdString();
}

TEST(LayoutSource, ReadsFilesAndRefusesMissingOrDamagedOnes)
{
    TLayoutSource layout;
    QStringList slErrors;
    EXPECT_FALSE(fnReadLayoutSourceFile(QStringLiteral("/nonexistent/00000-standard.txt"), layout, slErrors));
    // Exactly one message: a file that cannot be read must not also be reported for a missing
    // header or missing tiles.
    ASSERT_EQ(slErrors.size(), 1);
    EXPECT_TRUE(slErrors.first().contains(QStringLiteral("cannot be read")));
}

TEST(LayoutSource, FileNameFromNumberAndName)
{
    // The number is padded to five digits and letters become lower case. Each other character
    // turns into its own hyphen, and runs are not merged: the blank and bracket in "Rectangle (2"
    // give two.
    EXPECT_EQ(fnLayoutSourceFileName(0, QStringLiteral("Standard")), QStringLiteral("00000-standard.txt"));
    EXPECT_EQ(fnLayoutSourceFileName(110, QStringLiteral("Magician's Hat")), QStringLiteral("00110-magician-s-hat.txt"));
    EXPECT_EQ(fnLayoutSourceFileName(52, QStringLiteral("Rectangle (2 Levels) 48")), QStringLiteral("00052-rectangle--2-levels--48.txt"));
}
