/*
 * Formats and parses the text fields of the statistics records. Numbers are written at a fixed
 * width and read back by a strict parser, so a blank or overflowed field is recognised instead of
 * being taken for a number. Player names pass a check before they become keys or sections.
 */
#include "Stat_Text.h"

#include "C_TMessages.h"
#include "Util1.h"

#include <limits>

bool fnStatParseInt(const QString& text, qint64& value)
{
    const qsizetype start = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    // Eighteen digits always fit a qint64, so the loop below cannot overflow. On failure value
    // keeps what it had.
    if (text.size() <= start || text.size() - start > 18)
        return false;
    qint64 result = 0;
    for (qsizetype i = start; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        result = result * 10 + (c.unicode() - '0');
    }
    value = start ? -result : result;
    return true;
}

bool fnStatParseInt(const QString& text, int& value)
{
    // Parsed wide first and then checked against the range of int, so 3000000000 fails rather than
    // wraps.
    qint64 wide = 0;
    if (!fnStatParseInt(text, wide) || wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
        return false;
    value = int(wide);
    return true;
}

QString fnStatIntToStrZero(qint64 value, int width)
{
    if (width <= 0)
        return QString();
    QString digits = QString::number(value < 0 ? -value : value);
    // The sign takes one column of the width: -42 in six columns is "-00042", while 100000 in five
    // becomes "*****".
    const int room = value < 0 ? width - 1 : width;
    if (digits.size() > room)
        return fnReplicate(QLatin1Char('*'), width);
    digits = fnReplicate(QLatin1Char('0'), room - int(digits.size())) + digits;
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

QString fnStatFieldText(const QString& text, int width)
{
    QString field = fnStrPadR(text, width);
    // Replaced after the padding, one character for one, so the width stays the same.
    for (QChar& c : field)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char('?');
    return field;
}

QString fnStatClockText(const QTime& oTime)
{
    const QString sep = fnGetTimeSeparator();
    return fnStatIntToStrZero(oTime.hour(), 2) + sep + fnStatIntToStrZero(oTime.minute(), 2) + sep + fnStatIntToStrZero(oTime.second(), 2);
}

bool fnStatNameUsable(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char(' ')))
        return false;
    for (const QChar c : name)
        if (c == QLatin1Char('=') || c == QLatin1Char('[') || c == QLatin1Char(']') || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    return true;
}

bool fnStatNameUsableOrReport(const QString& name)
{
    if (fnStatNameUsable(name))
        return true;
    Util1::fnMsg(QStringLiteral("The player name \"") + name + QStringLiteral("\" cannot be used in the statistics files."));
    return false;
}
