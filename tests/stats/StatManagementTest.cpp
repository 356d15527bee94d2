/*
 * Checks the operations that run across many statistics files at once: renaming a player, clearing
 * records, and keeping the short lists of shuffle numbers and last played games in the
 * application's ini file. Most tests first build files for three players whose names differ only
 * by a letter or by case, then act on one and confirm that the others are untouched. Some calls go
 * through the application hooks, which have to be installed with the engine before use, and others
 * go straight to the statistics object.
 */
#include "C_AppHooks.h"
#include "C_TIni.h"
#include "Util1.h"
#include "StatFixture.h"
#include "Stat_HiScoreRow.h"
#include "TStatIniText.h"
#include "Stat_LogLine.h"
#include "TStatRecord.h"

namespace {
class StatManagementFixture : public StatFixture {
protected:
    // The hooks are global and were installed with this fixture's engine, so they are reset before
    // the base class takes its own things down. Otherwise they would carry over into the next
    // test.
    void TearDown() override
    {
        fnAppHooks() = TAppHooks();
        StatFixture::TearDown();
    }
    // Ann, Anna and ann have played games 5 and 6; stat_uni.dat and series_scr.dat name Ann too.
    void playThreePlayers()
    {
        // "Ann" is the beginning of "Anna" and differs from "ann" only in case, so a match by
        // prefix or without regard to case would hit the wrong player. All three get the same
        // results, and their records are therefore equal. Ann and ann also share one progression
        // file, whose name is in lower case.
        for (const char* player : {"Ann", "Anna", "ann"}) {
            setPlayer(player);
            playGame(5, 60, true);
            playGame(6, 30, false);
        }
        // These two files are written by hand with just enough content for a rename to find.
        write("stat_uni.dat", "[Ann]\nx=1\n\n[Anna]\nx=2\n");
        write("series_scr.dat", "[00005]\n01-01=" + fnStrTo8Bit(fnHiScoreRowFor("Ann")) + "\n01-02=" +
                                    fnStrTo8Bit(fnHiScoreRowFor("Anna")) + "\n");
        setPlayer("Ann");
    }
    // Everything except score and player keeps the row type's own initial values.
    static QString fnHiScoreRowFor(const QString& player)
    {
        THiScoreRow r;
        r.iScore = 10;
        r.sPlayer = player;
        return r.fnText();
    }
    QString record(int game, const QString& player) const
    {
        return TStatIniText(path("stat.dat")).ReadString(QString::number(game).rightJustified(5, '0'), player, "<none>");
    }
    // Names come in file order, which is the order of play. A negative game number takes the whole
    // log.
    QStringList logPlayers(int game = -1) const
    {
        QStringList players;
        for (const QString& line : lines("stat_log.dat"))
            if (game < 0 || fnStatLogLineGame(line) == game)
                players << fnStatLogLinePlayer(line);
        return players;
    }
    QStringList rowPlayers(const QString& file, int game) const
    {
        const TStatIniText ini(path(file));
        QStringList players;
        // Keys that are absent read as empty text and yield no name, so they are dropped below
        // together with blank rows.
        for (const QString& key : fnHiScoreKeys("01"))
            players << fnHiScoreRowPlayer(ini.ReadString(QString::number(game).rightJustified(5, '0'), key, QString()));
        players.removeAll(QString());
        // Default players have names starting with an asterisk. Leaving them out makes the
        // expected lists hold real players only.
        return players.filter(QRegularExpression("^[^*]"));
    }
    static QString zero() { return TStatRecord::fnZeroText(); }
};
}

TEST_F(StatManagementFixture, RenamingAPlayerReachesEveryFileAndNoOtherPlayer)
{
    playThreePlayers();
    const QString annRecord = record(5, "Ann");
    const QByteArray annProgression = bytes("stat_prg_ann.dat");
    const QByteArray annaProgression = bytes("stat_prg_anna.dat");
    fnStatInstallAppHooks(*m_engine);
    int lastProgress = -1;
    // The new name has trailing blanks on purpose; everything below expects plain "Cy".
    fnAppRenamePlayerOnFiles("Ann", "Cy  ", [&](int n) { lastProgress = n; });

    EXPECT_EQ(record(5, "Cy"), annRecord);
    EXPECT_EQ(record(5, "Ann"), "<none>");
    EXPECT_EQ(record(5, "Anna"), annRecord);
    EXPECT_EQ(record(5, "ann"), annRecord);
    EXPECT_EQ(logPlayers(), QStringList({"Cy", "Cy", "Anna", "Anna", "ann", "ann"}));
    // All three have the same result in game 5, and a tie goes below the earlier row, so the list
    // shows the order of play.
    EXPECT_EQ(rowPlayers("stat_scr.dat", 5), QStringList({"Cy", "Anna", "ann"}));
    EXPECT_EQ(rowPlayers("series_scr.dat", 5), QStringList({"Cy", "Anna"}));
    EXPECT_EQ(TStatIniText(path("stat_uni.dat")).ReadSections(), QStringList({"Cy", "Anna"}));
    const TStatIniText global(path("stat_glo.dat"));
    EXPECT_TRUE(global.SectionExists("Cy"));
    EXPECT_FALSE(global.SectionExists("Ann"));
    EXPECT_TRUE(global.SectionExists("ann"));
    // The file moves as a whole to the new name, and its content is compared byte for byte below.
    EXPECT_FALSE(exists("stat_prg_ann.dat"));
    EXPECT_EQ(bytes("stat_prg_cy.dat"), annProgression);
    EXPECT_EQ(bytes("stat_prg_anna.dat"), annaProgression);
    // The renamed overall score still passes its checks.
    qint64 score = 0, time = 0;
    QStringList games;
    EXPECT_TRUE(stats().fnOverallScoreForPlayer("Cy", score, time, games));
    EXPECT_EQ(score, 60 + 30);
    EXPECT_TRUE(m_messages->messages.isEmpty());
    const int allLines = int(lines("stat.dat").size() + lines("stat_glo.dat").size() + lines("stat_uni.dat").size() +
                             lines("stat_log.dat").size() + lines("stat_scr.dat").size() + lines("series_scr.dat").size());
    // Progress is counted in lines over all six files, without starting again for each. Renaming
    // does not change the number of lines, so it can be summed up afterwards.
    EXPECT_EQ(lastProgress, allLines);
}

// A rename changes the name's columns and nothing else: an empty log stays empty (not one empty record),
// and every line keeps its own line end.
TEST_F(StatManagementFixture, RenamingKeepsEveryOtherByteOfTheFixedColumnFiles)
{
    write("stat_log.dat", "");
    // An empty callback is allowed when the caller does not want progress.
    stats().fnRenamePlayerOnFiles("Ann", "Cy", {});
    EXPECT_EQ(bytes("stat_log.dat"), QByteArray());
    EXPECT_EQ(stats().fnStatLogCountRecords(), 0);

    playGame(5, 60, true);
    playGame(6, 30, false);
    QStringList l = lines("stat_log.dat");
    ASSERT_EQ(l.size(), 2);
    // The first record now ends in CR LF and the last has no line end at all; neither may be
    // evened out by the rename.
    write("stat_log.dat", fnStrTo8Bit(l[0] + "\r\n" + l[1]));
    stats().fnRenamePlayerOnFiles("Ann", "Cy", {});
    const QByteArray after = bytes("stat_log.dat");
    // Both names are padded to 30 characters, so the replacement has the same length and no later
    // column moves.
    EXPECT_EQ(after, fnStrTo8Bit(l[0] + "\r\n" + l[1]).replace(fnStrTo8Bit(fnStrPadR("Ann", 30)), fnStrTo8Bit(fnStrPadR("Cy", 30))));
    EXPECT_EQ(logPlayers(), QStringList({"Cy", "Cy"}));
}

TEST_F(StatManagementFixture, RenamingWithoutAProgressionFileOrOnlyTheCase)
{
    playThreePlayers();
    // Having no progression file is normal and must give neither an error message nor a new file.
    fnDeleteFile(path("stat_prg_ann.dat"));
    stats().fnRenamePlayerOnFiles("Ann", "Dan");
    EXPECT_TRUE(m_messages->messages.isEmpty());
    EXPECT_FALSE(exists("stat_prg_dan.dat"));

    // "Anna" and "ANNA" share one progression file: nothing to move.
    stats().fnRenamePlayerOnFiles("Anna", "ANNA");
    EXPECT_TRUE(m_messages->messages.isEmpty());
    EXPECT_TRUE(exists("stat_prg_anna.dat"));
    // ann played the same games with the same results, so that record serves as the expected value
    // for the renamed one.
    EXPECT_EQ(record(5, "ANNA"), record(5, "ann"));
}

TEST_F(StatManagementFixture, ARenameOntoAnotherPlayersProgressionFileLeavesBoth)
{
    playThreePlayers();
    const QByteArray anna = bytes("stat_prg_anna.dat");
    stats().fnRenamePlayerOnFiles("Ann", "Anna");
    ASSERT_EQ(m_messages->messages.size(), 1);
    // The target file belongs to another player, so it is not replaced; the failed move is
    // reported and both files stay.
    EXPECT_EQ(m_messages->messages[0], "Error in renaming the file: " + path("stat_prg_ann.dat") + "\nto: " + path("stat_prg_anna.dat"));
    EXPECT_TRUE(exists("stat_prg_ann.dat"));
    EXPECT_EQ(bytes("stat_prg_anna.dat"), anna);
}

TEST_F(StatManagementFixture, NamesThatWouldCorruptAFileAreRefused)
{
    playThreePlayers();
    const QByteArray before = bytes("stat.dat") + bytes("stat_log.dat") + bytes("stat_glo.dat");
    for (const char* name : {"A=B", "[A]", "", "A\nB"}) {
        m_messages->messages.clear();
        stats().fnRenamePlayerOnFiles("Ann", QString::fromLatin1(name));
        stats().fnDeleteStatis(5, QString::fromLatin1(name), false, false);
        // One message from the rename and one from the clearing: each checks the name for itself
        // before touching any file.
        EXPECT_EQ(m_messages->messages.size(), 2) << name;
    }
    EXPECT_EQ(bytes("stat.dat") + bytes("stat_log.dat") + bytes("stat_glo.dat"), before);
}

TEST_F(StatManagementFixture, ClearingOneGameOfOnePlayer)
{
    playThreePlayers();
    const QByteArray progression = bytes("stat_prg_ann.dat");
    // The trailing blank must not keep the name from matching.
    stats().fnDeleteStatis(5, "Ann ", false, false);
    // Clearing puts a zero record in place of the old one; the line itself stays. In the log, by
    // contrast, the matching lines are taken out.
    EXPECT_EQ(record(5, "Ann"), zero());
    EXPECT_NE(record(6, "Ann"), zero());
    EXPECT_NE(record(5, "ann"), zero());
    EXPECT_EQ(logPlayers(5), QStringList({"Anna", "ann"}));
    EXPECT_EQ(logPlayers(6), QStringList({"Ann", "Anna", "ann"}));
    // Hi-scores and progression are not this routine's.
    EXPECT_EQ(rowPlayers("stat_scr.dat", 5), QStringList({"Ann", "Anna", "ann"}));
    EXPECT_EQ(bytes("stat_prg_ann.dat"), progression);
}

TEST_F(StatManagementFixture, ClearingEveryGameOfOnePlayerThroughThePlayerHook)
{
    playThreePlayers();
    // Adds a game that only Bob has a record for, to show what happens in sections where the
    // cleared player has none.
    write("stat.dat", bytes("stat.dat") + "\n[00077]\nBob=" + fnStrTo8Bit(zero()) + "\n");
    fnStatInstallAppHooks(*m_engine);
    fnAppDeleteStatsPlayerAllGames("ann");
    // Game 77 gets a zero record for ann although she never played it: each game section present
    // in the file is visited.
    for (const int game : {5, 6, 77})
        EXPECT_EQ(record(game, "ann"), zero()) << game;
    EXPECT_EQ(record(0, "ann"), "<none>");
    // The Version section is not a game, so no player record may end up in it.
    EXPECT_EQ(TStatIniText(path("stat.dat")).ReadString("Version", "ann", "<none>"), "<none>");
    EXPECT_NE(record(5, "Ann"), zero());
    EXPECT_EQ(logPlayers(), QStringList({"Ann", "Ann", "Anna", "Anna"}));
}

TEST_F(StatManagementFixture, ClearingOneGameOfEveryPlayer)
{
    playThreePlayers();
    // With the last flag set the clearing covers every player, and the empty name is not refused
    // as it is elsewhere.
    stats().fnDeleteStatis(6, "", false, true);
    for (const char* player : {"Ann", "Anna", "ann"}) {
        EXPECT_EQ(record(6, player), zero());
        EXPECT_NE(record(5, player), zero());
    }
    EXPECT_EQ(logPlayers(6), QStringList());
    EXPECT_EQ(logPlayers(5).size(), 3);
}

TEST_F(StatManagementFixture, ClearingEverythingTwice)
{
    playThreePlayers();
    // The second run finds the log and stat_uni.dat already gone. That must pass without a message
    // and leave the same bare header.
    for (int run = 0; run < 2; ++run) {
        stats().fnDeleteStatis(-1, "", true, true);
        EXPECT_FALSE(exists("stat_log.dat"));
        EXPECT_FALSE(exists("stat_uni.dat"));
        EXPECT_EQ(bytes("stat.dat"), "[Version]\nVersion=0300\n");
    }
    EXPECT_TRUE(m_messages->messages.isEmpty());
}

TEST_F(StatManagementFixture, DeletingEveryProgressionFileOfTheListedPlayers)
{
    playThreePlayers();
    setPlayer("Zed");
    playGame(1, 10, true);
    fnAppConfig()->Ini->WriteString("Users", "User001", "Ann");
    // The gap in the numbering is deliberate: users after it must be found as well.
    fnAppConfig()->Ini->WriteString("Users", "User007", "Zed");
    stats().fnDeleteAllStatPrg();
    EXPECT_FALSE(exists("stat_prg_ann.dat"));
    EXPECT_FALSE(exists("stat_prg_zed.dat"));
    // Anna is not on the user list. The list decides which files go, not what lies in the folder.
    EXPECT_TRUE(exists("stat_prg_anna.dat"));
}

TEST_F(StatManagementFixture, RememberingShuffleNumbers)
{
    auto list = [] {
        QStringList values;
        // The keys have three digits: 7 is padded to 07 behind the fixed 0, giving Game007.
        for (int i = 1; i <= 20; ++i)
            values << fnAppConfig()->Ini->ReadString("Game_Numbers", QString("Game0%1").arg(i, 2, 10, QChar('0')), "<none>");
        return values;
    };
    TMahJong_Statistics s(*m_engine);
    s.fnSaveGameNumbers("");
    // An empty number stores nothing, not even an empty entry.
    EXPECT_EQ(list(), QStringList(20, "<none>"));
    for (int i = 1; i <= 21; ++i)
        s.fnSaveGameNumbers(QString::number(1000000000000LL + i));
    QStringList expected;
    // The newest comes first. Twenty places are kept, so of 21 numbers the first one saved drops
    // out.
    for (int i = 21; i >= 2; --i)
        expected << QString::number(1000000000000LL + i);
    EXPECT_EQ(list(), expected);
    // The same number again moves to the front and keeps one entry.
    s.fnSaveGameNumbers("1000000000010");
    expected.removeAll("1000000000010");
    expected.prepend("1000000000010");
    EXPECT_EQ(list(), expected);
}

TEST_F(StatManagementFixture, ForgettingARecentlyPlayedGame)
{
    const QStringList games = {"00003", "10002", "00007", "10002"};
    for (int i = 0; i < games.size(); ++i)
        fnAppConfig()->Ini->WriteString("Last Played Games", QString("Game0%1").arg(i + 1, 2, 10, QChar('0')), games[i]);
    stats().fnDeleteOneLastPlayedGames(10002);
    QStringList values;
    for (int i = 1; i <= 20; ++i)
        values << fnAppConfig()->Ini->ReadString("Last Played Games", QString("Game0%1").arg(i, 2, 10, QChar('0')), "<none>");
    // Only the first of the two 10002 entries goes. The later ones move up, and the places left
    // over are stored as empty text instead of being absent.
    QStringList expected = {"00003", "00007", "10002"};
    while (expected.size() < 20)
        expected << "";
    EXPECT_EQ(values, expected);
}

TEST_F(StatManagementFixture, SessionHookClearsTheCounters)
{
    playGame(5, 10, true);
    fnStatInstallAppHooks(*m_engine);
    fnAppClearStatisSession();
    EXPECT_EQ(m_engine->m_iStatSesWon, 0);
}

TEST_F(StatManagementFixture, RenamingOntoADeletedPlayersNameKeepsTheRenamedPlayersRecords)
{
    // Bob plays first, so his lines come first in every file; then he is deleted.
    setPlayer("Bob");
    // Bob's 90 is higher than either of Ann's scores, so it would show up in the total if any of
    // his results were carried over.
    playGame(5, 90, true);
    setPlayer("Ann");
    playGame(5, 40, false);
    playGame(6, 30, true);
    const QString annRecord = record(5, "Ann");
    fnStatInstallAppHooks(*m_engine);
    fnAppDeleteStatsPlayerAllGames("Bob");
    // A rename does not replace an existing progression file, so Bob's has to go before Ann's can
    // take its name.
    fnDeleteFile(path("stat_prg_bob.dat"));
    EXPECT_EQ(record(5, "Bob"), zero());

    fnAppRenamePlayerOnFiles("Ann", "Bob");
    EXPECT_EQ(record(5, "Bob"), annRecord);
    EXPECT_EQ(record(5, "Ann"), "<none>");
    // One line for each of the two games. The zero records left by the clearing stand before Ann's
    // lines, so if they stayed, a search for Bob would find them first.
    EXPECT_EQ(text("stat.dat").count("\nBob="), 2);
    const TStatIniText global(path("stat_glo.dat"));
    EXPECT_EQ(global.ReadSections().count("Bob"), 1);
    qint64 score = 0, time = 0;
    QStringList games;
    EXPECT_TRUE(stats().fnOverallScoreForPlayer("Bob", score, time, games));
    // Only Ann's 40 and 30 count.
    EXPECT_EQ(score, 40 + 30);
    EXPECT_TRUE(exists("stat_prg_bob.dat"));
    EXPECT_TRUE(m_messages->messages.isEmpty());
}
