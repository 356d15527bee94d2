#pragma once
// Hooks through which framework windows act on the running game without knowing the game's classes.
// The game's start-up fills them in; a hook left empty does nothing (or answers false / empty).
#include <QString>
#include <functional>

struct TAppHooks {
    std::function<void()> EndGame;
    std::function<void()> ClearStatisSession;
    std::function<void()> CreateBackground;
    std::function<void()> SelectSolitaire_ShowForm;
    std::function<void()> Players_ShowForm;
    std::function<void(const QString& player)> DeleteStatsPlayerAllGames;
    std::function<void(const QString& oldName, const QString& newName, const std::function<void(int)>& progress)> RenamePlayerOnFiles;
    std::function<void()> UpdateStatusBar;
    std::function<void()> UpdateAllForms;
    std::function<int()> GetStatusBarTop;
    std::function<int()> GetStatusBarHeight;
    std::function<QString(const QString&)> TransProgram;
    std::function<bool()> bStartGame;
    std::function<bool()> bGameWon;
    std::function<bool()> bConfirmQuitGame;
    std::function<bool()> bWinningAnimations;
    // Start-up: builds the missing game previews (in the background).
    std::function<void()> CheckGamePreviews;
    // Start-up, once the first screen has settled: windows made ahead of their first opening.
    std::function<void()> MakeWindowsAhead;
};

TAppHooks& fnAppHooks();

void fnAppEndGame();
void fnAppClearStatisSession();
void fnAppCreateBackground();
void fnAppSelectSolitaire_ShowForm();
void fnAppPlayers_ShowForm();
void fnAppDeleteStatsPlayerAllGames(const QString& player);
void fnAppRenamePlayerOnFiles(const QString& oldName, const QString& newName, const std::function<void(int)>& progress = {});
void fnAppUpdateStatusBar();
void fnAppUpdateAllForms();
int fnAppGetStatusBarTop();
int fnAppGetStatusBarHeight();
QString fnAppTransProgram(const QString& text);
bool fnApp_bStartGame();
bool fnApp_bGameWon();
bool fnApp_bConfirmQuitGame();
bool fnApp_bWinningAnimations();
void fnAppCheckGamePreviews();
void fnAppMakeWindowsAhead();
// Base name of the resource library ("pavane" gives libpavane.so).
QString fnApp_MainDllFileName();

// Whether the caller may abandon the running game; asks when the settings say so.
bool fnAppConfirmQuitGame(const QString& question);
