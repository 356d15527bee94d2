/*
 * Holds the one set of hooks the program shares, with small functions in front of it. Each tests
 * its hook before the call, because calling an empty std::function throws.
 */
#include "StatWin_Hooks.h"

#include <QDialog>

TStatWindowHooks& fnStatWindowHooks()
{
    // Created on the first call, so code that runs early in start-up can already fill it.
    static TStatWindowHooks hooks;
    return hooks;
}

bool fnStatWinCanStartGame(int iStartType, int iGame, const QString& sFileName)
{
    return !fnStatWindowHooks().CanStartGame || fnStatWindowHooks().CanStartGame(iStartType, iGame, sFileName);
}

bool fnStatWinEndGame()
{
    return fnStatWindowHooks().EndGame && fnStatWindowHooks().EndGame();
}

bool fnStatWinStartGame(int iStartType, int iGame, const QString& sPlayer, const QString& sFileName)
{
    return fnStatWindowHooks().StartGame && fnStatWindowHooks().StartGame(iStartType, iGame, sPlayer, sFileName);
}

void fnStatWinPlaySound(const QString& sSound, bool bSound)
{
    if (fnStatWindowHooks().PlaySound)
        fnStatWindowHooks().PlaySound(sSound, bSound);
}

int fnStatShowModal(QDialog& dialog)
{
    // A copy: the hook may replace itself while a window runs.
    const auto showModal = fnStatWindowHooks().ShowModal;
    return showModal ? showModal(dialog) : dialog.exec();
}
