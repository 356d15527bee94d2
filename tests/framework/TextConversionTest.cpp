/*
 * Pins down the conversion between Windows-1252 bytes and UTF-16 text, and the keyed scrambling of
 * lines. Both are driven with the 256 byte values from one helper, then with small hand-worked
 * cases. The two halves meet in the scrambling round trip, because scrambled bytes must also
 * survive being carried as text.
 */
#include "CodePage1252.h"
#include "LineScramble.h"

#include <gtest/gtest.h>

namespace {
QByteArray allBytes()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    return bytes;
}
}

TEST(CodePage1252, EveryByteRoundTrips)
{
    const QByteArray bytes = allBytes();
    const QString text = fn8BitToStr(bytes);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(text.at(0x80), QChar(0x20AC));
    // Byte 0x81 has no Windows-1252 character, so it maps to the code point of the same number and
    // can still be turned back.
    EXPECT_EQ(text.at(0x81), QChar(0x81));
    EXPECT_EQ(fnStrTo8Bit(text), bytes);
}

TEST(CodePage1252, CharactersWithoutAnEightBitFormBecomeQuestionMarks)
{
    EXPECT_EQ(fnStrTo8Bit(QString::fromUtf8("a\u4e2db\u00e9")), QByteArray("a?b\xe9"));
    EXPECT_FALSE(fnHas8BitForm(QString::fromUtf8("\u4e2d")));
    EXPECT_TRUE(fnHas8BitForm(QString::fromUtf8("Caf\u00e9 \u20ac")));
}

TEST(LineScramble, RoundTripsEveryByteWithAnyKey)
{
    const QByteArray bytes = allBytes();
    for (const QByteArray& key : {QByteArray("1"), QByteArray("8406213957"), QByteArray(300, '7')}) {
        const QByteArray scrambled = fnEncStr(bytes, key);
        EXPECT_EQ(scrambled.size(), bytes.size());
        EXPECT_EQ(fnDecStr(scrambled, key), bytes);
        // Scrambled bytes survive the trip through UTF-16 text.
        EXPECT_EQ(fnStrTo8Bit(fn8BitToStr(scrambled)), scrambled);
    }
}

TEST(LineScramble, KeyWalk)
{
    // Key bytes are added modulo 256: 0xFF + 0x31 ('1') = 0x130, which leaves 0x30.
    EXPECT_EQ(fnEncStr("\xff", "1"), QByteArray("\x30"));
    EXPECT_EQ(fnDecStr("\x30", "1"), QByteArray("\xff"));
    // A key shorter than the text starts over: A+1, A+2, A+1 gives BCB.
    EXPECT_EQ(fnEncStr("AAA", "\x01\x02"), QByteArray("BCB"));
    EXPECT_EQ(fnEncStr("A", "\x01\x02\x03"), QByteArray("B"));
    EXPECT_EQ(fnEncStr("same", "12345"), fnEncStr("same", "12345"));
    EXPECT_EQ(fnEncStr("", "12345"), QByteArray());
}

TEST(LineScramble, IntegrityValueSeesEverySwappedPair)
{
    EXPECT_EQ(fnStrChk(QByteArray()), 0);
    for (int position = 0; position < 40; ++position) {
        for (int a = 0; a < 256; ++a) {
            // Starting at a + 1 leaves out equal bytes, whose swap would give the same text and so
            // the same value.
            for (int b = a + 1; b < 256; ++b) {
                QByteArray text(position + 2, '5');
                text[position] = char(a);
                text[position + 1] = char(b);
                QByteArray swapped = text;
                std::swap(swapped[position], swapped[position + 1]);
                ASSERT_NE(fnStrChk(text), fnStrChk(swapped)) << position << " " << a << " " << b;
            }
        }
    }
}
