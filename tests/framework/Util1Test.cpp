/*
 * Fixes the exact results of the small text, number, packing and rectangle helpers. The cases are
 * independent and share no state, so their order does not matter. Many of them sit on a limit,
 * such as a width that just fits or a position outside the text, because callers get a filled or
 * empty result there and not an error.
 */
#include "Util1.h"

#include <gtest/gtest.h>

struct ZeroCase {
    double value;
    int width;
    int decimals;
    const char* expected;
};

TEST(Util1, ZeroPaddedNumbers)
{
    // The width counts the sign and the decimal point: -5 in 4 places is -005, and 3.14159 in 6
    // places with 2 decimals is 003.14. A number that does not fit becomes stars, as -123 does in
    // 3 places.
    const ZeroCase cases[] = {
        {7, 3, 0, "007"},       {-5, 4, 0, "-005"},      {-12, 3, 0, "-12"},     {-123, 3, 0, "***"},
        {12345, 3, 0, "***"},   {0, 5, 0, "00000"},      {5, 0, 0, ""},          {-1, 1, 0, "*"},
        {3.14159, 6, 2, "003.14"}, {-3.14, 6, 2, "-03.14"}, {99999, 5, 0, "99999"}, {-9999, 5, 0, "-9999"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fnIntToStrZeroFloat(c.width, c.decimals, c.value), QString::fromLatin1(c.expected))
            << c.value << " width " << c.width;
    EXPECT_EQ(fnIntToStrZero(162, 5), "00162");
    EXPECT_EQ(fnIntToStrZero(-1, 2), "-1");
}

TEST(Util1, PaddingTrimmingAndPieces)
{
    EXPECT_EQ(fnStrPadR("abc", 5), "abc  ");
    EXPECT_EQ(fnStrPadR("abcdef", 3), "abc");
    EXPECT_EQ(fnStrPadR("abc", 3), "abc");
    EXPECT_EQ(fnStrSpace(0), "");
    EXPECT_EQ(fnStrSpace(-2), "");
    EXPECT_EQ(fnReplicate('x', 3), "xxx");
    EXPECT_EQ(fnRTrim("   "), "");
    EXPECT_EQ(fnRTrim("a   "), "a");
    EXPECT_EQ(fnRTrim("a\t "), "a\t");
    EXPECT_EQ(fnLTrim("  a  "), "a  ");
    EXPECT_EQ(fnStrRight("abc", 5), "abc");
    EXPECT_EQ(fnStrRight("abc", 0), "");
    EXPECT_EQ(fnStrRight("abc", 2), "bc");
    EXPECT_EQ(fnReplace("a", "xy", "banana"), "bxynxynxy");
    // A search text of two characters leaves the text unchanged; only the one-character search
    // above replaces.
    EXPECT_EQ(fnReplace("an", "x", "banana"), "banana");
    // Positions count from 1, so 3 characters from position 2 are "bcd".
    EXPECT_EQ(fnStrReplace("abcdef", 2, 3, "XY"), "aXYef");
    EXPECT_EQ(fnMin(3, -2), -2);
}

TEST(Util1, QuotedCommaList)
{
    const QString line = "\"Women\",\"player00005\",\"10001\"";
    EXPECT_EQ(fnReturnToken(line, 1), "Women");
    EXPECT_EQ(fnReturnToken(line, 2), "player00005");
    EXPECT_EQ(fnReturnToken(line, 3), "10001");
    EXPECT_EQ(fnReturnToken(line, 4), "");
    EXPECT_EQ(fnReturnToken(line, 0), "");
    // A comma inside the quotes belongs to the piece and does not end it.
    EXPECT_EQ(fnReturnToken("\"one, 'two'\"", 1), "one, 'two'");
}

TEST(Util1, TimeTextAndPercentages)
{
    EXPECT_EQ(fnFormatTime(3725, 2), "01:02:05");
    // 360000 seconds are 100 hours, too many for two hour digits, so the whole time is filled with
    // nines. With one hour digit, only the hour turns into a star.
    EXPECT_EQ(fnFormatTime(360000, 2), "99:99:99");
    EXPECT_EQ(fnFormatTime(36000, 1), "*:00:00");
    EXPECT_EQ(fnFormatTime(0, 1), "0:00:00");
    EXPECT_DOUBLE_EQ(fnStatPerc(0, 0), 0.0);
    // The first count is taken as a share of the sum of both, rounded to one decimal: 1 / (1 + 2)
    // gives 33.3.
    EXPECT_DOUBLE_EQ(fnStatPerc(1, 2), 33.3);
    EXPECT_DOUBLE_EQ(fnStatPerc(2, 1), 66.7);
    EXPECT_DOUBLE_EQ(fnStatPerc(5, 0), 100.0);
}

TEST(Util1, TwoCharacterPacking)
{
    EXPECT_EQ(fn5NumTo2Chr("00000"), QByteArray("!!"));
    // Each character carries two decimal digits or more, counted up from '!' (33): 0x22 is 1 and
    // 0x5F is 62, so 1 * 100 + 62 = 162. In the next case the first character carries 100.
    EXPECT_EQ(fn5NumTo2Chr("00162"), QByteArray("\x22\x5F"));
    EXPECT_EQ(fn5NumTo2Chr("10099"), QByteArray("\x85\x84"));
    EXPECT_EQ(fn4DateTo2Chr(false, "0101"), QByteArray("\"3"));
    EXPECT_EQ(fn4DateTo2Chr(true, "0101"), QByteArray("\x22\x65"));
}

TEST(Util1, OverallScoreFields)
{
    const QString record = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    EXPECT_EQ(fnGSReadData(record, 1), "BCEFHI");
    EXPECT_EQ(fnGSReadData(record, 2), "CDFGIJ");
    EXPECT_EQ(fnGSReadData(record, 3), "CEGIKMOQSUWY");
    EXPECT_EQ(fnGSReadData(record, 4), "BDFHJLNPRTVX");
    EXPECT_EQ(fnGSReadData(record, 5), "BCEFHIKLNOQR");
    EXPECT_EQ(fnGSReadData(record, 6), "");
    EXPECT_EQ(fnGSReadData("ABCD", 1), "BC");
}

TEST(Util1, RectangleTouchAndArea)
{
    const TRect16 tile{10, 10, 60, 80};
    EXPECT_TRUE(fnIsInRect(tile, tile));
    EXPECT_EQ(fnAreaRect(tile, tile), 50 * 70);
    const TRect16 far{200, 200, 260, 270};
    EXPECT_FALSE(fnIsInRect(tile, far));
    EXPECT_EQ(fnAreaRect(tile, far), 0);
    // Bottom-right corner of A inside B.
    const TRect16 a{0, 0, 20, 20};
    const TRect16 b{10, 10, 50, 50};
    EXPECT_TRUE(fnIsInRect(a, b));
    EXPECT_EQ(fnAreaRect(a, b), 10 * 10);
    // A taller than B with its left edge inside B's columns: found by sampling the edge.
    const TRect16 tall{20, 0, 30, 200};
    const TRect16 band{10, 90, 50, 120};
    EXPECT_TRUE(fnIsInRect(tall, band));
    EXPECT_EQ(fnAreaRect(tall, band), (50 - 20) * 200);
}
