#pragma once
// One line of the game log "stat_log.dat": 255 fixed columns, one finished game.
#include <QByteArray>
#include "Jong_Constants.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <QtGlobal>

struct TStatLogEntry {
    QDate oDate;
    QTime oTime;
    int iElapsed = 0;
    int iGame = -1;
    QString sGameName;
    QString sPlayer;
    bool bWon = false;
    QString sScoreType = kMahJongScoring;
    int iScore = 0;
    QString sShuffleNumber;
    int iMoves = 0;
    int iUndo = 0;
    int iUndoScore = 0;
    int iRedo = 0;
    int iRedoScore = 0;
    int iHints = 0;
    int iHintScore = 0;
    int iTilesTotal = 0;
    int iTilesLeft = 0;
    int iReshuffles = 0;
    int iReshuffleScore = 0;

    static constexpr int kLength = 255;
    QString fnText() const;
};

// Whether a line of the log as read (line end included) holds a record: every line but an empty one
// (a line end alone, or a CR). Counting, trimming and showing the log number records alike.
bool fnStatLogIsRecord(const QByteArray& line);

// Columns 26-30: the game number, or -1 when they do not hold a number.
int fnStatLogLineGame(const QString& line);
// Columns 83-112 without trailing blanks.
QString fnStatLogLinePlayer(const QString& line);
