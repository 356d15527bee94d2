/*
 * Opens each statistics window as a local object: its inputs are stored in its members, it is
 * shown modally, and its results are read before it goes out of scope. Openers whose windows can
 * change stored values finish by asking the program's forms to update. fnStatInstallWindowHooks
 * lets code that knows just the hook table reach the hi-score opener.
 */
#include "StatWin_ShowForms.h"

#include "C_AppHooks.h"
#include "C_GameListFill.h"
#include "C_PlayersCombo.h"
#include "C_TMessages.h"
#include "TMahJong_Base.h"
#include "StatWin_Hooks.h"
#include "Stat_Hooks.h"
#include "TfrmJClearValues.h"
#include "TfrmJHiScore.h"
#include "TfrmJStatisDelete.h"
#include "TfrmJStatisDeleteLog.h"
#include "TfrmJStatisLog.h"
#include "TfrmJStatistics.h"

#include <QAction>
#include <QComboBox>
#include <QPointer>

namespace {
// Players sorted with "[All players]" first, games with "[All games]" first; the first entries selected.
void fillFilters(TMahJong_Base& engine, QComboBox* players, QComboBox* games)
{
    FillCBOPlayers(players, QString());
    // Inserted after the sorted fill so that it stays at index 0 whatever the names are.
    players->insertItem(0, QStringLiteral("[All players]"));
    players->setCurrentIndex(0);
    QStringList names;
    engine.fnFillStringsGames(names);
    fnFillCBOGames(games, names, QString());
    games->insertItem(0, QStringLiteral("[All games]"));
    games->setCurrentIndex(0);
}
}

void Statistics_ShowForm(TMahJong_Base& engine, QWidget* AOwner)
{
    if (engine.m_iDisableStatistics == 1) {
        Util1::fnMsg(QStringLiteral("The Statistics are disabled. To enable the Statistics, change the value in the \"Options\" dialog box."));
        return;
    }
    TfrmJStatistics window(engine, AOwner);
    fnStatShowModal(window);
}

void HiScores_ShowForm(TMahJong_Base& engine, int iType, int iSelect, const QString& sCaption, int iStartGame, QWidget* AOwner)
{
    TfrmJHiScore window(engine, AOwner);
    // -1 leaves the window's own start game in place, as an empty caption leaves its own caption.
    if (iStartGame != -1)
        window.ml_iStartGame = iStartGame;
    if (!sCaption.isEmpty())
        window.m_sStartCaption = sCaption;
    if (iType == 0) {
        fnStatWinPlaySound(QStringLiteral("sound_hiscore"), engine.m_bSounds_New_HiScores);
        window.mnuDontShow->setVisible(true);
        window.mnuSepDontShow->setVisible(true);
        window.m_bNewEntry = true;
    }
    window.m_iSelectRow = iSelect;
    window.CreateVars();
    fnStatShowModal(window);
    window.hide();
    fnAppUpdateAllForms();
}

void LogStatistics_ShowForm(TMahJong_Base& engine, bool& bPlayGame, QWidget* oForm1, QWidget* oForm2, QWidget* AOwner)
{
    TfrmJStatisLog window(engine, AOwner);
    {
        // Filling the combos changes their current index; the blockers keep that from reaching
        // connected slots, and the scope lifts them before CreateVars.
        const QSignalBlocker players(window.cboPlayers);
        const QSignalBlocker games(window.cboGames);
        fillFilters(engine, window.cboPlayers, window.cboGames);
    }
    window.m_oOwnerForm1 = oForm1;
    window.m_oOwnerForm2 = oForm2;
    window.CreateVars();
    fnStatShowModal(window);
    // Copied out while the window still exists.
    bPlayGame = window.m_bPlayGame;
}

void ClearStatistics_ShowForm(TMahJong_Base& engine, QWidget* AOwner)
{
    TfrmJClearValues window(engine, AOwner);
    fnStatShowModal(window);
}

void StatisticsDelete_ShowForm(TMahJong_Base& engine, int iWhichStatistics, QWidget* AOwner)
{
    TfrmJStatisDelete window(engine, AOwner);
    // Set before the combos are filled, because their signals are not blocked here and a connected
    // slot may already need it.
    window.m_iWhichStatistics = iWhichStatistics;
    fillFilters(engine, window.cboPlayers, window.cboGames);
    fnStatShowModal(window);
    fnAppUpdateAllForms();
}

void LogStatisticsDelete_ShowForm(TMahJong_Base& engine, QWidget* AOwner)
{
    TfrmJStatisDeleteLog window(engine, AOwner);
    fnStatShowModal(window);
    fnAppUpdateAllForms();
}

void fnStatInstallWindowHooks(TMahJong_Base& engine, QWidget* mainWindow)
{
    // The pointer turns null when the main window is destroyed, so a later call opens without an
    // owner. The engine is captured by reference and must outlive the hook.
    QPointer<QWidget> owner(mainWindow);
    fnStatHooks().HiScores_ShowForm = [&engine, owner](int iType, int iRow, const QString& sCaption, int iStartGame) {
        HiScores_ShowForm(engine, iType, iRow, sCaption, iStartGame, owner.data());
    };
}
