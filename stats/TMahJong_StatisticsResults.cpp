/*
 * Adds played games to the stored record of the current player and reads such records back. A
 * record is one text value in stat.dat, with the game number as section and the player name as
 * key. The session counts live in the engine and are not stored here.
 */
#include "TMahJong_Statistics.h"

#include "C_TMessages.h"
#include "TMahJong_Base.h"
#include "TStatIniText.h"
#include "TStatRecord.h"
#include "Stat_Text.h"
#include "Util1.h"

#include <optional>

namespace {
const QString kResultsFile = QStringLiteral("stat.dat");
}

void TMahJong_Statistics::fnUpdateStatis(bool bWon)
{
    if (!fnPostingAllowed())
        return;
    fnStatScrCreate();
    const QString section = fnStatIntToStrZero(m_oEngine.m_iGameNum, 5);
    const QString player = fnCurrentPlayer();
    TStatIniText ini(fnStatPath(kResultsFile));
    TStatRecord record = TStatRecord::fnFromText(ini.ReadString(section, player, TStatRecord::fnZeroText()));
    record.fnAddGame(bWon, m_oEngine.fnGetTotalScore());
    // The session counts change before the name check and the save, so they include games whose
    // record could not be stored.
    if (bWon)
        ++m_oEngine.m_iStatSesWon;
    else
        ++m_oEngine.m_iStatSesLost;
    if (!fnStatNameUsableOrReport(player))
        return;
    // Save is used instead of SaveOrReport so that a rejected write and a failed save lead to the
    // same single message.
    if (!ini.WriteString(section, player, record.fnText()) || !ini.Save())
        Util1::fnMsg(QStringLiteral("Error saving the file: ") + ini.FileName());
}

void TMahJong_Statistics::fnReadStatisSingle(TStatIniText* oOpenFile, int iGame, const QString& sPlayer, int& iSesVin, int& iSesPer,
                                             int& iTotVin, int& iTotPer, int& iSerVin, int& iSerPer, int& iTmpSerVin, int& iTmpSerPer,
                                             qint64& iTotScore1)
{
    // Keeps a file opened here alive until the method ends. A caller reading many records can pass
    // oOpenFile and avoid loading the file each time.
    std::optional<TStatIniText> own;
    if (!oOpenFile) {
        fnStatScrCreate();
        own.emplace(fnStatPath(kResultsFile));
        oOpenFile = &*own;
    }
    const TStatRecord r =
        TStatRecord::fnFromText(oOpenFile->ReadString(fnStatIntToStrZero(iGame, 5), sPlayer, TStatRecord::fnZeroText()));
    iTotVin = r.iWon;
    iTotPer = r.iLost;
    iSerVin = r.iLongestWonRun;
    iSerPer = r.iLongestLostRun;
    iTmpSerVin = r.iCurrentWonRun;
    iTmpSerPer = r.iCurrentLostRun;
    iTotScore1 = r.iTotalScore;
    // The engine's session counts are given out for its current game and player; any other pair
    // gets 0.
    const bool current = fnLTrim(sPlayer) == fnLTrim(fnCurrentPlayer()) && iGame == m_oEngine.m_iGameNum;
    iSesVin = current ? m_oEngine.m_iStatSesWon : 0;
    iSesPer = current ? m_oEngine.m_iStatSesLost : 0;
}
