// The main window's creation and the routines the whole program uses on it: caption, status bar,
// window place, fitting the board, repainting and the pause picture.
#include "TfrmJMain.h"

#include "C_App_Config.h"
#include "C_ProgramInfo.h"
#include "C_BoardPicture.h"
#include "C_BoardWidget.h"
#include "C_TDealAnimation.h"
#include "C_RemoveTilesAnimation.h"
#include "C_TWinningAnimation.h"
#include "C_ResPicture.h"
#include "C_TMovableRectangle.h"
#include "C_TIni.h"
#include "C_TMenu.h"
#include "C_TScreen.h"
#include "C_WindowPlace.h"
#include "J_Startup.h"
#include "TMahJong_interface.h"
#include "Util1.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QWindow>

namespace {

// The smallest window whatever the layout.
constexpr int kMinimumWidth = 640;
constexpr int kMinimumHeight = 480;

const QString kPreference = QStringLiteral("Preference");

// Zero when there is no configuration object, and again once fnMainFormClose has freed the library
// and cleared the handle.
TLibHandle resourceLibrary()
{
    const TApplication_Config* config = fnAppConfig();
    return config ? TLibHandle(config->m_hDllHandle) : 0;
}

} // namespace

// Builds the window in a fixed order: the controls first, then the hooks that use them, then the
// animations, which are given the finished imgMain. m_bFormCreate is true meanwhile, and
// FormActivate does nothing while it is.
TfrmJMain::TfrmJMain(TMahJong_interface& oJong, C_TMenu& oMenu, QWidget* parent)
    : QMainWindow(parent), m_oJong(oJong), m_oMenu(oMenu)
{
    m_bFormCreate = true;
    FCanClose = false;
    FFormShowFirstTime = true;
    setObjectName(QStringLiteral("frmJMain"));
    setWindowTitle(fnProgramTitle());
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    m_oMenu.SetMainForm(this);

    fl_CreateMenus();
    fl_CreateToolBars();
    fl_CreateStatusBar();
    fl_CreateBoard();
    fl_CreatePanels();
    fnUpdateMenuOptions();
    fl_ConnectController();
    fl_ConnectPanels();

    // One tick a second. The timer is only set up here; FormActivate starts it when start-up is
    // done, so the controller gets no tick before that.
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, [this] { m_oJong.Timer1Timer(); });

    // The background is built once the preferences are read and the window has its size.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_oJong.m_iWindowFrameHeight = std::max(0, screen->size().height() - screen->availableSize().height());

    m_bFormCreate = false;
    RemoveTilesAnimation = new TAnimatedRemoveTiles(m_oJong, imgMain);
    DealAnimation = new C_TDealAnimation(m_oJong, imgMain);
    WinningAnimation = new C_TWinningAnimation(m_oJong, imgMain);
    fl_ConnectAnimations();
    // The rest of start-up runs once the event loop runs.
    QTimer::singleShot(0, this, &TfrmJMain::FormActivate);
}

// Stops what could still call into the window, then cuts the links from the controller and the
// menu object. Both are held by reference and are not owned here, so they may outlive the window
// and must not keep pointers to it.
TfrmJMain::~TfrmJMain()
{
    Timer1.stop();
    aniMainDealOpacity->stop();
    // The worker draws into the board: it ends before the window goes.
    WinningAnimation->fnStop();
    m_bResizeHandlerAttached = false;
    fl_DisconnectController();
    m_oMenu.SetMainForm(nullptr);
}

// fnfrmMainOnActivate clears m_bFirstActivate, so a second call returns at the test. The resize
// flag and the clock are switched on only after it, when the board has been fitted and painted.
void TfrmJMain::FormActivate()
{
    const TApplication_Config* config = fnAppConfig();
    if (!config || !config->m_bFirstActivate || m_bFormCreate)
        return;
    fnfrmMainOnActivate(*this, m_oJong);
    m_dBoardPixelRatio = m_oJong.m_dDevicePixelRatio;
    m_bResizeHandlerAttached = true;
    // The window may have taken its final size while start-up ran.
    fnFormResize(false);
    Timer1.start();
    fnSyncCommandStates();
}

// Replaces the first occurrence of each placeholder with the program title; "About [Program]"
// becomes "About " and the title. Neither placeholder is part of the other, since the closing
// bracket differs in place, so their order does not matter.
QString TfrmJMain::fnTransProgram(const QString& s)
{
    QString result = s;
    for (const QString& placeholder : {QStringLiteral("[Program]"), QStringLiteral("[Program_sw]")}) {
        const qsizetype at = result.indexOf(placeholder);
        if (at >= 0)
            result.replace(at, placeholder.size(), fnProgramTitle());
    }
    return result;
}

void TfrmJMain::fnShowCaptionMainForm()
{
    QString caption = fnProgramTitle() + QStringLiteral(" v") + fnProgramVersion();
    // The editor is tested first, so its caption wins if a game is marked as started too. A layout
    // named Tower gives "  [Layout Editor: Tower]" in the editor and "  [Tower]" in a game; an
    // unnamed one in the editor gives no colon.
    if (m_oJong.m_bStartLayoutEditor) {
        caption += QStringLiteral("  [Layout Editor");
        const QString name = fnRTrim(m_oJong.m_sLayoutFileName);
        if (!name.isEmpty())
            caption += QStringLiteral(": ") + name;
        caption += QLatin1Char(']');
    } else if (m_oJong.m_bStartGame) {
        caption += QStringLiteral("  [") + fnRTrim(m_oJong.m_sLayoutFileName) + QLatin1Char(']');
    }
    setWindowTitle(caption);
}

void TfrmJMain::fnUpdateStatusBar()
{
    m_oJong.fnUpdateTime();
    // The figures are worked out for the panel only while it is shown.
    if (rectInfoGame->Shown() && m_oJong.m_oInfoPanels)
        m_oJong.m_oInfoPanels->fnSetGameInfo(m_oJong.fnGameInfo());
    if (m_oJong.m_bStartGame) {
        lblSBScore->setText(QStringLiteral("Score: ") + QString::number(m_oJong.fnGetTotalScore()));
        lblSBTilesLeft->setText(QStringLiteral("Tiles: ") + QString::number(m_oJong.m_iTilesLeft));
        lblSBMatchesNum->setText(QStringLiteral("Matches: ") + QString::number(m_oJong.m_iMatchesNum));
        // While the clock runs the time label is left alone here, so that a refresh does not wipe
        // the running time.
        if (!m_oJong.m_bStartTime)
            lblSBTime->setText(QStringLiteral("Time:"));
    } else {
        lblSBTime->setText(QStringLiteral("Time:"));
        lblSBScore->setText(QStringLiteral("Score:"));
        lblSBTilesLeft->setText(QStringLiteral("Tiles:"));
        lblSBMatchesNum->setText(QStringLiteral("Matches:"));
    }
    lblSBTileValue->setText(QStringLiteral("Tile Value:"));
    lblSBPlayer->setText(m_oJong.fnCurrentPlayer());
}

void TfrmJMain::fnMenuEnableToolBars()
{
    const bool editor = m_oJong.m_bStartLayoutEditor;
    toolBarMain->setVisible(!editor);
    toolBarLayout->setVisible(editor);
}

// mnuHelp is not in the list, so it stays in the menu bar when the others are hidden.
void TfrmJMain::fnShowMainMenu(bool bShow)
{
    for (QMenu* menu : {mnuGame, mnuStatistics, mnuAppearance, mnuLayout, mnuTools})
        menu->menuAction()->setVisible(bShow);
}

void TfrmJMain::fnSetMainWindowState()
{
    const C_TIni* ini = fnAppConfig() ? fnAppConfig()->Ini.get() : nullptr;
    // -1001 marks "no place saved" and is also the result without an ini. Past the early return
    // below, ini is therefore not null and is read without another test.
    const int left = ini ? ini->ReadInteger(kPreference, QStringLiteral("MainWindowState_Left"), -1001) : -1001;
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry() : QRect(0, 0, 1920, 1080);
    if (left == -1001) {
        // The whole screen also where no window manager maximises windows.
        setGeometry(screen);
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    const int top = ini->ReadInteger(kPreference, QStringLiteral("MainWindowState_Top"), 50);
    const int width = ini->ReadInteger(kPreference, QStringLiteral("MainWindowState_Width"), fnGetScreenWidth() - 150);
    const int height = ini->ReadInteger(kPreference, QStringLiteral("MainWindowState_Height"), fnGetScreenHeight() - 150);
    // A maximised or full-screen window would not take the saved geometry, so both states are
    // cleared before the resize and move.
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    // A place saved on a larger screen is brought back onto this one.
    const QRect place = fnPlaceOnScreen(left, top, width, height, minimumSize(), screen);
    resize(place.size());
    move(place.topLeft());
}

// Passes the board widget's size to the controller and has the tiles sized, laid on the background
// and painted, in that order. Unforced calls do nothing for a hidden window or for the size
// handled last. A change of pixel ratio alone therefore needs bForce.
void TfrmJMain::fnFormResize(bool bForce)
{
    if (!isVisible() && !bForce)
        return;
    TApplication_Config* config = fnAppConfig();
    const int width = imgMain->width();
    const int height = imgMain->height();
    if (!bForce && config && config->m_iOldResizeWidth == width && config->m_iOldResizeHeight == height)
        return;
    // The tile under the pointer was found at the old size; -1 forgets it before the tiles move.
    m_oJong.m_iMouseOverTileNum = -1;
    m_oJong.m_iWindowClientWidth = width;
    m_oJong.m_iWindowBoardHeight = height;
    m_oJong.m_dDevicePixelRatio = imgMain->devicePixelRatioF();
    if (config) {
        config->m_iOldResizeWidth = width;
        config->m_iOldResizeHeight = height;
    }
    bool bDecreased = false;
    const bool automatic = m_oJong.m_bAutomaticTileSet_Size;
    // Automatic size: the largest size that fits; otherwise the player's size, centred.
    m_oJong.fnAutomaticTileSetSize(bDecreased, true, automatic, automatic);
    m_oJong.fnRePaintTilesOnBackground(true);
    m_oJong.fnPaintAllTiles();
    // The pause picture lies over the board as a separate label, so it has to be given the new
    // size by hand.
    imgMainDeal->setGeometry(imgMain->rect());
}

// Without a screen the answer is Qt's largest widget size, so nothing is refused. Before the
// native window exists the frame counts as zero.
QSize TfrmJMain::fl_ScreenRoom() const
{
    QSize screenRoom(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (const QScreen* shown = screen()) {
        const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        screenRoom = shown->availableSize() - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    }
    return screenRoom;
}

bool TfrmJMain::fnScreenCanHoldBoard(const QSize& board) const
{
    const QSize window = board + fl_ChromeSize();
    // boundedTo takes the smaller value in each direction, so the result equals the window only if
    // both fit. A window of 1000 by 790 in a room of 1280 by 770 becomes 1000 by 770, and the
    // answer is false.
    return window.boundedTo(fl_ScreenRoom()) == window;
}

void TfrmJMain::fnFitWindowToLayout()
{
    const QSize chrome = fl_ChromeSize();
    // The fixed minimum is itself cut to the screen: with a room of 1024 by 400 it becomes 640 by
    // 400.
    QSize least = QSize(kMinimumWidth, kMinimumHeight).boundedTo(fl_ScreenRoom());
    const QSize board = m_oJong.fnLayoutMinimumBoardSize();
    // A layout the screen cannot hold is left to the fit, which refuses it; the running one keeps
    // its minimum.
    if (!board.isEmpty() && !fnScreenCanHoldBoard(board))
        return;
    // The larger value counts in each direction. A board of 900 by 500 with bars of 0 by 90 needs
    // 900 by 590, which replaces 640 by 480. An empty board size leaves the plain minimum.
    if (!board.isEmpty())
        least = least.expandedTo(board + chrome);
    setMinimumSize(least);
    if (isVisible()) {
        // The grown size may not have reached the board widget yet.
        m_oJong.m_iWindowClientWidth = std::max(imgMain->width(), least.width() - chrome.width());
        m_oJong.m_iWindowBoardHeight = std::max(imgMain->height(), least.height() - chrome.height());
    }
}

QSize TfrmJMain::fl_ChromeSize() const
{
    // Once shown, the real difference between window and board is used. Before that the board has
    // no reliable size, so the height is added up from the size hints of the bars that will be
    // visible, and the width counts as zero.
    if (isVisible() && imgMain->height() > 0)
        return size() - imgMain->size();
    int height = 0;
    for (const QWidget* bar : {static_cast<const QWidget*>(menuBar()), static_cast<const QWidget*>(toolBarMain),
                               static_cast<const QWidget*>(toolBarLayout), static_cast<const QWidget*>(statusBar())})
        if (bar->isVisibleTo(this))
            height += bar->sizeHint().height();
    return QSize(0, height);
}

void TfrmJMain::fnUpdateAllForms()
{
    imgMain->update();
}

// Lets waiting events run in the middle of a longer operation with input blocked. The first sync
// disables the commands so that none can start from those events. The earlier value is put back,
// not false, so a nested call does not lift the block of the outer one.
void TfrmJMain::fnProcessMessages()
{
    const bool blocked = m_oJong.m_bBlockedMouseKeyboard;
    m_oJong.m_bBlockedMouseKeyboard = true;
    fnSyncCommandStates();
    QApplication::processEvents();
    m_oJong.m_bBlockedMouseKeyboard = blocked;
    fnSyncCommandStates();
}

void TfrmJMain::fnSelectTiles()
{
    // Kept from before the dialog, which may change it. The new-game command below runs with this
    // earlier score type, and the chosen one is put back afterwards.
    const QString scoreType = m_oJong.m_sScoreType;
    bool bNewGame = false;
    if (!m_oMenu.SelectTiles_ShowForm(bNewGame))
        return;
    m_oJong.fnLoadTilesSet(-1, QString());
    // The smallest size of another set may need another window.
    fnFitWindowToLayout();
    if (bNewGame) {
        const QString chosen = m_oJong.m_sScoreType;
        m_oJong.m_sScoreType = scoreType;
        // The player has just said yes to a new game: no second question to quit this one.
        const QScopedValueRollback noQuitQuestion(m_oJong.m_bConfirmQuitGame, false);
        mnuNewGameClick();
        m_oJong.m_sScoreType = chosen;
    } else {
        // Without a new game the board stays, so it is refitted and repainted here in the same
        // order as in fnFormResize.
        bool bDecreased = false;
        m_oJong.fnAutomaticTileSetSize(bDecreased, true, m_oJong.m_bAutomaticTileSet_Size, m_oJong.m_bAutomaticTileSet_Size);
        m_oJong.fnRePaintTilesOnBackground(true);
        m_oJong.fnPaintAllTiles();
    }
    m_oJong.fnInfoLegendRefresh();
    m_oJong.fnCheckInfoLegendTileType();
}

void TfrmJMain::fnPauseAnimation(bool bShow)
{
    // A fade still running from the opposite change is stopped first, so the new start and end
    // values apply to a fresh run.
    aniMainDealOpacity->stop();
    imgMainDeal->setGeometry(imgMain->rect());
    if (bShow) {
        // The bare background with the pause picture in the middle, all of it turned grey.
        const int width = imgMain->width();
        const int height = imgMain->height();
        const qreal ratio = imgMain->devicePixelRatioF();
        QImage picture = fnBoardPictureArea(m_oJong.m_bmpSaveBackground, QRect(0, 0, width, height))
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // With the ratio set, the painter below works in the same logical pixels as width and
        // height. On a board of 1000 by 700 a pause picture of 300 by 200 lands at 350, 250.
        picture.setDevicePixelRatio(ratio);
        QImage pause;
        if (fnAppResCaricaBmp(resourceLibrary(), pause, QStringLiteral("Pause_Image"))) {
            QPainter painter(&picture);
            painter.drawImage(QPoint((width - pause.width()) / 2, (height - pause.height()) / 2), pause);
        }
        // The trip through Grayscale8 drops the colours; the second conversion returns to the
        // premultiplied format used before. The ratio is set again on the converted copy, so that
        // the label shows it at the board's size.
        picture = picture.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(ratio);
        imgMainDeal->setPixmap(QPixmap::fromImage(picture));
        imgMainDeal->show();
        imgMainDeal->raise();
        aniMainDealOpacity->setStartValue(0.0);
        aniMainDealOpacity->setEndValue(1.0);
    } else {
        // The controller still counts as paused here: the tiles and the selection go back on the
        // board under the fading picture without its pause check.
        m_oJong.fnRePaintTilesOnBackground(false);
        m_oJong.fnDraw_m_oMainBackground_To_img32Main();
        // A selection slot of zero or less holds no tile and is skipped.
        for (int tile : {m_oJong.m_iTileSelected01, m_oJong.m_iTileSelected02, m_oJong.m_iTileSelected03, m_oJong.m_iTileSelected04}) {
            QRect drawn;
            if (tile > 0)
                m_oJong.fnDrawTile(tile, kDrawSelected, true, -1, -1, -1, -1, -1, drawn);
        }
        aniMainDealOpacity->setStartValue(1.0);
        aniMainDealOpacity->setEndValue(0.0);
    }
    aniMainDealOpacity->start();
}

// Serves both directions, told apart by m_bStartPause. After a pause fades in, the picture stays;
// after a resume it is hidden and its opacity goes back to 1. Key handling is switched on again in
// either case.
void TfrmJMain::fl_PauseFadeFinished()
{
    if (!m_oJong.m_bStartPause) {
        imgMainDeal->hide();
        static_cast<QGraphicsOpacityEffect*>(imgMainDeal->graphicsEffect())->setOpacity(1.0);
    }
    if (TApplication_Config* config = fnAppConfig())
        config->m_bMainFormKeyDownEventEnabled = true;
}

bool TfrmJMain::fnCommandsAllowed() const
{
    // fnProcessMessages raises the first condition, the controller its busy state, and a command
    // depth above zero means another command is still running.
    return !m_oJong.m_bBlockedMouseKeyboard && !m_oJong.fnIsBusy() && m_iCommandDepth == 0;
}

void TfrmJMain::fnSyncCommandStates()
{
    const bool allowed = fnCommandsAllowed();
    // The layout editor has its own commands; the game's wait until it ends.
    const bool editor = m_oJong.m_bStartLayoutEditor;
    // The groups are touched only when their state really changes, as this function runs very
    // often.
    if (m_oCommands->isEnabled() != (allowed && !editor))
        m_oCommands->setEnabled(allowed && !editor);
    if (m_oLayoutCommands->isEnabled() != (allowed && editor))
        m_oLayoutCommands->setEnabled(allowed && editor);
    if (m_oAppCommands->isEnabled() != allowed)
        m_oAppCommands->setEnabled(allowed);

    // Commands whose windows this build was not given stay disabled.
    auto enable = [](QAction* action, bool bOn) {
        // An action without the property reads as false and is switched normally. Turning on an
        // action that belongs to a disabled group leaves it disabled, so the group states above
        // still win.
        if (!action->property("windowMissing").toBool())
            action->setEnabled(bOn);
    };
    const TMahJong_interface& jong = m_oJong;
    const bool running = jong.m_bStartGame;
    // The pause picture hides the board: what would change the board or the score unseen waits
    // until the game is resumed.
    const bool paused = jong.m_bStartPause;
    for (QAction* action : {mnuPause, mnuSaveGame, mnuQuitGame, mnuInsertBookmark, fnCommand(QStringLiteral("mnuRestartGame")),
                            fnCommand(QStringLiteral("mnuAddFavorites"))})
        enable(action, running);
    // Only a bookmark of this game can be gone to.
    enable(mnuGotoBookmark, running && !paused && !jong.m_sBookMark_FileName.isEmpty());
    for (QAction* action : {mnuUndo, mnuRedo, mnuSuggestMove})
        enable(action, jong.fnPlayHelpsEnabled());
    // With no game and no pause the check mark would be left over from the last game, so it is
    // taken off.
    if (!running && !jong.m_bStartPause)
        mnuPause->setChecked(false);

    // The flag is cleared before the work is queued, so a further sync cannot queue it twice. A
    // zero timer is used because this function is also called from inside other operations, which
    // should return first.
    if (allowed && m_bWinFollowUpWaiting) {
        m_bWinFollowUpWaiting = false;
        QTimer::singleShot(0, this, &TfrmJMain::fl_WinningAnimationEnded);
    }
    // A close that had to wait is asked for again once commands are allowed, in the same queued
    // way, and goes through the normal close event.
    if (allowed && m_bCloseWaiting) {
        m_bCloseWaiting = false;
        QTimer::singleShot(0, this, &QWidget::close);
    }
}
