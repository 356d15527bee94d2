/*
 * Turns a finished game into one fixed-column log line and reads the game number and the player
 * back from such a line. The columns the readers use are counted from 1 and follow from the field
 * widths in fnText, so a change to an early field moves them too.
 */
#include "Stat_LogLine.h"

#include "Stat_Text.h"
#include "Util1.h"

namespace {
// The date, clock and elapsed time with their blanks take 8 + 1 + 8 + 1 + 6 + 1 = 25 columns, so
// the game number starts in column 26.
constexpr int kGameColumn = 26;
constexpr int kPlayerColumn = 83;
constexpr int kPlayerWidth = 30;
}

QString TStatLogEntry::fnText() const
{
    const QChar blank = QLatin1Char(' ');
    QString line;
    line += fnStatFieldText(oDate.toString(QStringLiteral("yyyyMMdd")), 8) + blank;
    line += fnStatFieldText(fnStatClockText(oTime), 8) + blank;
    line += fnStatIntToStrZero(iElapsed, 6) + blank;
    line += fnStatIntToStrZero(iGame, 5) + blank;
    line += fnStatFieldText(sGameName, 50) + blank;
    line += fnStatFieldText(sPlayer, kPlayerWidth) + blank;
    // Both words fill five columns, the separating blank included, so the later fields stay in
    // place.
    line += bWon ? QStringLiteral("Won  ") : QStringLiteral("Lost ");
    line += fnStatFieldText(sScoreType, 2) + blank;
    line += fnStatIntToStrZero(iScore, 12) + blank;
    line += fnStatFieldText(sShuffleNumber, 15) + blank;
    line += QStringLiteral("0900") + blank;
    line += fnStatIntToStrZero(iMoves, 6) + blank;
    line += fnStatIntToStrZero(iUndo, 6) + blank;
    line += fnStatIntToStrZero(iUndoScore, 12) + blank;
    line += fnStatIntToStrZero(iRedo, 6) + blank;
    line += fnStatIntToStrZero(iRedoScore, 12) + blank;
    line += fnStatIntToStrZero(iHints, 6) + blank;
    line += fnStatIntToStrZero(iHintScore, 12) + blank;
    line += fnStatIntToStrZero(iTilesTotal, 6) + blank;
    line += fnStatIntToStrZero(iTilesLeft, 6) + blank;
    line += fnStatIntToStrZero(iReshuffles, 6) + blank;
    line += fnStatIntToStrZero(iReshuffleScore, 12);
    return line;
}

int fnStatLogLineGame(const QString& line)
{
    int game = -1;
    // A number too wide for its field was written as asterisks, which also gives -1.
    return fnStatParseInt(line.mid(kGameColumn - 1, 5), game) ? game : -1;
}

QString fnStatLogLinePlayer(const QString& line)
{
    return fnRTrim(line.mid(kPlayerColumn - 1, kPlayerWidth));
}

bool fnStatLogIsRecord(const QByteArray& line)
{
    return !line.isEmpty() && line != "\n" && line != "\r\n" && line != "\r";
}
