/*
 * Keeps one shared set of replaceable hooks, forwards form and pause calls to them, and looks up
 * the current player's name. An unset form hook does nothing, while an unset pause hook falls back
 * to a built-in wait.
 */
#include "Stat_Hooks.h"

#include "C_App_Config.h"
#include "C_TCounter.h"
#include "C_TIni.h"
#include "TApplicationPlayers.h"

TStatHooks& fnStatHooks()
{
    static TStatHooks hooks;
    return hooks;
}

QString fnStatCurrentPlayer()
{
    // A loaded player takes precedence over the stored default.
    const TApplication_Config* config = fnAppConfig();
    if (config && config->Player)
        return config->Player->fUsername;
    return config && config->Ini ? config->Ini->ReadString(QStringLiteral("Preference"), QStringLiteral("UserDefault"), QString()) : QString();
}

void fnStatHiScores_ShowForm(int iType, int iRow, const QString& sCaption, int iStartGame)
{
    if (fnStatHooks().HiScores_ShowForm)
        fnStatHooks().HiScores_ShowForm(iType, iRow, sCaption, iStartGame);
}

void fnStatPause(int iMilliseconds)
{
    if (fnStatHooks().Pause)
        fnStatHooks().Pause(iMilliseconds);
    else
        Util1::fnAttesaNoMessages(iMilliseconds);
}
