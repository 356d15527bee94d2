/*
 * Fetches a game's won and lost counts through one statistics object and one file object, both
 * kept for the reader's whole life.
 */
#include "C_SelectGameResults.h"

#include "TStatIniText.h"

// m_oStatistics has to stay the first member, because the initialisers of the other two call it.
C_SelectGameResults::C_SelectGameResults(TMahJong_Base& engine, const QString& sPlayer)
    : m_oStatistics(engine)
    , m_sPlayer(sPlayer.isEmpty() ? m_oStatistics.fnCurrentPlayer() : sPlayer)
    , m_oFile(std::make_unique<TStatIniText>(m_oStatistics.fnStatPath(QStringLiteral("stat.dat"))))
{
}

// Defined here because the unique_ptr needs the complete TStatIniText to delete it.
C_SelectGameResults::~C_SelectGameResults() = default;

void C_SelectGameResults::Read(int iGame, int& iWon, int& iLost)
{
    // The call fills these as well, but they are dropped.
    int iSesWon = 0, iSesLost = 0, iLongestWon = 0, iLongestLost = 0, iRunWon = 0, iRunLost = 0;
    qint64 iScore = 0;
    iWon = iLost = 0;
    m_oStatistics.fnReadStatisSingle(m_oFile.get(), iGame, m_sPlayer, iSesWon, iSesLost, iWon, iLost, iLongestWon, iLongestLost, iRunWon,
                                     iRunLost, iScore);
}
