// The main window's commands. Every menu item and tool-bar button runs through fl_RunCommand, which
// refuses while the controller blocks input or another command is still running (a command that
// waits lets events through, and a second command must not start inside it).
#include "C_AppHooks.h"
#include "C_TMenu.h"
#include "C_TMessages.h"
#include "Jong_Constants.h"
#include "TfrmJMain.h"
#include "Jong_FileDialogs.h"
#include "TMahJong_interface.h"

#include <QAction>

void TfrmJMain::fl_RunCommand(const std::function<void()>& fnRun)
{
    if (!fnCommandsAllowed()) {
        // A check mark toggled by a refused click goes back.
        if (mnuPause->isChecked() != m_oJong.m_bStartPause)
            mnuPause->setChecked(m_oJong.m_bStartPause);
        fnSyncPanelChecks();
        return;
    }
    ++m_iCommandDepth;
    fnSyncCommandStates();
    fnRun();
    --m_iCommandDepth;
    fnSyncCommandStates();
}

void TfrmJMain::mnuNewGameClick()
{
    if (m_oJong.m_iGameNum < 0) {
        m_oMenu.SelectSolitaire_ShowForm();
        return;
    }
    m_oJong.fnStartGame(kStartNewGame, m_oJong.m_iGameNum, m_oJong.fnCurrentPlayer(), QString());
}

void TfrmJMain::mnuPauseClick()
{
    // Pausing needs a running game; the check mark follows the controller.
    if (!m_oJong.m_bStartGame && !m_oJong.m_bStartPause) {
        mnuPause->setChecked(false);
        return;
    }
    m_oJong.fnPauseGame(mnuPause->isChecked());
    mnuPause->setChecked(m_oJong.m_bStartPause);
}

void TfrmJMain::mnuQuitGameClick()
{
    if (!fnAppConfirmQuitGame(QString()))
        return;
    m_oJong.fnEndGame();
    m_oJong.fnAfterEndGame();
}

void TfrmJMain::mnuHiScoresClick()
{
    if (m_oJong.m_iDisableStatistics == 1) {
        Util1::fnMsg(QStringLiteral("The Statistics are disabled. To enable the Statistics, change the value in the \"Options\" dialog box."));
        return;
    }
    m_oMenu.HiScores_ShowForm(1, 0, QString(), -1, this);
}

void TfrmJMain::mnuSaveGameClick()
{
    if (!m_oJong.m_bStartGame)
        return;
    QString sFileName;
    fnShowSaveDialogBox(m_oJong, 2, QString(), sFileName);
}

void TfrmJMain::mnuOpenSavedGameClick()
{
    QString sFileName;
    fnShowOpenDialogBox(m_oJong, 4, sFileName);
}

void TfrmJMain::mnuQuitMacOSClick()
{
    close();
}
