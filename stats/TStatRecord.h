#pragma once
// The per-game record of one player in "stat.dat": eight zero-padded fields separated by one blank.
#include <QString>
#include <QtGlobal>

struct TStatRecord {
    int iWon = 0;
    int iLost = 0;
    int iLongestWonRun = 0;
    int iLongestLostRun = 0;
    int iCurrentWonRun = 0;
    int iCurrentLostRun = 0;
    qint64 iTotalScore = 0;
    // Carried over as it was read; no reader uses it.
    QString sReserved = QStringLiteral("000000000000");

    static constexpr int kLength = 67;
    static QString fnZeroText();
    // Fields are read in column order; the first one that does not parse leaves it and the later ones 0.
    static TStatRecord fnFromText(const QString& text);
    QString fnText() const;
    // Counts one more game and lengthens the run it belongs to; counts stop at 999999 and the total at
    // the largest its 12 columns hold.
    void fnAddGame(bool bWon, int iGameScore);
};
