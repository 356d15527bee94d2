/*
 * Reads and rewrites the list of favourite games in the settings file. Reading goes through the
 * shared configuration and turns each stored value into a game number; every change builds the
 * complete list of values and replaces the section with it. The number is what identifies a
 * favourite, and the name stored behind it is not read back here.
 */
#include "C_FavoriteGames.h"

#include "C_App_Config.h"
#include "C_TIni.h"
#include "C_TIniFile.h"
#include "C_TMessages.h"
#include "TMahJong_Base.h"
#include "Util1.h"

namespace {

const QString kFavorites = QStringLiteral("Favorite Games");

// Rewrites the section with these values, in one write of the settings file.
bool fl_WriteValues(const QStringList& values)
{
    const QString file = C_TIni().FileName();
    if (file.isEmpty())
        return false;
    C_TIniFile ini(file);
    // Erased first, so that a shorter list leaves no old keys behind its last entry, which a
    // reader would take as favourites. Entries beyond kFavoriteGamesMax are dropped.
    ini.EraseSection(kFavorites);
    for (int i = 0; i < values.size() && i < kFavoriteGamesMax; ++i)
        ini.WriteString(kFavorites, fnFavoriteKey(i), values.at(i));
    if (ini.UpdateFile())
        return true;
    Util1::fnMsg(QStringLiteral("Error saving the file: ") + file);
    return false;
}

QString fl_Value(int iGame, const QString& sName)
{
    return QStringLiteral("01") + fnIntToStrZero(iGame, 5) + sName;
}

} // namespace

QString fnFavoriteKey(int iIndex)
{
    return QStringLiteral("Game") + fnIntToStrZero(iIndex, 4);
}

QStringList fnReadFavoriteValues()
{
    const TApplication_Config* config = fnAppConfig();
    if (!config || !config->Ini)
        return QStringList();
    // One pass over the section: a full list is 10,000 keys.
    return config->Ini->ReadNumberedValues(kFavorites, QStringLiteral("Game"), 4);
}

bool fnFavoriteValueGame(const QString& sValue, int& iGame)
{
    bool ok = false;
    // "0100042Name" gives "00042", so game 42. On failure iGame becomes 0, so callers must look at
    // the result before using it.
    iGame = sValue.mid(2, 5).trimmed().toInt(&ok);
    return ok;
}

QList<int> fnReadFavoriteGameNumbers()
{
    QList<int> games;
    for (const QString& sValue : fnReadFavoriteValues()) {
        int iGame = -1;
        if (fnFavoriteValueGame(sValue, iGame) && iGame >= 0 && !games.contains(iGame))
            games << iGame;
    }
    return games;
}

void fnReadFavoritesToList(const TMahJong_Base& engine, QStringList& slList, bool bGameName)
{
    slList.clear();
    for (int iGame : fnReadFavoriteGameNumbers()) {
        const QString sEntry = bGameName ? engine.fnGameNumToName(iGame) : fnIntToStrZero(iGame, 5);
        // Checked again although the numbers are already unique, because two games may have the
        // same name.
        if (!sEntry.isEmpty() && !slList.contains(sEntry))
            slList << sEntry;
    }
}

bool fnSaveFavoritesToList(const TMahJong_Base& engine, const QStringList& slList, bool bGameName)
{
    QStringList values;
    for (const QString& sEntry : slList) {
        if (bGameName) {
            const QString sName = fnRTrim(sEntry);
            values << fl_Value(engine.fnGameNameToNum(sName), sName);
        } else {
            bool ok = false;
            const int iGame = sEntry.trimmed().toInt(&ok);
            // Text that is not a number is written as game -1 without a name.
            values << fl_Value(ok ? iGame : -1, ok ? engine.fnGameNumToName(iGame) : QString());
        }
    }
    return fl_WriteValues(values);
}

bool fnDeleteFavoriteGame(int iGame)
{
    const QStringList values = fnReadFavoriteValues();
    QStringList kept;
    for (const QString& sValue : values) {
        int iNumber = -1;
        // A value whose number does not read is kept, and every entry of the game goes, not just
        // the first.
        if (!fnFavoriteValueGame(sValue, iNumber) || iNumber != iGame)
            kept << sValue;
    }
    // Equal sizes mean the game was not in the list: that counts as success, and the file is not
    // written.
    return kept.size() == values.size() || fl_WriteValues(kept);
}
