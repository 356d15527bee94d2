/*
 * Fills a table of callbacks with the dialogs the menu opens and moves it into the menu object.
 * The lambdas hold the game and the menu by reference and read game state when they run, so both
 * objects must outlive the installed callbacks. Dialogs that act on the game get an action
 * structure built at each opening, whose entries call the game directly or go back through the
 * menu. The same function then sets the application, layout and statistics hooks, which share the
 * start and can-start lambdas with the game number dialog.
 */
#include "J_MenuWindows.h"

#include "C_App_Config.h"
#include "C_AppHooks.h"
#include "C_JCreateGamesPreview.h"
#include "C_JGamePreviewLoader.h"
#include "C_SelectGameShowModal.h"
#include "C_TIni.h"
#include "C_TMenu.h"
#include "C_WebAddresses.h"
#include "Jong_Constants.h"
#include "TPlayerPictureWindow.h"
#include "TfrmJAbout.h"
#include "TfrmJComments.h"
#include "TfrmJFavorite.h"
#include "TfrmJFavoriteAdd.h"
#include "TfrmJGameWon.h"
#include "TfrmJHoldAndExit.h"
#include "TfrmJMemoryShowTotals.h"
#include "TfrmNews.h"
#include "TfrmJNoMoreMoves.h"
#include "TfrmJSelectGameNumber.h"
#include "Jong_HeldGame.h"
#include "TMahJong_interface.h"
#include "TfrmPlayers.h"
#include "TfrmJLayoutManager.h"
#include "TfrmJLayoutOptions.h"
#include "TfrmJLayoutSave.h"
#include "StatWin_Hooks.h"
#include "StatWin_ShowForms.h"
#include "TApplicationPlayers.h"
#include "TfrmJOptions.h"
#include "TfrmJSelectBackground.h"
#include "TfrmJSelectTiles.h"
#include "TSelectGameFlow.h"
#include "TSelectPlayerFlow.h"

#include <QApplication>

namespace {

using EWindow = C_TMenu::EWindow;

// Gives an empty path when the configuration or its Ini object is absent, so callers need no null
// check of their own.
QString settingsFile()
{
    const TApplication_Config* config = fnAppConfig();
    return config && config->Ini ? config->Ini->FileName() : QString();
}

} // namespace

void fnInstallMenuWindows(C_TMenu& oMenu, TMahJong_interface& oJong)
{
    // Dialogs that need only an owner go into w.Plain, indexed by window; those that return a
    // value or take more arguments have a member of their own.
    C_TMenu::TMenuWindows w;
    auto startGame = [&oJong](int iStartType, int iGame, const QString& sPlayer, const QString& sFileName) {
        return oJong.fnStartGame(iStartType, iGame, sPlayer, sFileName);
    };
    auto canStartGame = [&oJong](int iStartType, int iGame, const QString& sFileName) {
        return oJong.fnCanStartGame(iStartType, iGame, sFileName);
    };
    // The game number and player are read at the moment of the call, so this deals the game that
    // is current then, not the one at installation.
    auto newDeal = [&oJong] { oJong.fnStartGame(kStartNewGame, oJong.m_iGameNum, oJong.fnCurrentPlayer(), QString()); };

    // Splits one choice in two: iGame is the return value, and bFlowView goes out through the
    // reference, overwritten whatever the caller had put there.
    w.SelectGame = [&oJong](bool& bFlowView, QWidget* owner) {
        const TSelectGameChoice choice = fnSelectGame_ShowModal(oJong, owner);
        bFlowView = choice.bFlowView;
        return choice.iGame;
    };
    w.SelectGameFlow = [](const QString& sData, const QString& sPreviews, const QString& sPlayer, const QString& sGame, QWidget* owner) {
        return SelectGameFlow_ShowModal(sData, sPreviews, sPlayer, sGame, owner);
    };
    w.PreviewFolder = [] { return fnImagesPreview_GetPath(); };
    // Nothing is saved at this point: the save is handed to the form as a callback, and its result
    // goes back to the form.
    w.HoldAndExit = [&oJong](QWidget* owner) { return fnHoldAndExitShowForm(owner, [&oJong] { return fnHoldAndExitSave(oJong); }); };
    w.HiScores = [&oJong](int iType, int iSelect, const QString& sCaption, int iStartGame, QWidget* owner) {
        HiScores_ShowForm(oJong, iType, iSelect, sCaption, iStartGame, owner);
    };
    // The form answers through bPlayGame. It starts as false, so a form that leaves it alone
    // reports no game to play.
    w.LogStatistics = [&oJong](QWidget* oForm1, QWidget* oForm2, QWidget* owner) {
        bool bPlayGame = false;
        LogStatistics_ShowForm(oJong, bPlayGame, oForm1, oForm2, owner);
        return bPlayGame;
    };
    w.StatisticsDelete = [&oJong](int iWhich, QWidget* owner) { StatisticsDelete_ShowForm(oJong, iWhich, owner); };
    w.SelectTiles = [&oJong](bool& bStartNewGame, QWidget* owner) { return fnSelectTiles_ShowModal(oJong, bStartNewGame, owner); };

    // The owner is not used here; the settings path and web addresses are looked up at each
    // opening.
    w.Plain[EWindow::NewsStartUp] = [](QWidget*) {
        fnShowFormNewsStartUp(settingsFile(), fnWebNewsletter(), fnWebFacebook(), fnWebTwitter());
    };
    w.Plain[EWindow::Statistics] = [&oJong](QWidget* owner) { Statistics_ShowForm(oJong, owner); };
    w.Plain[EWindow::ClearStatistics] = [&oJong](QWidget* owner) { ClearStatistics_ShowForm(oJong, owner); };
    w.Plain[EWindow::LogStatisticsDelete] = [&oJong](QWidget* owner) { LogStatisticsDelete_ShowForm(oJong, owner); };
    w.Plain[EWindow::About] = [&oJong](QWidget* owner) {
        fnAbout_ShowForm(oJong, [&oJong](const QString& sSound, bool bOn) { oJong.fnPlaySound(sSound, bOn); }, owner);
    };
    w.Plain[EWindow::Options] = [&oJong, &oMenu](QWidget* owner) {
        TOptionsActions actions;
        // Goes through the menu's own command instead of calling the statistics window directly.
        actions.ClearStatistics = [&oMenu](QWidget* AOwner) { oMenu.ClearStatistics_ShowForm(AOwner); };
        // "Test Sound" plays whatever the sound's own switch; the game's master switch still holds.
        actions.PlaySound = [&oJong](const QString& sSound) { oJong.fnPlaySound(sSound, true); };
        fnOptions_ShowForm(oJong, actions, owner);
    };
    w.Plain[EWindow::AddFavorites] = [&oJong](QWidget* owner) { fnFavoriteAdd_ShowForm(oJong, owner); };
    w.Plain[EWindow::OrganizeFavorites] = [&oJong](QWidget* owner) { fnFavorite_ShowForm(oJong, owner); };
    w.Plain[EWindow::SelectBackground] = [&oJong](QWidget* owner) { fnSelectBackground_ShowForm(oJong, owner); };
    w.Plain[EWindow::Comments] = [&oJong](QWidget* owner) { fnComments_ShowForm(oJong, owner); };
    w.Plain[EWindow::MemoryTotals] = [&oJong](QWidget* owner) { fnMemoryShowTotals_ShowForm(oJong, owner); };
    // startGame and canStartGame are captured by copy because they are locals of the installing
    // function and are gone once it returns. The copies still refer to the same game.
    w.Plain[EWindow::SelectAGameNumber] = [&oJong, startGame, canStartGame](QWidget* owner) {
        TSelectGameNumberActions actions;
        actions.CanStartGame = canStartGame;
        actions.EndGame = [&oJong] { return oJong.fnEndGame(); };
        actions.StartGame = startGame;
        fnSelectAGameNumber_ShowForm(oJong, actions, owner);
    };
    // Choosing another game and undoing go through the menu, while restart, reshuffle and ending
    // act on the game itself.
    w.Plain[EWindow::NoMoreMoves] = [&oJong, &oMenu, newDeal](QWidget* owner) {
        TNoMoreMovesActions actions;
        actions.NewGame = newDeal;
        actions.SelectGame = [&oMenu] { oMenu.SelectSolitaire_ShowForm(); };
        actions.RestartGame = [&oJong] { oJong.fnRestartGame(0); };
        actions.Undo = [&oMenu] { oMenu.Undo(); };
        actions.Reshuffle = [&oJong] { oJong.fnReshuffle(); };
        actions.EndGame = [&oJong] { oJong.fnEndGame(); };
        actions.AfterEndGame = [&oJong] { oJong.fnAfterEndGame(); };
        fnNoMoreMoves_ShowForm(actions, settingsFile(), owner);
    };
    w.Plain[EWindow::GameWon] = [&oJong, &oMenu, newDeal](QWidget* owner) {
        TGameWonActions actions;
        actions.NewGame = newDeal;
        actions.SelectGame = [&oMenu] { oMenu.SelectSolitaire_ShowForm(); };
        // owner is copied, not referenced: it is a parameter of the enclosing lambda, and a
        // reference to it would dangle in an action kept after that lambda returns.
        actions.Statistics = [&oMenu, owner] { oMenu.Statistics_ShowForm(owner); };
        // The random game type is read when the action runs, so a change made while the dialog is
        // open counts.
        actions.RandomGame = [&oJong] { oJong.fnPlayRandomGame(oJong.m_iRandomGameType); };
        fnGameWon_ShowForm(oJong, actions, owner);
    };
    w.Plain[EWindow::LayoutManager] = [&oJong](QWidget* owner) { fnLayoutManager_ShowForm(oJong, owner); };
    w.Plain[EWindow::LayoutOptions] = [&oJong](QWidget* owner) { fnLayoutOptions_ShowForm(oJong, owner); };
    // The name is passed on by reference, so a change the form makes to it reaches the caller
    // beside the returned result.
    w.LayoutSave = [&oJong](QString& sLayoutName, QWidget* owner) { return fnLayoutSave_ShowForm(oJong, sLayoutName, false, owner); };
    w.Plain[EWindow::Players] = [](QWidget* owner) {
        const TApplication_Config* config = fnAppConfig();
        // The player object is dereferenced below for the dialog, so without it the command does
        // nothing.
        if (!config || !config->Player)
            return;
        TPlayersDialogActions actions;
        // Over the players dialog, which is the modal window then.
        actions.SelectPicture = [](const QString& sImage, const std::function<QStringList(const QString&)>& fnPlayersUsing) {
            return SelectPlayerFlow_ShowModal(sImage, QApplication::activeModalWidget(), fnPlayersUsing);
        };
        // Current() can give null, and then there is no picture window to refresh.
        actions.UpdatePlayerImage = [] {
            if (TPlayerPictureWindow* picture = TPlayerPictureWindow::Current())
                picture->UpdatePlayerImage();
        };
        fnPlayers_ShowForm(*config->Player, actions, owner);
    };
    // The table is moved away, so every entry must be filled above this line; one added to w later
    // would not reach the menu.
    oMenu.SetWindows(std::move(w));

    // Game previews are built off the UI thread: the missing ones at start-up, and a custom
    // layout's again whenever it is saved.
    fnAppHooks().CheckGamePreviews = [] { fnGamePreviewLoader().fnCheckGamePreviews(); };
    // The game picker's first opening need not build and style the window.
    fnAppHooks().MakeWindowsAhead = [&oJong, &oMenu] { fnSelectGame_MakeAhead(oJong, oMenu.MainForm()); };
    oJong.m_oLayoutFileHooks.CreateGamePreview = [](int iGame) { fnGamePreviewLoader().fnRecreate(iGame); };

    // What the statistics windows reach of the running game.
    TStatWindowHooks& stat = fnStatWindowHooks();
    // stat has to be a reference: filling a copy would leave the shared hooks unchanged once this
    // function returns. The two start lambdas are the ones the game number dialog uses, so both
    // places apply the same check.
    stat.CanStartGame = canStartGame;
    stat.EndGame = [&oJong] { return oJong.fnEndGame(); };
    stat.StartGame = startGame;
    // The caller's own sound switch is passed on here, unlike the options dialog's test, which
    // forces it to true.
    stat.PlaySound = [&oJong](const QString& sSound, bool bSound) { oJong.fnPlaySound(sSound, bSound); };
}
