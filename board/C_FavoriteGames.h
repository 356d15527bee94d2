#pragma once
// The player's favourite games, kept in the settings file's [Favorite Games]: keys "Game0000",
// "Game0001", ... without gaps, each value "01" + the 5-digit game number + the game's name. Readers
// take only the number (characters 3 to 7) and stop at the first missing or empty key.
#include <QList>
#include <QString>
#include <QStringList>

class TMahJong_Base;

// The keys run out at "Game9999".
constexpr int kFavoriteGamesMax = 10000;

// "Game" + the 4-digit index.
QString fnFavoriteKey(int iIndex);
// The stored values, from "Game0000" to the first missing or empty one.
QStringList fnReadFavoriteValues();
// The game number of a stored value; false when it does not read.
bool fnFavoriteValueGame(const QString& sValue, int& iGame);

// The favourites' numbers in list order; a number that does not read, or is negative, is skipped;
// each number is listed once.
QList<int> fnReadFavoriteGameNumbers();
// The favourites as game names (bGameName) or as 5-digit numbers, in list order, each once. A favourite
// whose game no longer has a name (a deleted layout) is left out of the names.
void fnReadFavoritesToList(const TMahJong_Base& engine, QStringList& slList, bool bGameName);
// Replaces the whole list, one entry per item in item order: names (bGameName, trailing blanks
// dropped; the number is looked up) or 5-digit numbers (the name is looked up). The settings file is
// rewritten at once; false, after a message, when it could not be written (it is then unchanged).
bool fnSaveFavoritesToList(const TMahJong_Base& engine, const QStringList& slList, bool bGameName);
// Takes a game out of the favourites (its layout was deleted); the entries after it move down so the
// keys stay without gaps. False when the settings file could not be written.
bool fnDeleteFavoriteGame(int iGame);
