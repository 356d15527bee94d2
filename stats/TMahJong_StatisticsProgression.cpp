/*
 * Appends one record per posted game to a progression file and turns such files into curves.
 * Writing first brings the file back to a whole number of records, then adds the new one at the
 * end. The reading methods call fl_EnsurePrgFile before they let one shared function compute the
 * curve, for a single game or for the total. Two of them copy the curve into the caller's
 * variables, and the third turns it into a graph.
 */
#include "TMahJong_Statistics.h"

#include "C_Files.h"
#include "C_TMessages.h"
#include "TMahJong_Base.h"

#include <QFile>

namespace {
constexpr int kPointsFitted = 30;
constexpr int kPointsFull = 150;
}

bool TMahJong_Statistics::fnWriteStatPrg(bool bWon, const QDate& oDate)
{
    if (!fnPostingAllowed())
        return false;
    // Game numbers whose code does not fit a record are not recorded.
    const QByteArray record = fnProgressionRecord(m_oEngine.m_iGameNum, bWon, oDate);
    // An empty record also has to stop here because its size is the divisor in the length check
    // below.
    if (record.isEmpty())
        return false;
    const QString path = fnStatPath(fnStatPrgFileName(QString()));
    // A record cut short (a write that never finished) would shift every later record.
    QFile file(path);
    // The remainder is what a partial record left: with records of 10 bytes, a file of 57 bytes is
    // cut to 50 and the new record starts there.
    if (fnFileExists(path) && file.size() % record.size() != 0)
        file.resize(file.size() - file.size() % record.size());
    if (path.isEmpty() || !fnAppendToFile(path, record)) {
        Util1::fnMsg(QStringLiteral("Error saving the file: ") + path);
        return false;
    }
    return true;
}

void TMahJong_Statistics::fnProgressionGameValues(int iNumValues, int iGame, const QString& sPlayer, QStringList& slValuesY,
                                                  QStringList& slValuesX, QString& sDB_DateStart, QString& sDB_DateEnd,
                                                  const QString& sFirstDate, const QString& sLastDate)
{
    fl_EnsurePrgFile(sPlayer);
    const TProgressionCurve curve =
        fnProgressionCurveFromFile(fnStatPath(fnStatPrgFileName(sPlayer)), iNumValues, false, iGame, sFirstDate, sLastDate);
    slValuesY = curve.slValuesY;
    slValuesX = curve.slValuesX;
    sDB_DateStart = curve.sDB_DateStart;
    sDB_DateEnd = curve.sDB_DateEnd;
}

void TMahJong_Statistics::fnProgressionTotalValues(int iNumValues, const QString& sPlayer, QStringList& slValuesY, QStringList& slValuesX,
                                                   QString& sDB_DateStart, QString& sDB_DateEnd, const QString& sFirstDate,
                                                   const QString& sLastDate)
{
    fl_EnsurePrgFile(sPlayer);
    // The true asks for the total, so -1 is passed in place of a game number.
    const TProgressionCurve curve =
        fnProgressionCurveFromFile(fnStatPath(fnStatPrgFileName(sPlayer)), iNumValues, true, -1, sFirstDate, sLastDate);
    slValuesY = curve.slValuesY;
    slValuesX = curve.slValuesX;
    sDB_DateStart = curve.sDB_DateStart;
    sDB_DateEnd = curve.sDB_DateEnd;
}

TProgressionGraph TMahJong_Statistics::fnProgressionGraph(bool bFitToPage, bool bGraphTotal, int iGame, const QString& sPlayer,
                                                          const QString& sFirstDate, const QString& sLastDate)
{
    fl_EnsurePrgFile(sPlayer);
    // A graph fitted to the page is computed with 30 points, any other with 150. iGame is passed
    // on even when the total is wanted.
    return fnProgressionGraphFromCurve(fnProgressionCurveFromFile(fnStatPath(fnStatPrgFileName(sPlayer)),
                                                                  bFitToPage ? kPointsFitted : kPointsFull, bGraphTotal, iGame,
                                                                  sFirstDate, sLastDate));
}
