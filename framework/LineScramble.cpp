#include "LineScramble.h"

namespace {
// With a divisor of 1 every swap of two different adjacent bytes changes the value (checked exhaustively
// in the tests); the modulus adds a position-dependent term.
constexpr int64_t kChkDivisor = 1;
constexpr int64_t kChkModulus = 7;

QByteArray shift(const QByteArray& text, const QByteArray& key, int direction)
{
    QByteArray result(text.size(), '\0');
    if (key.isEmpty())
        return text;
    qsizetype j = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int value = static_cast<unsigned char>(text[i]) + direction * static_cast<unsigned char>(key[j]);
        result[i] = static_cast<char>(value & 0xFF);
        if (++j >= key.size())
            j = 0;
    }
    return result;
}
}

QByteArray fnEncStr(const QByteArray& plain, const QByteArray& key)
{
    return shift(plain, key, +1);
}

QByteArray fnDecStr(const QByteArray& scrambled, const QByteArray& key)
{
    return shift(scrambled, key, -1);
}

int32_t fnStrChk(const QByteArray& text)
{
    int64_t sum = 0;
    for (qsizetype index = 0; index < text.size(); ++index) {
        const int64_t c = static_cast<unsigned char>(text[index]);
        const int64_t i = index + 1;
        sum += c + i + (c * i) / kChkDivisor + (i + c) % kChkModulus;
    }
    return static_cast<int32_t>(static_cast<uint32_t>(sum));
}
