/*
 * Turns the favourites stored in the program's settings into a list of distinct game numbers,
 * which is empty when no settings are loaded.
 */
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
    for (const QString& sValue : config->Ini->ReadNumberedValues(QStringLiteral("Favorite Games"), QStringLiteral("Game"), 4)) {
        bool ok = false;
        // From "ab00042xyz" this takes "00042" and gives 42.
        const int iGame = sValue.mid(2, 5).trimmed().toInt(&ok);
        if (ok && iGame >= 0 && !games.contains(iGame))
            games << iGame;
    }
    return games;
}
