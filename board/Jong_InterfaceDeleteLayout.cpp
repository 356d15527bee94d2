// What a deleted custom layout leaves behind in the settings and statistics: its favourites
// entries, its results, log lines and hi-scores, the session counters and the recently played list.
#include "C_TIni.h"
#include "C_TIniFile.h"
#include "C_TMessages.h"
#include "Jong_Interface.h"
#include "Jong_Statistics.h"
#include "Util1.h"

namespace {
const QString kFavorites = QStringLiteral("Favorite Games");
// The favourites list is read up to this many entries.
constexpr int kMaxFavorites = 10000;

QString favoriteKey(int iIndex)
{
    return QStringLiteral("Game") + fnIntToStrZero(iIndex, 4);
}
} // namespace

void TMahJong_interface::fnDeleteFavoriteGame(int iGame)
{
    const QString sSettings = C_TIni().FileName();
    if (sSettings.isEmpty())
        return;
    C_TIniFile ini(sSettings);
    int iRemoved = 0;
    int i = 0;
    for (; i < kMaxFavorites; ++i) {
        const QString sValue = ini.ReadString(kFavorites, favoriteKey(i), QString());
        if (sValue.isEmpty())
            break;
        bool ok = false;
        const int iNumber = sValue.mid(2, 5).trimmed().toInt(&ok);
        if (ok && iNumber == iGame) {
            ++iRemoved;
            continue;
        }
        // Each entry moves down by the entries removed before it, so the keys stay without gaps.
        if (iRemoved > 0)
            ini.WriteString(kFavorites, favoriteKey(i - iRemoved), sValue);
    }
    if (iRemoved == 0)
        return;
    for (int k = i - iRemoved; k < i; ++k)
        ini.DeleteKey(kFavorites, favoriteKey(k));
    if (!ini.UpdateFile())
        Util1::fnMsg(QStringLiteral("Error saving the file: ") + sSettings);
}
bool TMahJong_interface::fnDeleteCustomLayout(int iGame, const QString& sGameName)
{
    Q_UNUSED(sGameName);
    fnDeleteFavoriteGame(iGame);
    TMahJong_Statistics statistics(*this);
    statistics.fnDeleteStatis(iGame, QString(), false, true);
    statistics.fnDeleteHiScoreGame(iGame, QStringLiteral("01"));
    fnClearStatisSession();
    statistics.fnDeleteOneLastPlayedGames(iGame);
    return true;
}
