// The close request: the window's place is written first, then the questions the settings ask for,
// the held game, and the controller's part of shut-down.
#include "C_App_Config.h"
#include "C_BoardWidget.h"
#include "C_TIni.h"
#include "C_TIniFile.h"
#include "C_TMenu.h"
#include "C_TMessages.h"
#include "C_TScreen.h"
#include "TfrmJMain.h"
#include "J_Startup.h"
#include "Jong_HeldGame.h"
#include "TMahJong_interface.h"

#include <QCloseEvent>

namespace {
const QString kPreference = QStringLiteral("Preference");
}

void TfrmJMain::closeEvent(QCloseEvent* event)
{
    if (FCanClose) {
        event->accept();
        return;
    }
    // An operation that lets events through is still running: the close waits for its end.
    if (!fnCommandsAllowed()) {
        m_bCloseWaiting = true;
        event->ignore();
        return;
    }
    ++m_iCommandDepth;
    const bool allowed = fl_CloseQuery();
    --m_iCommandDepth;
    if (!allowed) {
        event->ignore();
        fnSyncCommandStates();
        return;
    }
    m_bResizeHandlerAttached = false;
    fnMainFormClose(*this, m_oJong);
    FCanClose = true;
    event->accept();
}

bool TfrmJMain::fl_CloseQuery()
{
    // In the editor a close request only leaves the editor.
    if (m_oJong.m_bStartLayoutEditor) {
        m_oJong.fnLayoutSaveAndExit();
        return false;
    }
    const TApplication_Config* config = fnAppConfig();
    const QString path = config && config->Ini ? config->Ini->FileName() : QString();
    bool confirmQuit = false;
    bool confirmSaveAndExit = false;
    int saveAndExitType = 1;
    if (!path.isEmpty()) {
        const C_TIniFile ini(path);
        confirmQuit = ini.ReadBool(kPreference, QStringLiteral("ConfirmQuit"), false);
        confirmSaveAndExit = ini.ReadBool(kPreference, QStringLiteral("ConfirmSaveAndExit"), false);
        saveAndExitType = ini.ReadInteger(kPreference, QStringLiteral("ConfirmSaveAndExitType"), 1);
    }
    fl_SaveWindowPlace();

    if (m_oJong.m_FineRolling())
        return false;
    if (confirmQuit && !fnMessageService().Confirm(QStringLiteral("Exit Tessaline?")))
        return false;
    if (m_oJong.m_bStartGame) {
        if (confirmSaveAndExit) {
            const bool goOn = m_oMenu.HoldAndExit_ShowForm();
            fnUpdateAllForms();
            if (!goOn)
                return false;
            // Not held: the game is left with a loss, posted through the normal end of game.
            if (m_oJong.m_bStartGame)
                m_oJong.fnEndGame();
        } else if (saveAndExitType == 1) {
            fnHoldAndExitSave(m_oJong);
        }
    }
    return true;
}

void TfrmJMain::fl_SaveWindowPlace()
{
    const TApplication_Config* config = fnAppConfig();
    if (!config || !config->Ini)
        return;
    C_TIniFile ini(config->Ini->FileName());
    // The place as it is now, maximised or not; it comes back as a normal window of that place.
    const QRect place(pos(), size());
    ini.WriteString(kPreference, QStringLiteral("MainWindowState_Maximized"), isMaximized() ? QStringLiteral("Y") : QStringLiteral("N"));
    ini.WriteInteger(kPreference, QStringLiteral("MainWindowState_Left"), place.left());
    ini.WriteInteger(kPreference, QStringLiteral("MainWindowState_Top"), place.top());
    ini.WriteInteger(kPreference, QStringLiteral("MainWindowState_Width"), place.width());
    ini.WriteInteger(kPreference, QStringLiteral("MainWindowState_Height"), place.height());
    ini.WriteString(kPreference, QStringLiteral("Full_Screen"), QStringLiteral("N"));
    ini.WriteInteger(kPreference, QStringLiteral("MainClientWidth"), imgMain->width());
    ini.WriteInteger(kPreference, QStringLiteral("MainClientHeight"), imgMain->height());
    ini.WriteInteger(kPreference, QStringLiteral("ScreenWidth"), fnGetScreenWidth());
    ini.WriteInteger(kPreference, QStringLiteral("ScreenHeight"), fnGetScreenHeight());
    // A settings file that cannot be written does not stop the close.
    ini.UpdateFile();
}
