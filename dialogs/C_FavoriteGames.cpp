#include "C_FavoriteGames.h"

#include "C_App_Config.h"
#include "C_TIni.h"
#include "Util1.h"

QList<int> fnReadFavoriteGameNumbers()
{
    QList<int> games;
    const TApplication_Config* config = fnAppConfig();
    if (!config || !config->Ini)
        return games;
    for (int i = 0;; ++i) {
        const QString sValue = config->Ini->ReadString(QStringLiteral("Favorite Games"), QStringLiteral("Game") + fnIntToStrZero(i, 4), QString());
        if (sValue.isEmpty())
            break;
        bool ok = false;
        const int iGame = sValue.mid(2, 5).trimmed().toInt(&ok);
        if (ok && iGame >= 0 && !games.contains(iGame))
            games << iGame;
    }
    return games;
}
