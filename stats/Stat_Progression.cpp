/*
 * Encodes finished games as 4-byte records and turns a file of them into a curve of running won
 * percentages. Wins and losses are counted record by record, and every g-th state becomes a point.
 * The curve of one game and the curve of all games treat the month bounds differently. The graph
 * step works on the finished curve alone, thinning its labels and choosing the axis.
 */
#include "Stat_Progression.h"

#include "CodePage1252.h"
#include "Stat_Text.h"
#include "Util1.h"

#include <QFile>
#include <QLocale>

namespace {
constexpr int kRecord = 4;
// A multiple of kRecord (2048 records), so a record is not split between two full blocks;
// forEachRecord skips an incomplete tail.
constexpr qint64 kBlock = 8192;

// The last byte holds month and result together: 51 to 62 is a lost game in months 1 to 12, 101 to
// 112 a won one.
bool recordWon(const char* r)
{
    return static_cast<unsigned char>(r[3]) > 100;
}

QString monthCode(const char* r)
{
    return fn8BitToStr(QByteArray(r + 2, 2));
}

// Both sides are "yyyymm" texts of equal length, so text order is date order. An empty first date
// lifts the upper bound too.
bool insideBounds(const QString& sMonth, const QString& sFirstDate, const QString& sLastDate)
{
    return sFirstDate.isEmpty() || (sMonth >= sFirstDate && sMonth <= sLastDate);
}

// Calls visit(record) for every whole record of the file, read block by block.
template <typename Visit>
void forEachRecord(QFile& file, Visit visit)
{
    QByteArray block;
    while (!(block = file.read(kBlock)).isEmpty())
        for (qsizetype at = 0; at + kRecord <= block.size(); at += kRecord)
            visit(block.constData() + at);
}

struct Point {
    int won = 0;
    int lost = 0;
    QString code;
};

void emitPoint(TProgressionCurve& curve, const Point& p)
{
    curve.slValuesY << fl_ProgressionPerc(p.won, p.lost);
    curve.slValuesX << fl_ProgressionMonth(p.code);
}

// Only records of this game inside the month bounds are counted, so games before the first bound
// do not affect the percentage. A game number without a code matches nothing and gives an empty
// curve.
TProgressionCurve gameCurve(QFile& file, int iNumValues, int iGame, const QString& sFirstDate, const QString& sLastDate)
{
    const QByteArray game = fnProgressionGameCode(iGame);
    const auto kept = [&](const char* r) {
        return QByteArray(r, 2) == game && insideBounds(fl_ProgressionMonthNumber(monthCode(r)), sFirstDate, sLastDate);
    };
    // Two passes, so the group size is known without holding the records.
    qint64 keptCount = 0;
    forEachRecord(file, [&](const char* r) { keptCount += kept(r) ? 1 : 0; });
    TProgressionCurve curve;
    if (keptCount == 0 || !file.seek(0))
        return curve;
    // With 100 kept records and 30 wanted values g is 3, and the indexes 0, 3, 6 up to 99 give 34
    // points: the division rounds down, so iNumValues is a target and not a limit.
    const qint64 g = keptCount > iNumValues && iNumValues > 0 ? keptCount / iNumValues : 1;
    Point running;
    qint64 index = 0;
    forEachRecord(file, [&](const char* r) {
        if (!kept(r))
            return;
        (recordWon(r) ? running.won : running.lost) += 1;
        running.code = monthCode(r);
        if (index == 0)
            curve.sDB_DateStart = running.code;
        // The last kept record is always a point, so the curve ends at the final percentage.
        if (index % g == 0 || index == keptCount - 1)
            emitPoint(curve, running);
        ++index;
    });
    curve.sDB_DateEnd = running.code;
    return curve;
}

// Counts run from the start of the file; the month bounds only choose which points are shown, so
// the first shown point already carries the earlier games.
TProgressionCurve totalCurve(QFile& file, int iNumValues, const QString& sFirstDate, const QString& sLastDate)
{
    const qint64 records = file.size() / kRecord;
    const qint64 g = records > iNumValues && iNumValues > 0 ? records / iNumValues : 1;
    TProgressionCurve curve;
    Point running;
    qint64 index = 0;
    bool lastSampled = false;
    forEachRecord(file, [&](const char* r) {
        (recordWon(r) ? running.won : running.lost) += 1;
        running.code = monthCode(r);
        lastSampled = index % g == 0;
        if (lastSampled) {
            // The dates follow the sampled records, even those outside the bounds.
            curve.sDB_DateEnd = running.code;
            if (curve.sDB_DateStart.isEmpty())
                curve.sDB_DateStart = running.code;
            if (insideBounds(fl_ProgressionMonthNumber(running.code), sFirstDate, sLastDate))
                emitPoint(curve, running);
        }
        ++index;
    });
    // Adds the last record when the sampling stepped over it, but only to a curve that already has
    // a point.
    if (index > 0 && !lastSampled && !curve.slValuesY.isEmpty() &&
        insideBounds(fl_ProgressionMonthNumber(running.code), sFirstDate, sLastDate)) {
        emitPoint(curve, running);
        curve.sDB_DateEnd = running.code;
    }
    return curve;
}
}

QByteArray fnProgressionGameCode(int iGame)
{
    if (iGame < 0 || iGame > kProgressionMaxGame)
        return QByteArray();
    return fn5NumTo2Chr(fnStatIntToStrZero(iGame, 5).toLatin1());
}

QByteArray fnProgressionRecord(int iGame, bool bWon, const QDate& oDate)
{
    const QByteArray game = fnProgressionGameCode(iGame);
    if (game.isEmpty() || !oDate.isValid())
        return QByteArray();
    return game + fn4DateTo2Chr(bWon, oDate.toString(QStringLiteral("yyMM")).toLatin1());
}

QString fl_ProgressionMonthNumber(const QString& sMonthCode)
{
    if (sMonthCode.isEmpty())
        return QString();
    const QByteArray code = fnStrTo8Bit(sMonthCode);
    // A year byte of 57 gives 24 and so 2024; 132 gives 99 and so 1999. A month byte of 103
    // becomes 53 and then 3, which is March of a won game.
    int year = (code.size() > 0 ? static_cast<unsigned char>(code[0]) : 0) - 33;
    year += year > 90 ? 1900 : 2000;
    int month = (code.size() > 1 ? static_cast<unsigned char>(code[1]) : 0) - 50;
    if (month > 50)
        month -= 50;
    return fnStatIntToStrZero(year, 4) + fnStatIntToStrZero(month, 2);
}

QString fl_ProgressionMonth(const QString& sMonthCode)
{
    const QString number = fl_ProgressionMonthNumber(sMonthCode);
    const QDate date(number.left(4).toInt(), number.mid(4, 2).toInt(), 1);
    return date.isValid() ? QLocale().toString(date, QStringLiteral("MMM yy")) : QString();
}

QString fl_ProgressionPerc(int iWon, int iLost)
{
    const qint64 total = qint64(iWon) + iLost;
    return fnIntToStrZeroFloat(5, 1, total > 0 ? double(iWon) * 100.0 / double(total) : 0.0);
}

TProgressionCurve fnProgressionCurveFromFile(const QString& sFile, int iNumValues, bool bAllGames, int iGame, const QString& sFirstDate,
                                             const QString& sLastDate)
{
    QFile file(sFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return bAllGames ? totalCurve(file, iNumValues, sFirstDate, sLastDate) : gameCurve(file, iNumValues, iGame, sFirstDate, sLastDate);
}

TProgressionGraph fnProgressionGraphFromCurve(const TProgressionCurve& curve)
{
    TProgressionGraph graph;
    const qsizetype count = curve.slValuesY.size();
    const qsizetype middle = count / 2;
    QString shown;
    double largest = 0.0;
    for (qsizetype i = 0; i < count; ++i) {
        const double value = curve.slValuesY[i].toDouble();
        QString label;
        // Only the first, middle and last points can carry a label, and one equal to the label
        // shown before is left out, so a curve within one month names it once.
        if ((i == 0 || i == middle || i == count - 1) && curve.slValuesX[i] != shown) {
            label = curve.slValuesX[i];
            shown = label;
        }
        graph.values << value;
        graph.labels << label;
        largest = qMax(largest, value);
    }
    // A single point is drawn as a flat line.
    if (count == 1) {
        graph.values << graph.values.first();
        graph.labels << QString();
    }
    // Also true for a curve without points, where largest keeps its 0.
    graph.bFixedAxis = largest == 0.0;
    graph.sAxisFormat = largest >= 10.0 ? QStringLiteral("###%") : QStringLiteral("0") + fnGetDecimalSeparator() + QStringLiteral("0%");
    graph.sFirstMonth = fl_ProgressionMonthNumber(curve.sDB_DateStart);
    graph.sLastMonth = fl_ProgressionMonthNumber(curve.sDB_DateEnd);
    return graph;
}
