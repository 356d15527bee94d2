#pragma once
// The values of the overall-score file "stat_glo.dat": digits hidden among filler digits, each
// value scrambled, totals and per-game values carrying integrity values. Obfuscation only: the
// readers check every value and treat a mismatch as damage.
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>

// Scramble key of this file (differs from the layout-file key) and the marker of the totals' check text.
inline constexpr char kGlobalScoreKey[] = "58213";
inline constexpr char kGlobalScoreMarker[] = "7391";

// The value a missing key reads as (thirty "0", scrambled); for T03 the marker comes first.
QString fnGlobalScoreMissingValue(const QString& sKey);
QString fnGlobalScoreScramble(const QByteArray& plain);
QByteArray fnGlobalScoreRestore(const QString& stored);

// Filler digits 0-8; the program draws them at random, tests may fix them.
using TGlobalScoreFiller = std::function<int()>;
TGlobalScoreFiller fnGlobalScoreRandomFiller();

struct TGlobalScoreTotals {
    qint64 iScore = 0;
    qint64 iTime = 0;
};
struct TGlobalScoreGame {
    qint64 iScore = 0;
    qint64 iTime = 0;
};

// The plain (unscrambled) texts.
struct TGlobalScoreTotalTexts {
    QByteArray sT01;
    QByteArray sT02;
    QByteArray sT03;
};
TGlobalScoreTotalTexts fnGlobalScoreTotalTexts(const TGlobalScoreTotals& totals, const TGlobalScoreFiller& filler);
QByteArray fnGlobalScoreGameScoreText(qint64 iScore, const TGlobalScoreFiller& filler);
QByteArray fnGlobalScoreGameTimeText(qint64 iTime, const TGlobalScoreFiller& filler);

// Reading back from the plain texts; false when a field is not a number or a check fails.
bool fnGlobalScoreReadTotals(const QByteArray& sT01, const QByteArray& sT02, const QByteArray& sT03, TGlobalScoreTotals& totals);
bool fnGlobalScoreReadGame(const QByteArray& sGS, const QByteArray& sGT, TGlobalScoreGame& game);
