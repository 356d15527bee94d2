#include "TMahJong_Statistics.h"

#include "Jong_Constants.h"
#include "TMahJong_Base.h"

void TMahJong_Statistics::fnPostGameStatistics(bool bWon, int iElapsed, const QDate& oDate, const QTime& oTime)
{
    // Each writer checks the posting switches itself; the hi-score writer also offers the overall score.
    fnStatWriteLog(bWon, iElapsed, oDate, oTime);
    fnWriteStatPrg(bWon, oDate);
    fnUpdateStatis(bWon);
    fnWriteHiScores(true, m_oEngine.m_iGameNum, fnCurrentPlayer(), kMahJongScoring, m_oEngine.fnGetTotalScore(), iElapsed,
                    m_oEngine.m_iReshuffleNum, m_oEngine.m_iTotalSuggestAMove, m_oEngine.m_iTotalUndo, m_oEngine.m_iTotalRedo, oDate, oTime,
                    false, false);
}
