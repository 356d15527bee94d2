/*
 * Converts text to and from Windows-1252 with one mapping for both directions. Decoding computes
 * each character from its byte; encoding looks the character up in a hash filled by running the
 * same computation over all 256 byte values, so the two cannot drift apart. The checking functions
 * ask the same hash, so a text that passes fnHas8BitForm is encoded without a single "?" put in.
 */
#include "CodePage1252.h"

#include <QHash>
#include <array>

namespace {
// Characters of bytes 0x80..0x9F; the undefined ones map to their own code point.
constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t byteToChar(unsigned char b)
{
    return (b >= 0x80 && b <= 0x9F) ? kHighControlRange[b - 0x80] : char16_t(b);
}

// Built on the first call and shared afterwards. The 256 characters all differ, so no insert
// replaces an earlier one.
const QHash<char16_t, unsigned char>& charToByte()
{
    static const QHash<char16_t, unsigned char> table = [] {
        QHash<char16_t, unsigned char> t;
        for (int b = 0; b < 256; ++b)
            t.insert(byteToChar(static_cast<unsigned char>(b)), static_cast<unsigned char>(b));
        return t;
    }();
    return table;
}
}

QByteArray fnStrTo8Bit(const QString& text)
{
    const auto& table = charToByte();
    QByteArray result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const auto it = table.constFind(c.unicode());
        result.append(it != table.cend() ? char(it.value()) : '?');
    }
    return result;
}

QString fn8BitToStr(const QByteArray& bytes)
{
    QString result;
    result.reserve(bytes.size());
    for (const char b : bytes)
        result.append(QChar(byteToChar(static_cast<unsigned char>(b))));
    return result;
}

bool fnHas8BitForm(const QString& text)
{
    const auto& table = charToByte();
    for (const QChar c : text)
        if (!table.contains(c.unicode()))
            return false;
    return true;
}

QString fnCharactersWithout8BitForm(const QString& text)
{
    const auto& table = charToByte();
    QString missing;
    for (const char32_t c : text.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        // The range test comes first because the cast keeps only 16 bits: U+10041 would become
        // 0x0041 and be found as "A".
        if ((c > 0xFFFF || !table.contains(char16_t(c))) && !missing.contains(character))
            missing += character;
    }
    return missing;
}
