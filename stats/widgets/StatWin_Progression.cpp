/*
 * Has a temporary statistics object compute the curve, draws it into the chart and passes the
 * data's month range back.
 */
#include "StatWin_Progression.h"

#include "TMahJong_Statistics.h"
#include "StatWin_Chart.h"

void fnShowProgressionGraph(TMahJong_Base& engine, bool bFitToPage, TStatChart* chart, bool bGraphTotal, int iGame, const QString& sPlayer,
                            QString& sDB_DateStart, QString& sDB_DateEnd, const QString& sFirstDate, const QString& sLastDate)
{
    const TProgressionGraph graph =
        TMahJong_Statistics(engine).fnProgressionGraph(bFitToPage, bGraphTotal, iGame, sPlayer, sFirstDate, sLastDate);
    chart->ShowArea(graph);
    // Written after the computation, which has by then read its month bounds.
    sDB_DateStart = graph.sFirstMonth;
    sDB_DateEnd = graph.sLastMonth;
}
