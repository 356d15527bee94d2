// The favourite games: the stored list, the add window, the organiser, and what the game picker's
// "Favorites" group and the random favourite then use.
#include "C_FavoriteGames.h"
#include "C_SelectGameItems.h"
#include "C_TSortedListBox.h"
#include "DialogFixture.h"
#include "TfrmJFavorite.h"
#include "TfrmJFavoriteAdd.h"
#include "TMahJong_interface.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QApplication>
#include <QMouseEvent>

namespace {

// The helpers write and read the stored section directly, past the favourites functions being
// tested, so that damaged, repeated or unsorted entries can be set up and the exact stored text
// compared.
class FavoriteGamesTest : public DialogFixture {
protected:
    static void writeFavorites(const QStringList& values)
    {
        C_TIniFile ini(iniFile());
        // Without this, a shorter list would leave the higher-numbered keys of an earlier one
        // behind.
        ini.EraseSection("Favorite Games");
        for (int i = 0; i < values.size(); ++i)
            ini.WriteString("Favorite Games", fnFavoriteKey(i), values.at(i));
        // A failure here leaves this helper, not the test that called it.
        ASSERT_TRUE(ini.UpdateFile());
    }
    static QStringList storedFavorites()
    {
        // Entries come back as key=value, so a comparison covers the numbering as well as the
        // contents.
        const QStringList keys = C_TIniFile(iniFile()).ReadSection("Favorite Games");
        QStringList values;
        for (const QString& key : keys)
            values << key + "=" + setting("Favorite Games", key);
        return values;
    }
    // Names of the picker's "Favorites" group, in its order.
    QStringList pickerFavorites()
    {
        QStringList names;
        // Cutting an item to its first 50 characters and trimming the padding leaves the name.
        for (const QString& item : fnCreateSelectGameItems("Favorites", *m_engine))
            names << item.left(50).trimmed();
        return names;
    }
    // Every game the random favourite draws in many tries.
    static QSet<int> randomFavorites()
    {
        QSet<int> games;
        // If four games are drawn evenly, a given one is missed in 400 tries with a chance of 0.75
        // to the power of 400, so a gap in the set means the game is not drawn.
        for (int i = 0; i < 400; ++i)
            games << TMahJong_interface::fnRandomFavoriteGame();
        return games;
    }
    static void doubleClick(QListWidget* list, QListWidgetItem* item)
    {
        const QPointF at = list->visualItemRect(item).center();
        // Qt reports a real double-click as press, release, double-click, release. Item views take
        // mouse events on their viewport, so the four go there and not to the list itself.
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            // The left button causes all four events, but on a release it is no longer among the
            // buttons held down.
            QMouseEvent event(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(list->viewport(), &event);
        }
    }
    QString name(int iGame) const { return m_engine->fnGameNumToName(iGame); }
    static void select(C_TSortedListBox* list, const QString& text)
    {
        const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << text.toStdString();
        // Making the item current also selects it, and the organiser's buttons follow the
        // selection.
        list->setCurrentItem(found.first());
    }
};

} // namespace

TEST_F(FavoriteGamesTest, StoredByNameOrNumberAndReadBackOnce)
{
    // The checks below spell out these numbers and names, so the test stops here if the games are
    // numbered differently.
    ASSERT_EQ(name(5), "Net");
    ASSERT_EQ(name(2), "Bridges");
    // Net is stored as 01, the number in five digits, and the name without its trailing spaces:
    // 0100005Net. A name that is not found gets the number -1, which fills the five places as
    // -0001.
    ASSERT_TRUE(fnSaveFavoritesToList(*m_engine, {"Net  ", "Bridges", "No such game", "Net"}, true));
    EXPECT_EQ(storedFavorites(), QStringList({"Game0000=0100005Net", "Game0001=0100002Bridges", "Game0002=01-0001No such game",
                                              "Game0003=0100005Net"}));
    // Unknown names and repeats do not come back.
    EXPECT_EQ(fnReadFavoriteGameNumbers(), QList<int>({5, 2}));
    // The entry already in the list must vanish: reading replaces the list and does not add to it.
    QStringList list{"left over"};
    fnReadFavoritesToList(*m_engine, list, true);
    EXPECT_EQ(list, QStringList({"Net", "Bridges"}));
    fnReadFavoritesToList(*m_engine, list, false);
    EXPECT_EQ(list, QStringList({"00005", "00002"}));

    // The number form looks the names up; a shorter list leaves no old key behind.
    ASSERT_TRUE(fnSaveFavoritesToList(*m_engine, {"00007"}, false));
    EXPECT_EQ(storedFavorites(), QStringList({"Game0000=0100007Empire"}));
}

TEST_F(FavoriteGamesTest, ReadingStopsAtTheFirstGapAndSkipsWhatDoesNotRead)
{
    // Of these, 3 comes back once although it is stored twice, xx123 is not a number and is
    // dropped, and 10999 is kept as a number although no layout has it.
    writeFavorites({"0100003Twins", "01xx123Damaged", "0110999Deleted layout", "0100003Twins again"});
    C_TIniFile ini(iniFile());
    // The four values above take keys 0 to 3. Key 5 leaves 4 empty, so game 4 lies behind the gap.
    ini.WriteString("Favorite Games", fnFavoriteKey(5), "0100004After a gap");
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(fnReadFavoriteGameNumbers(), QList<int>({3, 10999}));
    QStringList names;
    fnReadFavoritesToList(*m_engine, names, true);
    EXPECT_EQ(names, QStringList({"Twins"})) << "a layout that is gone has no name";
    // The random favourite counts a damaged number as game 0 and never looks past the gap.
    EXPECT_EQ(randomFavorites(), QSet<int>({3, 0, 10999}));
}

TEST_F(FavoriteGamesTest, DeletingAGameClosesTheGap)
{
    // 10004 stands at positions 1 and 3. Both go, and Bridges moves from 2 to 1; without the
    // renumbering, reading would stop at the hole.
    writeFavorites({"0100001Three Blocks", "0110004Mine", "0100002Bridges", "0110004Mine"});
    ASSERT_TRUE(fnDeleteFavoriteGame(10004));
    EXPECT_EQ(storedFavorites(), QStringList({"Game0000=0100001Three Blocks", "Game0001=0100002Bridges"}));
    // A game that is not a favourite leaves the file as it was.
    ASSERT_TRUE(fnDeleteFavoriteGame(77));
    EXPECT_EQ(storedFavorites().size(), 2);
}

TEST_F(FavoriteGamesTest, AddWindowStoresTheGameAtOnceInAlphabeticalOrder)
{
    // Twins is stored before Bridges, so the alphabetical order below cannot come from keeping the
    // stored one.
    writeFavorites({"0100003Twins", "0100002Bridges"});
    // The window takes the game to add from this field.
    m_engine->m_iGameNum = 5;
    {
        // Building the window is enough to add and store the game; no button is clicked in this
        // test.
        TfrmJFavoriteAdd form(*m_engine);
        EXPECT_EQ(form.windowTitle(), "Add Favorite");
        EXPECT_EQ(form.lblName->text(), "Net has been added");
        EXPECT_EQ(form.Label3->text(), "to your Favorites list.");
        EXPECT_EQ(form.lsbGames->Texts(), QStringList({"Bridges", "Net", "Twins"}));
        EXPECT_FALSE(form.m_bMsgExistShowed);
        // Stored before the window is even shown.
        EXPECT_EQ(storedFavorites(), QStringList({"Game0000=0100002Bridges", "Game0001=0100005Net", "Game0002=0100003Twins"}));
        savePicture(&form, "favorite_add");
    }
    // A game that is a favourite already is not listed twice.
    TfrmJFavoriteAdd again(*m_engine);
    // The message is the same as for a new favourite, although the list does not grow.
    EXPECT_EQ(again.lblName->text(), "Net has been added");
    EXPECT_EQ(again.lsbGames->Texts(), QStringList({"Bridges", "Net", "Twins"}));
    EXPECT_EQ(storedFavorites().size(), 3);
    EXPECT_EQ(pickerFavorites(), QStringList({"Bridges", "Net", "Twins"}));
}

TEST_F(FavoriteGamesTest, OrganiserButtonsFollowTheLists)
{
    TfrmJFavorite form(*m_engine);
    form.show();
    EXPECT_EQ(form.windowTitle(), "Favorite games");
    QStringList all;
    m_engine->fnFillStringsGames(all);
    // Compares the order as well as the contents with the engine's own list.
    EXPECT_EQ(form.lbAll->Texts(), all);
    EXPECT_EQ(form.lbSelected->count(), 0);
    EXPECT_FALSE(form.btnAdd->isEnabled()) << "nothing selected";
    EXPECT_FALSE(form.btnRemove->isEnabled());
    EXPECT_FALSE(form.btnRemoveAll->isEnabled()) << "no favourites";

    select(form.lbAll, "Twins");
    EXPECT_TRUE(form.btnAdd->isEnabled());
    form.btnAdd->click();
    select(form.lbAll, "Bridges");
    // A double-click adds as well; a name already listed is listed again.
    doubleClick(form.lbAll, form.lbAll->currentItem());
    // Bridges is still the selected game, so this adds it a second time after the double-click.
    form.btnAdd->click();
    EXPECT_EQ(form.lbSelected->Texts(), QStringList({"Bridges", "Bridges", "Twins"}));
    EXPECT_TRUE(form.btnRemoveAll->isEnabled());
    // Remove depends on a selection in the favourites list, and adding a game does not make one
    // there.
    EXPECT_FALSE(form.btnRemove->isEnabled());
    select(form.lbSelected, "Twins");
    EXPECT_TRUE(form.btnRemove->isEnabled());
    form.btnRemove->click();
    EXPECT_EQ(form.lbSelected->Texts(), QStringList({"Bridges", "Bridges"}));

    form.btnOK->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(storedFavorites(), QStringList({"Game0000=0100002Bridges", "Game0001=0100002Bridges"}));
    // The organiser stores repeats as they stand; they are dropped on reading.
    EXPECT_EQ(fnReadFavoriteGameNumbers(), QList<int>({2}));
    EXPECT_GT(m_iUpdates, 0) << "the game's windows repaint after the window closed";
}

TEST_F(FavoriteGamesTest, CancelAndRemoveAllKeepOrClearTheStoredList)
{
    writeFavorites({"0100003Twins", "0100002Bridges"});
    const QStringList before = storedFavorites();
    {
        TfrmJFavorite form(*m_engine);
        EXPECT_EQ(form.lbSelected->Texts(), QStringList({"Bridges", "Twins"}));
        // Clears the list in the window. The stored list changes with OK, which is what the two
        // halves of this test tell apart.
        form.btnRemoveAll->click();
        EXPECT_EQ(form.lbSelected->count(), 0);
        EXPECT_FALSE(form.btnRemoveAll->isEnabled());
        form.btnCancel->click();
    }
    EXPECT_EQ(storedFavorites(), before);
    {
        TfrmJFavorite form(*m_engine);
        form.btnRemoveAll->click();
        form.btnOK->click();
    }
    EXPECT_TRUE(storedFavorites().isEmpty());
    // -1 means there is no favourite to draw.
    EXPECT_EQ(TMahJong_interface::fnRandomFavoriteGame(), -1);
}

TEST_F(FavoriteGamesTest, EditedFavoritesAreWhatThePickerAndTheRandomGameUse)
{
    // Stored out of order: the organiser shows and stores them alphabetically.
    writeFavorites({"0100007Empire", "0100003Twins", "0100001Three Blocks"});
    // The picker keeps the stored order, so the alphabetical order it shows at the end comes from
    // the organiser's save.
    ASSERT_EQ(pickerFavorites(), QStringList({"Empire", "Twins", "Three Blocks"}));
    TfrmJFavorite form(*m_engine);
    form.show();
    select(form.lbSelected, "Twins");
    form.btnRemove->click();
    select(form.lbAll, "Net");
    form.btnAdd->click();
    select(form.lbAll, "Bridges");
    form.btnAdd->click();
    EXPECT_EQ(form.lbSelected->Texts(), QStringList({"Bridges", "Empire", "Net", "Three Blocks"}));
    savePicture(&form, "favorites");
    form.btnOK->click();

    EXPECT_EQ(pickerFavorites(), QStringList({"Bridges", "Empire", "Net", "Three Blocks"}));
    // The numbers of Bridges, Empire, Net and Three Blocks. The removed Twins, 3, must not turn up
    // any more.
    EXPECT_EQ(randomFavorites(), QSet<int>({2, 7, 5, 1}));
}
