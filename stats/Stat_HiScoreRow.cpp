/*
 * Formats hi-score results as fixed-column text rows, reads fields back by column and ranks new
 * results against a list. Score and time drive the ranking, and a row in which either does not
 * parse counts as empty. The widths written by fnText() and the positions cut out by the readers
 * describe one layout and must change together.
 */
#include "Stat_HiScoreRow.h"

#include "Stat_Text.h"
#include "Util1.h"

namespace {
constexpr int kDataWidth = 120;
// Counted from 1: score 12, time 6, date 8 and clock 8, each with a blank after it, fill columns 1
// to 38.
constexpr int kPlayerColumn = 39;
constexpr int kPlayerWidth = 30;

// Rows whose score or time do not read rank as empty rows (a system-written row always reads).
bool rowFields(const QString& row, int& score, int& time)
{
    if (fnHiScoreRowIsEmpty(row))
        return false;
    // Index 12 is the blank between the fields, so the time starts at 13.
    return fnStatParseInt(row.left(12), score) && fnStatParseInt(row.mid(13, 6), time);
}

const char* const kDefaultNames[kHiScoreRows] = {"Amelia", "Bruno",  "Clara", "Dmitri", "Elena", "Felix", "Greta",
                                                 "Hector", "Ingrid", "Jonas", "Kira",   "Lucas", "Mira",  "Nils",
                                                 "Olga",   "Pablo",  "Rosa",  "Stefan", "Tilda", "Viktor"};

int defaultScore(int row)
{
    // 50, then 3 less per row up to row 13, then 2 less per row, never below 1.
    if (row <= 13)
        return 50 - 3 * (row - 1);
    // Row 13 has 50 - 36 = 14, row 14 has 12 and row 19 has 2; row 20 would reach 0 and is raised
    // to 1.
    return qMax(1, 14 - 2 * (row - 13));
}
}

QString THiScoreRow::fnText() const
{
    const QChar blank = QLatin1Char(' ');
    QString row;
    row += fnStatIntToStrZero(iScore, 12) + blank;
    row += fnStatIntToStrZero(iElapsed, 6) + blank;
    // An invalid date turns into an empty string, and the padding keeps the later columns in
    // place.
    row += fnStatFieldText(oDate.toString(QStringLiteral("yyyyMMdd")), 8) + blank;
    row += fnStatFieldText(fnStatClockText(oTime), 8) + blank;
    row += fnStatFieldText(sPlayer, kPlayerWidth) + blank;
    row += fnStatFieldText(sShuffleNumber, 15) + blank;
    // "Won " carries a blank to match the four characters of "Lost".
    row += (bWon ? QStringLiteral("Won ") : QStringLiteral("Lost")) + blank;
    row += fnStatIntToStrZero(iReshuffles, 6) + blank;
    row += fnStatIntToStrZero(iHints, 6) + blank;
    row += fnStatIntToStrZero(iUndo, 6) + blank;
    row += fnStatIntToStrZero(iRedo, 6) + blank;
    row += fnStatFieldText(sScoreType, 2);
    return fnHiScoreFinishRow(row);
}

QStringList fnHiScoreKeys(const QString& sKindScore)
{
    QStringList keys;
    for (int i = 1; i <= kHiScoreRows; ++i)
        keys << sKindScore + QLatin1Char('-') + fnStatIntToStrZero(i, 2);
    return keys;
}

QString fnHiScoreBlankRow()
{
    return fnStrSpace(kDataWidth + 1) + QLatin1Char('x');
}

QString fnHiScoreFinishRow(const QString& row)
{
    return fnStatFieldText(row, kDataWidth) + QStringLiteral(" x");
}

bool fnHiScoreRowIsEmpty(const QString& row)
{
    return row.left(12).trimmed().isEmpty();
}

bool fnHiScoreRowHasText(const QString& row)
{
    // Looks beyond the score, so a row with a blank score but a date still has text, although it
    // ranks as empty.
    return !row.left(30).trimmed().isEmpty();
}

int fnHiScoreRowScore(const QString& row)
{
    int score = 0, time = 0;
    return rowFields(row, score, time) ? score : kHiScoreEmptyScore;
}

int fnHiScoreRowTime(const QString& row)
{
    int score = 0, time = 0;
    return rowFields(row, score, time) ? time : kHiScoreEmptyTime;
}

QString fnHiScoreRowPlayer(const QString& row)
{
    // Only the right side is trimmed, so leading characters of the name survive.
    return fnRTrim(row.mid(kPlayerColumn - 1, kPlayerWidth));
}

int fnHiScoreInsertIndex(const QStringList& rows, int iScore, int iTime)
{
    for (int i = 0; i < kHiScoreRows; ++i) {
        // A list shorter than 20 rows is treated as if empty rows followed. Against 50, 47, 44
        // with times 250, 235, 220, a result of 47 in 200 gives index 1, and 47 in 235 gives 2.
        const QString row = i < rows.size() ? rows[i] : QString();
        const int score = fnHiScoreRowScore(row);
        const int time = fnHiScoreRowTime(row);
        if (iScore > score || (iScore == score && iTime < time))
            return i;
    }
    return -1;
}

QStringList fnHiScoreDefaultRows(const QDate& oDate, const QTime& oTime)
{
    QStringList rows;
    for (int i = 1; i <= kHiScoreRows; ++i) {
        THiScoreRow r;
        r.iScore = defaultScore(i);
        // Times run from 250 for the first row down to 5 for the last.
        r.iElapsed = 5 * r.iScore;
        r.oDate = oDate;
        r.oTime = oTime;
        r.sPlayer = QStringLiteral("* ") + QLatin1String(kDefaultNames[i - 1]);
        r.sShuffleNumber = QStringLiteral("000000000000000");
        r.bWon = true;
        rows << r.fnText();
    }
    return rows;
}
