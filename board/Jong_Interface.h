#pragma once
// The game controller: the life cycle of one game (start, clock, end and its statistics), the
// player's pointer turned into moves, undo and redo, hints, pause and reshuffle. It runs on the
// user-interface thread and knows no window: everything it asks of the main window, the dialogs,
// sounds and animations goes through the hooks below, which the main window fills in. A hook left
// empty does nothing (or answers false), so the controller plays whole games headless.
#include "Jong_Graphic.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <Qt>
#include <cstdint>
#include <functional>

// What the end of a game hands to the statistics writers.
struct TJongGameResult {
    bool bWon = false;
    int iElapsedSeconds = 0;
    QDate dEndDate;
    QTime tEndTime;
};

class TMahJong_interface : public TMahJong_graphic {
public:
    TMahJong_interface();

    // ======== state kept by the controller
    // Monotonic milliseconds at which the game clock counts from, and when the pause began.
    int64_t m_dStartTime = 0;
    int64_t m_dPauseStartTime = 0;
    // The first game after start-up keeps the background chosen at start-up.
    bool m_bFirstGameAfterStartUp = true;
    // The number of the game that ran before the current start (-1 none).
    int m_iPreviousGameNum = -1;
    // Won and lost games since start-up for the current game and player.
    QString m_sCurrentPlayer;

    // ======== hooks filled in by the main window (all optional)
    // The monotonic clock in milliseconds; tests replace it.
    std::function<int64_t()> m_fnNowMs;
    // Windows: each opens modally and returns when closed.
    std::function<void()> m_oShowNoMoreMoves;  // reshuffle, restart, new game or end
    std::function<void()> m_oShowMemoryTotals; // at the end of every memory game
    std::function<void()> m_oShowGameWon;      // after an interrupted winning animation
    std::function<void()> m_oSelectGame;       // the "Select a Game" command (game picker)
    std::function<void()> m_oNewGameCommand;   // the new-game command
    // Main window: caption, status bar, labels, menus and repaint.
    std::function<void()> m_oUpdateCaption;
    std::function<void()> m_oUpdateStatusBar;
    std::function<void(const QString& sText)> m_oShowTime;      // "Time: h:nn:ss"
    std::function<void(const QString& sText)> m_oShowTileValue; // "Tile Value: n"
    std::function<void(bool bRunning)> m_oEnableGameMenuItems;  // Pause, Quit Game, bookmarks
    std::function<void()> m_oUpdateGameMenus;                   // menus for the running state
    std::function<void(bool bChecked)> m_oSetPauseChecked;
    std::function<void()> m_oUpdateAllForms;
    std::function<void()> m_oShowInfoPanels;          // game information and tile legends
    std::function<void()> m_oUpdateLayoutEditorPanel; // the editor's panel
    // Sounds by resource name ("sound_new", "sound_pairing", ...).
    std::function<void(const QString& sSound)> m_oPlaySound;
    // Animations: tile removal, deal, winning, pause picture.
    std::function<void(int iTileKind, const QRect& rect1, const QRect& rect2)> m_oStartRemoveAnimation;
    std::function<bool()> m_oIsRemoveAnimationRunning;
    std::function<void(bool bAnimated)> m_oStartDealAnimation;
    std::function<bool()> m_oIsDealAnimationRunning;
    std::function<void()> m_oStartWinningAnimation;
    std::function<void(bool bShow)> m_oPauseAnimation;
    // Panels and the player picture dragged over the board: true when they took the event.
    std::function<bool(Qt::MouseButton button, int iX, int iY)> m_oPanelsMouseDown;
    std::function<bool(int iX, int iY)> m_oPanelsMouseMove;
    std::function<bool()> m_oPanelsMouseUp;
    // Layout editor on the board.
    std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers shift, int iX, int iY)> m_oEditorMouseDown;
    std::function<void(int iX, int iY)> m_oEditorMouseMove;
    std::function<void()> m_oEditorSaveAndExit;
    // Recently played games and remembered shuffle numbers.
    std::function<void(int iGame)> m_oAddRecentGame;
    std::function<void(const QString& sShuffleNumber)> m_oRememberShuffleNumber;
    // Session counters of the current game and player cleared.
    std::function<void()> m_oClearSessionCounters;
    // The preference "Show_Game_Won_Dialog_Box" (true without the hook).
    std::function<bool()> m_oShowGameWonDialogPref;

    // ======== starting and ending a game (Jong_InterfaceGame.cpp)
    bool fnStartGame(int iStartType, int iGame, const QString& sPlayer, const QString& sFileName);
    bool fnAfterLoadLayout(bool bDealAnimation);
    bool fnRestartGame(int iType);
    bool fnCheckGameWon();
    bool fnEndGame();
    bool fnAfterEndGame();
    void fnAfterWinningAnimationShowDialog();
    bool m_FineRolling();

    // ======== the game clock (Jong_InterfaceClock.cpp)
    int fnTimeEndGame() const;
    bool fnTimeStrToDate(const QString& sTime);
    void fnUpdateTime();
    // The one-second timer's handler.
    void Timer1Timer();
    int64_t fnNowMs() const;

    // ======== moves and selection (Jong_InterfaceMoves.cpp)
    // The main window's click and key filter: true when the event was consumed.
    bool m_HandleKeyOnMessages();
    void fnFormMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int iX, int iY);
    void fnFormMouseMove(Qt::KeyboardModifiers shift, int iX, int iY);
    void fnFormMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int iX, int iY);
    bool fnMakeMove(int iGridLevel, int iGridX, int iGridY, int iTile);
    bool fl_MakeMoveOKRank(int iTile) const;

    // ======== undo and redo (Jong_InterfaceUndo.cpp)
    bool fnSaveUndo(int iSaveUndoType, int iScoreBeforeMove, int iScoreAfterMove);
    bool fnRestUndo();
    bool fnRedo();

    // ======== hints, pause and reshuffle (Jong_InterfaceHelps.cpp)
    bool fnSuggestAMove(int iType, bool bRecountTilesLeft);
    void fnPauseGame(bool bStartPause);
    void PauseGame_Animation(bool bStartPause);
    bool fnReshuffle();

protected:
    // The end-of-game statistics writers, in their order.
    void fl_PostStatistics(const TJongGameResult& result);
};
