#include "Jong_HeldGame.h"

#include "C_App_Config.h"
#include "C_Files.h"
#include "Jong_Interface.h"

namespace {
constexpr int kSaveHeldGame = 3;
constexpr int kStartHeldGame = 5;
}

QString fnHoldAndExitFileName()
{
    const TApplication_Config* config = fnAppConfig();
    return config ? config->m_sDataFolder + QStringLiteral("stat_e01.dat") : QString();
}

bool fnHoldAndExitSave(TMahJong_interface& oJong)
{
    const QString sFile = fnHoldAndExitFileName();
    if (sFile.isEmpty())
        return false;
    oJong.m_bStartGame = false;
    return oJong.fnSaveLayout(kSaveHeldGame, sFile);
}

bool fnHoldAndExitLoad(TMahJong_interface& oJong, bool bLoad)
{
    const QString sFile = fnHoldAndExitFileName();
    if (sFile.isEmpty() || !fnFileExists(sFile))
        return false;
    if (bLoad)
        oJong.fnStartGame(kStartHeldGame, -1, oJong.fnCurrentPlayer(), sFile);
    return true;
}
