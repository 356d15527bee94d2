#pragma once
#include <QStringList>

// The 163 built-in games as fixed-column lines (72 characters each), in game-number order:
// name padded to 50, number (5), type (3), chance a (3), chance b (3), time class (2),
// tiles (3), levels (2), flag (1).
QStringList fnGameCatalogueLines();
