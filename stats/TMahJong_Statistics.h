#pragma once
// The statistics files of the data folder and everything that writes or reads them: the per-game
// results ("stat.dat"), the game log, the hi-score lists, the overall score, the progression files,
// and the renaming and clearing that keep them consistent with the players and games.
//
// A light object over one engine: it reads the engine's game, counters and switches, and keeps no
// state of its own, so callers make one where they need it. The end of a game calls, in order:
// fnStatScrCreate, (the controller adds its bonuses,) fnPostGameStatistics. The writers are
// virtual so that a caller can watch or stand in for one of them.
#include "Stat_GlobalScoreCodec.h"
#include "Stat_Progression.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <functional>

class TMahJong_Base;
class TStatIniText;

class TMahJong_Statistics {
public:
    // sDataFolder empty: the configuration's data folder.
    explicit TMahJong_Statistics(TMahJong_Base& engine, const QString& sDataFolder = QString());
    virtual ~TMahJong_Statistics() = default;
    TMahJong_Statistics(const TMahJong_Statistics&) = delete;
    TMahJong_Statistics& operator=(const TMahJong_Statistics&) = delete;

    // ======== files and switches (TMahJong_StatisticsFiles.cpp)
    static QString fnStatFileNameWithPrefix(const QString& sFileName, const QString& sPrefix = QString());
    static void fnStatFileNameWithPrefixList(QStringList& list);
    // "stat_prg_" + the name in lower case + ".dat"; an empty name stands for the current player.
    QString fnStatPrgFileName(const QString& sPlayer) const;
    // Full path of a statistics file in the data folder.
    QString fnStatPath(const QString& sFileName) const;
    // Creates every missing statistics file; false (after a message) when one could not be created.
    bool fnStatScrCreate();
    bool fnStatisticsEnabled() const;
    // Statistics enabled and the player has moved in this game.
    bool fnPostingAllowed() const;
    QString fnCurrentPlayer() const;

    // ======== the end of a game (TMahJong_StatisticsEndGame.cpp): log, progression, record, hi-scores
    void fnPostGameStatistics(bool bWon, int iElapsed, const QDate& oDate, const QTime& oTime);

    // ======== per-game results "stat.dat" (TMahJong_StatisticsResults.cpp)
    virtual void fnUpdateStatis(bool bWon);
    // oOpenFile: "stat.dat" already open for many reads in a row, or nullptr.
    void fnReadStatisSingle(TStatIniText* oOpenFile, int iGame, const QString& sPlayer, int& iSesVin, int& iSesPer, int& iTotVin,
                            int& iTotPer, int& iSerVin, int& iSerPer, int& iTmpSerVin, int& iTmpSerPer, qint64& iTotScore1);

    // ======== game log (TMahJong_StatisticsLog.cpp)
    virtual bool fnStatWriteLog(bool bWon, int iTimeGame, const QDate& oDate, const QTime& oTime);
    int fnStatLogCountRecords() const;
    // Keeps the last iKeep of the iCount records, through "_stat_log.tmp"; the old log stays when that fails.
    bool fnStatLogKeepLastRecords(int iKeep, int iCount);
    bool fnStatLogDelete();

    // ======== hi-scores (TMahJong_StatisticsHiScores.cpp)
    virtual int fnWriteHiScores(bool bHiScores, int iGame, const QString& sPlayer, const QString& sKindScore, int iScore, int iTime,
                                int iReshuffleNum, int iSuggestNum, int iTotalUndo, int iTotalRedo, const QDate& oDate, const QTime& oTime,
                                bool bSeriesWon, bool bSeriesMaxScore);
    void fnReadHiScoresToSl(bool bHiScores, int iGame, const QString& sKindScore, QStringList& slRet);
    bool fnDefaultHiScores(const QString& sString, QStringList& slTmp, int iGame);
    void fnDontShowHiScoresDialogBox();
    bool fnDeleteHiScoreGame(int iGame, const QString& sKindScore);
    void fnDeleteHiScores(int iGame, const QString& sPlayer, const QString& sKindScore, bool bAllGames, bool bAllOpe);
    void fnDeleteSingleHiScores(int iGame, const QString& sPlayer, const QString& sKindScore, bool bAllPlayers);

    // ======== overall score "stat_glo.dat" (TMahJong_StatisticsGlobalScore.cpp)
    virtual int fnWriteGlobalScore(int iGame, const QString& sPlayer, const QString& sKindScore, int iScore, int iTime,
                                   bool bForceMinorScore);
    // Every player with totals recomputed from the per-game values, best first; false without a file.
    bool fnReadGlobalScoreToSl(QStringList& slPlayer, QStringList& slScore, QStringList& slTime, QStringList& slEncript);
    // False when the player's values were damaged (and have been reset).
    bool fnOverallScoreForPlayer(const QString& sPlayer, qint64& iTotScore, qint64& iTotTime, QStringList& slGames);
    // Resets the damaged values of these players (the other players keep theirs), says so and pauses.
    bool fnDeleteGS(const QStringList& slPlayers);
    void fl_GlobalScoreCreateStr(qint64 iTotScore, qint64 iTotTime, QString& sT01, QString& sT02, QString& sT03) const;

    // ======== progression records (TMahJong_StatisticsProgression.cpp)
    virtual bool fnWriteStatPrg(bool bWon, const QDate& oDate);
    void fnProgressionGameValues(int iNumValues, int iGame, const QString& sPlayer, QStringList& slValuesY, QStringList& slValuesX,
                                 QString& sDB_DateStart, QString& sDB_DateEnd, const QString& sFirstDate, const QString& sLastDate);
    void fnProgressionTotalValues(int iNumValues, const QString& sPlayer, QStringList& slValuesY, QStringList& slValuesX,
                                  QString& sDB_DateStart, QString& sDB_DateEnd, const QString& sFirstDate, const QString& sLastDate);
    // What the progression chart shows (the chart window draws it): 30 points when fitted to the page, else 150.
    TProgressionGraph fnProgressionGraph(bool bFitToPage, bool bGraphTotal, int iGame, const QString& sPlayer, const QString& sFirstDate,
                                         const QString& sLastDate);

    // ======== file management (TMahJong_StatisticsManagement.cpp)
    void fnRenamePlayerOnFiles(const QString& sOld, const QString& sNew, const std::function<void(int)>& progress = {});
    void fnDeleteStatis(int iGame, const QString& sOpe, bool bAllGames, bool bAllOpe);
    void fnDeleteAllStatPrg();
    void fnSaveGameNumbers(const QString& sGameNumber);
    void fnDeleteOneLastPlayedGames(int iGame);

private:
    void fl_RenamePlayerOnFiles(const QString& sPrefix, const QString& sOld, const QString& sNew, const std::function<void(int)>& progress);
    void fl_DeleteLogLines(int iGame, const QString& sPlayer, bool bAllGames, bool bAllOpe);
    void fl_EnsurePrgFile(const QString& sPlayer);
    // The missing statistics files, with the progression file of sPlayer (none for an empty name).
    bool fl_StatScrCreate(const QString& sPlayer);
    // The built-in games' numbers, from the catalogue.
    QList<int> fl_BuiltInGames() const;

    TMahJong_Base& m_oEngine;
    QString m_sDataFolder;
};

// Points the framework's player hooks (rename, delete, session clearing) at this engine's statistics.
void fnStatInstallAppHooks(TMahJong_Base& engine);
