/*
 * Checks the built-in catalogue as raw text: every line has 72 characters in fixed columns, and
 * its position in the list is its game number. The first test walks all lines and tallies types
 * and flags, the second compares a few lines in full.
 */
#include "Jong_GameCatalogueLines.h"

#include <gtest/gtest.h>

namespace {

// Columns count from 1, as in the line layout: field(sLine, 51, 5) reads the characters at indexes
// 50 to 54.
QString field(const QString& sLine, int iColumn, int iWidth)
{
    return sLine.mid(iColumn - 1, iWidth);
}

} // namespace

TEST(GameCatalogueLines, EveryLineHasTheFixedColumnsAndTheNumbersRunInOrder)
{
    const QStringList slLines = fnGameCatalogueLines();
    ASSERT_EQ(slLines.size(), 163);
    int iPairs = 0;
    int iMemory = 0;
    QStringList slFlagged;
    for (int i = 0; i < slLines.size(); ++i) {
        const QString& sLine = slLines.at(i);
        SCOPED_TRACE(sLine.toStdString());
        ASSERT_EQ(sLine.size(), 72);
        EXPECT_EQ(field(sLine, 51, 5), QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')));
        EXPECT_FALSE(field(sLine, 1, 50).trimmed().isEmpty());
        EXPECT_FALSE(sLine.at(0).isSpace());
        bool bNumeric = true;
        // Columns 51 to 71, which is everything between the name and the closing flag.
        for (const QChar c : sLine.mid(50, 21))
            bNumeric = bNumeric && c.isDigit();
        EXPECT_TRUE(bNumeric);
        const QString sType = field(sLine, 56, 3);
        iPairs += sType == QLatin1String("001");
        iMemory += sType == QLatin1String("002");
        EXPECT_NE(field(sLine, 62, 3).toInt(), 0); // chance denominator
        const int iTiles = field(sLine, 67, 3).toInt();
        EXPECT_EQ(iTiles % 2, 0);
        const int iLevels = field(sLine, 70, 2).toInt();
        EXPECT_GE(iLevels, 1);
        EXPECT_LE(iLevels, 5);
        const QChar cFlag = sLine.at(71);
        EXPECT_TRUE(cFlag == QLatin1Char('Y') || cFlag == QLatin1Char('N'));
        if (cFlag == QLatin1Char('Y'))
            slFlagged << field(sLine, 51, 5);
    }
    // 151 + 12 = 163, so no line has a third type.
    EXPECT_EQ(iPairs, 151);
    EXPECT_EQ(iMemory, 12);
    EXPECT_EQ(slFlagged, QStringList({"00000", "00011", "00018"}));
}

TEST(GameCatalogueLines, SampleLinesCarryTheirFields)
{
    const QStringList slLines = fnGameCatalogueLines();
    ASSERT_EQ(slLines.size(), 163);
    struct Case {
        int iGame;
        const char* sName;
        const char* sFields;
    };
    // The pieces join into one 22-character text: 5 for the number, three times 3, then 2, 3, 2
    // and the flag. With the name padded to 50 that makes 72.
    const Case cases[] = {
        {0, "Standard", "00000" "001" "001" "003" "01" "144" "05" "Y"},
        {32, "American Pyramid", "00032" "001" "001" "100" "00" "252" "05" "N"},
        {81, "Leaf", "00081" "001" "009" "010" "01" "148" "02" "N"},
        {89, "Rectangle 16", "00089" "002" "001" "003" "00" "016" "01" "N"},
        {110, "Magician's Hat", "00110" "001" "001" "005" "01" "124" "03" "N"},
        {162, "Two Directions", "00162" "001" "001" "030" "00" "168" "03" "N"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(slLines.at(c.iGame), QString::fromLatin1(c.sName).leftJustified(50) + QString::fromLatin1(c.sFields));
}
