/*
 * Refills a combo box or a list widget with names and then sets the selection by position in the
 * same name list, so row numbers and name indexes agree.
 */
#include "C_GameListFill.h"

#include <QComboBox>
#include <QFont>
#include <QListWidget>

void fnFillCBOGames(QComboBox* combo, const QStringList& names, const QString& gameName)
{
    if (!combo)
        return;
    combo->clear();
    combo->addItems(names);
    if (!gameName.isEmpty()) {
        const int index = int(names.indexOf(gameName));
        // An unlisted name leaves the choice the combo box made itself while filling.
        if (index >= 0)
            combo->setCurrentIndex(index);
    }
}

void fnFillLBGames(QListWidget* list, const QStringList& names, bool selectGame, const QString& selectedName)
{
    if (!list)
        return;
    list->clear();
    QFont font(QStringLiteral("Lucida Sans Unicode"));
    font.setPixelSize(13);
    for (const QString& name : names) {
        // Passing the list appends the item and gives the list ownership, so the next clear()
        // deletes it.
        auto* item = new QListWidgetItem(name, list);
        item->setFont(font);
    }
    if (selectGame) {
        const int index = int(names.indexOf(selectedName));
        // A missing name gives -1, which leaves no current row.
        list->setCurrentRow(index);
    } else if (list->count() > 0) {
        list->setCurrentRow(0);
    }
}
