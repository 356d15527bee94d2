#pragma once
// Does a layout source agree with its game's catalogue line (name, number, type, tiles, levels)?
#include "LayoutSource.h"

// One message per disagreement, empty when the layout fits the line.
QStringList fnCheckLayoutAgainstCatalogue(const TLayoutSource& layout, const QString& sCatalogueLine);
