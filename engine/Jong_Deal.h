#pragma once
// The deal order: a fixed permutation of the tile numbers computed from a 13-digit shuffle number.
// The group and step tables below fix every deal of the game; they must never change.
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

constexpr int kDealDeckSize = 468; // 36 entries times 13 labels
constexpr int kShuffleDigits = 13;

// 13 rows of 36 entries; each block of four entries is a permutation of 1..4.
const std::array<std::array<int, 36>, 13>& fnDealGroupTable();
// 10 rows (one per digit) of 36 steps from 10 to 51.
const std::array<std::array<int, 36>, 10>& fnDealStepTable();

// True for exactly 13 decimal digits.
bool fnIsValidShuffleNumber(const QString& s);
// The rightmost 13 characters of thirteen "0" followed by the number; empty when the number
// holds anything but decimal digits.
QString fnNormalizeShuffleNumber(const QString& s);

// The full deck for a shuffle number: every number 1..468 once, in deal order. Empty when the
// number holds anything but digits.
std::vector<int> fnGameNumber2Deck(const QString& sShuffleNumber);
// The deal order for iTilesNum tiles: the tile numbers 1..iTilesNum in deal order. False (empty
// list, a message shown) for a tile count outside 0..432 or a number that is not digits.
bool fnGameNumber2Tiles(int iTilesNum, std::vector<int>& tiles, const QString& sShuffleNumber);
// Clears the list and fills it with the deal order for iTilesNum tiles ("001", "002", ...).
// False (empty list) for a tile count outside 0..432 or a number that is not digits.
bool fnGameNumber2TilesArray(int iTilesNum, QStringList& sl, const QString& sShuffleNumber);
// The deck slot to use when slot iPosition is taken (0 marks an empty slot); -1 when full.
int fnl_CardsPosit(const std::vector<int>& deck, int iPosition, bool bForward);
