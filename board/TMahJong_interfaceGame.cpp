// The life cycle of one game: starting it in any of its kinds, the settling steps after a load, the
// test after every move, the end with its won/lost rule, bonuses and statistics, and what follows
// the winning animation.
#include "C_App_Config.h"
#include "C_AppHooks.h"
#include "C_TCounter.h"
#include "C_TIni.h"
#include "C_TMessages.h"
#include "Jong_Constants.h"
#include "TMahJong_interface.h"
#include "Jong_LayoutFileFormat.h"
#include "TMahJong_Statistics.h"
#include "TApplicationPlayers.h"
#include "Util1.h"

namespace {
constexpr int kPendingWon = 1;
constexpr int kPendingCleared = 2;
} // namespace

TMahJong_interface::TMahJong_interface()
{
    m_iMouseOverTileX = m_iMouseOverTileY = m_iMouseOverTileNum = -1;
    m_iShowPartialCardX = m_iShowPartialCardY = -1;
    m_bCanShowAutomaticHighlightShadow = true;
    m_fnNowMs = [] { return fnGetTickCount(); };
    m_oLayoutFileHooks.CurrentPlayerName = [this] { return m_sCurrentPlayer; };
    m_oLayoutFileHooks.SetCurrentPlayerName = [this](const QString& sPlayer) {
        m_sCurrentPlayer = sPlayer;
        if (TApplication_Config* config = fnAppConfig(); config && config->Player)
            config->Player->fUsername = sPlayer;
    };
    m_oLayoutFileHooks.GameSeconds = [this] { return fnGameSeconds(); };
    m_oLayoutFileHooks.SetGameSeconds = [this](int iSeconds) { fnTimeStrToDate(QString::number(iSeconds)); };
    // The largest size is the start only while the size follows the window.
    m_oLayoutFileHooks.AutomaticTileSetSize = [this](bool bCenterLayout, bool bStartFromExtraLarge) {
        if (m_oFitWindowToLayout)
            m_oFitWindowToLayout();
        bool bDecreased = false;
        return fnAutomaticTileSetSize(bDecreased, bCenterLayout, bStartFromExtraLarge && m_bAutomaticTileSet_Size, true);
    };
}

TMahJong_interface::~TMahJong_interface() = default;

void TMahJong_interface::fnInstallAppHooks()
{
    TAppHooks& hooks = fnAppHooks();
    hooks.bStartGame = [this] { return m_bStartGame; };
    hooks.bGameWon = [this] { return m_bGameWon; };
    hooks.bConfirmQuitGame = [this] { return m_bConfirmQuitGame; };
    hooks.bWinningAnimations = [this] { return m_bWinningAnimations.load(); };
    // A game ended from another window leaves a clean board: no tiles, caption and status bar that
    // no longer look like play.
    hooks.EndGame = [this] {
        if (!m_bStartGame)
            return;
        fnEndGame();
        fnAfterEndGame();
    };
}

TMahJong_interface::TBusy::TBusy(TMahJong_interface& controller)
    : m_oController(controller)
    , m_bWasBlocked(controller.m_bBlockedMouseKeyboard)
{
    m_oController.m_bBlockedMouseKeyboard = true;
    if (++m_oController.m_iBusyDepth == 1 && m_oController.m_oBusyChanged)
        m_oController.m_oBusyChanged(true);
}

TMahJong_interface::TBusy::~TBusy()
{
    m_oController.m_bBlockedMouseKeyboard = m_bWasBlocked;
    if (--m_oController.m_iBusyDepth == 0 && m_oController.m_oBusyChanged)
        m_oController.m_oBusyChanged(false);
}

void TMahJong_interface::fnUpdateStatusBar()
{
    if (m_oUpdateStatusBar)
        m_oUpdateStatusBar();
    else
        fnAppUpdateStatusBar();
}

void TMahJong_interface::fnUpdateAllForms()
{
    if (m_oUpdateAllForms)
        m_oUpdateAllForms();
    else
        fnAppUpdateAllForms();
}

void TMahJong_interface::fnPlaySound(const QString& sName, bool bSound)
{
    if (bSound && m_bSounds_Enabled && m_oPlaySound)
        m_oPlaySound(sName);
}

void TMahJong_interface::fl_Wait(int iMilliseconds, bool bProcessMessages)
{
    if (m_fnWait)
        m_fnWait(iMilliseconds, bProcessMessages);
    else if (bProcessMessages)
        Util1::fnAttesa(iMilliseconds);
    else
        Util1::fnAttesaNoMessages(iMilliseconds);
}

void TMahJong_interface::fl_ClearSelection()
{
    m_iTileSelected01 = m_iTileSelected02 = m_iTileSelected03 = m_iTileSelected04 = -1;
    m_sTileSelected01.clear();
    m_sTileSelected02.clear();
    m_sTileSelected03.clear();
    m_sTileSelected04.clear();
}

void TMahJong_interface::fl_RepaintBoard()
{
    // The full repaint draws no selection marks: the selected tiles get theirs afterwards.
    fnPaintAllTiles();
    if (m_bStartPause)
        return;
    for (int tile : {m_iTileSelected01, m_iTileSelected02, m_iTileSelected03, m_iTileSelected04}) {
        QRect drawn;
        if (tile > 0)
            fnDrawTile(tile, kDrawSelected, true, -1, -1, -1, -1, -1, drawn);
    }
}

void TMahJong_interface::fl_ShowDeal(bool bAnimated)
{
    m_iMouseOverTileNum = -1;
    if (m_oStartDealAnimation)
        m_oStartDealAnimation(bAnimated);
    else
        fl_RepaintBoard();
}

bool TMahJong_interface::fnStartGame(int iStartType, int iGame, const QString& sPlayer, const QString& sFileName)
{
    if (m_oIsDealAnimationRunning && m_oIsDealAnimationRunning())
        return false;
    // A start from inside a waiting operation would pull the board from under it.
    if (fnIsBusy())
        return false;
    // A layout that cannot be loaded or shown is refused before the running game is ended for it.
    if (!fnCanStartGame(iStartType, iGame, sFileName))
        return false;
    if (!fnAppConfirmQuitGame(QString()))
        return false;
    fnEndGame();
    // The player may choose to stay in the editor: then no game starts.
    if (m_bStartLayoutEditor && !fnLayoutSaveAndExit())
        return false;

    const int iPreviousGame = m_iGameNum;
    ++m_iGameSerial;
    m_bStartGame = true;
    m_bStartTime = true;
    if (m_oUpdateCaption)
        m_oUpdateCaption();

    fl_ClearSelection();
    m_iMatchesNum = m_iSuggestNum = m_iSuggestTotal = 0;
    m_sPreviousSuggestMoves.clear();
    m_sBookMark_FileName.clear();
    m_iTotalScore = 0;
    m_iTotalMoves = m_iTotalUndo = m_iScoreUndo = m_iTotalRedo = m_iScoreRedo = 0;
    m_iTotalSuggestAMove = m_iScoreSuggestAMove = 0;
    m_iUserMoves = -1;
    m_bIsSuggestingMove = false;
    m_bWinningAnimations = false;
    m_bGameWon = false;
    m_iReshuffleNum = m_iReshuffleScore = 0;
    m_iShowGameWonDialogAfterWinningAnimation = 0;
    m_slUndo.clear();
    m_slRedo.clear();
    m_iUndoOneLevel = m_iRedoOneLevel = 0;
    m_iGridMaxX = m_iGridMaxY = 0;
    // A pause left over from the previous game would hide the new board and bend its clock.
    if (m_bStartPause)
        fnPauseGame(false);
    if (m_oEnableGameMenuItems)
        m_oEnableGameMenuItems(true);

    m_iShowPartialCardX = m_iShowPartialCardY = -1;
    for (int level = 1; level <= kJongTileLevels; ++level)
        m_iLevelsNumTiles[level] = 0;
    m_dStartTime = fnNowMs();
    m_sTime = fnClockText(0);
    m_iMouseOverTileNum = -1;

    const int iSerial = m_iGameSerial;
    if (!fnLoadLayout(iStartType, sFileName, iGame)) {
        // Nothing was dealt: no game, an empty board, and the commands say so.
        fnEndGame();
        fnAfterEndGame();
        if (m_oUpdateGameMenus)
            m_oUpdateGameMenus();
    } else {
        if (!m_bAutomaticTileSet_Size && m_iGameNum != iPreviousGame && !m_sOldTileSet_Size.isEmpty()) {
            // The player's own size comes back for another game; the new layout is fitted to it.
            m_sTileSet_Size = m_sOldTileSet_Size;
            m_sOldTileSet_Size.clear();
            fnLoadTilesSet(-1, QString());
            bool bDecreased = false;
            fnAutomaticTileSetSize(bDecreased, true, false, true);
        } else {
            m_sOldTileSet_Size.clear();
        }

        if (iStartType == kStartNewGame)
            fnRandomGameNumber();
        if (iStartType == kStartNewGame || iStartType == kStartRestart || iStartType == kStartGivenShuffle) {
            if (fnShuffleMemoryTypeMultipleLevels())
                fnShuffleMemoryLevels();
            else
                fnShuffleTilesWinnable(nullptr, 1, kJongTileLevels);
        }

        if (m_iGameNum != iPreviousGame)
            fnAppClearStatisSession();
        if (!sPlayer.isEmpty() && sPlayer != m_sCurrentPlayer) {
            if (m_oLayoutFileHooks.SetCurrentPlayerName)
                m_oLayoutFileHooks.SetCurrentPlayerName(sPlayer);
            else
                m_sCurrentPlayer = sPlayer;
            fnAppClearStatisSession();
        }

        if (iStartType == kStartNewGame)
            fnPlaySound(QStringLiteral("sound_new"), m_bSound_New_Game);
        if (iStartType == kStartRestart)
            fnPlaySound(QStringLiteral("sound_restart"), m_bSounds_Restart);

        if (m_bRandomBackground && !m_bFirstRandomBackground)
            fnRandomBackGround();
        m_bFirstRandomBackground = false;

        fnAfterLoadLayout(iStartType == kStartNewGame);
        fl_RememberShuffleNumber(m_sShuffleNumber);
        if (m_oAddRecentGame)
            m_oAddRecentGame(m_iGameNum);

        if (m_iMatchesNum == 0 && m_bStartGame && iSerial == m_iGameSerial) {
            const auto answer = fnMessageService().Question(QStringLiteral("There are no matches available. Start a new game?"), false);
            if (answer == C_TMessageService::Answer::Yes && iSerial == m_iGameSerial) {
                fnEndGame();
                if (m_oNewGameCommand)
                    m_oNewGameCommand();
            }
        }
    }

    m_bCanShowAutomaticHighlightShadow = true;
    m_iMouseOverTileX = m_iMouseOverTileY = m_iMouseOverTileNum = -1;
    return true;
}

bool TMahJong_interface::fnCanStartGame(int iStartType, int iGame, const QString& sFileName) const
{
    std::vector<TJongSnapshotCell> cells;
    int iLayoutGame = iGame;
    if (!fnReadLayoutCells(iStartType, sFileName, iGame, cells, iLayoutGame))
        return false;
    if (fnLayoutFitsBoard(cells, m_oScreenCanHoldBoard))
        return true;
    Util1::fnMsg(fnLayoutTooLargeText(fnGameNumToName(iLayoutGame)));
    return false;
}

bool TMahJong_interface::fnAfterLoadLayout(bool bDealAnimation)
{
    fnSuggestAMove(2, true);
    fnShowInfoPanelsAsPreferred();
    fnUpdateStatusBar();
    if (m_oUpdateCaption)
        m_oUpdateCaption();
    fl_ShowDeal(bDealAnimation);
    fnLayoutEditorUpdateInfo();
    if (m_oUpdateGameMenus)
        m_oUpdateGameMenus();
    return true;
}

bool TMahJong_interface::fnRestartGame(int iType)
{
    if (iType == 0 && !m_bStartGame)
        return false;
    if (iType == 0 && !m_bGameWon) {
        const QString sQuestion = QStringLiteral("Restart this game?") + QLatin1Char('\n') + QStringLiteral("Game number: ") + m_sShuffleNumber;
        if (!fnMessageService().Confirm(sQuestion)) {
            fnUpdateAllForms();
            return false;
        }
    }
    if (!fnCanStartGame(kStartRestart, m_iGameNum, QString()))
        return false;
    fnEndGame();
    fnStartGame(kStartRestart, m_iGameNum, fnCurrentPlayer(), QString());
    return true;
}

bool TMahJong_interface::fnCheckGameWon()
{
    if (!m_bStartGame)
        return false;
    if (m_iTilesLeft <= 0) {
        // The game's time ends with its last pair, not after the waits and windows that follow it.
        fl_StopClock();
        const int iSerial = m_iGameSerial;
        {
            // The last removal animation finishes before the game ends.
            TBusy busy(*this);
            fl_Wait(100, true);
            while (m_oIsRemoveAnimationRunning && m_oIsRemoveAnimationRunning())
                fl_Wait(10, true);
            fl_Wait(100, true);
        }
        if (iSerial != m_iGameSerial || !m_bStartGame)
            return false;
        m_bGameWon = true;
        fnEndGame();
        // A cleared game that does not count as won has no winning animation for a click to stop:
        // what follows it opens at once, or the player would be left with an empty board.
        if (m_iShowGameWonDialogAfterWinningAnimation == kPendingCleared && !m_bWinningAnimations)
            fnAfterWinningAnimationShowDialog();
    } else if (m_iMatchesNum == 0) {
        if (m_oShowNoMoreMoves)
            m_oShowNoMoreMoves();
    }
    return false;
}

bool TMahJong_interface::fnEndGame()
{
    if (!m_bStartGame || m_bEndingGame)
        return true;
    m_bEndingGame = true;
    TBusy busy(*this);

    // The clock stops before any window of the end opens: the time a window stays open is not
    // the game's.
    fl_StopClock();
    TJongGameResult result;
    result.tEndTime = QTime::currentTime();
    result.dEndDate = QDate::currentDate();

    const bool bMemory = fnIsMemoryTypeGame();
    if (bMemory) {
        if (m_bGameWon && fnGetTotalScore() < fnScoreMemoryToWin())
            m_bGameWon = false;
        if (m_oShowMemoryTotals)
            m_oShowMemoryTotals();
    }
    bool bWon = m_bGameWon;
    if (m_iReshuffleNum > 0)
        bWon = m_bGameWon = false;

    fl_CreateStatisticsFiles();

    if (m_bStartPause) {
        // An ended game stays ended: the pause goes without restarting the clock.
        m_bStartPause = false;
        if (m_oSetPauseChecked)
            m_oSetPauseChecked(false);
        PauseGame_Animation(false);
    }
    result.iElapsedSeconds = fnTimeEndGame();
    result.bWon = bWon;

    if (bWon && !bMemory) {
        // Both bonuses are shares of the score the game reached.
        const int iWonBonus = fnScoreForGameWon();
        const int iTimeBonus = fnScoreForTime(result.iElapsedSeconds);
        m_iTotalScore += iWonBonus + iTimeBonus;
        fnUpdateStatusBar();
    }

    m_bStartGame = false;
    m_bStartTime = false;
    if (m_oEnableGameMenuItems)
        m_oEnableGameMenuItems(false);

    fl_PostStatistics(result);
    fnUpdateTime();

    m_bGameWon = false;
    m_bStartGame = false;

    if (bWon) {
        {
            TBusy busy(*this);
            fl_Wait(200, true);
        }
        fnPlaySound(QStringLiteral("sound_won"), m_bSounds_Game_Won);
        if (m_oStartWinningAnimation)
            m_oStartWinningAnimation();
    }
    m_iShowGameWonDialogAfterWinningAnimation = bWon ? kPendingWon : (m_iTilesLeft <= 0 ? kPendingCleared : 0);
    m_bEndingGame = false;
    return true;
}

bool TMahJong_interface::fnAfterEndGame()
{
    if (m_oUpdateCaption)
        m_oUpdateCaption();
    fl_ClearSelection();
    m_iMouseOverTileNum = -1;
    fnClearGridTile();
    fnPaintAllTiles();
    fnUpdateStatusBar();
    fnUpdateAllForms();
    return true;
}

bool TMahJong_interface::fl_ShowGameWonDialog() const
{
    if (m_oShowGameWonDialogPref)
        return m_iDisableStatistics != 1 && m_oShowGameWonDialogPref();
    const TApplication_Config* config = fnAppConfig();
    const QString sValue = config && config->Ini ? config->Ini->ReadString(QStringLiteral("Preference"), QStringLiteral("Show_Game_Won_Dialog_Box"), QStringLiteral("Y"))
                                                 : QStringLiteral("Y");
    return m_iDisableStatistics != 1 && sValue == QLatin1String("Y");
}

void TMahJong_interface::fnAfterWinningAnimationShowDialog()
{
    const int iPending = m_iShowGameWonDialogAfterWinningAnimation;
    m_iShowGameWonDialogAfterWinningAnimation = 0;
    if (iPending == kPendingWon) {
        if (fl_ShowGameWonDialog()) {
            if (m_oShowGameWon)
                m_oShowGameWon();
        } else if (m_oSelectGame) {
            m_oSelectGame();
        }
    } else if (iPending == kPendingCleared && m_iTilesLeft <= 0 && m_oSelectGame) {
        m_oSelectGame();
    }
}

bool TMahJong_interface::m_FineRolling()
{
    if (!m_bWinningAnimations.exchange(false))
        return false;
    if (m_oWinningAnimationStopped)
        m_oWinningAnimationStopped();
    return true;
}

void TMahJong_interface::fl_CreateStatisticsFiles()
{
    TMahJong_Statistics(*this).fnStatScrCreate();
}

void TMahJong_interface::fl_PostStatistics(const TJongGameResult& result)
{
    TMahJong_Statistics(*this).fnPostGameStatistics(result.bWon, result.iElapsedSeconds, result.dEndDate, result.tEndTime);
}

void TMahJong_interface::fl_RememberShuffleNumber(const QString& sShuffleNumber)
{
    TMahJong_Statistics(*this).fnSaveGameNumbers(sShuffleNumber);
}
