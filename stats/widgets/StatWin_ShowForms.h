#pragma once
// Openers of the statistics windows, for the menu-command object and for the windows that open one
// another. Each creates its window, shows it modally, acts on what it left behind and frees it.
#include <QString>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

class TMahJong_Base;

// The statistics window; with statistics disabled only a message says so.
void Statistics_ShowForm(TMahJong_Base& engine, QWidget* AOwner);
// The hi-score window. iType 0: right after a new entry (sound, don't-show-again command); 1: from a
// menu. iSelect is the new entry's row, iStartGame the game shown first (-1: the current game).
void HiScores_ShowForm(TMahJong_Base& engine, int iType, int iSelect, const QString& sCaption, int iStartGame, QWidget* AOwner);
// The game log; bPlayGame tells whether a logged deal was started from it. oForm1 and oForm2 are the
// calling windows (either may be null), closed with it when a deal starts.
void LogStatistics_ShowForm(TMahJong_Base& engine, bool& bPlayGame, QWidget* oForm1, QWidget* oForm2, QWidget* AOwner);
// The clear-values chooser.
void ClearStatistics_ShowForm(TMahJong_Base& engine, QWidget* AOwner);
// The clearing window: iWhichStatistics 0 per-game results, 1 hi-scores.
void StatisticsDelete_ShowForm(TMahJong_Base& engine, int iWhichStatistics, QWidget* AOwner);
// The log-clearing window.
void LogStatisticsDelete_ShowForm(TMahJong_Base& engine, QWidget* AOwner);

// Points the hi-score writer's window hook at HiScores_ShowForm for this engine and main window.
void fnStatInstallWindowHooks(TMahJong_Base& engine, QWidget* mainWindow);
