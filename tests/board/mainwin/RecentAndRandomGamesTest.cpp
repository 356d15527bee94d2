// The recently played games in the settings file, and the two random-game commands of the menu.
#include "C_Files.h"
#include "C_Random.h"
#include "MainWindowFixture.h"

#include <QSet>

using RecentAndRandomGames = MainWindowFixture;

namespace {

// Pads the position to two digits after "Game0": 1 gives "Last Played Games/Game001" and 20 gives
// "Last Played Games/Game020", the same keys the checks read back through setting().
QString lastPlayedKey(int iPosition)
{
    return QStringLiteral("Last Played Games/Game0") + QString::number(iPosition).rightJustified(2, '0');
}

// Pads to five digits, so game 15 is "00015". The checks compare text, so an unpadded number would
// not match the stored entry.
QString gameText(int iGame)
{
    return QString::number(iGame).rightJustified(5, '0');
}

} // namespace

TEST_F(RecentAndRandomGames, StartedGamesGoFirstOnceAndTheOldestFallsOff)
{
    // A full list of games 10 to 29, most recent first.
    std::vector<std::pair<QString, QString>> values;
    // Position 1 gets game 10 and position 20 gets game 29 (9 + i).
    for (int i = 1; i <= 20; ++i)
        values.push_back({lastPlayedKey(i), gameText(9 + i)});
    // Has to come before startProgram(), because the game dealt at the start is already expected
    // on top of this list.
    writeSettings(values);
    startProgram();
    ASSERT_TRUE(jong().m_bStartGame);
    const int iFirst = jong().m_iGameNum;
    // A first game from the seeded range would keep its old place instead of going to the top, and
    // none of the positions below would hold.
    ASSERT_FALSE(iFirst >= 10 && iFirst <= 29);
    EXPECT_EQ(setting("Last Played Games", "Game001"), gameText(iFirst));
    EXPECT_EQ(setting("Last Played Games", "Game002"), gameText(10));
    // One entry went in at the top, so every seeded game moved down a place: 28 went from 19 to
    // 20, and 29 dropped out.
    EXPECT_EQ(setting("Last Played Games", "Game020"), gameText(28));

    // A game already in the list keeps its place; a new deal of the same game changes nothing either.
    ASSERT_TRUE(jong().fnStartGame(kStartNewGame, 15, jong().fnCurrentPlayer(), QString()));
    landDeal();
    ASSERT_TRUE(jong().fnStartGame(kStartNewGame, 15, jong().fnCurrentPlayer(), QString()));
    landDeal();
    EXPECT_EQ(setting("Last Played Games", "Game001"), gameText(iFirst));
    // Game 15 was seeded at position 6 (9 + 6) and the first game pushed it to 7. Starting it
    // twice has not moved it.
    EXPECT_EQ(setting("Last Played Games", "Game007"), gameText(15));

    // 5 and 6 both lie below the seeded range, and the choice avoids the first game, so this game
    // is certain not to be listed yet.
    const int iNew = iFirst == 5 ? 6 : 5;
    ASSERT_TRUE(jong().fnStartGame(kStartNewGame, iNew, jong().fnCurrentPlayer(), QString()));
    landDeal();
    EXPECT_EQ(setting("Last Played Games", "Game001"), gameText(iNew));
    EXPECT_EQ(setting("Last Played Games", "Game002"), gameText(iFirst));
    // The second insertion pushes 28 out as well, which leaves 27 last.
    EXPECT_EQ(setting("Last Played Games", "Game020"), gameText(27));
    EXPECT_EQ(TMahJong_interface::fnReadLastPlayedGames().size(), 20);
}

TEST_F(RecentAndRandomGames, AnEmptyListFillsFromTheTop)
{
    startProgram();
    const int iFirst = jong().m_iGameNum;
    // It must differ from the game dealt at the start, since a game already listed adds no second
    // entry.
    const int iNext = iFirst == 3 ? 4 : 3;
    ASSERT_TRUE(jong().fnStartGame(kStartNewGame, iNext, jong().fnCurrentPlayer(), QString()));
    landDeal();
    const QStringList games = TMahJong_interface::fnReadLastPlayedGames();
    // The third entry is empty, so the returned list also has places for positions not filled yet;
    // mid() would otherwise give only two items.
    EXPECT_EQ(games.mid(0, 3), QStringList({gameText(iNext), gameText(iFirst), QString()}));
}

TEST_F(RecentAndRandomGames, RandomFromAllGamesStartsACatalogueGame)
{
    writeSettings({{"Settings/Random_Game_Type", "1"}});
    startProgram();
    QAction* command = window().fnCommand("mnuRandomAll");
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->isEnabled());
    QSet<int> games;
    // Seeding before each trigger fixes the draw, so a failure can be repeated.
    for (quint32 seed : {1u, 2u, 3u, 4u, 5u}) {
        fnRandomSeed(seed);
        const int iSerial = jong().m_iGameSerial;
        command->trigger();
        landDeal();
        // The serial rises even when the draw gives the same game number again, so it shows that a
        // new game really started.
        EXPECT_GT(jong().m_iGameSerial, iSerial);
        EXPECT_TRUE(jong().m_bStartGame);
        EXPECT_GE(jong().m_iGameNum, 0);
        // Saved layouts are numbered from 10000 up, as the tower in the refused-layout tests is,
        // so this bound keeps them out of the draw.
        EXPECT_LT(jong().m_iGameNum, 10000);
        EXPECT_FALSE(jong().fnGameNumToName(jong().m_iGameNum).isEmpty());
        // A listed game keeps its place, so this holds only while no seed draws a game that is
        // already further down. Check that when changing the seeds.
        EXPECT_EQ(setting("Last Played Games", "Game001"), gameText(jong().m_iGameNum)) << "a new game goes first";
        games.insert(jong().m_iGameNum);
    }
    // A draw stuck on one game would pass all the checks inside the loop.
    EXPECT_GT(games.size(), 1);
    EXPECT_EQ(jong().m_iRandomGameType, TMahJong_interface::kRandomFromAll);
    EXPECT_TRUE(m_messages->messages.isEmpty());
}

// "0100007Some name" gives "00007", game 7, and "0100042Other" gives game 42.
TEST_F(RecentAndRandomGames, RandomFavoriteStartsOneOfTheFavorites)
{
    // Characters 3 to 7 are the number; the name after it is not read.
    writeSettings({{"Favorite Games/Game0000", "0100007Some name"}, {"Favorite Games/Game0001", "0100042Other"}});
    startProgram();
    QAction* command = window().fnCommand("mnuRandomFavorites");
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->isEnabled());
    QSet<int> games;
    for (quint32 seed = 1; seed <= 8; ++seed) {
        fnRandomSeed(seed);
        command->trigger();
        landDeal();
        games.insert(jong().m_iGameNum);
    }
    // The sets must be equal: both favorites have to turn up within the eight draws, and no other
    // game may.
    EXPECT_EQ(games, QSet<int>({7, 42}));
    EXPECT_EQ(jong().m_iRandomGameType, TMahJong_interface::kRandomFromFavorites);
    EXPECT_TRUE(m_messages->messages.isEmpty());
}

// All 10,000 four-digit favourite keys and the "Game****" that zero-padding gives after them: the draw
// stops at Game9999 and takes one of them.
TEST_F(RecentAndRandomGames, RandomFavoriteFromAFullListEnds)
{
    QByteArray text = "[Favorite Games]\n";
    // i % 5 + 3 runs through 3 to 7, so Game0000 holds "0100003", Game0004 "0100007" and Game0005
    // "0100003" again.
    for (int i = 0; i < 10000; ++i)
        text += "Game" + QByteArray::number(i).rightJustified(4, '0') + "=01" + QByteArray::number(i % 5 + 3).rightJustified(5, '0') + "\n";
    // This entry carries game 0, outside 3 to 7, so the range checks below fail if the draw ever
    // takes it.
    text += "Game****=0100000\n";
    QDir().mkpath(defaultFolder());
    ASSERT_TRUE(fnWriteFileAtomic(defaultFolder() + "cnfg.dat", text));
    startProgram();
    window().fnCommand("mnuRandomFavorites")->trigger();
    landDeal();
    EXPECT_GE(jong().m_iGameNum, 3);
    EXPECT_LE(jong().m_iGameNum, 7);
    EXPECT_TRUE(m_messages->messages.isEmpty()) << m_messages->messages.join('\n').toStdString();
}

TEST_F(RecentAndRandomGames, NoFavoritesAsksAndStartsNothing)
{
    startProgram();
    const QString shuffle = jong().m_sShuffleNumber;
    const int iType = jong().m_iRandomGameType;
    const QString question = "You haven't selected any favorite game.\nDo you want to select now your favorite games?";
    // No: nothing more (Yes opens the organiser, which the program's windows provide).
    window().fnCommand("mnuRandomFavorites")->trigger();
    // No answer is queued, and the test relies on that counting as a refusal.
    EXPECT_EQ(m_messages->messages, QStringList({question}));
    EXPECT_EQ(jong().m_sShuffleNumber, shuffle);
    EXPECT_TRUE(jong().m_bStartGame);
    // The type changes only with a game that starts; the tests above see it switch after a
    // successful draw.
    EXPECT_EQ(jong().m_iRandomGameType, iType);
}

TEST_F(RecentAndRandomGames, AFavoriteThatIsGoneKeepsTheRunningGame)
{
    // Characters 3 to 7 read "10999", and this test saves no layout under that number.
    writeSettings({{"Favorite Games/Game0000", "0110999Deleted layout"}});
    startProgram();
    const QString shuffle = jong().m_sShuffleNumber;
    window().fnCommand("mnuRandomFavorites")->trigger();
    EXPECT_EQ(m_messages->messages, QStringList({"The favorite game 10999 is no longer available."}));
    EXPECT_EQ(jong().m_sShuffleNumber, shuffle);
    EXPECT_TRUE(jong().m_bStartGame);
}
