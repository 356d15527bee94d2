/*
 * Turns short game descriptions into log lines through TStatLogEntry's own fnText, so the tests
 * carry no second copy of the line format.
 */
#pragma once
// Lines of the game log ("stat_log.dat") as the statistics write them, for the game-number rows.
#include "Stat_LogLine.h"

#include <QDate>
#include <QStringList>
#include <QTime>

#include <initializer_list>

struct LogGame {
    const char* game;
    const char* player;
    bool won;
    const char* number;
    QDate date;
    QTime time = QTime(12, 0, 0);
};

inline QString logLine(const LogGame& g)
{
    TStatLogEntry e;
    e.oDate = g.date;
    e.oTime = g.time;
    // The same for each line: games are told apart here by name and shuffle number only.
    e.iGame = 1;
    e.sGameName = QString::fromLatin1(g.game);
    e.sPlayer = QString::fromLatin1(g.player);
    e.bWon = g.won;
    e.sShuffleNumber = QString::fromLatin1(g.number);
    return e.fnText();
}

inline QStringList logLines(std::initializer_list<LogGame> games)
{
    QStringList lines;
    for (const LogGame& g : games)
        lines << logLine(g);
    return lines;
}
