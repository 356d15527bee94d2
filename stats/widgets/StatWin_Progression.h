#pragma once
// The progression curve of a player drawn into a chart.
#include <QString>

class TMahJong_Base;
class TStatChart;

// Fills the chart with the won-percentage curve of one game (bGraphTotal false) or of all games, 30
// points when fitted to the page, else 150; sFirstDate and sLastDate ("yyyymm", empty: no bounds)
// limit the months. sDB_DateStart and sDB_DateEnd receive the first and last month of the data.
void fnShowProgressionGraph(TMahJong_Base& engine, bool bFitToPage, TStatChart* chart, bool bGraphTotal, int iGame, const QString& sPlayer,
                            QString& sDB_DateStart, QString& sDB_DateEnd, const QString& sFirstDate, const QString& sLastDate);
