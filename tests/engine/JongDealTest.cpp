/*
 * Pins down how a 13-digit shuffle number becomes a deal. The number yields a deck,
 * fnGameNumber2TilesArray keeps the deck's numbers up to the tile count as three-digit texts, and
 * fnShuffleTiles writes that order onto the board's tiles. The tests go the same way: first the
 * two tables, then recorded decks and orders, then padding and refusals, the search for a free
 * slot, random shuffle numbers, and at last whole deals on a board.
 */
#include "BoardFixture.h"
#include "C_Random.h"
#include "Jong_Deal.h"
#include "RecordingMessageService.h"

#include "QtTestPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {
// Deal orders pinned forever: a change here changes every recorded game number's deal.
struct TGoldenOrder {
    const char* shuffleNumber;
    int tiles;
    // Tile numbers in deal order, three digits each with one blank between, exactly as the test
    // joins them.
    const char* order;
};

// Each shuffle number appears with 16 and with 144 tiles. The short order is the long one without
// the numbers above 16: for 1234567890123 the long list passes 007, 015, 001, 013 in that
// sequence, and the short list starts with just these.
const TGoldenOrder kGoldenOrders[] = {
    {"0000000000000", 16,
         "011 014 008 001 015 002 016 009 003 004 005 010 006 012 013 007"},
    {"0000000000000", 144,
         "024 129 110 059 021 037 091 040 085 034 140 011 014 136 124 008 027 102 041 116 099 001 130 076 "
         "015 111 073 092 028 048 063 142 060 042 066 022 002 089 086 137 053 016 035 093 029 079 125 128 "
         "009 067 043 118 003 054 117 100 017 144 094 080 030 112 074 119 068 115 105 004 044 061 052 143 "
         "055 049 138 095 018 081 087 051 131 031 023 069 106 120 126 141 025 036 056 005 026 045 082 132 "
         "096 019 010 121 038 107 032 039 070 101 113 057 006 012 133 083 075 013 108 097 139 046 062 122 "
         "103 104 071 020 088 134 058 033 077 084 127 109 007 064 078 123 098 050 090 065 135 047 072 114"},
    {"1234567890123", 16,
         "007 015 001 013 006 014 011 008 005 012 010 009 016 004 003 002"},
    {"1234567890123", 144,
         "043 019 100 143 117 094 061 062 056 028 090 135 007 082 015 020 142 101 069 091 078 104 032 087 "
         "065 052 039 001 126 055 122 026 013 067 127 033 095 006 129 114 046 068 040 097 139 080 121 116 "
         "113 027 081 071 059 140 037 058 098 054 134 120 014 034 072 093 011 085 084 119 066 008 108 106 "
         "107 123 021 051 053 024 115 141 128 133 111 047 110 132 136 102 060 050 025 005 079 049 076 089 "
         "073 063 137 092 018 012 086 031 010 099 130 124 118 038 125 044 077 036 138 009 144 042 057 030 "
         "035 048 096 112 023 064 131 029 070 045 041 016 022 004 003 075 017 105 083 002 088 103 109 074"},
    {"4711081512345", 16,
         "014 010 001 007 002 015 009 003 008 016 006 011 012 004 013 005"},
    {"4711081512345", 144,
         "064 082 070 083 078 057 136 129 095 065 014 110 010 116 121 096 122 040 142 114 091 046 041 140 "
         "127 049 109 134 022 036 001 135 104 108 007 048 002 027 020 015 009 003 088 062 101 023 075 035 "
         "033 092 028 100 034 008 021 016 047 143 061 072 067 059 087 054 053 073 085 130 080 074 102 050 "
         "042 030 051 113 115 006 079 098 117 093 060 126 029 128 066 011 141 012 004 045 105 032 068 118 "
         "099 137 132 024 038 086 017 094 139 019 124 144 119 052 081 131 111 037 106 138 025 043 076 071 "
         "044 056 058 055 063 013 084 125 090 005 103 031 133 026 069 112 089 097 077 018 123 107 120 039"},
    {"9999999999999", 16,
         "009 014 012 005 002 015 006 011 013 003 007 016 010 008 001 004"},
    {"9999999999999", 144,
         "048 120 009 014 136 017 075 073 117 124 088 086 140 062 107 035 114 101 066 060 051 022 069 099 "
         "111 044 012 079 143 127 005 082 053 056 133 041 092 074 095 125 002 087 137 038 031 061 025 100 "
         "018 118 112 121 028 015 077 126 070 105 138 045 108 090 006 083 113 144 064 067 057 103 052 139 "
         "050 011 096 080 013 134 131 032 054 042 019 003 093 129 037 122 039 046 024 007 026 071 029 119 "
         "116 084 109 016 141 076 058 033 115 089 097 078 128 102 063 106 020 142 091 135 010 068 047 049 "
         "008 123 065 081 040 104 072 043 001 132 055 004 036 085 094 034 110 023 059 021 130 098 027 030"},
};

// The full deck of 468 numbers for one shuffle number.
const char* const kGoldenDeck1234567890123 =
    "250,170,43,19,100,210,412,404,371,143,203,117,94,61,227,62,356,56,399,461,270,249,225,237,28,183"
    ",90,135,228,7,324,82,435,458,275,263,15,348,177,20,359,462,290,142,101,69,317,365,91,78,104,148,"
    "398,32,87,65,190,52,39,1,214,126,157,55,122,449,386,276,322,264,337,26,13,427,440,254,408,67,373"
    ",301,391,127,453,466,33,414,302,372,95,6,425,288,350,129,161,114,229,388,375,152,196,401,349,46,"
    "361,68,436,262,40,438,279,303,155,382,362,336,147,456,289,174,97,266,139,80,153,241,323,363,284,"
    "277,354,121,385,310,116,113,27,81,271,242,305,71,402,248,335,297,464,232,417,423,59,340,140,168,"
    "222,219,37,451,58,191,178,413,395,280,292,187,316,98,54,205,314,329,134,120,14,387,369,200,207,4"
    "30,315,353,34,235,355,72,93,216,411,258,245,415,460,167,11,85,181,165,84,119,66,8,424,108,443,34"
    "1,204,306,400,357,327,106,209,107,447,123,342,328,192,21,374,51,255,180,206,149,193,53,213,24,30"
    "0,115,141,128,256,293,133,394,194,230,376,145,111,47,318,344,226,110,132,287,393,434,405,368,186"
    ",452,146,437,136,154,166,267,102,217,60,367,233,50,421,25,243,389,179,5,79,331,274,252,197,49,29"
    "4,441,76,89,73,198,63,137,439,244,239,295,379,199,381,184,246,332,261,175,467,92,172,18,392,380,"
    "12,231,86,150,345,396,278,31,450,426,268,156,234,273,299,312,220,10,407,454,99,286,247,173,269,1"
    "62,130,358,124,158,339,118,159,218,259,38,260,319,160,366,352,125,406,44,459,304,307,169,282,465"
    ",163,370,77,36,285,444,257,308,171,463,281,409,428,138,182,338,195,347,9,144,431,446,291,201,185"
    ",346,360,42,57,313,383,410,176,30,419,265,35,48,238,96,112,311,23,418,236,433,64,131,283,29,70,3"
    "33,390,325,272,364,351,208,189,188,457,420,251,334,45,326,41,211,309,16,330,22,384,202,4,223,422"
    ",253,445,224,3,151,343,75,416,17,321,397,105,378,240,83,2,212,88,432,298,103,320,296,215,109,221"
    ",164,403,74,448,377,468,455,442,429";

} // namespace

TEST(JongDeal, TablesKeepTheirShape)
{
    const auto& groups = fnDealGroupTable();
    for (const auto& row : groups)
        for (int block = 0; block < 36; block += 4) {
            // Four values that form the set 1 to 4 must be a permutation, because a repeated value
            // would leave the set too small. The loop checks nine such blocks in each row.
            std::set<int> values(row.begin() + block, row.begin() + block + 4);
            EXPECT_EQ(values, (std::set<int>{1, 2, 3, 4}));
        }
    // A permutation check would not notice two blocks changing places, so the start of the first
    // row is also compared value by value.
    EXPECT_EQ(std::vector<int>(groups[0].begin(), groups[0].begin() + 8), (std::vector<int>{4, 2, 3, 1, 4, 2, 1, 3}));
    const auto& steps = fnDealStepTable();
    for (const auto& row : steps)
        for (int step : row) {
            // Steps stay within 10 to 51, both ends included.
            EXPECT_GE(step, 10);
            EXPECT_LE(step, 51);
        }
    EXPECT_EQ(std::vector<int>(steps[0].begin(), steps[0].begin() + 8),
              (std::vector<int>{25, 18, 13, 22, 21, 20, 15, 15}));
}

// If this fails after a change to the deal code, existing shuffle numbers no longer reproduce
// their boards. Correct the code then, not the recorded orders.
TEST(JongDeal, GoldenDealOrders)
{
    for (const TGoldenOrder& golden : kGoldenOrders) {
        QStringList order;
        ASSERT_TRUE(fnGameNumber2TilesArray(golden.tiles, order, QString::fromLatin1(golden.shuffleNumber)));
        EXPECT_EQ(order.join(QLatin1Char(' ')), QString::fromLatin1(golden.order))
            << golden.shuffleNumber << " with " << golden.tiles << " tiles";
    }
    QStringList deck;
    // The deck is compared as plain numbers with commas, unlike the orders, which use three digits
    // and blanks.
    for (int n : fnGameNumber2Deck(QStringLiteral("1234567890123")))
        deck << QString::number(n);
    EXPECT_EQ(deck.join(QLatin1Char(',')), QString::fromLatin1(kGoldenDeck1234567890123));
}

// Rebuilds each smaller deal from the full deck, which shows that the tile count only filters the
// sequence and never reshuffles it.
TEST(JongDeal, DeckHoldsEveryNumberOnceAndSmallerDealsFilterIt)
{
    for (const char* number : {"0000000000000", "1234567890123", "9080706050403", "5550001112223", "0000000000001"}) {
        const std::vector<int> deck = fnGameNumber2Deck(QString::fromLatin1(number));
        std::vector<int> sorted = deck;
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> expected(kDealDeckSize);
        for (int i = 0; i < kDealDeckSize; ++i)
            expected[i] = i + 1;
        // Once sorted, the deck must equal 1 to kDealDeckSize, which rules out missing and
        // repeated numbers in one comparison. It is fatal because the filtering below relies on a
        // complete deck.
        ASSERT_EQ(sorted, expected) << number;

        // Covers the edges as well: 0 succeeds with an empty order, the odd 145 is accepted, and
        // 432 is the largest count dealt, as 433 is refused in a later test.
        for (int tiles : {0, 2, 16, 144, 145, 316, 432}) {
            QStringList order;
            ASSERT_TRUE(fnGameNumber2TilesArray(tiles, order, QString::fromLatin1(number)));
            QStringList filtered;
            // The deck of 1234567890123 starts 250, 170, 43, 19, 100; with 144 tiles the first two
            // drop out and the order starts 043 019 100.
            for (int n : deck)
                if (n <= tiles)
                    filtered << QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
            EXPECT_EQ(order, filtered) << number << " " << tiles;
            QStringList again;
            // A second call with the same input must give the same order, so no state may carry
            // over from one deal to the next.
            fnGameNumber2TilesArray(tiles, again, QString::fromLatin1(number));
            EXPECT_EQ(order, again);
        }
    }
}

TEST(JongDeal, ShortNumbersArePaddedAndLongOnesKeepTheirLastDigits)
{
    QStringList shortOrder, padded, longOrder, lastDigits;
    // "42" gets eleven zeros in front to reach 13 digits.
    fnGameNumber2TilesArray(144, shortOrder, QStringLiteral("42"));
    fnGameNumber2TilesArray(144, padded, QStringLiteral("0000000000042"));
    EXPECT_EQ(shortOrder, padded);
    // 15 digits: the leading 99 is dropped and the last 13 count.
    fnGameNumber2TilesArray(144, longOrder, QStringLiteral("991234567890123"));
    fnGameNumber2TilesArray(144, lastDigits, QStringLiteral("1234567890123"));
    EXPECT_EQ(longOrder, lastDigits);
    QStringList empty, zeros;
    fnGameNumber2TilesArray(144, empty, QString());
    fnGameNumber2TilesArray(144, zeros, QStringLiteral("0000000000000"));
    EXPECT_EQ(empty, zeros);
}

TEST(JongDeal, RefusesBadNumbersAndTileCounts)
{
    ScopedRecordingMessages recorder;
    // Starts with an entry so that the check after the first refusal proves the list was emptied,
    // not just left alone.
    QStringList order{QStringLiteral("stale")};
    EXPECT_FALSE(fnGameNumber2TilesArray(144, order, QStringLiteral("12345x7890123")));
    EXPECT_TRUE(order.isEmpty());
    EXPECT_FALSE(fnGameNumber2TilesArray(144, order, QStringLiteral("-123")));
    // One above the largest count that can be dealt.
    EXPECT_FALSE(fnGameNumber2TilesArray(433, order, QStringLiteral("1234567890123")));
    EXPECT_TRUE(order.isEmpty());
    EXPECT_FALSE(fnGameNumber2TilesArray(-1, order, QStringLiteral("1234567890123")));
    // The deck function has no success flag; an empty vector is its refusal.
    EXPECT_TRUE(fnGameNumber2Deck(QStringLiteral("1.5e12")).empty());
    EXPECT_TRUE(fnIsValidShuffleNumber(QStringLiteral("0123456789012")));
    // Validity means exactly 13 digits. The deal itself is more lenient and pads a shorter number.
    EXPECT_FALSE(fnIsValidShuffleNumber(QStringLiteral("123456789012")));
    EXPECT_FALSE(fnIsValidShuffleNumber(QString()));
}

TEST(JongDeal, CardsPositFindsTheNextFreeSlot)
{
    // A 0 marks a free slot, so only slots 1 and 4 can be found.
    std::vector<int> deck{7, 0, 5, 5, 0, 9};
    struct {
        int position;
        bool forward;
        int expected;
    } cases[] = {
        {2, true, 4},  // at or after
        {4, true, 4},  // the slot itself
        {5, true, 1},  // none after: from slot 0 upward
        {3, false, 1}, // at or before
        {0, false, 1}, // none before: from slot 0 upward
    };
    // Both directions fall back to the same search from slot 0 upward. From slot 5 forward nothing
    // is free, so the search restarts and finds slot 1; from slot 3 backward it passes 2 and stops
    // at 1.
    for (const auto& c : cases)
        EXPECT_EQ(fnl_CardsPosit(deck, c.position, c.forward), c.expected) << c.position << " " << c.forward;
    // Without any free slot, or without any slot at all, the answer is -1 and not an index.
    EXPECT_EQ(fnl_CardsPosit({1, 2, 3}, 1, true), -1);
    EXPECT_EQ(fnl_CardsPosit({}, 0, true), -1);
}

TEST(JongDeal, RandomGameNumberAlwaysHasThirteenDigits)
{
    TMahJong_Base engine;
    fnRandomSeed(12345);
    for (int i = 0; i < 2000; ++i) {
        engine.fnRandomGameNumber();
        // Fatal, so that a bad number ends the loop at once instead of being reported up to 2000
        // times.
        ASSERT_TRUE(fnIsValidShuffleNumber(engine.m_sShuffleNumber)) << qPrintable(engine.m_sShuffleNumber);
    }
    fnRandomSeed(99);
    engine.fnRandomGameNumber();
    const QString first = engine.m_sShuffleNumber;
    // The same seed must bring back the same shuffle number, although the generator has been used
    // in between.
    fnRandomSeed(99);
    engine.fnRandomGameNumber();
    EXPECT_EQ(engine.m_sShuffleNumber, first);
}

TEST(JongDeal, PlainDealGivesEveryTileANumberOfTheOrder)
{
    TMahJong_Base engine;
    fnBuildBoard(engine, fnTurtleLayout());
    // fnShuffleTiles deals from this field, so it has to be set before the call.
    engine.m_sShuffleNumber = QStringLiteral("4711081512345");
    ASSERT_TRUE(engine.fnShuffleTiles());
    QStringList order;
    fnGameNumber2TilesArray(144, order, engine.m_sShuffleNumber);
    // The tiles in scan order receive the deal order, each as a complete 2 x 2 block.
    const auto anchors = engine.fnListAnchors(1, 5, 200, 200);
    // Fatal, because the loop below uses the anchor index to read the order as well.
    ASSERT_EQ(anchors.size(), 144u);
    for (size_t i = 0; i < anchors.size(); ++i) {
        const TJongAnchor& t = anchors[i];
        const int n = order[static_cast<int>(i)].toInt();
        // The anchor cell holds the tile number plus 1000 and the diagonally opposite cell the
        // number plus 2000. This order starts with 064, so the first tile gets 1064 and 2064.
        EXPECT_EQ(t.value, n + 1000);
        EXPECT_EQ(engine.m_iGridTile01[t.level][t.x + 1][t.y + 1], n + 2000);
    }
}

TEST(JongDeal, PlainDealReportsACountThatDisagrees)
{
    ScopedRecordingMessages recorder;
    TMahJong_Base engine;
    fnBuildBoard(engine, fnTileRow(1, 2, 2, 6));
    engine.m_sShuffleNumber = QStringLiteral("1234567890123");
    QString before;
    // The grid saved as text allows one comparison for all cells after the refusal.
    engine.fl_SaveGrid(before);

    engine.m_iTilesTotal = 4; // fewer numbers than tiles: refused before anything changes
    EXPECT_FALSE(engine.fnShuffleTiles());
    EXPECT_EQ(recorder->messages, QStringList{QStringLiteral("E:ST01 - Error Tiles Count")});
    QString after;
    engine.fl_SaveGrid(after);
    EXPECT_EQ(after, before);

    // The recorder keeps adding messages, so the first one must go before the second refusal is
    // compared with a list of one.
    recorder->messages.clear();
    engine.m_iTilesTotal = 8; // more numbers than tiles
    // Only the refusal and its message are checked here; unlike the case above, the grid is not
    // compared.
    EXPECT_FALSE(engine.fnShuffleTiles());
    EXPECT_EQ(recorder->messages, QStringList{QStringLiteral("E:ST02 - Error Tiles Count")});
}
