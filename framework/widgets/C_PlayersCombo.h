#pragma once
// Fill a combo box with the players' names.
#include <QString>

QT_BEGIN_NAMESPACE
class QComboBox;
QT_END_NAMESPACE

// The sorted player names; selects the first name equal to sPlayerSelect once both are lower-cased
// and trimmed on the right, and nothing when none is.
void FillCBOPlayers(QComboBox* cb, const QString& sPlayerSelect);
