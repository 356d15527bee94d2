/*
 * Checks the overall score file, which keeps each player's totals and best result per game as
 * scrambled digit texts with check digits. The codec test works on the texts alone; the others
 * offer results through the statistics object and read the file back with the codec. Each offer
 * uses a new statistics object, so what one result passes to the next goes through the file. To
 * imitate damage, a test restores a value, changes it and scrambles it again, which leaves the
 * check digits as the only thing that can give it away. A damaged player loses the whole section,
 * with a message and a pause, while the others keep theirs.
 */
#include "LineScramble.h"
#include "StatFixture.h"
#include "Stat_GlobalScoreCodec.h"
#include "TStatIniText.h"
#include "Util1.h"

namespace {
class StatGlobalScoreFixture : public StatFixture {
protected:
    // Gives the restored text of one value, or an empty array if the player has no such key.
    QByteArray plain(const QString& player, const QString& key) const
    {
        const TStatIniText ini(path("stat_glo.dat"));
        return ini.ValueExists(player, key) ? fnGlobalScoreRestore(ini.ReadString(player, key, QString())) : QByteArray();
    }
    // Scrambles the text again before saving, so a changed value is still well formed and has to
    // be caught by its contents.
    void setPlain(const QString& player, const QString& key, const QByteArray& value)
    {
        TStatIniText ini(path("stat_glo.dat"));
        ASSERT_TRUE(ini.WriteString(player, key, fnGlobalScoreScramble(value)));
        ASSERT_TRUE(ini.Save());
    }
    void offer(int game, const QString& player, int score, int time, bool force = false)
    {
        stats().fnWriteGlobalScore(game, player, "01", score, time, force);
    }
    // Reads all three texts because T03 holds the check digits for T01 and T02. A mismatch fails
    // the test here.
    std::pair<qint64, qint64> totals(const QString& player) const
    {
        TGlobalScoreTotals t;
        EXPECT_TRUE(fnGlobalScoreReadTotals(plain(player, "T01"), plain(player, "T02"), plain(player, "T03"), t));
        return {t.iScore, t.iTime};
    }
    std::pair<qint64, qint64> best(const QString& player, int game) const
    {
        // Keys carry the game number in five digits: game 5 is GS-00005 for the score and GT-00005
        // for the time.
        const QString n = QString::number(game).rightJustified(5, '0');
        TGlobalScoreGame g;
        EXPECT_TRUE(fnGlobalScoreReadGame(plain(player, "GS-" + n), plain(player, "GT-" + n), g));
        return {g.iScore, g.iTime};
    }
};
}

TEST(StatGlobalScoreCodec, DigitsSitWhereTheExtractionKindsFindThem)
{
    // The digits that fill the gaps run 0 to 8 in a fixed cycle, so the texts are the same on each
    // run.
    int next = 0;
    const TGlobalScoreFiller filler = [&next] { return next++ % 9; };
    const TGlobalScoreTotalTexts t = fnGlobalScoreTotalTexts({123456789012LL, 345}, filler);
    EXPECT_EQ(t.sT01.size(), 28);
    EXPECT_EQ(t.sT02.size(), 28);
    EXPECT_EQ(t.sT03.size(), 12);
    // The extraction kind tells which positions hold the 12 digits of the number among the 28;
    // score and time use different kinds.
    EXPECT_EQ(fnGSReadData(QString::fromLatin1(t.sT01), 3), "123456789012");
    EXPECT_EQ(fnGSReadData(QString::fromLatin1(t.sT02), 4), "000000000345");
    EXPECT_EQ(t.sT03.left(4), kGlobalScoreMarker);
    // T03 is the four-character marker and eight check digits, taken over marker, T01 and T02
    // together. A change to either total therefore shows up here.
    EXPECT_EQ(t.sT03.mid(4).toInt(), fnStrChk(QByteArray(kGlobalScoreMarker) + t.sT01 + t.sT02));

    const QByteArray gs = fnGlobalScoreGameScoreText(987, filler);
    const QByteArray gt = fnGlobalScoreGameTimeText(4321, filler);
    EXPECT_EQ(gs.size(), 25);
    EXPECT_EQ(gt.size(), 16);
    EXPECT_EQ(fnGSReadData(QString::fromLatin1(gs), 5), "000000000987");
    EXPECT_EQ(fnGSReadData(QString::fromLatin1(gt), 2), "004321");
    // Each game text carries its own check digits: 19 + 6 characters for the score, 10 + 6 for the
    // time.
    EXPECT_EQ(gs.mid(19).toInt(), fnStrChk(gs.left(19)));
    EXPECT_EQ(gt.mid(10).toInt(), fnStrChk(gt.left(10)));
    for (const char c : t.sT01 + t.sT02 + t.sT03 + gs + gt)
        EXPECT_TRUE(c >= '0' && c <= '9');

    TGlobalScoreTotals totals;
    EXPECT_TRUE(fnGlobalScoreReadTotals(t.sT01, t.sT02, t.sT03, totals));
    EXPECT_EQ(totals.iScore, 123456789012LL);
    TGlobalScoreGame game;
    EXPECT_TRUE(fnGlobalScoreReadGame(gs, gt, game));
    EXPECT_EQ(game.iScore, 987);
    EXPECT_EQ(game.iTime, 4321);
    // Missing values read as zero and pass.
    EXPECT_TRUE(fnGlobalScoreReadTotals(fnGlobalScoreRestore(fnGlobalScoreMissingValue("T01")),
                                        fnGlobalScoreRestore(fnGlobalScoreMissingValue("T02")),
                                        fnGlobalScoreRestore(fnGlobalScoreMissingValue("T03")), totals));
    EXPECT_EQ(totals.iScore, 0);
    EXPECT_NE(fnGlobalScoreScramble("000"), "000");
    EXPECT_EQ(fnGlobalScoreRestore(fnGlobalScoreScramble("0123456789")), "0123456789");
}

TEST_F(StatGlobalScoreFixture, BestScoresAndTotals)
{
    offer(5, "Ann", 120, 300);
    EXPECT_EQ(best("Ann", 5), std::make_pair(qint64(120), qint64(300)));
    EXPECT_EQ(totals("Ann"), std::make_pair(qint64(120), qint64(300)));
    // Kept to show that a worse result leaves the file byte for byte as it was.
    const QByteArray afterFirst = bytes("stat_glo.dat");

    // The steps build on one another, so their order matters. A better result replaces the old one
    // in the totals: at 200 in 500 the score goes 160 - 120 + 200 = 240 and the time 340 - 250 +
    // 500 = 590.
    const struct {
        int game;
        int score;
        int time;
        qint64 best;
        qint64 bestTime;
        qint64 total;
        qint64 totalTime;
    } steps[] = {
        {5, 100, 10, 120, 300, 120, 300},    // worse: nothing changes
        {5, 120, 300, 120, 300, 120, 300},   // same score, same time
        {5, 120, 250, 120, 250, 120, 250},   // same score, faster
        {7, 40, 90, 40, 90, 160, 340},       // another game adds
        {5, 200, 500, 200, 500, 240, 590},   // better, slower
        {5, 0, 1, 200, 500, 240, 590},       // zero is never recorded
        {5, -50, 1, 200, 500, 240, 590},     // nor a negative score
        {10000, 900, 1, 0, 0, 240, 590},     // custom layouts never take part
        {9999, 10, 20, 10, 20, 250, 610},    // the last built-in number does
    };
    for (const auto& s : steps) {
        offer(s.game, "Ann", s.score, s.time);
        if (s.score == 100) {
            EXPECT_EQ(bytes("stat_glo.dat"), afterFirst);
        }
        // Game 10000 has no entry to read, so the test looks for its key in the file instead; keys
        // are stored unscrambled.
        if (s.game < 10000) {
            EXPECT_EQ(best("Ann", s.game), std::make_pair(s.best, s.bestTime)) << s.game << "/" << s.score;
        } else {
            EXPECT_FALSE(text("stat_glo.dat").contains("GS-10000"));
        }
        EXPECT_EQ(totals("Ann"), std::make_pair(s.total, s.totalTime)) << s.game << "/" << s.score;
    }
    // A forced reset takes the game's best out of the totals.
    offer(5, "Ann", 0, 0, true);
    EXPECT_EQ(best("Ann", 5), std::make_pair(qint64(0), qint64(0)));
    // What remains are games 7 and 9999: 40 + 10 points and 90 + 20 in time.
    EXPECT_EQ(totals("Ann"), std::make_pair(qint64(50), qint64(110)));
    EXPECT_TRUE(m_messages->messages.isEmpty());
}

TEST_F(StatGlobalScoreFixture, NothingWhenStatisticsAreDisabled)
{
    m_engine->m_iDisableStatistics = 1;
    offer(5, "Ann", 120, 300);
    // With statistics off the file is not even created.
    EXPECT_FALSE(exists("stat_glo.dat"));
}

TEST_F(StatGlobalScoreFixture, AnEditedValueResetsThatPlayerOnly)
{
    // The positions cover both the digits and the check digits: 6 in T03 lies behind the marker,
    // 22 in GS-00005 behind its first 19 characters, and 12 in GT-00005 behind its first 10.
    const struct {
        const char* key;
        int position;  // 0-based character of the plain value to change
    } edits[] = {{"T01", 2}, {"T01", 0}, {"T02", 1}, {"T03", 6}, {"GS-00005", 1}, {"GS-00005", 22}, {"GT-00005", 2}, {"GT-00005", 12}};
    for (const auto& e : edits) {
        // Each edit starts from a new file, because the one before it removed Ann's section.
        fnDeleteFile(path("stat_glo.dat"));
        m_messages->messages.clear();
        offer(5, "Ann", 120, 300);
        offer(5, "Bob", 80, 100);
        QByteArray value = plain("Ann", e.key);
        // Always a real change, and always to another digit, so it is the check digits that must
        // notice it and not the test for numbers.
        value[e.position] = value[e.position] == '7' ? '8' : '7';
        setPlain("Ann", e.key, value);

        // Checked before the result is compared with the best.
        offer(5, "Ann", 10, 10);
        ASSERT_EQ(m_messages->messages.size(), 1) << e.key << " " << e.position;
        EXPECT_EQ(m_messages->messages[0], "It appears as if the Overall Score Values are incorrect or corrupted.\n"
                                           "The Overall Score Values will be deleted and reset to zero.");
        EXPECT_FALSE(TStatIniText(path("stat_glo.dat")).SectionExists("Ann"));
        EXPECT_EQ(best("Bob", 5), std::make_pair(qint64(80), qint64(100)));
        // The next result starts the player again from nothing.
        offer(6, "Ann", 10, 10);
        // Neither the old 120 nor the 10 offered when the damage was found is counted; otherwise
        // the total would be higher.
        EXPECT_EQ(totals("Ann"), std::make_pair(qint64(10), qint64(10)));
    }
}

TEST_F(StatGlobalScoreFixture, ValuesThatAreNotNumbersAreDamageToo)
{
    offer(5, "Ann", 120, 300);
    // Only the value of one game is spoiled and the totals are sound, so listing must check the
    // games as well.
    setPlain("Ann", "GS-00005", "x");
    QStringList players, scores, times, encrypted;
    // Damage does not make the listing fail: it returns true and leaves the player out.
    EXPECT_TRUE(stats().fnReadGlobalScoreToSl(players, scores, times, encrypted));
    EXPECT_FALSE(players.contains("Ann"));
    EXPECT_EQ(m_messages->messages.size(), 1);
}

TEST_F(StatGlobalScoreFixture, DamageFoundWhileListingResetsOnlyTheDamagedPlayersAfterOneMessageAndAPause)
{
    offer(5, "Ann", 120, 300);
    offer(5, "Bob", 80, 100);
    offer(6, "Cid", 40, 50);
    setPlain("Ann", "T01", "x");
    // Ann's value is not a number, while Cid's stays numeric with one digit changed. Both kinds
    // must be found in the same pass.
    QByteArray value = plain("Cid", "GS-00006");
    value[2] = value[2] == '7' ? '8' : '7';
    setPlain("Cid", "GS-00006", value);

    QStringList players, scores, times, encrypted;
    EXPECT_TRUE(stats().fnReadGlobalScoreToSl(players, scores, times, encrypted));
    // The players whose values are sound are still listed.
    EXPECT_EQ(players, QStringList({"Bob", "Version"}));
    EXPECT_EQ(scores, QStringList({"80", "0"}));
    EXPECT_EQ(m_messages->messages, QStringList{"It appears as if the Overall Score Values are incorrect or corrupted.\n"
                                                "The Overall Score Values will be deleted and reset to zero."});
    // Two players were damaged, but there is one pause of 2000 ms. The hook only records it, so
    // the test does not wait.
    EXPECT_EQ(m_pauses, QList<int>{2000});
    const TStatIniText file(path("stat_glo.dat"));
    EXPECT_FALSE(file.SectionExists("Ann"));
    EXPECT_FALSE(file.SectionExists("Cid"));
    EXPECT_EQ(best("Bob", 5), std::make_pair(qint64(80), qint64(100)));

    // Damage met while writing pauses the same way.
    setPlain("Bob", "T02", "x");
    offer(5, "Bob", 90, 100);
    EXPECT_EQ(m_messages->messages.size(), 2);
    EXPECT_EQ(m_pauses, QList<int>({2000, 2000}));
}

TEST_F(StatGlobalScoreFixture, ListingSortsByScoreThenTime)
{
    QStringList players, scores, times, encrypted;
    // Without a file there is nothing to list, and the call returns false.
    EXPECT_FALSE(stats().fnReadGlobalScoreToSl(players, scores, times, encrypted));
    // Ann's two games add up to 100 points in 200, which ties her with Bob and Cid on score.
    offer(1, "Ann", 50, 100);
    offer(2, "Ann", 50, 100);
    offer(1, "Bob", 100, 300);
    offer(1, "Cid", 100, 150);
    offer(1, "Dee", 20, 10);
    EXPECT_TRUE(stats().fnReadGlobalScoreToSl(players, scores, times, encrypted));
    // The highest score comes first and, among equals, the shortest time: 150, 200, 300.
    EXPECT_EQ(players, QStringList({"Cid", "Ann", "Bob", "Dee", "Version"}));
    EXPECT_EQ(scores, QStringList({"100", "100", "100", "20", "0"}));
    EXPECT_EQ(times, QStringList({"150", "200", "300", "10", "0"}));
    ASSERT_EQ(encrypted.size(), 5);
    // The three total texts of a player are joined into one.
    EXPECT_EQ(encrypted[0].size(), 28 + 28 + 12);

    qint64 score = 0, time = 0;
    QStringList games;
    EXPECT_TRUE(stats().fnOverallScoreForPlayer("Ann", score, time, games));
    // There is one line for each known game, played or not, and the game number is the index.
    EXPECT_EQ(games.size(), m_engine->m_slGames.size());
    // The name is padded to 50 columns, followed by 12 digits of score and 6 of time: 000000000050
    // and 000100.
    EXPECT_EQ(games[1], QString(m_engine->fnGameNumToName(1)).leftJustified(50) + "000000000050000100");
    EXPECT_TRUE(m_messages->messages.isEmpty());
}
