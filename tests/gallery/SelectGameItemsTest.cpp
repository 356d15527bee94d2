// The picker's groups: which games each shows, in which order.
#include "C_SelectGameItems.h"
#include "PickerFixture.h"

#include <QSet>

namespace {

// Reads the game numbers back out of the picker's items. An item is 55 characters, the name padded
// to 50 and then a five-digit key, so mid(50, 5) of an item ending in "00003" gives 3. toInt()
// yields 0 for text that is no number, so a malformed item would pass for game 0.
QList<int> numbers(const QStringList& items)
{
    QList<int> list;
    for (const QString& item : items)
        list << item.mid(50, 5).toInt();
    return list;
}

} // namespace

class SelectGameItems : public PickerFixture {
protected:
    // Asks for the group afresh on each call, so a test sets its results, custom index or
    // favourites first and calls this afterwards.
    QStringList group(const QString& name) { return fnCreateSelectGameItems(name, *m_engine); }
    QString nameOf(int iGame) const { return m_engine->fnGameNumToName(iGame); }
};

TEST(SelectGameGroups, NamesAndNumbers)
{
    EXPECT_EQ(fnSelectGameGroups().size(), 11);
    EXPECT_EQ(FilterName2Num("All Games"), 1);
    EXPECT_EQ(FilterName2Num("Played and not yet Won"), 9);
    EXPECT_EQ(FilterName2Num("New Games"), 11);
    EXPECT_EQ(FilterName2Num("all games"), 1);
    EXPECT_EQ(FilterName2Num("Customized"), 10);
    // An unknown name falls back to group 1; below, 0 and 12, just outside the range 1 to 11, fall
    // back to "All Games".
    EXPECT_EQ(FilterName2Num("Nonsense"), 1);
    EXPECT_EQ(FilterNum2Name(6), "Favorites");
    EXPECT_EQ(FilterNum2Name(0), "All Games");
    EXPECT_EQ(FilterNum2Name(12), "All Games");
}

TEST_F(SelectGameItems, AllGamesAndTheTwoFamiliesAreSortedByName)
{
    const QStringList all = group("All Games");
    ASSERT_EQ(all.size(), m_engine->m_slGames.size());
    for (const QString& item : all) {
        ASSERT_EQ(item.size(), 55);
        EXPECT_EQ(item.left(50).trimmed(), nameOf(item.mid(50, 5).toInt()));
    }
    // Whole items are compared, so equal names are ordered by their keys.
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; }));

    const QStringList mahjong = group("MahJong Games Only");
    const QStringList matching = group("Matching Games Only");
    // The category checks below keep the two families apart, and the sum then catches a game that
    // falls into neither.
    EXPECT_EQ(mahjong.size() + matching.size(), all.size());
    EXPECT_FALSE(matching.isEmpty());
    for (int iGame : numbers(matching))
        EXPECT_EQ(m_engine->fnGameNumToCategory(iGame), 2) << iGame;
    for (int iGame : numbers(mahjong))
        EXPECT_EQ(m_engine->fnGameNumToCategory(iGame), 1) << iGame;
    EXPECT_TRUE(group("Unknown group").isEmpty());
}

TEST_F(SelectGameItems, MostAndLeastPlayed)
{
    // A triple is a game, its wins and its other games played: game 3 counts 4 + 1 = 5, game 8
    // counts 0 + 2 = 2 and game 12 counts 9 + 0 = 9.
    setResults({{3, 4, 1}, {8, 0, 2}, {12, 9, 0}});
    EXPECT_EQ(numbers(group("50 Most Played Games")), (QList<int>{12, 3, 8})) << "9, 5 and 2 games played; unplayed games left out";

    const QStringList least = group("50 Less Played Games");
    ASSERT_EQ(least.size(), 50);
    EXPECT_FALSE(numbers(least).contains(3));
    EXPECT_TRUE(std::is_sorted(least.begin(), least.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; }))
        << "unplayed games in name order";
}

TEST_F(SelectGameItems, MostPlayedKeepsFiftyAndLeastPlayedReachesPlayedGamesLast)
{
    // Every game played (game g g+1 times) but three.
    QList<std::tuple<int, int, int>> results;
    for (int g = 0; g < m_engine->m_slGames.size(); ++g)
        if (g != 20 && g != 40 && g != 60)
            results << std::tuple(g, g + 1, 0);
    setResults(results);

    const QList<int> most = numbers(group("50 Most Played Games"));
    ASSERT_EQ(most.size(), 50);
    const int last = int(m_engine->m_slGames.size()) - 1;
    EXPECT_EQ(most.first(), last);
    // Fifty games down from the last end at last - 49 because 20, 40 and 60 lie below the top
    // fifty; one of them inside it would push the end to last - 50.
    EXPECT_EQ(most.last(), last - 49);

    const QList<int> least = numbers(group("50 Less Played Games"));
    ASSERT_EQ(least.size(), 50);
    // Compared as a set, because the unplayed games tie at zero and come in name order, not by
    // number.
    EXPECT_EQ(QSet<int>(least.begin(), least.begin() + 3), (QSet<int>{20, 40, 60}));
    EXPECT_EQ(least.mid(3, 3), (QList<int>{0, 1, 2})) << "then the least played";
}

TEST_F(SelectGameItems, PlayedWonAndNotWon)
{
    setResults({{5, 2, 0}, {6, 0, 3}, {7, 1, 1}});
    const QList<int> won = numbers(group("Games Won"));
    EXPECT_EQ(QSet<int>(won.begin(), won.end()), (QSet<int>{5, 7}));
    EXPECT_EQ(numbers(group("Played and not yet Won")), (QList<int>{6}));
    const QList<int> notPlayed = numbers(group("Not yet Played"));
    EXPECT_EQ(notPlayed.size(), m_engine->m_slGames.size() - 3);
    EXPECT_FALSE(notPlayed.contains(5) || notPlayed.contains(6) || notPlayed.contains(7));
}

TEST_F(SelectGameItems, FavoritesKeepTheirOrderAndDropWhatNoLongerExists)
{
    setCustomIndex({entry("My Garden", "10000")});
    C_TIni& ini = *fnAppConfig()->Ini;
    // A value is "01", a five-digit key and a name: "0100012Twelve" is game 12. Key 10007 is not
    // in the custom index, "abcde" is no number and the second 12 is a duplicate, so these three
    // drop out.
    const QStringList values = {"0100012Twelve", "0110000My Garden", "0110007Deleted layout", "01abcdeBroken",
                                "0100003Twins",  "0100012Twelve again", ""};
    for (int i = 0; i < values.size(); ++i)
        ini.WriteString("Favorite Games", QStringLiteral("Game%1").arg(i, 4, 10, QLatin1Char('0')), values.at(i));
    // The empty Game0006 ends the reading, so game 1 behind it must not appear.
    ini.WriteString("Favorite Games", "Game0007", "0100001After the gap");

    const QStringList favourites = group("Favorites");
    EXPECT_EQ(numbers(favourites), (QList<int>{12, 10000, 3}));
    EXPECT_EQ(favourites.at(1), entry("My Garden", "10000"));
}

// Every index a 4-digit key can hold, then the key that zero-padding gives past them ("Game****"): the
// reader stops at Game9999 instead of asking for "Game****" for ever.
TEST_F(SelectGameItems, FavoritesStopAtTheLastFourDigitKey)
{
    QByteArray text = "[Favorite Games]\n";
    // The values cycle through games 1, 2 and 3 and repeats are dropped, so ten thousand keys
    // yield three items.
    for (int i = 0; i < 10000; ++i)
        text += "Game" + QByteArray::number(i).rightJustified(4, '0') + "=01" + QByteArray::number(i % 3 + 1).rightJustified(5, '0') + "x\n";
    // Game 0 is named by no other key, so reading this one would show as a fourth number.
    text += "Game****=0100000Standard\n";
    ASSERT_TRUE(fnWriteFileAtomic(fnAppConfig()->Ini->FileName(), text));
    EXPECT_EQ(numbers(group("Favorites")), (QList<int>{1, 2, 3}));
}

TEST_F(SelectGameItems, CustomizedAndNewGames)
{
    setCustomIndex({entry("Zen", "10001"), "", entry("alpine", "10000"), entry("Broken", "1x002")});
    // "alpine" before "Zen" needs a comparison that ignores case, since 'Z' comes before 'a' by
    // character code.
    EXPECT_EQ(group("Customized"), (QStringList{entry("alpine", "10000"), entry("Zen", "10001")}))
        << "name order; a line whose number does not read names no layout";

    const QList<int> newest = numbers(group("New Games"));
    const int last = int(m_engine->m_slGames.size()) - 1;
    // Both ends count: last down to last - 50 makes 51 games.
    ASSERT_EQ(newest.size(), 51);
    EXPECT_EQ(newest.first(), last);
    EXPECT_EQ(newest.last(), last - 50);
}
