/*
 * Maintains the high-score rows of each game in one INI text, where the section is built from the
 * game number and the keys from the score kind. Posting a score or removing a player reads the
 * rows into a list in key order, changes the list and writes it back over the same keys. The
 * position in the list is the rank, so an insert or removal moves later rows to other keys. An
 * empty list can be filled with default rows, unless the file carries the marker that a full
 * deletion leaves behind.
 */
#include "TMahJong_Statistics.h"

#include "C_App_Config.h"
#include "C_Files.h"
#include "C_TIni.h"
#include "C_TMessages.h"
#include "TMahJong_Base.h"
#include "Stat_HiScoreRow.h"
#include "Stat_Hooks.h"
#include "TStatIniText.h"
#include "Stat_Text.h"
#include "Util1.h"

#include <QDateTime>
#include <QHash>

namespace {
const QString kHiScoreFile = QStringLiteral("stat_scr.dat");
const QString kGlobalFile = QStringLiteral("stat_glo.dat");
const QString kClearSection = QStringLiteral("Clear scores");
const QString kClearKey = QStringLiteral("Cleared");

// A missing key gives an empty string, so entry i of the result belongs to keys[i].
QStringList readRows(const TStatIniText& ini, const QString& section, const QStringList& keys)
{
    QStringList rows;
    for (const QString& key : keys)
        rows << ini.ReadString(section, key, QString());
    return rows;
}

bool writeRows(TStatIniText& ini, const QString& section, const QStringList& keys, const QStringList& rows)
{
    for (qsizetype i = 0; i < keys.size() && i < rows.size(); ++i)
        ini.WriteString(section, keys[i], rows[i]);
    return ini.SaveOrReport();
}
}

// Returns the list position of the new row, counted from 0, or a negative number when posting is
// not allowed or the score found no place.
int TMahJong_Statistics::fnWriteHiScores(bool bHiScores, int iGame, const QString& sPlayer, const QString& sKindScore, int iScore, int iTime,
                                         int iReshuffleNum, int iSuggestNum, int iTotalUndo, int iTotalRedo, const QDate& oDate,
                                         const QTime& oTime, bool /*bSeriesWon*/, bool /*bSeriesMaxScore*/)
{
    fnStatScrCreate();
    if (!fnPostingAllowed())
        return -1;
    const QString section = fnStatIntToStrZero(iGame, 5);
    const QStringList keys = fnHiScoreKeys(sKindScore);
    TStatIniText ini(fnStatPath(kHiScoreFile));
    QStringList rows = readRows(ini, section, keys);

    THiScoreRow row;
    row.iScore = iScore;
    row.iElapsed = iTime;
    row.oDate = oDate;
    row.oTime = oTime;
    row.sPlayer = sPlayer;
    // These values describe the engine's current game, so a score must be posted before the engine
    // moves on to another one.
    row.sShuffleNumber = m_oEngine.m_sShuffleNumber;
    row.bWon = m_oEngine.m_bGameWon;
    row.iReshuffles = iReshuffleNum;
    row.iHints = iSuggestNum;
    row.iUndo = iTotalUndo;
    row.iRedo = iTotalRedo;
    row.sScoreType = m_oEngine.m_sScoreType;

    // Default rows go in before the position is looked up, so the new score is ranked against them
    // and not against an empty list.
    const bool defaults = bHiScores && fnDefaultHiScores(rows.value(0), rows, iGame);
    const int index = fnHiScoreInsertIndex(rows, iScore, iTime);
    if (index >= 0)
        rows.insert(index, row.fnText());
    for (QString& r : rows)
        r = fnHiScoreFinishRow(r);
    // Fresh default rows are saved even if the score found no place. An insert makes the list one
    // row longer, and the cut to kHiScoreRows drops what no longer fits.
    if (index >= 0 || defaults)
        writeRows(ini, section, keys, rows.mid(0, kHiScoreRows));

    fnWriteGlobalScore(iGame, sPlayer, sKindScore, iScore, iTime, false);

    if (index >= 0 && index < kHiScoreTopRows && m_oEngine.m_bConfirmEnterHiScores) {
        const QString caption = QStringLiteral("Congratulations! Your score has made the ") + QLatin1Char('"') +
                                fnRTrim(m_oEngine.m_sLayoutFileName.left(50)) + QLatin1Char('"') + QLatin1Char(' ') +
                                QStringLiteral("Hi-Scores list!");
        fnStatHiScores_ShowForm(0, index, caption, -1);
    }
    return index;
}

void TMahJong_Statistics::fnReadHiScoresToSl(bool bHiScores, int iGame, const QString& sKindScore, QStringList& slRet)
{
    fnStatScrCreate();
    const QString section = fnStatIntToStrZero(iGame, 5);
    const QStringList keys = fnHiScoreKeys(sKindScore);
    TStatIniText ini(fnStatPath(kHiScoreFile));
    slRet = readRows(ini, section, keys);
    if (!bHiScores)
        return;
    fnDefaultHiScores(slRet.value(0), slRet, iGame);
    // WriteString ignores a line that already has the same text, so unchanged rows do not cause a
    // file write here.
    if (fnStatisticsEnabled())
        writeRows(ini, section, keys, slRet);
}

// Replaces slTmp only if sString is empty, statistics are enabled and the marker is not set; true
// means that slTmp now holds rows not yet saved.
bool TMahJong_Statistics::fnDefaultHiScores(const QString& sString, QStringList& slTmp, int /*iGame*/)
{
    if (!fnStatisticsEnabled() || !fnHiScoreRowIsEmpty(sString))
        return false;
    const TStatIniText ini(fnStatPath(kHiScoreFile));
    if (ini.ReadString(kClearSection, kClearKey, QString()) == QStringLiteral("Y"))
        return false;
    const QDateTime now = QDateTime::currentDateTime();
    slTmp = fnHiScoreDefaultRows(now.date(), now.time());
    return true;
}

void TMahJong_Statistics::fnDontShowHiScoresDialogBox()
{
    const QString text = QStringLiteral("The enter Hi-Scores dialog box will not open again.") + QLatin1Char('\n') +
                         QStringLiteral("If you want, you can change this option in the \"Options\" dialog box.");
    if (!fnMessageService().Confirm(text))
        return;
    if (fnAppConfig() && fnAppConfig()->Ini)
        fnAppConfig()->Ini->WriteString(QStringLiteral("Preference"), QStringLiteral("ConfirmEnterHiScores"), QStringLiteral("N"));
    m_oEngine.m_bConfirmEnterHiScores = false;
}

bool TMahJong_Statistics::fnDeleteHiScoreGame(int iGame, const QString& sKindScore)
{
    fnStatScrCreate();
    TStatIniText ini(fnStatPath(kHiScoreFile));
    QStringList blank;
    for (int i = 0; i < kHiScoreRows; ++i)
        blank << fnHiScoreBlankRow();
    return writeRows(ini, fnStatIntToStrZero(iGame, 5), fnHiScoreKeys(sKindScore), blank);
}

// With bAllOpe false one player's rows go, either in the built-in games or in iGame alone. With
// bAllOpe true and bAllGames false one game is emptied for all players. With both set the file
// itself goes, and with it the rows of every score kind, not just those of sKindScore.
void TMahJong_Statistics::fnDeleteHiScores(int iGame, const QString& sPlayer, const QString& sKindScore, bool bAllGames, bool bAllOpe)
{
    const QString path = fnStatPath(kHiScoreFile);
    if (!fnFileExists(path))
        return;
    if (!bAllOpe) {
        const QList<int> games = bAllGames ? fl_BuiltInGames() : QList<int>{iGame};
        for (const int game : games)
            fnDeleteSingleHiScores(game, sPlayer, sKindScore, false);
        return;
    }
    if (!bAllGames) {
        fnDeleteSingleHiScores(iGame, sPlayer, sKindScore, true);
        return;
    }
    // Everything: a fresh list file that remembers not to invent rows, and no overall score.
    if (!fnDeleteFile(path)) {
        Util1::fnMsg(QStringLiteral("Error in deleting the file: ") + path);
        return;
    }
    // The file is created again before it is loaded, so the marker that fnDefaultHiScores looks
    // for is added to the new content.
    fnStatScrCreate();
    TStatIniText ini(path);
    ini.WriteString(kClearSection, kClearKey, QStringLiteral("Y"));
    ini.SaveOrReport();
    const QString global = fnStatPath(kGlobalFile);
    if (fnFileExists(global) && !fnDeleteFile(global))
        Util1::fnMsg(QStringLiteral("Error in deleting the file: ") + global);
}

void TMahJong_Statistics::fnDeleteSingleHiScores(int iGame, const QString& sPlayer, const QString& sKindScore, bool bAllPlayers)
{
    fnStatScrCreate();
    const QString player = fnRTrim(sPlayer);
    const QString section = fnStatIntToStrZero(iGame, 5);
    const QStringList keys = fnHiScoreKeys(sKindScore);
    TStatIniText ini(fnStatPath(kHiScoreFile));
    // Players that have an overall score, found by their name in lower case: their best in this game
    // goes with their rows. Listing them also checks the overall-score file for damage.
    QStringList globalPlayers, scores, times, scrambled;
    fnReadGlobalScoreToSl(globalPlayers, scores, times, scrambled);
    QHash<QString, QString> globalSections;
    for (const QString& name : globalPlayers)
        globalSections.insert(fnRTrim(name).toLower(), name);
    QStringList rows = readRows(ini, section, keys);

    bool anyText = false;
    for (const QString& row : rows)
        anyText = anyText || fnHiScoreRowHasText(row);
    bool removed = false;
    // The index moves on only when a row stays, because removeAt shifts the next row into position
    // i. Rows are matched with exact case, unlike the overall scores.
    for (qsizetype i = 0; i < rows.size();) {
        const QString rowPlayer = fnHiScoreRowPlayer(rows[i]);
        if (!bAllPlayers && rowPlayer != player) {
            ++i;
            continue;
        }
        if (const auto global = globalSections.constFind(rowPlayer.toLower()); !rowPlayer.isEmpty() && global != globalSections.cend())
            fnWriteGlobalScore(iGame, *global, sKindScore, 0, 0, true);
        rows.removeAt(i);
        removed = true;
    }
    if (!anyText || !removed)
        return;
    // writeRows touches only as many keys as it gets rows. If 2 rows were removed, the later ones
    // have moved up by 2, and without two blanks the last two keys would keep their old text.
    while (rows.size() < kHiScoreRows)
        rows << fnHiScoreBlankRow();
    writeRows(ini, section, keys, rows);
}
