/*
 * Checks that filling a combo box or a list widget replaces the old entries and makes the
 * requested name current.
 */
#include "C_GameListFill.h"

#include <QComboBox>
#include <QListWidget>
#include <gtest/gtest.h>

TEST(GameListFill, ComboAndListSelection)
{
    const QStringList names{"Bridges", "Standard", "Twins"};
    QComboBox combo;
    combo.addItem("old");
    fnFillCBOGames(&combo, names, "Standard");
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.currentText(), "Standard");

    QListWidget list;
    fnFillLBGames(&list, names, true, "Twins");
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.currentRow(), 2);
    // A name that is not in the list leaves no row current instead of falling back to the first.
    fnFillLBGames(&list, names, true, "Unknown");
    EXPECT_EQ(list.currentRow(), -1);
    fnFillLBGames(&list, names, false, QString());
    EXPECT_EQ(list.currentRow(), 0);
    EXPECT_EQ(list.item(0)->font().pixelSize(), 13);
}
