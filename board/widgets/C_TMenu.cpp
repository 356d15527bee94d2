/*
 * Turns menu commands into calls on the window openers in m_oWindows or on the engine m_oJong. A
 * window command looks its opener up first; without one it reports the window as missing, stays
 * silent or falls back to a default. Windows that need only an owner share the Plain map and go
 * through fl_ShowPlain, while the others have an opener of their own, whose answer is acted on
 * here or passed to the caller. SetWindows and SetMainForm have to run before a command can open a
 * dialog over the main window.
 */
#include "C_TMenu.h"

#include "C_App_Config.h"
#include "C_AppHooks.h"
#include "C_Files.h"
#include "C_TMessages.h"
#include "Jong_Constants.h"
#include "Jong_GameCatalogueLines.h"
#include "Jong_HeldGame.h"
#include "TMahJong_interface.h"
#include "TApplicationPlayers.h"
#include "Util1.h"

namespace {

const QString kStatisticsDisabled = QStringLiteral(
    "The Statistics are disabled. To enable the Statistics, change the value in the \"Options\" dialog box.");

struct TWindowName {
    C_TMenu::EWindow eWindow;
    const char* sName;
};

// What each window is called when the player is told it is not there yet.
constexpr TWindowName kWindowNames[] = {
    {C_TMenu::EWindow::NewsStartUp, "The news notice"},
    {C_TMenu::EWindow::Statistics, "The statistics window"},
    {C_TMenu::EWindow::LayoutManager, "The layout manager"},
    {C_TMenu::EWindow::LayoutOptions, "The layout options"},
    {C_TMenu::EWindow::SelectBackground, "The background picker"},
    {C_TMenu::EWindow::LayoutSave, "Naming a layout"},
    {C_TMenu::EWindow::SelectSolitaire, "The game picker"},
    {C_TMenu::EWindow::AddFavorites, "Adding favorite games"},
    {C_TMenu::EWindow::OrganizeFavorites, "Organizing favorite games"},
    {C_TMenu::EWindow::SelectAGameNumber, "Choosing a game number"},
    {C_TMenu::EWindow::About, "The About window"},
    {C_TMenu::EWindow::Players, "The players window"},
    {C_TMenu::EWindow::HoldAndExit, "The hold-and-exit window"},
    {C_TMenu::EWindow::Options, "The options window"},
    {C_TMenu::EWindow::GameWon, "The game-won window"},
    {C_TMenu::EWindow::NoMoreMoves, "The no-more-matches window"},
    {C_TMenu::EWindow::MemoryTotals, "The memory-game totals"},
    {C_TMenu::EWindow::LogStatistics, "The game log"},
    {C_TMenu::EWindow::HiScores, "The hi-score window"},
    {C_TMenu::EWindow::ClearStatistics, "Clearing statistics"},
    {C_TMenu::EWindow::StatisticsDelete, "Clearing statistics"},
    {C_TMenu::EWindow::LogStatisticsDelete, "Clearing the game log"},
    {C_TMenu::EWindow::TileSetPicker, "The tile-set picker"},
    {C_TMenu::EWindow::Comments, "The comments editor"},
};

// Empty when there is no configuration. The file name is appended without a separator, so the
// configured folder has to end in one: "data/" gives "data/qxvgl.dat", while "data" would give
// "dataqxvgl.dat".
QString dataFolder()
{
    const TApplication_Config* config = fnAppConfig();
    return config ? config->m_sDataFolder : QString();
}

} // namespace

// The engine is kept by reference and not owned, so it has to outlive this object. Until
// SetWindows is called no opener is set, and fnWindowAvailable is false for every window.
C_TMenu::C_TMenu(TMahJong_interface& oJong) : m_oJong(oJong) {}

// Has to look in the same place as the routine that opens the window: one moved from Plain to an
// opener of its own needs a case here, or it would count as missing. SelectGameFlow has no case
// because it is reached only through the game picker.
bool C_TMenu::fnWindowAvailable(EWindow eWindow) const
{
    switch (eWindow) {
    case EWindow::SelectSolitaire:
        return bool(m_oWindows.SelectGame);
    case EWindow::HoldAndExit:
        return bool(m_oWindows.HoldAndExit);
    case EWindow::HiScores:
        return bool(m_oWindows.HiScores);
    case EWindow::LogStatistics:
        return bool(m_oWindows.LogStatistics);
    case EWindow::StatisticsDelete:
        return bool(m_oWindows.StatisticsDelete);
    case EWindow::LayoutSave:
        return bool(m_oWindows.LayoutSave);
    case EWindow::TileSetPicker:
        return bool(m_oWindows.SelectTiles);
    default: {
        const auto it = m_oWindows.Plain.find(eWindow);
        // A key whose std::function is empty counts as missing too, which matches the test in
        // fl_ShowPlain.
        return it != m_oWindows.Plain.end() && it->second;
    }
    }
}

QString C_TMenu::fnMissingWindowText(EWindow eWindow)
{
    for (const TWindowName& entry : kWindowNames)
        if (entry.eWindow == eWindow)
            return QLatin1String(entry.sName) + QStringLiteral(" cannot be opened: this build of the program has no such window.");
    return QStringLiteral("This window cannot be opened: this build of the program has no such window.");
}

void C_TMenu::fl_WindowMissing(EWindow eWindow) const
{
    Util1::fnMsg(fnMissingWindowText(eWindow));
    fl_UpdateAllForms();
}

void C_TMenu::fl_UpdateAllForms() const
{
    fnAppUpdateAllForms();
}

// The result says only whether an opener ran, not what the player did in the window. The caller
// decides what false means: a missing-window message, a text of its own, or nothing at all as for
// the start-up notice.
bool C_TMenu::fl_ShowPlain(EWindow eWindow, QWidget* AOwner) const
{
    const auto it = m_oWindows.Plain.find(eWindow);
    if (it == m_oWindows.Plain.end() || !it->second)
        return false;
    it->second(fl_Owner(AOwner));
    return true;
}

void C_TMenu::NewsStartUp_ShowForm()
{
    // The start-up notice is optional: without it start-up simply goes on.
    fl_ShowPlain(EWindow::NewsStartUp);
}

void C_TMenu::Statistics_ShowForm(QWidget* AOwner)
{
    // Tested before the opener is looked up, so with statistics disabled the player gets this
    // explanation even where the window does not exist. Only the value 1 blocks the window.
    if (m_oJong.m_iDisableStatistics == 1) {
        Util1::fnMsg(kStatisticsDisabled);
        return;
    }
    if (!fl_ShowPlain(EWindow::Statistics, AOwner))
        fl_WindowMissing(EWindow::Statistics);
}

void C_TMenu::LayoutManager_ShowForm()
{
    if (!fl_ShowPlain(EWindow::LayoutManager))
        fl_WindowMissing(EWindow::LayoutManager);
}

void C_TMenu::LayoutOptions_ShowForm()
{
    if (!fl_ShowPlain(EWindow::LayoutOptions))
        fl_WindowMissing(EWindow::LayoutOptions);
}

void C_TMenu::SelectBackground_ShowForm()
{
    if (!fl_ShowPlain(EWindow::SelectBackground))
        fl_WindowMissing(EWindow::SelectBackground);
}

bool C_TMenu::LayoutSave_ShowForm(QString& sLayoutName)
{
    if (!m_oWindows.LayoutSave) {
        fl_WindowMissing(EWindow::LayoutSave);
        return false;
    }
    return m_oWindows.LayoutSave(sLayoutName, m_oMainForm);
}

void C_TMenu::EditCurrentLayout()
{
    // The running game is ended and followed up before the editor takes over the engine.
    // m_iGameNum is read only after that, so both steps have to leave it at the layout to be
    // edited.
    m_oJong.fnEndGame();
    m_oJong.fnAfterEndGame();
    m_oJong.fnStartLayoutEditor(kLoadEditor, m_oJong.m_iGameNum, QString());
    // Saving the edited layout makes a new one: it keeps no name of its source.
    m_oJong.m_sLayoutFileName.clear();
    m_oJong.fnPaintAllTiles();
    if (m_oJong.m_oUpdateCaption)
        m_oJong.m_oUpdateCaption();
}

void C_TMenu::fl_StartChosenGame(int iGame)
{
    m_oJong.fnStartGame(kStartNewGame, iGame, m_oJong.fnCurrentPlayer(), QString());
}

// The first picker can start a game, ask for the cover-flow view, or both, since its two answers
// are handled one after the other. With iGame -1 and bFlowView true no game starts at first; the
// cover-flow picker opens, and its answer "00042" is read as 42 and started.
void C_TMenu::SelectSolitaire_ShowForm()
{
    if (!m_oWindows.SelectGame) {
        fl_WindowMissing(EWindow::SelectSolitaire);
        return;
    }
    bool bFlowView = false;
    const int iGame = m_oWindows.SelectGame(bFlowView, m_oMainForm);
    if (iGame >= 0)
        fl_StartChosenGame(iGame);
    if (!bFlowView || !m_oWindows.SelectGameFlow)
        return;
    // The cover-flow picker reads the catalogue from its hand-off file, written afresh each time.
    const QString handOff = dataFolder() + QStringLiteral("qxvgl.dat");
    // Written afresh at every opening: a lost copy costs nothing, so the disk is not waited for.
    if (!fnWriteFileAtomic(handOff, fnGameHandOffBytes(m_oJong.m_slGames), EAtomicWrite::NoSync)) {
        Util1::fnMsg(QStringLiteral("Error saving the file: ") + handOff);
        return;
    }
    const QString previews = m_oWindows.PreviewFolder ? m_oWindows.PreviewFolder() : QString();
    const QString result = fnRTrim(m_oWindows.SelectGameFlow(dataFolder(), previews, m_oJong.fnCurrentPlayer(),
                                                             fnIntToStrZero(m_oJong.m_iGameNum, 5), m_oMainForm));
    if (result.isEmpty())
        return;
    // toInt gives 0 for text it cannot read, and 0 is a number that would be started, so ok is
    // needed to tell the two apart. A readable negative number starts nothing.
    bool ok = false;
    const int chosen = result.toInt(&ok);
    if (ok && chosen >= 0)
        fl_StartChosenGame(chosen);
}

void C_TMenu::AddFavorites_ShowForm()
{
    if (!fl_ShowPlain(EWindow::AddFavorites))
        fl_WindowMissing(EWindow::AddFavorites);
}

void C_TMenu::OrganizeFavorites_ShowForm()
{
    if (!fl_ShowPlain(EWindow::OrganizeFavorites))
        fl_WindowMissing(EWindow::OrganizeFavorites);
}

void C_TMenu::SelectAGameNumber_ShowForm()
{
    if (!fl_ShowPlain(EWindow::SelectAGameNumber))
        fl_WindowMissing(EWindow::SelectAGameNumber);
}

void C_TMenu::About_ShowForm()
{
    if (!fl_ShowPlain(EWindow::About))
        fl_WindowMissing(EWindow::About);
}

void C_TMenu::RestartGame()
{
    m_oJong.fnRestartGame(0);
}

// The engine steps back first and the whole board is painted afterwards, so the picture shows the
// position after the step. Redo keeps the same order.
void C_TMenu::Undo()
{
    m_oJong.fnRestUndo();
    m_oJong.fnPaintAllTiles();
}

void C_TMenu::Redo()
{
    m_oJong.fnRedo();
    m_oJong.fnPaintAllTiles();
}

// The engine keeps the player's name in a field of its own, so it is brought in line once the
// window has closed and before the status bar is refreshed. Without a configuration or a player
// the old name stays.
void C_TMenu::Players_ShowForm()
{
    if (!fl_ShowPlain(EWindow::Players)) {
        fl_WindowMissing(EWindow::Players);
        return;
    }
    // The window may have chosen, renamed or deleted the current player.
    if (const TApplication_Config* config = fnAppConfig(); config && config->Player)
        m_oJong.m_sCurrentPlayer = config->Player->fUsername;
    fnAppUpdateStatusBar();
}

bool C_TMenu::HoldAndExit_ShowForm()
{
    if (m_oWindows.HoldAndExit)
        return m_oWindows.HoldAndExit(m_oMainForm);
    // Without the window the game is kept for the next start, as a close without the question does.
    fnHoldAndExitSave(m_oJong);
    return true;
}

void C_TMenu::Options_ShowForm()
{
    if (!fl_ShowPlain(EWindow::Options))
        fl_WindowMissing(EWindow::Options);
}

// Goes round fl_WindowMissing so that a won game is not answered with an error, and therefore
// refreshes the forms itself. When the opener has run, no refresh follows here.
void C_TMenu::GameWon_ShowForm()
{
    if (fl_ShowPlain(EWindow::GameWon))
        return;
    // The window's own greeting, until the window with the player's record exists.
    Util1::fnMsg(QStringLiteral("Congratulations, you won the game!"));
    fl_UpdateAllForms();
}

void C_TMenu::NoMoreMoves_ShowForm()
{
    if (fl_ShowPlain(EWindow::NoMoreMoves))
        return;
    // The window's own text; undo, restart and a new game stay at hand in the Game menu.
    Util1::fnMsg(QStringLiteral("There are no more matches available."));
    fl_UpdateAllForms();
}

void C_TMenu::MemoryTotals_ShowForm()
{
    // Without the score-details window the status bar shows the score.
    fl_ShowPlain(EWindow::MemoryTotals);
}

void C_TMenu::LogStatistics_ShowForm(bool& bPlayGame, QWidget* oForm1, QWidget* oForm2, QWidget* AOwner)
{
    bPlayGame = false;
    if (!m_oWindows.LogStatistics) {
        fl_WindowMissing(EWindow::LogStatistics);
        return;
    }
    bPlayGame = m_oWindows.LogStatistics(oForm1, oForm2, fl_Owner(AOwner));
}

// iType decides only what happens without an opener: 0 returns silently, while another value, such
// as 1, reports the missing window. With an opener it is passed on unchanged.
void C_TMenu::HiScores_ShowForm(int iType, int iSelect, const QString& sCaption, int iStartGame, QWidget* AOwner)
{
    if (m_oWindows.HiScores) {
        m_oWindows.HiScores(iType, iSelect, sCaption, iStartGame, fl_Owner(AOwner));
        return;
    }
    // After a new entry the hi-score writer opens the window by itself: no message in between.
    if (iType != 0)
        fl_WindowMissing(EWindow::HiScores);
}

void C_TMenu::ClearStatistics_ShowForm(QWidget* AOwner)
{
    if (!fl_ShowPlain(EWindow::ClearStatistics, AOwner))
        fl_WindowMissing(EWindow::ClearStatistics);
}

void C_TMenu::StatisticsDelete_ShowForm(int iWhichStatistics)
{
    if (!m_oWindows.StatisticsDelete) {
        fl_WindowMissing(EWindow::StatisticsDelete);
        return;
    }
    m_oWindows.StatisticsDelete(iWhichStatistics, m_oMainForm);
}

void C_TMenu::LogStatisticsDelete_ShowForm()
{
    if (!fl_ShowPlain(EWindow::LogStatisticsDelete))
        fl_WindowMissing(EWindow::LogStatisticsDelete);
}

bool C_TMenu::SelectTiles_ShowForm(bool& bStartNewGame)
{
    // Set before the early return, so a missing picker leaves a definite false in both answers.
    bStartNewGame = false;
    if (!m_oWindows.SelectTiles) {
        fl_WindowMissing(EWindow::TileSetPicker);
        return false;
    }
    return m_oWindows.SelectTiles(bStartNewGame, m_oMainForm);
}

void C_TMenu::Comments_ShowForm()
{
    if (!fl_ShowPlain(EWindow::Comments))
        fl_WindowMissing(EWindow::Comments);
}
