/*
 * Answers questions about games from m_slGames, where each built-in game is one text line with
 * fixed columns. fnCreateArrayGames has to fill that list first, otherwise every built-in lookup
 * finds nothing. Searches by number go through fnGameLine, and field then cuts the numbers out of
 * the line found. Names missing from the list, and numbers from 10000 up, are passed to the
 * custom-layout functions.
 */
#include "TMahJong_Base.h"

#include "Jong_GameCatalogueLines.h"
#include "Util1.h"

#include <algorithm>

namespace {
using namespace CatalogueColumns;

// A blank or non-numeric column, or one past the end of the line, gives -1, so it can be told from
// a real 0.
int field(const QString& line, int at, int width)
{
    bool ok = false;
    const int value = line.mid(at, width).toInt(&ok);
    return ok ? value : -1;
}
}

void TMahJong_Base::fnCreateArrayGames()
{
    m_slGames = fnGameCatalogueLines();
}

QString TMahJong_Base::fnGameLine(int iGame) const
{
    // The number column is compared as five-character text, so game 42 is sought as "00042" and
    // larger numbers could not match.
    if (iGame < 0 || iGame > 99999)
        return QString();
    const QString number = fnIntToStrZero(iGame, 5);
    for (const QString& line : m_slGames)
        if (line.mid(kNumberAt, 5) == number)
            return line;
    return QString();
}

// Built-in names are tried first and win over a custom layout of the same name; the comparison is
// case-sensitive.
int TMahJong_Base::fnGameNameToNum(const QString& sGameName) const
{
    for (const QString& line : m_slGames)
        if (fnRTrim(line.left(kNameWidth)) == sGameName)
            return field(line, kNumberAt, 5);
    return fnCustomGame_NameToNum(sGameName);
}

QString TMahJong_Base::fnGameNumToName(int iGame) const
{
    if (iGame >= 10000)
        return fnCustomGame_NumToName(iGame);
    const QString line = fnGameLine(iGame);
    return line.isEmpty() ? QString() : fnRTrim(line.left(kNameWidth));
}

int TMahJong_Base::fnGameNumToCategory(int iGame) const
{
    const QString line = fnGameLine(iGame);
    return line.isEmpty() ? -1 : field(line, kTypeAt, 3);
}

bool TMahJong_Base::fnGetRule_ChanceOfWinningLevel(int& iChanceLevel, int iChance1, int iChance2)
{
    iChanceLevel = -1;
    if (iChance2 == 0)
        return false;
    const double r = double(iChance1) / double(iChance2);
    // Upper bounds are inclusive: 1 in 5 is 0.2 and gives level 2, 1 in 4 gives level 1, and 1 in
    // 2 gives level 0.
    if (r <= 0.02)
        iChanceLevel = 4;
    else if (r <= 0.1)
        iChanceLevel = 3;
    else if (r <= 0.2)
        iChanceLevel = 2;
    else if (r <= 1.0 / 3.0)
        iChanceLevel = 1;
    else
        iChanceLevel = 0;
    return true;
}

bool TMahJong_Base::fnGetRule_ChanceOfWinning(int iGame, int& iChanceLevel, int& iChance1, int& iChance2) const
{
    iChanceLevel = -1;
    iChance1 = iChance2 = 0;
    const QString line = fnGameLine(iGame);
    if (line.isEmpty())
        return false;
    iChance1 = field(line, kChanceAAt, 3);
    iChance2 = field(line, kChanceBAt, 3);
    fnGetRule_ChanceOfWinningLevel(iChanceLevel, iChance1, iChance2);
    // True means the game exists; the level is still -1 when the second chance number is 0.
    return true;
}

bool TMahJong_Base::fnGetRule_Info(int iGame, int& iTime, int& iChanceLevel, int& iChance1, int& iChance2, int& iTilesNumber,
                                   int& iLevels) const
{
    // An unknown game leaves all outputs at -1, whereas fnGetRule_ChanceOfWinning leaves its two
    // chances at 0.
    iTime = iChanceLevel = iChance1 = iChance2 = iTilesNumber = iLevels = -1;
    const QString line = fnGameLine(iGame);
    if (line.isEmpty())
        return false;
    fnGetRule_ChanceOfWinning(iGame, iChanceLevel, iChance1, iChance2);
    iTime = field(line, kTimeAt, 2);
    iTilesNumber = field(line, kTilesAt, 3);
    iLevels = field(line, kLevelsAt, 2);
    return true;
}

void TMahJong_Base::fnFillStringsGames(QStringList& list) const
{
    list.clear();
    for (const QString& line : m_slGames)
        list << fnRTrim(line.left(kNameWidth));
    QStringList custom;
    fnCustomGame_List(custom);
    for (const QString& line : custom)
        list << fnRTrim(line.left(kNameWidth));
    // A stable sort keeps names that differ only in case in their added order, built-in before
    // custom.
    std::stable_sort(list.begin(), list.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}
