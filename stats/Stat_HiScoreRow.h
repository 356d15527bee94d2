#pragma once
// The rows of a game's hi-score list in "stat_scr.dat": 20 rows of 122 fixed columns, best first.
#include "Jong_Constants.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

struct THiScoreRow {
    int iScore = 0;
    int iElapsed = 0;
    QDate oDate;
    QTime oTime;
    QString sPlayer;
    QString sShuffleNumber;
    bool bWon = false;
    int iReshuffles = 0;
    int iHints = 0;
    int iUndo = 0;
    int iRedo = 0;
    QString sScoreType = kMahJongScoring;

    // The 120 columns of data, followed by " x".
    QString fnText() const;
};

constexpr int kHiScoreRows = 20;
constexpr int kHiScoreTopRows = 10;
constexpr int kHiScoreEmptyScore = -999999999;
constexpr int kHiScoreEmptyTime = 999999;

// The keys of one list kind: "01" gives "01-01" .. "01-20".
QStringList fnHiScoreKeys(const QString& sKindScore);
// 121 blanks followed by "x".
QString fnHiScoreBlankRow();
// Cut or padded to 120 columns, then " x".
QString fnHiScoreFinishRow(const QString& row);
// Empty when the first 12 columns are empty or blank.
bool fnHiScoreRowIsEmpty(const QString& row);
// Columns 1-30 hold something.
bool fnHiScoreRowHasText(const QString& row);
// Score and time for ranking: an empty row, or one whose fields do not read, ranks below every result.
int fnHiScoreRowScore(const QString& row);
int fnHiScoreRowTime(const QString& row);
// Columns 39-68 without trailing blanks.
QString fnHiScoreRowPlayer(const QString& row);
// The 0-based place where a result ranks (higher score first, then shorter time; a full tie goes
// below the row already there), or -1 when it beats no row.
int fnHiScoreInsertIndex(const QStringList& rows, int iScore, int iTime);
// The invented rows that fill an empty list, dated now.
QStringList fnHiScoreDefaultRows(const QDate& oDate, const QTime& oTime);
