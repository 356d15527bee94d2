#pragma once
#include <QByteArray>
#include <QStringList>

// The 163 built-in games as fixed-column lines (72 characters each), in game-number order:
// name padded to 50, number (5), type (3), chance a (3), chance b (3), time class (2),
// tiles (3), levels (2), flag (1).
QStringList fnGameCatalogueLines();

// The flow picker's hand-off file "qxvgl.dat": the catalogue lines given, each ended by LF, in the
// 8-bit code page.
QByteArray fnGameHandOffBytes(const QStringList& slLines);

// Columns of a catalogue line (0-based offsets into its 72 characters).
namespace CatalogueColumns {
constexpr int kNameWidth = 50;
constexpr int kNumberAt = 50;
constexpr int kNumberWidth = 5;
constexpr int kTypeAt = 55;
constexpr int kChanceAAt = 58;
constexpr int kChanceBAt = 61;
constexpr int kTimeAt = 64;
constexpr int kTilesAt = 66;
constexpr int kLevelsAt = 69;
} // namespace CatalogueColumns
