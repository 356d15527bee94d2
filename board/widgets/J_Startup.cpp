/*
 * Takes the program from loading its resource library to a playable board, and at close saves the
 * settings and frees the library. The engine, the tile-set catalogue and the menu object live in
 * one static that fnMahJong, fnTilesList and fnMenu read; the library handle, sounds, player and
 * settings hang on the shared configuration object. fnfrmMainOnActivate does the bulk of the work
 * once: it calls fnMainFormCreate, shows and fits the window, paints the board, then offers tiles
 * and a game. The order matters, because the fit needs the preferences, the tile set and a real
 * window size.
 */
#include "J_Startup.h"

#include "C_App_Config.h"
#include "C_AppHooks.h"
#include "C_Files.h"
#include "C_BoardWidget.h"
#include "C_FirstScreenWatch.h"
#include "C_LibraryPicturesAhead.h"
#include "C_ResLibrary.h"
#include "C_TIni.h"
#include "C_TMenu.h"
#include "C_TMessages.h"
#include "C_TScreen.h"
#include "C_TSounds.h"
#include "Jong_Constants.h"
#include "TfrmJMain.h"
#include "Jong_HeldGame.h"
#include "TMahJong_interface.h"
#include "Jong_Preferences.h"
#include "TApplicationPlayers.h"
#include "TGraphicsPack.h"
#include "TPlayerPictureWindow.h"
#include "TTilesList.h"

#include <QApplication>
#include <memory>

namespace {

const QString kPreference = QStringLiteral("Preference");
// From this many starts on, the start-up news notice may show.
constexpr int kRunsBeforeNews = 5;

// Members are destroyed last to first, so Menu, built with a reference to the engine, goes before
// MahJong even when fnMainFormDestroy has not run.
struct TJongObjects {
    std::unique_ptr<TMahJong_interface> MahJong;
    std::unique_ptr<TTilesList> TilesList;
    std::unique_ptr<C_TMenu> Menu;
};

TJongObjects& objects()
{
    static TJongObjects instance;
    return instance;
}

// Null when there is no configuration object or it holds no ini, so callers test the result before
// reading.
C_TIni* settings()
{
    TApplication_Config* config = fnAppConfig();
    return config ? config->Ini.get() : nullptr;
}

} // namespace

bool fnMahJongInitialize(const QString& sInstallFolder, bool bSounds)
{
    QCoreApplication::setApplicationName(QStringLiteral("Tessaline"));
    QString folder = sInstallFolder.isEmpty() ? fnGetInstallationFolder() : sInstallFolder;
    fnAddBackSlash(folder);
    const QString path = folder + fnGetDllName(fnApp_MainDllFileName());
    const TLibHandle handle = fnLoadLibrary(path);
    // A zero handle ends the call before the configuration is touched: no handle is stored and no
    // graphics pack or sounds are made.
    if (handle == 0) {
        Util1::fnMsg(QStringLiteral("Can't find/load ") + path);
        return false;
    }
    if (TApplication_Config* config = fnAppConfig()) {
        config->m_hDllHandle = handle;
        // Decoded on workers while the windows are built, for the first activation to take.
        C_LibraryPicturesAhead::Start(handle, fnStartupLibraryPictures());
        config->GraphicsPack = std::make_shared<TGraphicsPack>();
        config->GraphicsPack->SetInstallationFolder(fnGraphicsPackFolder());
        if (bSounds)
            config->Sounds = std::make_shared<C_TSounds>();
    }
    return true;
}

void fnCreateClasses()
{
    TJongObjects& o = objects();
    o.MahJong = std::make_unique<TMahJong_interface>();
    // The sounds play through the configuration object's player, from the splash sound on.
    o.MahJong->m_oPlaySound = [](const QString& sSound) {
        // The player is looked up at each sound, not captured, so a start with bSounds false just
        // stays silent.
        const TApplication_Config* config = fnAppConfig();
        if (config && config->Sounds)
            config->Sounds->PlaySound(sSound);
    };
    o.TilesList = std::make_unique<TTilesList>();
    o.Menu = std::make_unique<C_TMenu>(*o.MahJong);
}

void fnMainFormDestroy()
{
    TJongObjects& o = objects();
    o.Menu.reset();
    o.TilesList.reset();
    o.MahJong.reset();
}

void fnPlaySoundSplash()
{
    TMahJong_interface* jong = fnMahJong();
    const C_TIni* ini = settings();
    if (!jong || !ini)
        return;
    // Both switches count as on when the ini has no entry. They are read here because
    // fnReadPreferences runs only later, in fnMainFormCreate.
    jong->m_bSounds_Enabled = ini->ReadBool(kPreference, QStringLiteral("Sounds_Enabled"), true);
    jong->m_bSounds_About = ini->ReadBool(kPreference, QStringLiteral("Sounds_About"), true);
    jong->fnPlaySound(QStringLiteral("sound_about"), jong->m_bSounds_About);
}

TMahJong_interface* fnMahJong()
{
    return objects().MahJong.get();
}

TTilesList* fnTilesList()
{
    return objects().TilesList.get();
}

C_TMenu* fnMenu()
{
    return objects().Menu.get();
}

void fnMainFormCreate(TfrmJMain& frmMain, TMahJong_interface& oJong)
{
    TApplication_Config* config = fnAppConfig();
    if (config) {
        config->Player = std::make_shared<TApplicationPlayers>();
        config->Player->ReadUsername();
        frmMain.fnKeepOffTheTilesWhenShown(new TPlayerPictureWindow(config->Player, frmMain.imgMain));
        oJong.m_sCurrentPlayer = config->Player->fUsername;
    }

    fnReadPreferences(oJong);
    frmMain.fnMenuEnableToolBars();
    frmMain.fnSyncCommandStates();
    frmMain.fnShowCaptionMainForm();
    frmMain.fnUpdateStatusBar();
    // Set before the tile set is loaded, so that the engine already holds the window's own ratio
    // by then.
    oJong.m_dDevicePixelRatio = frmMain.imgMain->devicePixelRatioF();
    oJong.fnLoadTilesSet(-1, QString());
    if (config) {
        config->m_bFirstActivate = true;
        // No widget is -1 wide, so the first fnFormResize cannot take the size for an unchanged
        // one and skip the fit.
        config->m_iOldResizeWidth = -1;
        config->m_iOldResizeHeight = -1;
    }
    oJong.m_bWinningAnimations = false;
    oJong.m_iShowGameWonDialogAfterWinningAnimation = 0;

    fnAdvanceRunCounter();
    oJong.m_iStatSesWon = 0;
    oJong.m_iStatSesLost = 0;
}

void fnfrmMainOnActivate(TfrmJMain& frmMain, TMahJong_interface& oJong)
{
    TApplication_Config* config = fnAppConfig();
    if (!config || !config->m_bFirstActivate || frmMain.m_bFormCreate)
        return;
    fnMainFormCreate(frmMain, oJong);
    // Cleared only after fnMainFormCreate, which sets the flag to true itself; cleared before it,
    // the flag would stay set and a later activation would repeat start-up.
    config->m_bFirstActivate = false;

    // The missing previews are built once the first screen has shown and settled, not while it is made.
    auto* firstScreen = new C_FirstScreenWatch(&frmMain);
    QObject::connect(firstScreen, &C_FirstScreenWatch::Settled, &frmMain, [firstScreen] {
        firstScreen->deleteLater();
        // The pictures start-up decoded ahead, read by now.
        C_LibraryPicturesAhead::Drop();
        fnAppCheckGamePreviews();
        fnAppMakeWindowsAhead();
    });

    // The window shows at its saved place (maximised on the first run) before the board is fitted.
    frmMain.fnSetMainWindowState();
    frmMain.FFormShowFirstTime = false;
    frmMain.show();
    // Lets the pending show and layout events run, so that the fit below measures the board at its
    // shown size.
    QApplication::processEvents();
    frmMain.fnFormResize(false);

    // A held game keeps the background built so far; otherwise a random one or a fresh one.
    if (oJong.m_bRandomBackground) {
        if (!fnHoldAndExitLoad(oJong, false))
            oJong.fnRandomBackGround();
    } else {
        oJong.fnCreateBackground(true);
    }
    oJong.fnPaintAllTiles();
    // The board has read its pictures (the tile set twice, at its saved size and at the fitting one).
    C_LibraryPicturesAhead::DropRead();
    frmMain.fnUpdateAllForms();
    if (frmMain.m_fnFreeSplash)
        frmMain.m_fnFreeSplash();

    const C_TIni* ini = settings();
    // "-1" means no width was saved. The fit is forced because the size may not have changed since
    // the one above, and an unforced call would then return at once.
    if (ini && ini->ReadString(kPreference, QStringLiteral("MainClientWidth"), QStringLiteral("-1")) == QLatin1String("-1"))
        frmMain.fnFormResize(true);
    C_TMenu* menu = fnMenu();
    // With a count of 4 the notice is skipped; with 5 it may show.
    if (ini && menu && ini->ReadNumRunExe() >= kRunsBeforeNews)
        menu->NewsStartUp_ShowForm();
    if (TPlayerPictureWindow* picture = TPlayerPictureWindow::Current()) {
        picture->ReadCfg();
        picture->UpdatePlayerImage();
    }
    frmMain.fnUpdateAllForms();
    frmMain.fnUpdateStatusBar();

    const bool selectTiles = !ini || ini->ReadBool(kPreference, QStringLiteral("Select_Tile_Set_Startup"), true);
    fnHoldAndExitLoad(oJong, true);
    if (selectTiles && menu && menu->fnWindowAvailable(C_TMenu::EWindow::TileSetPicker))
        frmMain.fnSelectTiles();
    // When neither a held game nor the tile picker has started a game, one is started here. A game
    // number of -1 is raised to 0.
    if (!oJong.m_bStartGame) {
        // Without the game picker the last game played starts, so the player can play at once.
        if (menu && menu->fnWindowAvailable(C_TMenu::EWindow::SelectSolitaire))
            menu->SelectSolitaire_ShowForm();
        else
            oJong.fnStartGame(kStartNewGame, std::max(oJong.m_iGameNum, 0), oJong.fnCurrentPlayer(), QString());
    }
    frmMain.activateWindow();
    frmMain.setFocus();
}

void fnMainFormClose(TfrmJMain& /*frmMain*/, TMahJong_interface& oJong)
{
    if (oJong.m_oInfoPanels)
        oJong.m_oInfoPanels->fnSaveCfg();
    TApplication_Config* config = fnAppConfig();
    if (TPlayerPictureWindow* picture = TPlayerPictureWindow::Current()) {
        picture->SaveCfg();
        picture->hide();
    }
    fnSavePreferencesAtClose(oJong);
    // The pictures were decoded from this library's handle, so they are dropped before the library
    // is freed.
    C_LibraryPicturesAhead::Drop();
    if (config) {
        fnFreeLibrary(config->m_hDllHandle);
        config->m_hDllHandle = 0;
    }
}
