// What the game controller, the layout file reader and the framework's windows reach through the
// main window. Hooks for windows and effects the program does not have yet stay empty: the
// controller then simply goes on without them.
#include "C_App_Config.h"
#include "C_AppHooks.h"
#include "C_BoardWidget.h"
#include "C_TDealAnimation.h"
#include "C_RemoveTilesAnimation.h"
#include "C_TWinningAnimation.h"
#include "C_TIni.h"
#include "C_TMenu.h"
#include "TfrmJMain.h"
#include "TMahJong_interface.h"
#include "Jong_Preferences.h"
#include "TMahJong_Statistics.h"
#include "Stat_Hooks.h"
#include "TApplicationPlayers.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>

namespace {

TApplicationPlayers* players()
{
    const TApplication_Config* config = fnAppConfig();
    return config ? config->Player.get() : nullptr;
}

} // namespace

void TfrmJMain::fl_ConnectController()
{
    TMahJong_interface& jong = m_oJong;
    C_TMenu& menu = m_oMenu;

    // Input blocked or free again: the commands follow at once.
    jong.m_oBusyChanged = [this](bool) { fnSyncCommandStates(); };

    // Windows.
    jong.m_oShowNoMoreMoves = [&menu] { menu.NoMoreMoves_ShowForm(); };
    jong.m_oShowMemoryTotals = [&menu] { menu.MemoryTotals_ShowForm(); };
    jong.m_oShowGameWon = [&menu] { menu.GameWon_ShowForm(); };
    jong.m_oSelectGame = [&menu] { menu.SelectSolitaire_ShowForm(); };
    jong.m_oNewGameCommand = [this] { mnuNewGameClick(); };
    jong.m_oOrganizeFavorites = [&menu] { menu.OrganizeFavorites_ShowForm(); };
    jong.m_oAddRecentGame = [](int iGame) { TMahJong_interface::fnSaveLastPlayedGames(iGame); };
    jong.m_oShowGameWonDialogPref = [] {
        const TApplication_Config* config = fnAppConfig();
        return !config || !config->Ini || config->Ini->ReadBool(QStringLiteral("Preference"), QStringLiteral("Show_Game_Won_Dialog_Box"), true);
    };

    // Caption, labels, menus, sounds and the pause picture.
    jong.m_oUpdateCaption = [this] { fnShowCaptionMainForm(); };
    jong.m_oUpdateStatusBar = [this] { fnUpdateStatusBar(); };
    jong.m_oUpdateAllForms = [this] { fnUpdateAllForms(); };
    jong.m_oShowTime = [this](const QString& sText) { lblSBTime->setText(sText); };
    jong.m_oShowTileValue = [this](const QString& sText) { lblSBTileValue->setText(sText); };
    jong.m_oEnableGameMenuItems = [this](bool) { fnSyncCommandStates(); };
    jong.m_oUpdateGameMenus = [this] {
        fnMenuEnableToolBars();
        fnSyncCommandStates();
    };
    jong.m_oSetPauseChecked = [this](bool bChecked) { mnuPause->setChecked(bChecked); };
    jong.m_oPauseAnimation = [this](bool bShow) { fnPauseAnimation(bShow); };

    // The layout file reader. A change of player reaches the players object too, which the
    // statistics read.
    TJongLayoutFileHooks& file = jong.m_oLayoutFileHooks;
    file.SetCurrentPlayerName = [this](const QString& sPlayer) {
        m_oJong.m_sCurrentPlayer = sPlayer;
        if (TApplicationPlayers* oPlayers = players())
            oPlayers->fUsername = sPlayer;
        lblSBPlayer->setText(sPlayer);
    };
    file.GameSeconds = [&jong] { return jong.fnGameSeconds(); };
    file.SetGameSeconds = [&jong](int iSeconds) { jong.fnTimeStrToDate(QString::number(iSeconds)); };
    file.LoadTileSetOfScoreType = [&jong] {
        fnLoadTileSetOfScoreType(jong);
        jong.fnInfoLegendRefresh();
    };
    file.RefreshTileLegend = [&jong] { jong.fnInfoLegendRefresh(); };
    // The window grows as far as a new layout needs and the screen allows before the layout is fitted.
    jong.m_oFitWindowToLayout = [this] { fnFitWindowToLayout(); };
    jong.m_oScreenCanHoldBoard = [this](const QSize& board) { return fnScreenCanHoldBoard(board); };

    // The framework's windows: the game's state through the controller, the window's part here.
    jong.fnInstallAppHooks();
    fnStatInstallAppHooks(jong);
    fnStatHooks().HiScores_ShowForm = [this, &menu](int iType, int iRow, const QString& sCaption, int iStartGame) {
        menu.HiScores_ShowForm(iType, iRow, sCaption, iStartGame, this);
    };
    TAppHooks& app = fnAppHooks();
    app.CreateBackground = [&jong] { jong.fnCreateBackground(false); };
    app.SelectSolitaire_ShowForm = [&menu] { menu.SelectSolitaire_ShowForm(); };
    app.Players_ShowForm = [&menu] { menu.Players_ShowForm(); };
    app.UpdateStatusBar = [this] { fnUpdateStatusBar(); };
    app.UpdateAllForms = [this] { fnUpdateAllForms(); };
    app.GetStatusBarTop = [this] { return fnGetStatusBarTop(); };
    app.GetStatusBarHeight = [this] { return fnGetStatusBarHeight(); };
    app.TransProgram = [](const QString& sText) { return fnTransProgram(sText); };
    fl_ConnectLayoutEditor();
}

void TfrmJMain::fl_ConnectAnimations()
{
    TMahJong_interface& jong = m_oJong;
    jong.m_oStartRemoveAnimation = [this](int iTileValue, const QRect& rect1, const QRect& rect2) {
        RemoveTilesAnimation->fnAddLayersRemoveTiles(iTileValue, rect1.left(), rect1.top(), rect2.left(), rect2.top());
    };
    jong.m_oIsRemoveAnimationRunning = [this] { return RemoveTilesAnimation->Running(); };
    // The falling deal blocks input while it runs: the commands follow it.
    jong.m_oStartDealAnimation = [this](bool bAnimated) {
        DealAnimation->StartAnimation(bAnimated);
        fnSyncCommandStates();
    };
    jong.m_oIsDealAnimationRunning = [this] { return DealAnimation->fnFalling(); };
    DealAnimation->m_fnFinished = [this] { fnSyncCommandStates(); };
    jong.m_oStartWinningAnimation = [this] { WinningAnimation->fnStart(); };
    jong.m_oStartWinningAnimationPreview = [this](const QString& sWhichAnimation, int iSeconds) {
        return WinningAnimation->fnStart(sWhichAnimation, iSeconds);
    };
    jong.m_oWinningAnimationStopped = [this] { WinningAnimation->fnStop(); };
    // An animation over (by itself or stopped): the board as it is, cleared.
    WinningAnimation->m_fnFinished = [this](bool) { m_oJong.fnPaintAllTiles(); };
    // The player's own background has come: the board over it, once no animation is drawing the board.
    jong.m_fnBackgroundArrived = [this] { fl_ShowArrivedBackground(); };
}

void TfrmJMain::fl_ShowArrivedBackground()
{
    if (RemoveTilesAnimation->Running() || DealAnimation->fnFalling() || WinningAnimation->fnRunning()) {
        QTimer::singleShot(100, this, [this] { fl_ShowArrivedBackground(); });
        return;
    }
    m_oJong.fnPaintAllTiles();
}

void TfrmJMain::fl_DisconnectController()
{
    TMahJong_interface& jong = m_oJong;
    for (std::function<void()>* hook : {&jong.m_oShowNoMoreMoves, &jong.m_oShowMemoryTotals, &jong.m_oShowGameWon, &jong.m_oSelectGame,
                                        &jong.m_oNewGameCommand, &jong.m_oOrganizeFavorites, &jong.m_oUpdateCaption, &jong.m_oUpdateStatusBar,
                                        &jong.m_oUpdateAllForms, &jong.m_oUpdateGameMenus, &jong.m_oFitWindowToLayout})
        *hook = nullptr;
    jong.m_oShowGameWonDialogPref = nullptr;
    jong.m_oAddRecentGame = nullptr;
    jong.m_oBusyChanged = nullptr;
    jong.m_oScreenCanHoldBoard = nullptr;
    jong.m_oShowTime = nullptr;
    jong.m_oShowTileValue = nullptr;
    jong.m_oEnableGameMenuItems = nullptr;
    jong.m_oSetPauseChecked = nullptr;
    jong.m_oPauseAnimation = nullptr;
    jong.m_oStartRemoveAnimation = nullptr;
    jong.m_oIsRemoveAnimationRunning = nullptr;
    jong.m_oStartDealAnimation = nullptr;
    jong.m_oIsDealAnimationRunning = nullptr;
    jong.m_oStartWinningAnimation = nullptr;
    jong.m_oStartWinningAnimationPreview = nullptr;
    jong.m_oWinningAnimationStopped = nullptr;
    jong.m_fnBackgroundArrived = nullptr;
    jong.m_oPanelsMouseDown = nullptr;
    jong.m_oPanelsMouseMove = nullptr;
    jong.m_oPanelsMouseUp = nullptr;
    jong.m_oLayoutEditorMode = nullptr;
    jong.m_oShowLayoutEditorPanel = nullptr;
    jong.m_oShowFormLayoutSave = nullptr;
    TJongLayoutFileHooks& file = jong.m_oLayoutFileHooks;
    file.SetCurrentPlayerName = [&jong](const QString& sPlayer) { jong.m_sCurrentPlayer = sPlayer; };
    file.GameSeconds = nullptr;
    file.SetGameSeconds = nullptr;
    file.LoadTileSetOfScoreType = nullptr;
    file.RefreshTileLegend = nullptr;
    fnAppHooks() = TAppHooks();
    fnStatHooks().HiScores_ShowForm = nullptr;
}
