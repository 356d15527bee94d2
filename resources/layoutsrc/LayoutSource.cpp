/*
 * Turns the text of a layout source into a list of tiles, with messages that name the file and,
 * where there is one, the line. A file is read and checked for valid UTF-8, then a parser sorts
 * its lines into header values and level maps. Only after all lines are read does it check the
 * header and cut the maps into tiles, from the lowest level up, handing the cells covered by each
 * level to the next one. Errors are collected rather than ending the parse, so a layout may be
 * partly filled when the result is false.
 */
#include "LayoutSource.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <set>
#include <utility>

// Takes the highest level number, not the number of different levels: tiles on levels 1 and 3
// alone give 3. Without tiles the result is 0.
int TLayoutSource::fnLevelCount() const
{
    int iLevels = 0;
    for (const TLayoutTile& tile : vTiles)
        iLevels = std::max(iLevels, tile.iLevel);
    return iLevels;
}

int TLayoutSource::fnTilesOnLevel(int iLevel) const
{
    return int(std::count_if(vTiles.begin(), vTiles.end(), [iLevel](const TLayoutTile& t) { return t.iLevel == iLevel; }));
}

namespace {

constexpr int c_iMaxErrors = 40;

// One map line with its 1-based line in the source. The line is kept because skipped comment lines
// make it differ from the row's place in the map.
struct TMapRow {
    int iLine = 0;
    QString sCells;
};

struct TMapLevel {
    int iLevel = 0;
    int iLine = 0;
    std::vector<TMapRow> vRows;
};

// Good for a single text: levels, seen keys and the error count are never reset. The caller's
// error list is held by reference and must outlive the parser.
class TLayoutSourceParser {
public:
    TLayoutSourceParser(const QString& sFileName, QStringList& slErrors) : m_sFile(sFileName), m_slErrors(slErrors) {}

    bool fnParse(const QString& sText, TLayoutSource& layout)
    {
        // The caller's list may already hold messages from other sources, so success means that
        // this parse added none.
        const int iErrorsBefore = int(m_slErrors.size());
        layout = TLayoutSource();
        layout.sFile = m_sFile;
        fnReadLines(sText, layout);
        fnCheckHeader();
        std::set<std::pair<int, int>> setBelow;
        int iLevelBelow = 0;
        for (const TMapLevel& level : m_vLevels) {
            // With level 3 directly after level 1, 3 is not 1 + 1, so the set is emptied and each
            // tile on level 3 is reported as resting on nothing.
            if (level.iLevel != iLevelBelow + 1)
                setBelow.clear(); // the level under this one is empty
            setBelow = fnClaimTiles(level, setBelow, layout);
            iLevelBelow = level.iLevel;
        }
        if (layout.vTiles.empty())
            fnError(0, QStringLiteral("the layout holds no tile"));
        return int(m_slErrors.size()) == iErrorsBefore;
    }

private:
    void fnError(int iLine, const QString& sMessage)
    {
        if (m_iErrors++ < c_iMaxErrors)
            m_slErrors << (iLine > 0 ? QStringLiteral("%1:%2: %3").arg(m_sFile).arg(iLine).arg(sMessage)
                                     : QStringLiteral("%1: %2").arg(m_sFile, sMessage));
        else if (m_iErrors == c_iMaxErrors + 1)
            m_slErrors << QStringLiteral("%1: further errors left out").arg(m_sFile);
    }

    void fnReadLines(const QString& sText, TLayoutSource& layout)
    {
        static const QRegularExpression reHeader(QStringLiteral("^(number|name|rules):(.*)$"));
        static const QRegularExpression reLevel(QStringLiteral("^level\\s+(\\S+)\\s*$"));
        QStringList slLines = sText.split(QLatin1Char('\n'));
        // A text ending in a line feed splits into one last empty piece, which would otherwise be
        // stored as a map row.
        if (!slLines.isEmpty() && slLines.last().isEmpty())
            slLines.removeLast();
        for (int i = 0; i < slLines.size(); ++i) {
            const int iLine = i + 1;
            const QString& sLine = slLines.at(i);
            // A comment takes up no map row: the rows before and after it become neighbours. The
            // '#' must be the first character.
            if (sLine.startsWith(QLatin1Char('#')))
                continue;
            if (const QRegularExpressionMatch m = reLevel.match(sLine); m.hasMatch()) {
                fnStartLevel(iLine, m.captured(1));
                continue;
            }
            if (const QRegularExpressionMatch m = reHeader.match(sLine); m.hasMatch()) {
                if (!m_vLevels.empty())
                    fnError(iLine, QStringLiteral("header line \"%1\" after the first level").arg(sLine));
                else
                    fnReadHeader(iLine, m.captured(1), m.captured(2).trimmed(), layout);
                continue;
            }
            if (m_vLevels.empty()) {
                if (!sLine.trimmed().isEmpty())
                    fnError(iLine, QStringLiteral("unknown line \"%1\" (expected number:, name:, rules: or level N)").arg(sLine));
                continue;
            }
            // After a rejected level line, its rows must not be appended to the level accepted
            // before it, which is what back() would still return.
            if (!m_bLevelUsable)
                continue;
            // Every other line inside a level is a row, even an empty one. A row with bad
            // characters is stored too, so that the rows after it keep their position.
            fnCheckMapRow(iLine, sLine);
            m_vLevels.back().vRows.push_back({iLine, sLine});
        }
    }

    void fnStartLevel(int iLine, const QString& sLevel)
    {
        bool bOk = false;
        const int iLevel = sLevel.toInt(&bOk);
        // Cleared before the checks, so that both early returns leave the following rows ignored.
        m_bLevelUsable = false;
        if (!bOk || iLevel < 1 || iLevel > c_iLayoutSourceMaxLevel) {
            fnError(iLine, QStringLiteral("level \"%1\" is not 1 to %2").arg(sLevel).arg(c_iLayoutSourceMaxLevel));
            return;
        }
        // The order matters because fnParse passes the cells of each level on to the next. Gaps
        // are let through here; fnParse deals with them.
        if (!m_vLevels.empty() && iLevel <= m_vLevels.back().iLevel) {
            fnError(iLine, QStringLiteral("level %1 follows level %2: levels must be listed in increasing order, each once")
                               .arg(iLevel).arg(m_vLevels.back().iLevel));
            return;
        }
        m_vLevels.push_back({iLevel, iLine, {}});
        m_bLevelUsable = true;
    }

    void fnReadHeader(int iLine, const QString& sKey, const QString& sValue, TLayoutSource& layout)
    {
        // The first value stays in force; a repeated key is reported and its value ignored.
        if (m_setKeys.count(sKey) != 0) {
            fnError(iLine, QStringLiteral("\"%1:\" given twice").arg(sKey));
            return;
        }
        // Recorded before the value is checked, so a bad value is reported once and not also as a
        // missing key.
        m_setKeys.insert(sKey);
        // The header pattern admits just three keys, so whatever is neither number nor name below
        // is rules. A number keeps its leading zeros only in the text: "00042" is stored as 42.
        if (sKey == QLatin1String("number")) {
            static const QRegularExpression reNumber(QStringLiteral("^[0-9]{5}$"));
            if (reNumber.match(sValue).hasMatch())
                layout.iNumber = sValue.toInt();
            else
                fnError(iLine, QStringLiteral("number \"%1\" is not 5 digits").arg(sValue));
        } else if (sKey == QLatin1String("name")) {
            // The limit equals the width of the name column in the catalogue line.
            if (sValue.isEmpty() || sValue.size() > 50)
                fnError(iLine, QStringLiteral("name must have 1 to 50 characters"));
            else
                layout.sName = sValue;
        } else if (sValue == QLatin1String("pairs")) {
            layout.eRules = ELayoutRules::Pairs;
        } else if (sValue == QLatin1String("memory")) {
            layout.eRules = ELayoutRules::Memory;
        } else {
            fnError(iLine, QStringLiteral("rules \"%1\" is neither pairs nor memory").arg(sValue));
        }
    }

    void fnCheckHeader()
    {
        for (const char* sKey : {"number", "name", "rules"})
            if (m_setKeys.count(QLatin1String(sKey)) == 0)
                fnError(0, QStringLiteral("\"%1:\" is missing").arg(QLatin1String(sKey)));
    }

    void fnCheckMapRow(int iLine, const QString& sCells)
    {
        for (int i = 0; i < sCells.size(); ++i) {
            const QChar c = sCells.at(i);
            // Carriage returns and blanks are spelled out because they would be invisible in the
            // message.
            if (c != QLatin1Char('.') && c != QLatin1Char('/') && c != QLatin1Char('\\')) {
                const QString sShown = c == QLatin1Char('\r') ? QStringLiteral("CR (line ends must be LF)")
                                       : c == QLatin1Char(' ') ? QStringLiteral("blank")
                                                              : QStringLiteral("'%1'").arg(c);
                fnError(iLine, QStringLiteral("column %1: %2 is not '.', '/' or '\\'").arg(i + 1).arg(sShown));
            }
        }
    }

    // Claims a 2 x 2 block at every unclaimed '/', scanning rows top to bottom and each row left to right.
    // setBelow holds the occupied cells (column, row) of the level below; returns those of this level.
    std::set<std::pair<int, int>> fnClaimTiles(const TMapLevel& level, const std::set<std::pair<int, int>>& setBelow,
                                               TLayoutSource& layout)
    {
        const std::vector<TMapRow>& vRows = level.vRows;
        // Rows may differ in length. Anything past the end of a row or below the last one reads as
        // '.', so the shape test can look one cell right and down without its own bounds checks.
        auto fnCell = [&vRows](int iRow, int iCol) -> QChar {
            if (iRow >= int(vRows.size()) || iCol >= vRows[iRow].sCells.size())
                return QLatin1Char('.');
            return vRows[iRow].sCells.at(iCol);
        };
        std::vector<std::vector<bool>> vClaimed(vRows.size() + 1);
        for (size_t r = 0; r < vRows.size(); ++r)
            vClaimed[r].assign(vRows[r].sCells.size() + 1, false);
        vClaimed[vRows.size()].assign(1, false);
        auto fnClaimed = [&vClaimed](int iRow, int iCol) {
            return iRow < int(vClaimed.size()) && iCol < int(vClaimed[iRow].size()) && vClaimed[iRow][iCol];
        };

        std::set<std::pair<int, int>> setHere;
        for (int r = 0; r < int(vRows.size()); ++r) {
            const int iLine = vRows[r].iLine;
            for (int c = 0; c < vRows[r].sCells.size(); ++c) {
                // In this scan order a tile's top left '/' comes first and claims all four cells,
                // so its bottom right '/' is already claimed when the scan gets there and does not
                // start another tile.
                if (fnCell(r, c) != QLatin1Char('/') || fnClaimed(r, c))
                    continue;
                // Claimed even if the block turns out bad, so the last pass does not report the
                // same character again.
                vClaimed[r][c] = true;
                const bool bShape = fnCell(r, c + 1) == QLatin1Char('\\') && fnCell(r + 1, c) == QLatin1Char('\\')
                                    && fnCell(r + 1, c + 1) == QLatin1Char('/');
                if (!bShape) {
                    fnError(iLine, QStringLiteral("level %1, column %2: bad block, a tile reads /\\ over \\/").arg(level.iLevel).arg(c + 1));
                    continue;
                }
                // Example: rows "./\", "/\/" and "\/." hold two well-formed blocks sharing the '\'
                // in row 2, column 2. The upper tile claims it first, so the block starting at row
                // 2, column 1 is reported.
                if (fnClaimed(r, c + 1) || fnClaimed(r + 1, c) || fnClaimed(r + 1, c + 1)) {
                    fnError(iLine, QStringLiteral("level %1, column %2: tile overlaps another tile").arg(level.iLevel).arg(c + 1));
                    continue;
                }
                // The shape test found real characters in all four cells, so these writes stay
                // inside vClaimed.
                vClaimed[r][c + 1] = true;
                vClaimed[r + 1][c] = true;
                vClaimed[r + 1][c + 1] = true;
                // Tile positions count from 1 and name the top left cell; the tile also covers iX
                // + 1 and iY + 1, which is why the limit is tested on those.
                const int iX = c + 1;
                const int iY = r + 1;
                if (iX + 1 > c_iLayoutSourceMaxCell || iY + 1 > c_iLayoutSourceMaxCell) {
                    fnError(iLine, QStringLiteral("level %1, column %2: tile lies outside columns and rows 1 to %3")
                                       .arg(level.iLevel).arg(iX).arg(c_iLayoutSourceMaxCell));
                    continue;
                }
                const std::array<std::pair<int, int>, 4> cells = {{{iX, iY}, {iX + 1, iY}, {iX, iY + 1}, {iX + 1, iY + 1}}};
                if (level.iLevel > 1) {
                    // Support is tested cell by cell, so a tile may straddle others: one at column
                    // 2 covers columns 2 and 3 and can rest on tiles at columns 1 and 3 of the
                    // same row.
                    const bool bRests = std::all_of(cells.begin(), cells.end(), [&setBelow](const auto& cell) { return setBelow.count(cell) != 0; });
                    if (!bRests)
                        fnError(iLine, QStringLiteral("level %1, column %2: tile does not rest on tiles of level %3")
                                           .arg(level.iLevel).arg(iX).arg(level.iLevel - 1));
                }
                // A tile without support is still stored, so that tiles standing on it are not
                // reported as well.
                setHere.insert(cells.begin(), cells.end());
                layout.vTiles.push_back({level.iLevel, iX, iY});
            }
        }
        for (int r = 0; r < int(vRows.size()); ++r)
            for (int c = 0; c < vRows[r].sCells.size(); ++c) {
                // Every '/' has been claimed by now, so only a '\' can be left over, such as the
                // third character of "/\\" above "\/".
                const QChar ch = fnCell(r, c);
                if ((ch == QLatin1Char('/') || ch == QLatin1Char('\\')) && !fnClaimed(r, c))
                    fnError(vRows[r].iLine, QStringLiteral("level %1, column %2: '%3' belongs to no tile").arg(level.iLevel).arg(c + 1).arg(ch));
            }
        return setHere;
    }

    QString m_sFile;
    QStringList& m_slErrors;
    int m_iErrors = 0;
    std::vector<TMapLevel> m_vLevels;
    bool m_bLevelUsable = false;
    std::set<QString> m_setKeys;
};

} // namespace

bool fnParseLayoutSource(const QString& sText, const QString& sFileName, TLayoutSource& layout, QStringList& slErrors)
{
    return TLayoutSourceParser(sFileName, slErrors).fnParse(sText, layout);
}

bool fnReadLayoutSourceFile(const QString& sPath, TLayoutSource& layout, QStringList& slErrors)
{
    QFile file(sPath);
    if (!file.open(QIODevice::ReadOnly)) {
        slErrors << QStringLiteral("%1: cannot be read: %2").arg(sPath, file.errorString());
        // Emptied so that the caller does not go on with values from an earlier source; fnParse
        // does the same at its start.
        layout = TLayoutSource();
        return false;
    }
    const QByteArray baText = file.readAll();
    const QString sText = QString::fromUtf8(baText);
    // Decoding puts a replacement character in place of invalid bytes, so encoding the text again
    // gives different bytes.
    if (sText.toUtf8() != baText) {
        slErrors << QStringLiteral("%1: not valid UTF-8").arg(sPath);
        layout = TLayoutSource();
        return false;
    }
    return fnParseLayoutSource(sText, QFileInfo(sPath).fileName(), layout, slErrors);
}

QString fnLayoutSourceFileName(int iNumber, const QString& sName)
{
    // Each character outside a-z and 0-9 becomes its own dash, and runs are not merged: number 7
    // with the name "Cat & Mouse" gives "00007-cat---mouse.txt".
    QString sSlug;
    for (const QChar c : sName.toLower())
        sSlug += (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c : QLatin1Char('-');
    return QStringLiteral("%1-%2.txt").arg(iNumber, 5, 10, QLatin1Char('0')).arg(sSlug);
}
