#pragma once
// The main window: the board, the game and layout-editor tool bars, the menu bar, the status bar
// with the game clock, and the pause picture over the board. It hands the player's pointer and keys
// to the game controller and opens dialogs through the menu-command object.
#include <QMainWindow>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <functional>

class C_BoardWidget;
class C_TMovableRectangle;
enum class EJongInfoPanel;
class C_TDealAnimation;
class C_TWinningAnimation;
class TAnimatedRemoveTiles;
class C_TMenu;
class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QPropertyAnimation;
class QToolBar;
class TMahJong_interface;

class TfrmJMain : public QMainWindow {
    Q_OBJECT
public:
    // Window creation (the menus, tool bars, status bar and board); the start-up work of the first
    // activation follows once the event loop runs.
    TfrmJMain(TMahJong_interface& oJong, C_TMenu& oMenu, QWidget* parent = nullptr);
    ~TfrmJMain() override;

    // ---- controls
    C_BoardWidget* imgMain = nullptr;
    // The picture laid over the board while the game is paused.
    QLabel* imgMainDeal = nullptr;
    QToolBar* toolBarMain = nullptr;
    QToolBar* toolBarLayout = nullptr;
    QLabel* lblSBTime = nullptr;
    QLabel* lblSBScore = nullptr;
    QLabel* lblSBTilesLeft = nullptr;
    QLabel* lblSBMatchesNum = nullptr;
    QLabel* lblSBTileValue = nullptr;
    QLabel* lblSBPlayer = nullptr;
    // The floating panels over the board, hidden until shown; each with its close picture.
    C_TMovableRectangle* rectInfoGame = nullptr;
    C_TMovableRectangle* rectInfoLegend = nullptr;
    C_TMovableRectangle* rectInfoLegendMatching = nullptr;
    C_TMovableRectangle* rectInfoLayoutEditor = nullptr;
    // The game clock.
    QTimer Timer1;

    // ---- menus and the commands named elsewhere
    QMenu* mnuGame = nullptr;
    QMenu* mnuStatistics = nullptr;
    QMenu* mnuAppearance = nullptr;
    QMenu* mnuLayout = nullptr;
    QMenu* mnuTools = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuNewGame = nullptr;
    QAction* mnuSelectGame = nullptr;
    QAction* mnuUndo = nullptr;
    QAction* mnuRedo = nullptr;
    QAction* mnuPause = nullptr;
    QAction* mnuQuitGame = nullptr;
    QAction* mnuSaveGame = nullptr;
    QAction* mnuInsertBookmark = nullptr;
    QAction* mnuGotoBookmark = nullptr;
    QAction* mnuShowTileLegend = nullptr;
    QAction* mnuShowGameInfo = nullptr;
    QAction* mnuSuggestMove = nullptr;
    QAction* mnuAboutMacOS = nullptr;
    QAction* mnuQuitMacOS = nullptr;
    // The layout editor's "Info" button: pressed while the editor's panel shows.
    QAction* tbLayoutShowInfo = nullptr;

    // ---- window state
    bool FCanClose = false;
    bool FFormShowFirstTime = true;
    bool m_bFormCreate = false;
    // The board's animations: removed pairs, the falling deal, the won game.
    TAnimatedRemoveTiles* RemoveTilesAnimation = nullptr;
    C_TDealAnimation* DealAnimation = nullptr;
    C_TWinningAnimation* WinningAnimation = nullptr;
    // Called once the first activation no longer needs the splash window.
    std::function<void()> m_fnFreeSplash;

    // ---- operations
    // Sets the run-time shortcuts from their texts.
    void fnUpdateMenuOptions();
    void fnMenuEnableToolBars();
    void fnShowMainMenu(bool bShow);
    void fnShowCaptionMainForm();
    void fnUpdateStatusBar();
    void fnSetMainWindowState();
    void fnFormResize(bool bForce);
    // The window's minimum size follows the running layout: the board in which it fits at the
    // smallest tile size, with the bars round it, as far as the screen allows. A smaller window
    // grows, and the board the next fit works with is the grown one.
    void fnFitWindowToLayout();
    // Whether the window can grow to show a board of that size on its screen.
    bool fnScreenCanHoldBoard(const QSize& board) const;
    void fnUpdateAllForms();
    static QString fnTransProgram(const QString& s);
    void fnSelectTiles();
    void fnProcessMessages();
    // Pause picture over the board (shown or taken away with a fade).
    void fnPauseAnimation(bool bShow);

    // Whether commands may run now: not while the controller blocks input or another command runs.
    bool fnCommandsAllowed() const;
    // The one place that decides which commands are enabled: all of them wait while commands are not
    // allowed; each follows the state of the game (a command that cannot act is disabled). Runs after
    // every command, click, start and end of a game and change of the busy state.
    void fnSyncCommandStates();
    // The shortcut text each named command gets at run time ("" for none).
    static QString fnShortCutText(const QString& sCommandName);
    // The command of that object name, or nullptr.
    QAction* fnCommand(const QString& sCommandName) const;

    // The frame of a panel.
    C_TMovableRectangle* fnPanelFrame(EJongInfoPanel ePanel) const;
    // The Tile Legend and Game Information items and the "Info" button follow their panels.
    void fnSyncPanelChecks();
    // The bottom of the game tool bar and the top and height of the status bar, in whole pixels of
    // the board, where the panels are placed.
    int fnGetToolBarBottom() const;
    int fnGetStatusBarTop() const;
    int fnGetStatusBarHeight() const;

    // The first activation's work (runs once).
    void FormActivate();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // ---- building the window (TfrmJMainControls.cpp)
    void fl_CreateMenus();
    void fl_CreateToolBars();
    void fl_CreateStatusBar();
    void fl_CreateBoard();
    // ---- the floating panels (TfrmJMainPanels.cpp)
    void fl_CreatePanels();
    void fl_ConnectPanels();
    QAction* fl_AddCommand(QMenu* oMenu, const QString& sName, const QString& sText, const std::function<void()>& fnRun);
    QAction* fl_AddMissingWindowCommand(QMenu* oMenu, const QString& sName, const QString& sText, const QString& sWhy);

    // ---- the layout editor's bar (TfrmJMainLayoutEditor.cpp)
    void fl_CreateLayoutToolBar();
    void fl_ConnectLayoutEditor();
    // Menus, tool bars, panels and pointer for the editor (true) or the game (false).
    void fl_LayoutEditorMode(bool bEditor);
    void tbLayoutSaveClick();
    void tbLayoutSaveAsClick();
    void tbLayoutPlayClick();
    void tbLayoutMoveLeftClick();
    void tbLayoutMoveRightClick();
    void tbLayoutMoveUpClick();
    void tbLayoutMoveDownClick();
    void tbLayoutMoveCenterClick();
    void tbLayoutClearAllClick();
    void tbLayoutOptionsClick();
    void tbLayoutShowInfoClick();
    void tbLayoutExitClick();

    // ---- commands (TfrmJMainCommands.cpp)
    void fl_RunCommand(const std::function<void()>& fnRun);
    void mnuNewGameClick();
    void mnuPauseClick();
    void mnuQuitGameClick();
    void mnuHiScoresClick();
    void mnuSaveGameClick();
    void mnuOpenSavedGameClick();
    void mnuQuitMacOSClick();

    // ---- board input (TfrmJMainInput.cpp)
    void fl_BoardMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int iX, int iY);
    void fl_BoardMouseMove(Qt::KeyboardModifiers shift, int iX, int iY);
    void fl_BoardMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int iX, int iY);
    void fl_BoardResized();
    void fl_PauseFadeFinished();

    // ---- controller hooks (TfrmJMainHooks.cpp)
    void fl_ConnectController();
    void fl_ConnectAnimations();
    void fl_ShowArrivedBackground();
    void fl_DisconnectController();

    // ---- close request (TfrmJMainClose.cpp)
    bool fl_CloseQuery();
    void fl_SaveWindowPlace();

    // What the window puts round the board: the menu bar, the tool bar and the status bar.
    QSize fl_ChromeSize() const;
    // The room the window's screen leaves for the window itself (without its frame).
    QSize fl_ScreenRoom() const;

    TMahJong_interface& m_oJong;
    C_TMenu& m_oMenu;
    QActionGroup* m_oCommands = nullptr;
    // The layout tool bar's commands, enabled only while the editor runs.
    QActionGroup* m_oLayoutCommands = nullptr;
    // The application's own items (About, the web pages, Quit), there in the editor too.
    QActionGroup* m_oAppCommands = nullptr;
    QPropertyAnimation* aniMainDealOpacity = nullptr;
    int m_iCommandDepth = 0;
    bool m_bResizeHandlerAttached = false;
    qreal m_dBoardPixelRatio = 1.0;
    bool m_bCloseWaiting = false;
};
