/*
 * Gives the game controller a body for every method it declares outside the statistics part,
 * without touching the board, the clock display or the window hooks. Nearly all of them ignore
 * their arguments and do nothing or return a constant. Starting, moving, undo and hints answer
 * false, while ending a game and reshuffling answer true. Only the constructor, fnNowMs and
 * m_FineRolling work with state.
 */
#include "Jong_Interface.h"

#include "C_TCounter.h"

// Installs the system tick count as the default clock, so fnNowMs works before anyone assigns the
// hook.
TMahJong_interface::TMahJong_interface() { m_fnNowMs = [] { return fnGetTickCount(); }; }

bool TMahJong_interface::fnStartGame(int, int, const QString&, const QString&) { return false; }
bool TMahJong_interface::fnAfterLoadLayout(bool) { return false; }
bool TMahJong_interface::fnRestartGame(int) { return false; }
bool TMahJong_interface::fnCheckGameWon() { return false; }
bool TMahJong_interface::fnEndGame() { return true; }
bool TMahJong_interface::fnAfterEndGame() { return true; }
void TMahJong_interface::fnAfterWinningAnimationShowDialog() {}
// Reads and clears the flag in one step, so a second call answers false until it is set again.
bool TMahJong_interface::m_FineRolling() { return m_bWinningAnimations.exchange(false); }
int TMahJong_interface::fnTimeEndGame() const { return 0; }
bool TMahJong_interface::fnTimeStrToDate(const QString&) { return true; }
void TMahJong_interface::fnUpdateTime() {}
void TMahJong_interface::Timer1Timer() {}
// The test matters because calling an empty std::function throws.
int64_t TMahJong_interface::fnNowMs() const { return m_fnNowMs ? m_fnNowMs() : fnGetTickCount(); }
bool TMahJong_interface::m_HandleKeyOnMessages() { return false; }
void TMahJong_interface::fnFormMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
void TMahJong_interface::fnFormMouseMove(Qt::KeyboardModifiers, int, int) {}
void TMahJong_interface::fnFormMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
bool TMahJong_interface::fnMakeMove(int, int, int, int) { return false; }
bool TMahJong_interface::fl_MakeMoveOKRank(int) const { return true; }
bool TMahJong_interface::fnSaveUndo(int, int, int) { return true; }
bool TMahJong_interface::fnRestUndo() { return false; }
bool TMahJong_interface::fnRedo() { return false; }
bool TMahJong_interface::fnSuggestAMove(int, bool) { return false; }
void TMahJong_interface::fnPauseGame(bool) {}
void TMahJong_interface::PauseGame_Animation(bool) {}
bool TMahJong_interface::fnReshuffle() { return true; }
void TMahJong_interface::fl_PostStatistics(const TJongGameResult&) {}
