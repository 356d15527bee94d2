#pragma once
// The player's favourite games as game numbers, in the order of the favourites list.
#include <QList>

// Values of [Favorite Games] "Game0000", "Game0001", ... up to the first missing or empty one; the
// number is characters 3 to 7 of each value. A number that does not read, or is negative, is skipped;
// each number is listed once.
QList<int> fnReadFavoriteGameNumbers();
