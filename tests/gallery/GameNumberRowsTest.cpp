/*
 * Checks how log lines become table rows, and how typed text becomes a game number. The row tests
 * build their log with logLines, pass it to the row functions and compare cells and order.
 */
#include "GameLogLines.h"
#include "J_GameNumberRows.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// Reduces rows to their numbers, so one comparison covers both which rows came back and their
// order.
QStringList numbers(const QList<TGameNumberRow>& rows)
{
    QStringList result;
    for (const TGameNumberRow& r : rows)
        result << r.sGameNumber;
    return result;
}

TEST(GameNumberRows, PreviousGamesNewestFirst)
{
    const QStringList lines = logLines({{"Alpha", "Ann", true, "0000000000001", {2013, 3, 1}},
                                        {"Beta Game", "Bob", false, "0000000000002", {2013, 3, 2}}});
    const QList<TGameNumberRow> rows = fnPreviousGamesRows(lines);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].sGameNumber, "0000000000002");
    EXPECT_EQ(rows[0].sGame, "Beta Game");
    EXPECT_EQ(rows[0].sWonLost, "Lost");
    EXPECT_EQ(rows[0].sPlayer, "Bob");
    EXPECT_EQ(rows[1].sWonLost, "Won");
    // The expected text comes from the same locale call, as the short date format differs between
    // machines.
    EXPECT_EQ(rows[1].sDate, QLocale().toString(QDate(2013, 3, 1), QLocale::ShortFormat));
}

TEST(GameNumberRows, ADateThatIsNoDateLeavesItsCellEmpty)
{
    // Eight digits are not enough: 30 February has the right shape but is no date.
    EXPECT_EQ(fnLogDateText("20130230"), "");
    EXPECT_EQ(fnLogDateText("2013xx01"), "");
    EXPECT_EQ(fnLogDateText(""), "");
    // A short or damaged line still gives a row.
    const QList<TGameNumberRow> rows = fnPreviousGamesRows({"garbage"});
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].sDate, "");
    EXPECT_EQ(rows[0].sWonLost, "Lost");
}

TEST(GameNumberRows, LostDealsNeverWonByAnyone)
{
    const QStringList lines = logLines({
        // Deal X: lost twice and won once by another player: gone.
        {"Alpha", "Ann", false, "0000000000011", {2013, 1, 1}},
        {"Alpha", "Bob", true, "0000000000011", {2013, 1, 2}},
        {"Alpha", "Ann", false, "0000000000011", {2013, 1, 3}},
        // Deal Y: lost by two players: one row, the player first in text order (case ignored), earliest date.
        {"Alpha", "bob", false, "0000000000022", {2013, 2, 1}},
        {"Alpha", "Amy", false, "0000000000022", {2013, 2, 9}},
        {"Alpha", "Amy", false, "0000000000022", {2013, 2, 5}},
        // Deal Z: lost later than Y, so first.
        {"Alpha", "Cid", false, "0000000000033", {2013, 4, 1}},
        // Another game's loss of the same number stays out.
        {"Beta", "Ann", false, "0000000000044", {2013, 5, 1}},
    });
    // The spaces after the game name are ignored, but its case is not: "alpha" below finds
    // nothing.
    const QList<TGameNumberRow> rows = fnLostGamesRows(lines, "Alpha  ");
    EXPECT_EQ(numbers(rows), (QStringList{"0000000000033", "0000000000022"}));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].sPlayer, "Amy");
    // The date is the earliest of Amy's own losses, 5 and 9 February, and not bob's earlier one on
    // 1 February.
    EXPECT_EQ(rows[1].sDate, QLocale().toString(QDate(2013, 2, 5), QLocale::ShortFormat));
    EXPECT_EQ(rows[1].sWonLost, "Lost");
    EXPECT_TRUE(fnLostGamesRows(lines, "").isEmpty());
    EXPECT_TRUE(fnLostGamesRows(lines, "alpha").isEmpty());
}

TEST(GameNumberRows, ShuffleNumberFromText)
{
    struct Case {
        const char* text;
        const char* number;
        const char* error;
    };
    // The limit of 13 digits applies after leading zeros are dropped, so "01234567890123" passes
    // with 14 characters while "12345678901234" fails. All zeros count as no number, like empty
    // text, and raise no error. Digits of other scripts are refused.
    const Case cases[] = {
        {"42", "0000000000042", ""},
        {"1234567890123", "1234567890123", ""},
        {"01234567890123", "1234567890123", ""},
        {"0000000000000", "", ""},
        {"", "", ""},
        {"12345678901234", "", "A game number has at most 13 digits."},
        {"12a", "", "Numbers only are required."},
        {" 42", "", "Numbers only are required."},
        {"-42", "", "Numbers only are required."},
        {"\u0661\u0662", "", "Numbers only are required."},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a message from the case before cannot pass for this one's.
        QString error;
        EXPECT_EQ(fnShuffleNumberFromText(QString::fromUtf8(c.text), error), c.number) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

} // namespace
