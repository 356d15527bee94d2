/*
 * Formats, cuts and packs text for fixed-column records, and tests rectangles against each other.
 * Whole numbers and times are formatted through fnIntToStrZeroFloat, which answers with asterisks
 * when a value does not fit; fnFormatTime looks for those asterisks in its own result. Positions
 * in a text count from 1 here while QString counts from 0, hence the subtractions of 1. Nothing is
 * kept between calls, so the order of calls does not matter.
 */
#include "Util1.h"

#include <QList>

#include <cmath>
#include <cstdio>

QString fnGetTimeSeparator()
{
    // Files and captions use one fixed separator so that stored texts read back on any locale.
    return QStringLiteral(":");
}

QString fnGetDecimalSeparator()
{
    return QStringLiteral(".");
}

// The number is first filled with blanks on the left, then the blanks become zeros, which leaves a
// minus in the middle: -5 at width 4 becomes 00-5 and finally -005. The sign takes up one of the
// places.
QString fnIntToStrZeroFloat(int width, int decimals, double value)
{
    if (width <= 0)
        return QString();
    if (!std::isfinite(value))
        return fnReplicate(QLatin1Char('*'), width);
    // The limits keep the text inside the buffer: the largest double has 309 digits before the
    // point, so with sign, point and 30 decimals it needs 341 characters.
    decimals = qBound(0, decimals, 30);
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%*.*f", qMin(width, 400), decimals, value);
    QString blankFilled = QString::fromLatin1(buffer);
    blankFilled.replace(QLatin1Char('.'), fnGetDecimalSeparator());
    QString zeroFilled = blankFilled;
    zeroFilled.replace(QLatin1Char(' '), QLatin1Char('0'));
    // The width given to snprintf is only a minimum, so a longer text means the value does not
    // fit: 1000 at width 3 gives three asterisks.
    if (zeroFilled.size() > width)
        return fnReplicate(QLatin1Char('*'), width);
    const int signAt = blankFilled.indexOf(QLatin1Char('-'));
    if (signAt < 0)
        return zeroFilled;
    // The sign moves to the front; the width stays the same.
    return QLatin1Char('-') + zeroFilled.left(signAt) + zeroFilled.mid(signAt + 1);
}

QString fnIntToStrZero(int value, int width)
{
    return fnIntToStrZeroFloat(width, 0, static_cast<double>(value));
}

QString fnStrPadR(const QString& text, int n)
{
    if (n <= 0)
        return QString();
    if (text.size() >= n)
        return text.left(n);
    return text + fnStrSpace(n - int(text.size()));
}

QString fnStrSpace(int n)
{
    return fnReplicate(QLatin1Char(' '), n);
}

QString fnReplicate(QChar c, int n)
{
    return n > 0 ? QString(n, c) : QString();
}

QString fnRTrim(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

QString fnLTrim(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == QLatin1Char(' '))
        ++start;
    return text.mid(start);
}

QString fnStrRight(const QString& text, int n)
{
    // QString::right returns the whole text for a negative count, so that case is answered here.
    if (n <= 0)
        return QString();
    return text.right(n);
}

QString fnReplace(const QString& find, const QString& replacement, const QString& text)
{
    if (find.size() != 1)
        return text;
    // The result is built apart from the source, so a replacement that contains the searched
    // character is not replaced again.
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c == find.at(0))
            result += replacement;
        else
            result += c;
    }
    return result;
}

QString fnStrReplace(const QString& text, int position, int count, const QString& replacement)
{
    // For abcdef with position 3, count 2 and replacement X, this keeps ab, adds X and goes on
    // from index 4, giving abXef.
    const int before = qMax(0, position - 1);
    return text.left(before) + replacement + text.mid(qMax(0, position - 1 + qMax(0, count)));
}

int fnMin(int a, int b)
{
    return a < b ? a : b;
}

QString fnReturnToken(const QString& line, int n)
{
    static const QString separator = QStringLiteral("\",\"");
    int counter = 1;
    for (qsizetype pos = 0; pos < line.size(); ++pos) {
        if (counter == n) {
            // The counter rises on the comma between two fields, so pos is now at the field's
            // opening quote. The cut keeps the closing quote, and both quotes are then taken off;
            // the last field has no separator after it and runs to the end of the line.
            QString piece = line.mid(pos);
            const qsizetype cut = piece.indexOf(separator);
            if (cut >= 0)
                piece = piece.left(cut + 1);
            return piece.size() >= 2 ? piece.mid(1, piece.size() - 2) : QString();
        }
        if (counter < n && pos >= 1 && line.mid(pos - 1, 3) == separator)
            ++counter;
    }
    return QString();
}

QString fnFormatTime(int seconds, int hourWidth)
{
    const int hours = seconds / 3600;
    const int minutes = (seconds - hours * 3600) / 60;
    const int secs = (seconds - hours * 3600) % 60;
    const QString sep = fnGetTimeSeparator();
    const QString result = fnIntToStrZero(hours, hourWidth) + sep + fnIntToStrZero(minutes, 2) + sep + fnIntToStrZero(secs, 2);
    // Hours that overflow their field turn the whole time into nines: 360000 seconds at hour width
    // 2 would start with two asterisks and becomes 99:99:99.
    if (result.startsWith(QStringLiteral("**")))
        return QStringLiteral("99") + sep + QStringLiteral("99") + sep + QStringLiteral("99");
    return result;
}

double fnStatPerc(int a, int b)
{
    // Added in 64 bits, so two large counts cannot overflow the sum.
    const qint64 total = qint64(a) + qint64(b);
    if (total == 0)
        return 0.0;
    const float percentage = float(a) * 100.0f / float(total);
    char buffer[64];
    // Going through text rounds the share to one decimal: 1 and 2 give 33.3.
    std::snprintf(buffer, sizeof buffer, "%05.1f", double(percentage));
    return std::strtod(buffer, nullptr);
}

namespace {
// Missing places and characters that are not digits count as 0 but keep their place value: three
// digits read from 12 give 120.
int digitsValue(const QByteArray& digits, int from, int count)
{
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        const char c = i < digits.size() ? digits.at(i) : '0';
        value = value * 10 + ((c >= '0' && c <= '9') ? c - '0' : 0);
    }
    return value;
}
}

// Three digits go into the first byte and two into the second, each plus 33: 12345 gives bytes 156
// and 78. The first three digits must not exceed 222 to fit a byte.
QByteArray fn5NumTo2Chr(const QByteArray& fiveDigits)
{
    QByteArray result(2, '\0');
    result[0] = char(digitsValue(fiveDigits, 0, 3) + 33);
    result[1] = char(digitsValue(fiveDigits, 3, 2) + 33);
    return result;
}

// The flag shares the second byte with the last two digits: 0712 gives 40 and 62 without it, 40
// and 112 with it. The two cases stay distinct while those digits are below 50.
QByteArray fn4DateTo2Chr(bool flag, const QByteArray& fourDigits)
{
    int b = digitsValue(fourDigits, 2, 2);
    if (flag)
        b += 50;
    QByteArray result(2, '\0');
    result[0] = char(digitsValue(fourDigits, 0, 2) + 33);
    result[1] = char(b + 50);
    return result;
}

QString fnGSReadData(const QString& record, int kind)
{
    // Positions of the characters to keep, counted from 1. Kind 1 skips the first character and
    // then every third one, so a blank followed by 12:34:56 gives 123456.
    QList<int> positions;
    switch (kind) {
    case 1: positions = {2, 3, 5, 6, 8, 9}; break;
    case 2: positions = {3, 4, 6, 7, 9, 10}; break;
    case 3: for (int p = 3; p <= 25; p += 2) positions << p; break;
    case 4: for (int p = 2; p <= 24; p += 2) positions << p; break;
    case 5: positions = {2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18}; break;
    default: return QString();
    }
    QString result;
    // A short record gives a shorter result, without padding for the places it lacks.
    for (const int p : positions)
        if (p <= record.size())
            result += record.at(p - 1);
    return result;
}

namespace {
bool pointIn(int x, int y, const TRect16& b)
{
    return b.left <= x && x <= b.right && b.top <= y && y <= b.bottom;
}
bool between(int v, int low, int high)
{
    return low <= v && v <= high;
}
// A sample every 50 pixels down the left or right edge of A that falls inside B's rows.
bool edgeSampleInside(const TRect16& a, const TRect16& b)
{
    for (int y = a.top; y <= a.bottom; y += 50)
        if (between(y, b.top, b.bottom))
            return true;
    return false;
}
}

// The arguments are not interchangeable: the corners and upright edges of a are tested against b.
// Borders count as inside.
bool fnIsInRect(const TRect16& a, const TRect16& b)
{
    if (pointIn(a.left, a.top, b) || pointIn(a.right, a.bottom, b) || pointIn(a.right, a.top, b) || pointIn(a.left, a.bottom, b))
        return true;
    if (between(a.left, b.left, b.right) || between(a.right, b.left, b.right))
        return edgeSampleInside(a, b);
    return false;
}

int32_t fnAreaRect(const TRect16& a, const TRect16& b)
{
    // The corner found inside b tells which sides bound the overlap. With a from (10, 10) to (30,
    // 30) and b from (0, 0) to (20, 20), it is 10 times 10, or 100.
    if (pointIn(a.left, a.top, b))
        return int32_t(b.right - a.left) * int32_t(b.bottom - a.top);
    if (pointIn(a.right, a.bottom, b))
        return int32_t(a.right - b.left) * int32_t(a.bottom - b.top);
    if (pointIn(a.right, a.top, b))
        return int32_t(a.right - b.left) * int32_t(b.bottom - a.top);
    if (pointIn(a.left, a.bottom, b))
        return int32_t(b.right - a.left) * int32_t(a.bottom - b.top);
    if ((between(a.left, b.left, b.right) || between(a.right, b.left, b.right)) && edgeSampleInside(a, b)) {
        if (between(a.left, b.left, b.right))
            return int32_t(b.right - a.left) * int32_t(a.bottom - a.top);
        return int32_t(a.right - b.left) * int32_t(a.bottom - a.top);
    }
    return 0;
}
