#include "C_RandomBackgroundFile.h"

#include "C_TIniFile.h"
#include "CodePage1252.h"

#include <QSet>

namespace {

const QString kSection = QStringLiteral("Backgrounds");
constexpr QChar kMark = QLatin1Char('%');

bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool has8BitForm(char32_t c)
{
    return c <= 0xFFFF && fnHas8BitForm(QString(QChar(char16_t(c))));
}

// What the INI reader gives back unchanged as a key: it trims keys, ends them at "=", takes "[" lines
// for sections and ";" lines for comments, and reads the file as 8-bit text.
bool heldAsItIs(const QString& text)
{
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    if (first == QLatin1Char('[') || first == QLatin1Char(';') || first == kMark || first.isSpace() || text.back().isSpace())
        return false;
    for (const QChar c : text)
        if (c == QLatin1Char('=') || isControl(c.unicode()))
            return false;
    return fnHas8BitForm(text);
}

QString escaped(const QString& text, bool bEveryLetter)
{
    const QList<uint> points = text.toUcs4();
    // The reader trims the key's end.
    qsizetype end = points.size();
    while (end > 0 && QChar::isSpace(points.at(end - 1)))
        --end;
    QString key(kMark);
    for (qsizetype i = 0; i < points.size(); ++i) {
        const char32_t c = points.at(i);
        bool bPlain = i < end && c != kMark.unicode() && c != U'=' && !isControl(c) && has8BitForm(c);
        // Letters of a case twin are written as bytes: two keys equal but for case would be one key.
        if (bEveryLetter && bPlain)
            bPlain = c < 0x80 && !QChar::isLetter(c);
        if (bPlain) {
            key += QChar(char16_t(c));
            continue;
        }
        for (const char byte : QString::fromUcs4(&c, 1).toUtf8())
            key += kMark + QStringLiteral("%1").arg(uint(uchar(byte)), 2, 16, QLatin1Char('0')).toUpper();
    }
    return key;
}

bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
}

} // namespace

QStringList C_RandomBackgroundFile::KeysOf(const QStringList& texts)
{
    QStringList keys;
    QSet<QString> folded;
    for (const QString& text : texts) {
        const QString fold = text.toCaseFolded();
        const bool bCaseTwin = folded.contains(fold);
        folded.insert(fold);
        keys << (!bCaseTwin && heldAsItIs(text) ? text : escaped(text, bCaseTwin));
    }
    return keys;
}

QString C_RandomBackgroundFile::TextOfKey(const QString& sKey)
{
    if (!sKey.startsWith(kMark))
        return sKey;
    QByteArray bytes;
    for (qsizetype i = 1; i < sKey.size(); ++i) {
        if (sKey.at(i) != kMark) {
            bytes += QString(sKey.at(i)).toUtf8();
            continue;
        }
        // Not a key of ours (a text written as it is by an older writer): the key is the text.
        if (i + 2 >= sKey.size() || !isHexDigit(sKey.at(i + 1)) || !isHexDigit(sKey.at(i + 2)))
            return sKey;
        bytes += char(sKey.mid(i + 1, 2).toUInt(nullptr, 16));
        i += 2;
    }
    const QString text = QString::fromUtf8(bytes);
    return text.toUtf8() == bytes ? text : sKey;
}

QList<TRandomBackgroundEntry> C_RandomBackgroundFile::Read(const QString& sPath)
{
    QList<TRandomBackgroundEntry> entries;
    const C_TIniFile ini(sPath);
    for (const QString& key : ini.ReadSection(kSection))
        entries << TRandomBackgroundEntry{TextOfKey(key), ini.ReadString(kSection, key, QString())};
    return entries;
}

bool C_RandomBackgroundFile::Write(const QString& sPath, const QList<TRandomBackgroundEntry>& entries)
{
    QList<TRandomBackgroundEntry> kept;
    QSet<QString> texts;
    for (const TRandomBackgroundEntry& entry : entries)
        if (!texts.contains(entry.sText)) {
            texts.insert(entry.sText);
            kept << entry;
        }
    QStringList keyTexts;
    for (const TRandomBackgroundEntry& entry : kept)
        keyTexts << entry.sText;
    const QStringList keys = KeysOf(keyTexts);
    C_TIniFile ini(sPath);
    ini.EraseSection(kSection);
    for (qsizetype i = 0; i < kept.size(); ++i)
        ini.WriteString(kSection, keys.at(i), kept.at(i).sValue);
    return ini.UpdateFile();
}
