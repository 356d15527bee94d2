#pragma once
// The rows of the game-number dialog's two grids, read from the game log's fixed columns: every game
// played (newest first), and the deals of one game that were lost and never won.
#include <QList>
#include <QString>
#include <QStringList>

struct TGameNumberRow {
    QString sGameNumber;
    QString sGame; // empty in the lost-games rows (the game is the one chosen above the grid)
    QString sWonLost;
    QString sDate;
    QString sPlayer;
};

// The lines of the game log in the data folder; none when it does not exist.
QStringList fnReadGameLogLines(const QString& sLogFile);
// Every line as a row, the last line first.
QList<TGameNumberRow> fnPreviousGamesRows(const QStringList& logLines);
// The deals of the game never won by anyone, one row each (the first player in text order, with that
// player's earliest loss), the most recent loss first. An empty game name gives no rows.
QList<TGameNumberRow> fnLostGamesRows(const QStringList& logLines, const QString& sGameName);
// The log's "yyyymmdd" as a short date of the user's locale; empty when it is not a date.
QString fnLogDateText(const QString& yyyymmdd);

// The 13-digit shuffle number of what the player typed or chose. Empty, with the message in `sError`,
// when it holds anything but digits or has more than 13 significant digits; empty with no message
// when it is empty or all zeros.
QString fnShuffleNumberFromText(const QString& sText, QString& sError);
