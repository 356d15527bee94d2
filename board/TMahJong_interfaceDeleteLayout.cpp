// What a deleted custom layout leaves behind in the settings and statistics: its favourites
// entries, its results, log lines and hi-scores, the session counters and the recently played list.
#include "C_FavoriteGames.h"
#include "Jong_Constants.h"
#include "TMahJong_interface.h"
#include "TMahJong_Statistics.h"

bool TMahJong_interface::fnDeleteCustomLayout(int iGame, const QString& sGameName)
{
    Q_UNUSED(sGameName);
    fnDeleteFavoriteGame(iGame);
    TMahJong_Statistics statistics(*this);
    statistics.fnDeleteStatis(iGame, QString(), false, true);
    statistics.fnDeleteHiScoreGame(iGame, kMahJongScoring);
    fnClearStatisSession();
    statistics.fnDeleteOneLastPlayedGames(iGame);
    return true;
}
