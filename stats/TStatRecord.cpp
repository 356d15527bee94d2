/*
 * Turns a player's record into fixed-column text and back, and adds finished games to it. Reading
 * cuts every field out by its column, so writing has to keep the same widths and single blanks.
 * Adding a game limits each number to what its field can hold, so that the text can be read again.
 */
#include "TStatRecord.h"

#include "Stat_Text.h"

namespace {
struct Field {
    int column;
    int width;
};
// Columns count from 1, and fieldText takes the 1 off: {8, 6} is characters 7 to 12 counted from
// 0, after the blank at 6.
constexpr Field kCounts[] = {{1, 6}, {8, 6}, {15, 6}, {22, 6}, {29, 6}, {36, 6}};
constexpr Field kTotal = {43, 12};
constexpr Field kReserved = {56, 12};
// The largest numbers the columns hold: a count or total that would outgrow its field stops there
// (written wider it would turn into "*" and lose itself and every later field at the next read).
constexpr int kMaxCount = 999999;
constexpr qint64 kMaxTotal = 999999999999LL;
// The minus sign takes one of the 12 columns, which leaves eleven digits.
constexpr qint64 kMinTotal = -99999999999LL;

void countOne(int& counter)
{
    counter = qMin(counter + 1, kMaxCount);
}

QString fieldText(const QString& text, Field f)
{
    return text.mid(f.column - 1, f.width);
}
}

QString TStatRecord::fnZeroText()
{
    return TStatRecord().fnText();
}

TStatRecord TStatRecord::fnFromText(const QString& text)
{
    TStatRecord r;
    int* counts[] = {&r.iWon, &r.iLost, &r.iLongestWonRun, &r.iLongestLostRun, &r.iCurrentWonRun, &r.iCurrentLostRun};
    for (int i = 0; i < 6; ++i) {
        int value = 0;
        if (!fnStatParseInt(fieldText(text, kCounts[i]), value))
            return r;
        *counts[i] = value;
    }
    qint64 total = 0;
    if (!fnStatParseInt(fieldText(text, kTotal), total))
        return r;
    r.iTotalScore = total;
    qint64 reserved = 0;
    const QString reservedText = fieldText(text, kReserved);
    // A short line gives a shorter piece here, and the twelve zeros of the default then stay, so
    // the written text keeps its full length.
    if (reservedText.size() == kReserved.width && fnStatParseInt(reservedText, reserved))
        r.sReserved = reservedText;
    return r;
}

QString TStatRecord::fnText() const
{
    const QChar blank = QLatin1Char(' ');
    return fnStatIntToStrZero(iWon, 6) + blank + fnStatIntToStrZero(iLost, 6) + blank + fnStatIntToStrZero(iLongestWonRun, 6) + blank +
           fnStatIntToStrZero(iLongestLostRun, 6) + blank + fnStatIntToStrZero(iCurrentWonRun, 6) + blank +
           fnStatIntToStrZero(iCurrentLostRun, 6) + blank + fnStatIntToStrZero(iTotalScore, 12) + blank + sReserved;
}

void TStatRecord::fnAddGame(bool bWon, int iGameScore)
{
    if (bWon) {
        countOne(iWon);
        countOne(iCurrentWonRun);
        iCurrentLostRun = 0;
    } else {
        countOne(iLost);
        countOne(iCurrentLostRun);
        iCurrentWonRun = 0;
    }
    // The run just set to 0 cannot raise its longest value, so both can be compared whoever won.
    iLongestWonRun = qMax(iLongestWonRun, iCurrentWonRun);
    iLongestLostRun = qMax(iLongestLostRun, iCurrentLostRun);
    iTotalScore = qBound(kMinTotal, iTotalScore + iGameScore, kMaxTotal);
}
