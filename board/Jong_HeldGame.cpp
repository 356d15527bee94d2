#include "Jong_HeldGame.h"

#include "C_App_Config.h"
#include "C_Files.h"
#include "Jong_Constants.h"
#include "TMahJong_interface.h"
#include "Jong_LayoutFileFormat.h"

#include <QFile>

namespace {
constexpr int kSaveHeldGame = 3;
constexpr int kMaxDamagedCopies = 99;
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

QString fnHoldAndExitDamagedFileName()
{
    const QString sFile = fnHoldAndExitFileName();
    if (sFile.isEmpty())
        return {};
    const QString sStem = sFile.chopped(4) + QStringLiteral("_damaged");
    QString sAside = sStem + QStringLiteral(".dat");
    // An older damaged copy is kept too.
    for (int i = 2; fnFileExists(sAside) && i <= kMaxDamagedCopies; ++i)
        sAside = sStem + QString::number(i) + QStringLiteral(".dat");
    return sAside;
}

bool fnHoldAndExitLoad(TMahJong_interface& oJong, bool bLoad)
{
    const QString sFile = fnHoldAndExitFileName();
    if (sFile.isEmpty() || !fnFileExists(sFile))
        return false;
    if (!bLoad)
        return true;
    oJong.fnStartGame(kStartHeldGame, -1, oJong.fnCurrentPlayer(), sFile);
    // A file the reader refused has been reported: it goes aside, kept, so that it is not reported
    // again at every start.
    if (fnFileExists(sFile) && !fnIsReadableLayoutFile(sFile)) {
        const QString sAside = fnHoldAndExitDamagedFileName();
        // Only when every name is taken does the last copy give way.
        fnDeleteFile(sAside);
        QFile::rename(sFile, sAside);
    }
    return true;
}
