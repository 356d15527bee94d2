#pragma once
// Fill list and combo boxes with game names (the names come from the engine's catalogue).
#include <QString>
#include <QStringList>

QT_BEGIN_NAMESPACE
class QComboBox;
class QListWidget;
QT_END_NAMESPACE

// The combo box's items become the names; the first item equal to gameName is selected when given.
void fnFillCBOGames(QComboBox* combo, const QStringList& names, const QString& gameName);
// One item per name; selects the item named selectedName when selectGame is set (none when not
// listed), otherwise the first item.
void fnFillLBGames(QListWidget* list, const QStringList& names, bool selectGame, const QString& selectedName);
