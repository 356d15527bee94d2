#pragma once
// The game controller: the life cycle of one game (start, clock, end and its statistics), the
// player's pointer turned into moves, undo and redo, hints, pause and reshuffle. It runs on the
// user-interface thread and knows no window: what it asks of the main window, the dialogs, sounds
// and animations goes through the hooks below, which the main window fills in. A hook left empty
// does nothing (or answers false), so the controller plays whole games headless.
#include "TMahJong_graphic.h"
#include "TJongInfoPanels.h"

#include <QDate>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTime>
#include <Qt>
#include <cstdint>
#include <functional>
#include <vector>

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
    ~TMahJong_interface();

    // ======== state kept by the controller
    // Monotonic milliseconds from which the game clock counts, and when the pause began.
    int64_t m_dStartTime = 0;
    int64_t m_dPauseStartTime = 0;
    // Grows with every start, so that code resuming after a nested event loop can tell whether the
    // game it worked on is still the one running.
    int m_iGameSerial = 0;
    // Nesting depth of the operations that block input (see fnIsBusy).
    int m_iBusyDepth = 0;
    // Where the hover highlight's saved picture came from in the board picture.
    QRect m_oMouseOverTileRect;
    // Where the pointer was last seen on the board, also while input was blocked.
    QPoint m_oPointer{-1, -1};
    // The current player's name; a change goes to the players object too, which the statistics read.
    QString m_sCurrentPlayer;

    // ======== hooks filled in by the main window (all optional)
    // The monotonic clock in milliseconds, and the busy wait (processing messages or not); tests
    // replace them.
    std::function<int64_t()> m_fnNowMs;
    std::function<void(int iMilliseconds, bool bProcessMessages)> m_fnWait;
    // Told when input becomes blocked (true) and free again (false): menu commands are disabled and a
    // close request waits meanwhile.
    std::function<void(bool bBusy)> m_oBusyChanged;
    // Windows; each opens modally and returns when closed.
    std::function<void()> m_oShowNoMoreMoves;  // offers reshuffle, restart, new game and end
    std::function<void()> m_oShowMemoryTotals; // at the end of every memory game
    std::function<void()> m_oShowGameWon;      // after an interrupted winning animation
    std::function<void()> m_oSelectGame;       // the "Select a Game" command (game picker)
    std::function<void()> m_oNewGameCommand;   // the new-game command
    // Main window: caption, status bar, labels, menus and the repaint of all windows (without the
    // last two hooks, the framework's fnAppUpdateStatusBar and fnAppUpdateAllForms).
    std::function<void()> m_oUpdateCaption;
    std::function<void()> m_oUpdateStatusBar;
    std::function<void()> m_oUpdateAllForms;
    std::function<void(const QString& sText)> m_oShowTime;      // "Time: h:nn:ss"
    std::function<void(const QString& sText)> m_oShowTileValue; // "Tile Value: n"
    std::function<void(bool bRunning)> m_oEnableGameMenuItems;  // Pause, Quit Game, the bookmark items
    std::function<void()> m_oUpdateGameMenus;                   // the game menus for the running state
    std::function<void()> m_oFitWindowToLayout;                 // the window grown for a layout being loaded
    std::function<bool(const QSize& board)> m_oScreenCanHoldBoard; // whether the window can grow to that board
    std::function<void(bool bChecked)> m_oSetPauseChecked;
    // The sound player, by resource name ("sound_new", "sound_pairing", ...); fnPlaySound checks the switches.
    std::function<void(const QString& sSound)> m_oPlaySound;
    // Animations. Without the deal animation the board is painted at once; without the pause
    // animation the paused board shows the bare background.
    std::function<void(int iTileValue, const QRect& rect1, const QRect& rect2)> m_oStartRemoveAnimation;
    std::function<bool()> m_oIsRemoveAnimationRunning;
    std::function<void(bool bAnimated)> m_oStartDealAnimation;
    std::function<bool()> m_oIsDealAnimationRunning;
    std::function<void()> m_oStartWinningAnimation;
    // The options dialog's preview of a pattern for some seconds; false when it could not start.
    std::function<bool(const QString& sWhichAnimation, int iSeconds)> m_oStartWinningAnimationPreview;
    // Called after the winning-animation flag was cleared: lets events run until the worker ended.
    std::function<void()> m_oWinningAnimationStopped;
    std::function<void(bool bShow)> m_oPauseAnimation;
    // Panels and the player picture dragged over the board: true when they took the event.
    std::function<bool(int iX, int iY)> m_oPanelsMouseDown;
    std::function<bool(int iX, int iY)> m_oPanelsMouseMove;
    std::function<bool()> m_oPanelsMouseUp;
    // The layout editor on the board: the main window swaps its menus, tool bars, panels and pointer
    // when the editor starts (true) and ends (false); the editor's panel shows the counts and is shown
    // or hidden; the layout name dialog proposes sLayoutName and, when accepted, leaves the name there.
    std::function<void(bool bEditor)> m_oLayoutEditorMode;
    std::function<void(const TLayoutEditorInfo& info)> m_oUpdateLayoutEditorPanel;
    std::function<void(bool bShow)> m_oShowLayoutEditorPanel;
    std::function<bool(QString& sLayoutName)> m_oShowFormLayoutSave;
    // The recently played games.
    std::function<void(int iGame)> m_oAddRecentGame;
    // The favourites organiser, offered when a random favourite is asked for and there is none.
    std::function<void()> m_oOrganizeFavorites;
    // The preference "Show_Game_Won_Dialog_Box" (read from the settings without the hook).
    std::function<bool()> m_oShowGameWonDialogPref;

    // Points the framework's game hooks (running, won, confirmation, animation, end of game) here.
    void fnInstallAppHooks();
    // Input is blocked while an operation waits or processes messages.
    bool fnIsBusy() const { return m_iBusyDepth > 0; }

    // ======== starting and ending a game (TMahJong_interfaceGame.cpp)
    bool fnStartGame(int iStartType, int iGame, const QString& sPlayer, const QString& sFileName);
    // Whether fnStartGame with these arguments would get its layout on the board: the file reads and
    // the layout fits the board. Otherwise the refusal is shown and nothing changes, so callers that
    // end the running game themselves ask this first and leave it running.
    bool fnCanStartGame(int iStartType, int iGame, const QString& sFileName) const;
    bool fnAfterLoadLayout(bool bDealAnimation);
    bool fnRestartGame(int iType);
    bool fnCheckGameWon();
    bool fnEndGame();
    bool fnAfterEndGame();
    void fnAfterWinningAnimationShowDialog();
    bool m_FineRolling();
    QString fnCurrentPlayer() const { return m_sCurrentPlayer; }
    void fnUpdateStatusBar();
    void fnUpdateAllForms();
    // The one gate of every sound: plays sName when its own switch bSound and the master switch
    // m_bSounds_Enabled are both on.
    void fnPlaySound(const QString& sName, bool bSound);

    // ======== the information panels and tile legends (TMahJong_interfacePanels.cpp)
    // The main window's panels; nullptr without them.
    TJongInfoPanels* m_oInfoPanels = nullptr;
    void fnShowFormInfoGame(bool bShow);
    // Shows the legend of the running game's tile kind (and hides the other), or hides both.
    void fnShowFormInfoLegend(bool bShow);
    // A legend on the board that does not suit the game any more gives way to the one that does.
    void fnCheckInfoLegendTileType();
    // The legends on the board draw the faces of the tile set again.
    void fnInfoLegendRefresh();
    // After a game's layout was loaded: the game information and the legend as the player wants them.
    void fnShowInfoPanelsAsPreferred();
    // The menu items "Game Information" and "Tile Legend": close the panel on the board, or show it.
    void fnToggleInfoGame();
    void fnToggleInfoLegend();
    // The legend that suits the game: the matching legend for score type "02" and memory games, the
    // mahjong legend for "01"; false for any other score type.
    bool fnInfoLegendFor(EJongInfoPanel& ePanel) const;
    // The game-information panel's numbers now.
    TJongGameInfo fnGameInfo() const;

    // ======== recent and random games (TMahJong_interfaceChoice.cpp)
    static constexpr int kLastPlayedGamesMax = 20;
    // The kinds of random game (m_iRandomGameType).
    static constexpr int kRandomFromFavorites = 1;
    static constexpr int kRandomFromAll = 2;
    // [Last Played Games] "Game001".."Game020", most recent first; missing keys are empty texts.
    static QStringList fnReadLastPlayedGames();
    // Puts a started game first in the list unless it is there already; the oldest falls off.
    static void fnSaveLastPlayedGames(int iGame);
    // A random favourite's game number (a number that does not read counts as game 0), -1 for none.
    static int fnRandomFavoriteGame();
    // Starts a random game from the favourites (kRandomFromFavorites) or from all built-in games;
    // true when a game started.
    bool fnPlayRandomGame(int iWhichGames);

    // Clears every trace a deleted custom layout leaves: its favourites entries, statistics, hi-scores,
    // the session counters and its place among the recently played games.
    bool fnDeleteCustomLayout(int iGame, const QString& sGameName);

    // ======== layout editor on the board (TMahJong_interfaceEditor.cpp)
    // Enters editor mode, on the layout of iGameNum (0 or more) or of sLayoutFileName when given.
    bool fnStartLayoutEditor(int iStartType, int iGameNum, const QString& sLayoutFileName);
    bool fnEndLayoutEditor();
    // The editor panel's counts (editor mode only).
    bool fnLayoutEditorUpdateInfo();
    TLayoutEditorInfo fnLayoutEditorInfo() const;
    // Removes every tile after the player agreed.
    bool fnLayourClearAll();
    // Shifts the whole layout by grid steps and repaints; false when refused.
    bool fnLayoutMove(int iAddX, int iAddY, bool bMessages);
    // Centres the layout on the grid and repaints.
    bool fnLayoutMoveCenter();
    void fnShowFormInfoLayoutEditor(bool bShow);
    // The board's pointer in the editor: the tile pointer follows it; clicks add and remove tiles.
    void fnLayoutEditorMouseMove(int iX, int iY);
    void fnLayoutEditorMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int iX, int iY);
    void fnLayoutEditorMouseLeave();

    // ======== saving from the editor (TMahJong_interfaceLayoutSave.cpp)
    // The editor's Save (bSaveAs false) and Save As; true when the layout was written.
    bool fnShowFormSaveLayout(bool bSaveAs);
    // Leaving the editor, asking about unsaved changes; false when the player stays in the editor.
    bool fnLayoutSaveAndExit();

    // ======== the game clock (TMahJong_interfaceClock.cpp)
    int fnTimeEndGame() const;
    bool fnTimeStrToDate(const QString& sTime);
    void fnUpdateTime();
    // The handler of the main window's one-second timer.
    void Timer1Timer();
    int64_t fnNowMs() const;
    // The seconds on the clock now, also between two timer ticks.
    int fnGameSeconds() const;
    // "h:nn:ss" of a number of seconds, hours unbounded.
    static QString fnClockText(int iSeconds);

    // ======== moves and selection (TMahJong_interfaceMoves.cpp)
    // The main window's click and key filter: true when the event was consumed.
    bool m_HandleKeyOnMessages();
    void fnFormMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int iX, int iY);
    void fnFormMouseMove(Qt::KeyboardModifiers shift, int iX, int iY);
    void fnFormMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int iX, int iY);
    bool fnMakeMove(int iGridLevel, int iGridX, int iGridY, int iTile);
    bool fl_MakeMoveOKRank(int iTile) const;

    // ======== hover highlight (TMahJong_interfaceHover.cpp)
    void fnDrawMouseOverTile(int iTileNum, int iLeft, int iTop, bool bSaveMouseXY, bool bForceShow);
    void fnSaveBkgMouseOverTile();
    void fnRestoreMouseOverTile();

    // ======== undo and redo (TMahJong_interfaceUndo.cpp)
    bool fnSaveUndo(int iSaveUndoType, int iScoreBeforeMove, int iScoreAfterMove);
    bool fnRestUndo();
    bool fnRedo();
    // Whether an undo (a redo) would act now; otherwise it is refused with a beep.
    bool fnCanUndo() const;
    bool fnCanRedo() const;

    // ======== the bookmark of the running game (TMahJong_interfaceBookmark.cpp)
    // Data folder + "stat_b01.dat".
    static QString fnBookmarkFileName();
    // Asks, then writes the running game as its bookmark; true when written.
    bool fnSaveBookMark();
    // Asks, then puts the board back as it was bookmarked; true when the bookmark was loaded.
    bool fnGotoBookMark();

    // ======== hints, pause and reshuffle (TMahJong_interfaceHelps.cpp)
    bool fnSuggestAMove(int iType, bool bRecountTilesLeft);
    // Whether Undo, Redo and Hint are offered: in a running, unpaused game with faces shown, outside the
    // layout editor. An undo or redo that cannot act there is refused with a beep, not greyed.
    bool fnPlayHelpsEnabled() const;
    void fnPauseGame(bool bStartPause);
    void PauseGame_Animation(bool bStartPause);
    bool fnReshuffle();

    // Blocks input for its lifetime.
    class TBusy {
    public:
        explicit TBusy(TMahJong_interface& controller);
        ~TBusy();
        TBusy(const TBusy&) = delete;
        TBusy& operator=(const TBusy&) = delete;

    private:
        TMahJong_interface& m_oController;
        bool m_bWasBlocked;
    };

private:
    // A candidate of the hit test: the tile on that level under the point.
    struct THit {
        int level = 0;
        int x = 0;
        int y = 0;
        int value = 0;
    };
    // The topmost tile under the point (levels 5 down to 1), whether free or not; false when none.
    bool fl_TileAt(int iX, int iY, THit& hit) const;
    void fl_Wait(int iMilliseconds, bool bProcessMessages);
    // Stops the game clock at the second it has reached.
    void fl_StopClock();
    // The whole board painted again with the selected tiles marked.
    void fl_RepaintBoard();
    // The board as the deal leaves it: the deal animation, or a plain repaint without it.
    void fl_ShowDeal(bool bAnimated);
    // Deals the tiles still on the board winnable over the same places.
    bool fl_DealRemainingTiles();
    void fl_ClearSelection();
    void fl_RemoveHover();
    void fl_ShowPeek(const THit& hit);
    // The hover highlight and the tile value for the pointer at this point of the board; bForceShow
    // draws it also during a click.
    void fl_HoverAt(int iX, int iY, bool bForceShow = false);
    // Flashes the hinted tiles with the hint look, then puts the player's selection back.
    void fl_ShowHint(const int (&iTiles)[4]);
    void fl_HidePeek();
    void fl_HidePeekSprites();
    bool fl_ShowGameWonDialog() const;
    // The statistics of the end of a game: the files first, then the writers in their order.
    void fl_CreateStatisticsFiles();
    void fl_PostStatistics(const TJongGameResult& result);
    void fl_RememberShuffleNumber(const QString& sShuffleNumber);
    // The editor's tile pointer placed for the mouse at (iX, iY).
    void fl_EditorPointerAt(int iX, int iY);
    // The editor's candidates of one level under the pointer, best first: cells the pointer overlaps.
    std::vector<THit> fl_EditorCandidates(int iLevel) const;
    bool fl_EditorAddTile();
    bool fl_EditorRemoveTile();
    bool m_bEndingGame = false;
};
