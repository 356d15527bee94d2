/*
 * Forwards calls from framework windows to functions the game has stored in one shared TAppHooks
 * object. Each wrapper looks up its hook at the moment of the call, so a hook may be filled in or
 * replaced at any time before that. An empty hook is skipped, or answered with false, 0 or a
 * built-in text replacement. fnAppConfirmQuitGame combines several of these answers to decide
 * whether a game may be abandoned.
 */
#include "C_AppHooks.h"

#include "C_TMessages.h"

TAppHooks& fnAppHooks()
{
    // Built on the first call, so start-up code in any file can fill hooks without depending on
    // the order of static initialisation.
    static TAppHooks hooks;
    return hooks;
}

namespace {
template <typename Hook, typename... Args>
void call(const Hook& hook, Args&&... args)
{
    // Calling an empty std::function would throw, hence the test here and in the two helpers
    // below.
    if (hook)
        hook(std::forward<Args>(args)...);
}

bool flag(const std::function<bool()>& hook)
{
    return hook && hook();
}

int number(const std::function<int()>& hook)
{
    return hook ? hook() : 0;
}
}

void fnAppEndGame() { call(fnAppHooks().EndGame); }
void fnAppCheckGamePreviews() { call(fnAppHooks().CheckGamePreviews); }
void fnAppMakeWindowsAhead() { call(fnAppHooks().MakeWindowsAhead); }
void fnAppClearStatisSession() { call(fnAppHooks().ClearStatisSession); }
void fnAppCreateBackground() { call(fnAppHooks().CreateBackground); }
void fnAppSelectSolitaire_ShowForm() { call(fnAppHooks().SelectSolitaire_ShowForm); }
void fnAppPlayers_ShowForm() { call(fnAppHooks().Players_ShowForm); }
void fnAppDeleteStatsPlayerAllGames(const QString& player) { call(fnAppHooks().DeleteStatsPlayerAllGames, player); }
void fnAppRenamePlayerOnFiles(const QString& oldName, const QString& newName, const std::function<void(int)>& progress)
{
    call(fnAppHooks().RenamePlayerOnFiles, oldName, newName, progress);
}
void fnAppUpdateStatusBar() { call(fnAppHooks().UpdateStatusBar); }
void fnAppUpdateAllForms() { call(fnAppHooks().UpdateAllForms); }
int fnAppGetStatusBarTop() { return number(fnAppHooks().GetStatusBarTop); }
int fnAppGetStatusBarHeight() { return number(fnAppHooks().GetStatusBarHeight); }
QString fnAppTransProgram(const QString& text)
{
    if (fnAppHooks().TransProgram)
        return fnAppHooks().TransProgram(text);
    // Without a hook, the placeholders are replaced in a copy, since the caller's text is const.
    QString result = text;
    result.replace(QStringLiteral("[Program_sw]"), QStringLiteral("Tessaline"));
    result.replace(QStringLiteral("[Program]"), QStringLiteral("Tessaline"));
    return result;
}
bool fnApp_bStartGame() { return flag(fnAppHooks().bStartGame); }
bool fnApp_bGameWon() { return flag(fnAppHooks().bGameWon); }
bool fnApp_bConfirmQuitGame() { return flag(fnAppHooks().bConfirmQuitGame); }
bool fnApp_bWinningAnimations() { return flag(fnAppHooks().bWinningAnimations); }

QString fnApp_MainDllFileName()
{
    return QStringLiteral("pavane");
}

bool fnAppConfirmQuitGame(const QString& question)
{
    // Refuses without asking while the winning animations run, whatever the confirm setting says.
    if (fnApp_bWinningAnimations())
        return false;
    // The question is asked only if confirmation is on, a game is running and it is not yet won.
    // With the hooks empty, all flags are false and the answer is yes.
    if (!(fnApp_bConfirmQuitGame() && fnApp_bStartGame() && !fnApp_bGameWon()))
        return true;
    const QString text = question.isEmpty() ? QStringLiteral("Quit this game?") : question;
    const bool confirmed = fnMessageService().Confirm(text);
    // Forms are refreshed after the question closes, whichever answer was given.
    fnAppUpdateAllForms();
    return confirmed;
}
