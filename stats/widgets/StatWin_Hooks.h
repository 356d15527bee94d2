#pragma once
// What the statistics windows reach outside themselves: the running game (to replay a logged deal or
// play a listed game), the sounds, and the modal loop. The program's start-up fills the game hooks;
// a hook left empty does nothing and answers false. Tests replace the modal loop to drive the windows.
#include <QString>
#include <functional>

QT_BEGIN_NAMESPACE
class QDialog;
QT_END_NAMESPACE

struct TStatWindowHooks {
    // Whether a game can start (start kind, game number, file name); otherwise the refusal is shown.
    // Asked before the running game is ended for it. Empty: it can.
    std::function<bool(int iStartType, int iGame, const QString& sFileName)> CanStartGame;
    // Ends the running game; true when it ended (or none was running).
    std::function<bool()> EndGame;
    // Starts a game: start kind, game number, player, file name; true when it started.
    std::function<bool(int iStartType, int iGame, const QString& sPlayer, const QString& sFileName)> StartGame;
    // Plays a sound of the resource library by name when its switch bSound (and the master switch) is on.
    std::function<void(const QString& sSound, bool bSound)> PlaySound;
    // Runs a window modally and gives its result; empty means QDialog::exec.
    std::function<int(QDialog& dialog)> ShowModal;
};

TStatWindowHooks& fnStatWindowHooks();

bool fnStatWinCanStartGame(int iStartType, int iGame, const QString& sFileName);
bool fnStatWinEndGame();
bool fnStatWinStartGame(int iStartType, int iGame, const QString& sPlayer, const QString& sFileName);
void fnStatWinPlaySound(const QString& sSound, bool bSound);
int fnStatShowModal(QDialog& dialog);
