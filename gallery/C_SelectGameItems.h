#pragma once
// The game picker's eleven groups and the item list of each: the game's name padded to 50
// characters followed by its 5-digit number.
#include <QString>
#include <QStringList>

class TMahJong_Base;

// The group texts in combo order; a group's number is its position from 1.
const QStringList& fnSelectGameGroups();
// Unknown texts give 1; numbers outside 1..11 give "All Games".
int FilterName2Num(const QString& sGroup);
QString FilterNum2Name(int iGroup);

// Not a group of the combo: every built-in game and custom layout in name order, the flow view's
// first display.
inline const QString kSelectGameFirstLoad = QStringLiteral("First_Load");

// The items of a group. The per-game statistics (of sPlayer, or of the current player when it is
// empty) are opened once for the whole list; favourites and custom layouts come from the settings and
// the custom-layout index.
QStringList fnCreateSelectGameItems(const QString& sGroup, TMahJong_Base& engine, const QString& sPlayer = QString());
