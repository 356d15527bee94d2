/*
 * Keeps a text log with one line per posted game. New lines are appended, while trimming and
 * selective deletion build the remaining content apart and then put it in place of the old log.
 * Trimming works from a record count, so counting and trimming must use the same test for what a
 * record is. Deletion by game or player decodes a line to examine it but keeps its original bytes.
 */
#include "TMahJong_Statistics.h"

#include "C_Files.h"
#include "C_TMessages.h"
#include "CodePage1252.h"
#include "TMahJong_Base.h"
#include "Stat_LogLine.h"

#include <QFile>
#include <cstdio>
#include <unistd.h>

namespace {
const QString kLogFile = QStringLiteral("stat_log.dat");
const QString kLogTempFile = QStringLiteral("_stat_log.tmp");

// A missing, unreadable or empty file counts as ended, so its first record is not preceded by a
// blank line. Otherwise the last byte alone decides.
bool lastLineEnded(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return true;
    return file.seek(file.size() - 1) && file.read(1) == "\n";
}


}

bool TMahJong_Statistics::fnStatWriteLog(bool bWon, int iTimeGame, const QDate& oDate, const QTime& oTime)
{
    if (!fnPostingAllowed())
        return false;
    const TMahJong_Base& e = m_oEngine;
    TStatLogEntry entry;
    entry.oDate = oDate;
    entry.oTime = oTime;
    entry.iElapsed = iTimeGame;
    entry.iGame = e.m_iGameNum;
    entry.sGameName = e.m_sLayoutFileName;
    entry.sPlayer = fnCurrentPlayer();
    entry.bWon = bWon;
    entry.sScoreType = e.m_sScoreType;
    entry.iScore = e.fnGetTotalScore();
    entry.sShuffleNumber = e.m_sShuffleNumber;
    entry.iMoves = e.m_iTotalMoves;
    entry.iUndo = e.m_iTotalUndo;
    entry.iUndoScore = e.m_iScoreUndo;
    entry.iRedo = e.m_iTotalRedo;
    entry.iRedoScore = e.m_iScoreRedo;
    entry.iHints = e.m_iTotalSuggestAMove;
    entry.iHintScore = e.m_iScoreSuggestAMove;
    entry.iTilesTotal = e.m_iTilesTotal;
    entry.iTilesLeft = e.m_iTilesLeft;
    entry.iReshuffles = e.m_iReshuffleNum;
    entry.iReshuffleScore = e.m_iReshuffleScore;
    const QString path = fnStatPath(kLogFile);
    QByteArray line = fnStrTo8Bit(entry.fnText() + QLatin1Char('\n'));
    // A log cut short in its last line keeps that line to itself.
    if (!lastLineEnded(path))
        line.prepend('\n');
    if (path.isEmpty() || !fnAppendToFile(path, line)) {
        Util1::fnMsg(QStringLiteral("Error saving the file: ") + path);
        return false;
    }
    return true;
}

int TMahJong_Statistics::fnStatLogCountRecords() const
{
    // Lines are counted one by one: a damaged line of another length must not shift the count of the
    // others (the trim below keeps records by this count).
    QFile file(fnStatPath(kLogFile));
    if (!fnFileExists(file.fileName()) || !file.open(QIODevice::ReadOnly))
        return 0;
    int records = 0;
    while (!file.atEnd())
        if (fnStatLogIsRecord(file.readLine()))
            ++records;
    return records;
}

// Keeps the last iKeep of iCount records. iCount must be the current count, because a number that
// is too high drops more records than asked. std::rename is used because QFile::rename does not
// replace an existing file.
bool TMahJong_Statistics::fnStatLogKeepLastRecords(int iKeep, int iCount)
{
    const QString logPath = fnStatPath(kLogFile);
    const QString tempPath = fnStatPath(kLogTempFile);
    QFile log(logPath);
    if (!fnFileExists(logPath) || !log.open(QIODevice::ReadOnly)) {
        Util1::fnMsg(QStringLiteral("Error loading the file: ") + logPath);
        return false;
    }
    QFile temp(tempPath);
    bool ok = temp.open(QIODevice::WriteOnly | QIODevice::Truncate);
    // Records are numbered as they are counted; empty lines are no records and go.
    for (int record = 0; ok && !log.atEnd();) {
        QByteArray bytes = log.readLine();
        if (!fnStatLogIsRecord(bytes))
            continue;
        // With iKeep 100 and iCount 250, record 150 gives 250 and is dropped, while record 151
        // gives 251 and is the first one kept. If iKeep is at least iCount, every record stays.
        if (iKeep + ++record > iCount) {
            if (!bytes.endsWith('\n'))
                bytes += '\n';
            ok = temp.write(bytes) == bytes.size();
        }
    }
    // flush hands Qt's buffer to the system and fsync then forces it to disk. Both need the open
    // file, so they come before close, and the rename must wait until the new content is stored.
    ok = ok && temp.flush() && ::fsync(temp.handle()) == 0;
    temp.close();
    ok = ok && temp.error() == QFileDevice::NoError;
    log.close();
    if (!ok) {
        QFile::remove(tempPath);
        Util1::fnMsg(QStringLiteral("Error saving the file: ") + tempPath);
        return false;
    }
    // Renamed over the log in one step, so a failure leaves the whole log in place.
    if (std::rename(QFile::encodeName(tempPath).constData(), QFile::encodeName(logPath).constData()) != 0) {
        QFile::remove(tempPath);
        Util1::fnMsg(QStringLiteral("Error in renaming the file: ") + tempPath + QLatin1Char('\n') + QStringLiteral("to:") +
                     QLatin1Char(' ') + logPath);
        return false;
    }
    Util1::fnMsg(QStringLiteral("Log Statistics have been cleared."));
    return true;
}

// A log that does not exist counts as deleted.
bool TMahJong_Statistics::fnStatLogDelete()
{
    const QString path = fnStatPath(kLogFile);
    return !fnFileExists(path) || fnDeleteFile(path);
}

void TMahJong_Statistics::fl_DeleteLogLines(int iGame, const QString& sPlayer, bool bAllGames, bool bAllOpe)
{
    const QString path = fnStatPath(kLogFile);
    if (!fnFileExists(path))
        return;
    bool ok = false;
    const QByteArray bytes = fnReadWholeFile(path, &ok);
    if (!ok) {
        Util1::fnMsg(QStringLiteral("Error loading the file: ") + path);
        return;
    }
    // Lines are kept byte for byte; only the ones of the game and/or player go.
    QList<QByteArray> lines = bytes.split('\n');
    // Text that ends in a line end splits into one extra empty piece; if it stayed, the rewrite
    // would add a blank line to the log.
    const bool endsWithLineEnd = !lines.isEmpty() && lines.last().isEmpty();
    if (endsWithLineEnd)
        lines.removeLast();
    QByteArray kept;
    bool dropped = false;
    for (const QByteArray& raw : lines) {
        QString line = fn8BitToStr(raw);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const bool gameMatches = iGame >= 0 && fnStatLogLineGame(line) == iGame;
        const bool playerMatches = fnStatLogLinePlayer(line) == sPlayer;
        // With bAllGames the player alone decides, even if bAllOpe is set too, so fnDeleteStatis
        // handles that pair by deleting the whole log. A negative iGame matches no line.
        const bool drop = bAllGames ? playerMatches : (bAllOpe ? gameMatches : gameMatches && playerMatches);
        if (drop) {
            dropped = true;
            continue;
        }
        kept += raw + '\n';
    }
    if (dropped && !fnWriteFileAtomic(path, kept))
        Util1::fnMsg(QStringLiteral("Error saving the file: ") + path);
}
