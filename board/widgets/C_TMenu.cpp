#include "C_TMenu.h"

#include "C_AppHooks.h"
#include "C_TMessages.h"
#include "Jong_HeldGame.h"
#include "Jong_Interface.h"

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
    {C_TMenu::EWindow::LayoutEditor, "The layout editor"},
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

} // namespace

C_TMenu::C_TMenu(TMahJong_interface& oJong) : m_oJong(oJong) {}

bool C_TMenu::fnWindowAvailable(EWindow /*eWindow*/)
{
    // No dialog window has been built yet.
    return false;
}

QString C_TMenu::fnNotAvailableText(EWindow eWindow)
{
    for (const TWindowName& entry : kWindowNames)
        if (entry.eWindow == eWindow)
            return QLatin1String(entry.sName) + QStringLiteral(" is not available yet.");
    return QStringLiteral("This window is not available yet.");
}

void C_TMenu::fl_NotAvailable(EWindow eWindow) const
{
    Util1::fnMsg(fnNotAvailableText(eWindow));
    fl_UpdateAllForms();
}

void C_TMenu::fl_UpdateAllForms() const
{
    fnAppUpdateAllForms();
}

void C_TMenu::NewsStartUp_ShowForm()
{
    // The start-up notice is optional: without it start-up simply goes on.
}

void C_TMenu::Statistics_ShowForm(QWidget* /*AOwner*/)
{
    if (m_oJong.m_iDisableStatistics == 1) {
        Util1::fnMsg(kStatisticsDisabled);
        return;
    }
    fl_NotAvailable(EWindow::Statistics);
}

void C_TMenu::LayoutManager_ShowForm() { fl_NotAvailable(EWindow::LayoutManager); }

void C_TMenu::LayoutOptions_ShowForm() { fl_NotAvailable(EWindow::LayoutOptions); }

void C_TMenu::SelectBackground_ShowForm() { fl_NotAvailable(EWindow::SelectBackground); }

void C_TMenu::EditCurrentLayout() { fl_NotAvailable(EWindow::LayoutEditor); }

void C_TMenu::SelectSolitaire_ShowForm() { fl_NotAvailable(EWindow::SelectSolitaire); }

void C_TMenu::AddFavorites_ShowForm() { fl_NotAvailable(EWindow::AddFavorites); }

void C_TMenu::OrganizeFavorites_ShowForm() { fl_NotAvailable(EWindow::OrganizeFavorites); }

void C_TMenu::SelectAGameNumber_ShowForm() { fl_NotAvailable(EWindow::SelectAGameNumber); }

void C_TMenu::About_ShowForm() { fl_NotAvailable(EWindow::About); }

void C_TMenu::RestartGame()
{
    m_oJong.fnRestartGame(0);
}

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

void C_TMenu::Players_ShowForm() { fl_NotAvailable(EWindow::Players); }

bool C_TMenu::HoldAndExit_ShowForm()
{
    // Without the window the game is kept for the next start, as a close without the question does.
    fnHoldAndExitSave(m_oJong);
    return true;
}

void C_TMenu::Options_ShowForm() { fl_NotAvailable(EWindow::Options); }

void C_TMenu::GameWon_ShowForm()
{
    // The window's own greeting, until the window with the player's record exists.
    Util1::fnMsg(QStringLiteral("Congratulations, you won the game!"));
    fl_UpdateAllForms();
}

void C_TMenu::NoMoreMoves_ShowForm()
{
    // The window's own text; undo, restart and a new game stay at hand in the Game menu.
    Util1::fnMsg(QStringLiteral("There are no more matches available."));
    fl_UpdateAllForms();
}

void C_TMenu::MemoryTotals_ShowForm()
{
    // Nothing to add until the score-details window exists: the status bar shows the score.
}

void C_TMenu::LogStatistics_ShowForm(bool& bPlayGame, QWidget* /*oForm1*/, QWidget* /*oForm2*/, QWidget* /*AOwner*/)
{
    bPlayGame = false;
    fl_NotAvailable(EWindow::LogStatistics);
}

void C_TMenu::HiScores_ShowForm(int iType, int /*iSelect*/, const QString& /*sCaption*/, int /*iStartGame*/, QWidget* /*AOwner*/)
{
    // After a new entry the hi-score writer opens the window by itself: no message in between.
    if (iType != 0)
        fl_NotAvailable(EWindow::HiScores);
}

void C_TMenu::ClearStatistics_ShowForm(QWidget* /*AOwner*/) { fl_NotAvailable(EWindow::ClearStatistics); }

void C_TMenu::StatisticsDelete_ShowForm(int /*iWhichStatistics*/) { fl_NotAvailable(EWindow::StatisticsDelete); }

void C_TMenu::LogStatisticsDelete_ShowForm() { fl_NotAvailable(EWindow::LogStatisticsDelete); }

bool C_TMenu::SelectTiles_ShowForm(bool& bStartNewGame)
{
    bStartNewGame = false;
    fl_NotAvailable(EWindow::TileSetPicker);
    return false;
}

void C_TMenu::Comments_ShowForm() { fl_NotAvailable(EWindow::Comments); }
