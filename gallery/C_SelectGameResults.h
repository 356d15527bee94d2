#pragma once
// The current player's games won and lost, read from the per-game statistics file opened once for
// many reads in a row.
#include "TMahJong_Statistics.h"

#include <memory>

class TMahJong_Base;
class TStatIniText;

class C_SelectGameResults {
public:
    // The results of sPlayer, or of the current player when it is empty.
    explicit C_SelectGameResults(TMahJong_Base& engine, const QString& sPlayer = QString());
    ~C_SelectGameResults();
    C_SelectGameResults(const C_SelectGameResults&) = delete;
    C_SelectGameResults& operator=(const C_SelectGameResults&) = delete;

    // 0 and 0 for a game without a record.
    void Read(int iGame, int& iWon, int& iLost);

private:
    TMahJong_Statistics m_oStatistics;
    QString m_sPlayer;
    std::unique_ptr<TStatIniText> m_oFile;
};
