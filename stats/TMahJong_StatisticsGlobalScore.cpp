/*
 * Keeps the overall score: a section per player with three total values, T01 to T03, and the score
 * and time of the best result of a game. Values are scrambled when written, and restored and
 * checked when read. Posting a result moves the totals by the difference to the old best, while
 * the readers add the totals up again from the per-game values. A value that fails its check leads
 * to fnDeleteGS, which erases that player's whole section.
 */
#include "TMahJong_Statistics.h"

#include "C_Files.h"
#include "C_TMessages.h"
#include "Jong_Constants.h"
#include "TMahJong_Base.h"
#include "Stat_Hooks.h"
#include "TStatIniText.h"
#include "Stat_Text.h"
#include "Util1.h"

#include <algorithm>

namespace {
const QString kGlobalFile = QStringLiteral("stat_glo.dat");

// A missing key is given the default text for that key, which then passes through the same restore
// as a stored value.
QByteArray readValue(const TStatIniText& ini, const QString& section, const QString& key)
{
    return fnGlobalScoreRestore(ini.ReadString(section, key, fnGlobalScoreMissingValue(key)));
}

// Game 12 with the prefix "GS-" gives "GS-00012"; scores are kept under GS- and times under GT-.
QString gameKey(const char* prefix, int iGame)
{
    return QLatin1String(prefix) + fnStatIntToStrZero(iGame, 5);
}

bool readTotals(const TStatIniText& ini, const QString& section, TGlobalScoreTotals& totals)
{
    return fnGlobalScoreReadTotals(readValue(ini, section, QStringLiteral("T01")), readValue(ini, section, QStringLiteral("T02")),
                                   readValue(ini, section, QStringLiteral("T03")), totals);
}

bool readGame(const TStatIniText& ini, const QString& section, int iGame, TGlobalScoreGame& game)
{
    return fnGlobalScoreReadGame(readValue(ini, section, gameKey("GS-", iGame)), readValue(ini, section, gameKey("GT-", iGame)), game);
}

// One player's totals recomputed from the best of every built-in game; false at the first value that
// is damaged.
bool overallScore(const TStatIniText& ini, const QStringList& slGameLines, const QString& sPlayer, qint64& iTotScore, qint64& iTotTime,
                  QStringList& slGames)
{
    iTotScore = 0;
    iTotTime = 0;
    slGames.clear();
    for (const QString& line : slGameLines) {
        bool ok = false;
        const int game = line.mid(50, 5).toInt(&ok);
        if (!ok)
            continue;
        TGlobalScoreGame best;
        if (!readGame(ini, sPlayer, game, best)) {
            // Clears what was summed so far, so a caller does not get a partial total.
            iTotScore = iTotTime = 0;
            slGames.clear();
            return false;
        }
        // Fixed columns without separators: 50 for the name, 12 for the score and 6 for the time,
        // 68 in all.
        slGames << fnStrPadR(line.left(50), 50) + fnStatIntToStrZero(best.iScore, 12) + fnStatIntToStrZero(best.iTime, 6);
        iTotScore += best.iScore;
        iTotTime += best.iTime;
    }
    return true;
}
}

int TMahJong_Statistics::fnWriteGlobalScore(int iGame, const QString& sPlayer, const QString& /*sKindScore*/, int iScore, int iTime,
                                            bool bForceMinorScore)
{
    // Custom games and negative scores do not count towards the overall score.
    if (iGame < 0 || iGame >= kFirstCustomGame || iScore < 0 || !fnStatisticsEnabled())
        return 0;
    fnStatScrCreate();
    TStatIniText ini(fnStatPath(kGlobalFile));
    TGlobalScoreTotals totals;
    TGlobalScoreGame best;
    if (!readTotals(ini, sPlayer, totals) || !readGame(ini, sPlayer, iGame, best)) {
        // After a reset the new result is not stored; the call ends here.
        fnDeleteGS({sPlayer});
        return 0;
    }
    // A higher score wins, and at equal scores the shorter time. A score of 0 is never better, so
    // it gets in only through bForceMinorScore, which also lets a lower score replace the best.
    const bool better = iScore > 0 && (iScore > best.iScore || (iScore == best.iScore && iTime < best.iTime));
    if (!better && !bForceMinorScore)
        return 0;
    // With a best of 500 in 120 and a new result of 700 in 200, the totals gain 200 and 80, so the
    // old best is not counted as well.
    totals.iScore += iScore - best.iScore;
    totals.iTime += iTime - best.iTime;
    const TGlobalScoreFiller filler = fnGlobalScoreRandomFiller();
    const TGlobalScoreTotalTexts texts = fnGlobalScoreTotalTexts(totals, filler);
    if (!fnStatNameUsableOrReport(sPlayer))
        return 0;
    const bool written = ini.WriteString(sPlayer, QStringLiteral("T01"), fnGlobalScoreScramble(texts.sT01)) &&
                         ini.WriteString(sPlayer, QStringLiteral("T02"), fnGlobalScoreScramble(texts.sT02)) &&
                         ini.WriteString(sPlayer, QStringLiteral("T03"), fnGlobalScoreScramble(texts.sT03)) &&
                         ini.WriteString(sPlayer, gameKey("GS-", iGame), fnGlobalScoreScramble(fnGlobalScoreGameScoreText(iScore, filler))) &&
                         ini.WriteString(sPlayer, gameKey("GT-", iGame), fnGlobalScoreScramble(fnGlobalScoreGameTimeText(iTime, filler)));
    // Save runs only when all five values were accepted; a refusal of one of them is reported like
    // a failed save.
    if (!written || !ini.Save())
        Util1::fnMsg(QStringLiteral("Error saving the file: ") + ini.FileName());
    return 0;
}

bool TMahJong_Statistics::fnReadGlobalScoreToSl(QStringList& slPlayer, QStringList& slScore, QStringList& slTime, QStringList& slEncript)
{
    slPlayer.clear();
    slScore.clear();
    slTime.clear();
    slEncript.clear();
    const QString path = fnStatPath(kGlobalFile);
    if (!fnFileExists(path))
        return false;
    struct Entry {
        QString player;
        qint64 score;
        qint64 time;
        QString encrypted;
    };
    QList<Entry> entries;
    // A damaged player is left out and reset; the others are listed all the same.
    QStringList damaged;
    {
        // The reader ends with this block, before fnDeleteGS opens and rewrites the same file.
        const TStatIniText ini(path);
        for (const QString& section : ini.ReadSections()) {
            TGlobalScoreTotals totals;
            qint64 score = 0, time = 0;
            QStringList games;
            // The stored totals are read only as a check for damage; the listed score and time
            // come from the per-game values.
            if (!readTotals(ini, section, totals) || !overallScore(ini, m_oEngine.m_slGames, section, score, time, games)) {
                damaged << section;
                continue;
            }
            QString t01, t02, t03;
            fl_GlobalScoreCreateStr(score, time, t01, t02, t03);
            entries << Entry{section, score, time, t01 + t02 + t03};
        }
    }
    // The damaged players go in one call, so the message and the pause come once.
    if (!damaged.isEmpty())
        fnDeleteGS(damaged);
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Highest score first, the shorter time at a tie; full ties keep the order in which
        // ReadSections gave them.
        return a.score != b.score ? a.score > b.score : a.time < b.time;
    });
    for (const Entry& e : entries) {
        slPlayer << e.player;
        slScore << QString::number(e.score);
        slTime << QString::number(e.time);
        slEncript << e.encrypted;
    }
    return true;
}

bool TMahJong_Statistics::fnOverallScoreForPlayer(const QString& sPlayer, qint64& iTotScore, qint64& iTotTime, QStringList& slGames)
{
    iTotScore = 0;
    iTotTime = 0;
    slGames.clear();
    const QString path = fnStatPath(kGlobalFile);
    // Without a file the totals are zero and count as read.
    if (!fnFileExists(path))
        return true;
    bool read = false;
    {
        const TStatIniText ini(path);
        // Unlike the list of all players, this checks only the per-game values and not T01 to T03.
        read = overallScore(ini, m_oEngine.m_slGames, sPlayer, iTotScore, iTotTime, slGames);
    }
    if (!read)
        fnDeleteGS({sPlayer});
    return read;
}

bool TMahJong_Statistics::fnDeleteGS(const QStringList& slPlayers)
{
    TStatIniText ini(fnStatPath(kGlobalFile));
    for (const QString& player : slPlayers)
        ini.EraseSection(player);
    ini.SaveOrReport();
    Util1::fnMsg(QStringLiteral("It appears as if the Overall Score Values are incorrect or corrupted.") + QLatin1Char('\n') +
                 QStringLiteral("The Overall Score Values will be deleted and reset to zero."));
    fnStatPause(2000);
    return true;
}

void TMahJong_Statistics::fl_GlobalScoreCreateStr(qint64 iTotScore, qint64 iTotTime, QString& sT01, QString& sT02, QString& sT03) const
{
    // The three texts share one filler, drawn anew for each call.
    const TGlobalScoreTotalTexts texts = fnGlobalScoreTotalTexts({iTotScore, iTotTime}, fnGlobalScoreRandomFiller());
    sT01 = fnGlobalScoreScramble(texts.sT01);
    sT02 = fnGlobalScoreScramble(texts.sT02);
    sT03 = fnGlobalScoreScramble(texts.sT03);
}
