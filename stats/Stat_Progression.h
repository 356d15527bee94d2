#pragma once
// Progression records: 4 bytes per posted game (game code, month code with the won flag) appended
// to the player's progression file, and the cumulative won-percentage curves drawn from them.
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// Game numbers whose code fits the first byte.
constexpr int kProgressionMaxGame = 22299;

// The record of one game; empty for a game number whose code does not fit.
QByteArray fnProgressionRecord(int iGame, bool bWon, const QDate& oDate);
// The two-byte code of a game number.
QByteArray fnProgressionGameCode(int iGame);

// "yyyymm" of a two-character month code; empty for an empty code.
QString fl_ProgressionMonthNumber(const QString& sMonthCode);
// "mmm yy" with the locale's short month names; empty when the code is not a valid month.
QString fl_ProgressionMonth(const QString& sMonthCode);
// won x 100 / (won + lost) as "000.0"; "000.0" when there are no games.
QString fl_ProgressionPerc(int iWon, int iLost);

// A curve: percent texts and their month labels, with the month codes of the first and last record used.
struct TProgressionCurve {
    QStringList slValuesY;
    QStringList slValuesX;
    QString sDB_DateStart;
    QString sDB_DateEnd;
};
// The curve of all games or of one game (iGame), read from a progression file in blocks.
// sFirstDate empty means no month bounds.
TProgressionCurve fnProgressionCurveFromFile(const QString& sFile, int iNumValues, bool bAllGames, int iGame, const QString& sFirstDate,
                                             const QString& sLastDate);

// What the progression chart shows: its values, the label of each point (most are empty), the left
// axis and the months of the data. The chart window draws it.
struct TProgressionGraph {
    QList<double> values;
    QStringList labels;
    // True: the left axis is fixed to 0..100 (every value is 0); false: automatic.
    bool bFixedAxis = true;
    // "###%" when the largest value is at least 10, otherwise "0.0%".
    QString sAxisFormat;
    QString sFirstMonth;
    QString sLastMonth;
};
TProgressionGraph fnProgressionGraphFromCurve(const TProgressionCurve& curve);
