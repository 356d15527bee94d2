#pragma once
// Keys and bucket hash of a resource block. Shared, header only, by the block reader here and by the
// block writer of the resource packer, so both always agree on how a name becomes a key and a bucket.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <optional>

namespace ResourceKey {

// Raw-data resources; the only type the program asks for.
inline constexpr int kRawDataType = 10;
// Longest key, type character included, that a lookup accepts.
inline constexpr qsizetype kMaxKeyBytes = 127;
// Marks the end of a hash chain and an empty bucket.
inline constexpr quint32 kNoEntry = 0xFFFFFFFFu;

inline char foldAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// ELF hash over the key's bytes, each folded to lower case first.
inline quint32 bucketHash(QByteArrayView key)
{
    quint32 h = 0;
    for (char c : key) {
        h = (h << 4) + quint8(foldAscii(c));
        const quint32 g = h & 0xF0000000u;
        if (g != 0)
            h ^= g >> 24;
        h &= ~g;
    }
    return h;
}

inline bool keysEqualIgnoringCase(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (foldAscii(a[i]) != foldAscii(b[i]))
            return false;
    }
    return true;
}

// Appends code point cp as UTF-8; false for values that are not characters.
inline bool appendUtf8(QByteArray& out, quint32 cp)
{
    if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return false;
    if (cp < 0x80) {
        out.append(char(cp));
    } else if (cp < 0x800) {
        out.append(char(0xC0 | (cp >> 6)));
        out.append(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.append(char(0xE0 | (cp >> 12)));
        out.append(char(0x80 | ((cp >> 6) & 0x3F)));
        out.append(char(0x80 | (cp & 0x3F)));
    } else {
        out.append(char(0xF0 | (cp >> 18)));
        out.append(char(0x80 | ((cp >> 12) & 0x3F)));
        out.append(char(0x80 | ((cp >> 6) & 0x3F)));
        out.append(char(0x80 | (cp & 0x3F)));
    }
    return true;
}

inline std::optional<char> typeChar(int type, bool numbered)
{
    if (type < 0)
        return std::nullopt;
    const int code = type * 2 + (numbered ? 1 : 2);
    if (code > 0x7F)
        return std::nullopt;
    return char(code);
}

// Key of a named resource: type character, then the name with A-Z folded to lower case.
// No key for an empty name, a name with a character outside 0x01-0x7F, or a key over the length limit.
inline std::optional<QByteArray> namedKey(int type, const QString& name)
{
    const std::optional<char> tc = typeChar(type, false);
    if (!tc || name.isEmpty() || name.size() + 1 > kMaxKeyBytes)
        return std::nullopt;
    QByteArray key;
    key.reserve(name.size() + 1);
    key.append(*tc);
    for (QChar ch : name) {
        const char16_t u = ch.unicode();
        if (u == 0 || u > 0x7F)
            return std::nullopt;
        key.append(foldAscii(char(u)));
    }
    return key;
}

// Key of a numbered resource: type character, then the character whose code is the number.
inline std::optional<QByteArray> numberedKey(int type, quint32 number)
{
    const std::optional<char> tc = typeChar(type, true);
    if (!tc)
        return std::nullopt;
    QByteArray key(1, *tc);
    if (!appendUtf8(key, number))
        return std::nullopt;
    return key;
}

// The key a lookup for (name, type) searches: "#" and decimal digits mean a number, anything else a name.
inline std::optional<QByteArray> lookupKey(const QString& name, int type)
{
    const bool numbered = name.size() >= 2 && name.at(0) == u'#'
        && std::all_of(name.begin() + 1, name.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
    if (numbered) {
        quint64 number = 0;
        for (qsizetype i = 1; i < name.size(); ++i) {
            number = number * 10 + quint64(name.at(i).unicode() - u'0');
            if (number > 0x10FFFF)
                return std::nullopt;
        }
        return numberedKey(type, quint32(number));
    }
    return namedKey(type, name);
}

} // namespace ResourceKey
