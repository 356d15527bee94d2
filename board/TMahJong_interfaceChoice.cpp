// The choice of games: the recently played list and the two random-game commands.
#include "C_App_Config.h"
#include "C_FavoriteGames.h"
#include "C_Random.h"
#include "C_AppHooks.h"
#include "C_TIni.h"
#include "C_TMessages.h"
#include "Jong_Constants.h"
#include "Jong_GameCatalogueLines.h"
#include "TMahJong_interface.h"
#include "Util1.h"

namespace {

const QString kLastPlayed = QStringLiteral("Last Played Games");

// Null when there is no configuration or no settings store, so each caller tests it. The
// configuration keeps ownership.
C_TIni* settings()
{
    const TApplication_Config* config = fnAppConfig();
    return config ? config->Ini.get() : nullptr;
}

// Reading and writing both build their key here, so a change of its form would cut off the lists
// already stored.
QString lastPlayedKey(int iPosition)
{
    return QStringLiteral("Game0") + fnIntToStrZero(iPosition, 2);
}

} // namespace

// Gives exactly kLastPlayedGamesMax entries, empty ones included, which lets the save index the
// list without checking its length.
QStringList TMahJong_interface::fnReadLastPlayedGames()
{
    QStringList games;
    const C_TIni* ini = settings();
    for (int i = 1; i <= kLastPlayedGamesMax; ++i)
        games << (ini ? ini->ReadString(kLastPlayed, lastPlayedKey(i), QString()) : QString());
    return games;
}

void TMahJong_interface::fnSaveLastPlayedGames(int iGame)
{
    C_TIni* ini = settings();
    if (!ini || iGame < 0)
        return;
    QStringList games = fnReadLastPlayedGames();
    // Games are compared as text, so this width must match the entries already stored or the same
    // game would be listed twice.
    const QString sGame = fnIntToStrZero(iGame, 5);
    // A game already in the list keeps its place.
    if (games.contains(sGame))
        return;
    // The list is now one entry too long; the loop writes only the first kLastPlayedGamesMax, so
    // the oldest drops off.
    games.prepend(sGame);
    for (int i = 1; i <= kLastPlayedGamesMax; ++i)
        ini->WriteString(kLastPlayed, lastPlayedKey(i), games.at(i - 1));
}

int TMahJong_interface::fnRandomFavoriteGame()
{
    QList<int> games;
    for (const QString& sValue : fnReadFavoriteValues()) {
        int iGame = 0;
        // A value that yields no number still takes part in the draw, as game 0; -1 is thus kept
        // for an empty list.
        games << (fnFavoriteValueGame(sValue, iGame) ? iGame : 0);
    }
    if (games.isEmpty())
        return -1;
    return games.at(fnRandom(static_cast<int>(games.size())));
}

bool TMahJong_interface::fnPlayRandomGame(int iWhichGames)
{
    // fnStartGame refuses in these two states as well, but by then the running game would already
    // have been ended here.
    if (fnIsBusy() || (m_oIsDealAnimationRunning && m_oIsDealAnimationRunning()))
        return false;
    int iGame = -1;
    if (iWhichGames == kRandomFromFavorites) {
        iGame = fnRandomFavoriteGame();
        if (iGame < 0) {
            const auto answer = fnMessageService().Question(QStringLiteral("You haven't selected any favorite game.\n"
                                                                           "Do you want to select now your favorite games?"),
                                                            false);
            if (answer == C_TMessageService::Answer::Yes && m_oOrganizeFavorites)
                m_oOrganizeFavorites();
            // Even after a Yes no game starts; the player gives the command again once favourites
            // exist.
            return false;
        }
        // A favourite whose layout is gone is refused before the running game is given up for it.
        if (fnGameNumToName(iGame).isEmpty()) {
            Util1::fnMsg(QStringLiteral("The favorite game ") + QString::number(iGame) + QStringLiteral(" is no longer available."));
            return false;
        }
    } else {
        const int iLines = static_cast<int>(fnGameCatalogueLines().size());
        if (iLines <= 0)
            return false;
        // The line count bounds the draw, and a number without a name is drawn again.
        do
            iGame = fnRandom(iLines);
        while (fnGameNumToName(iGame).isEmpty());
    }
    // The running game is given up only now, when a playable number is in hand; a refusal leaves
    // it untouched.
    if (!fnAppConfirmQuitGame(QString()) || !fnEndGame())
        return false;
    m_iRandomGameType = iWhichGames == kRandomFromFavorites ? kRandomFromFavorites : kRandomFromAll;
    return fnStartGame(kStartNewGame, iGame, fnCurrentPlayer(), QString());
}
