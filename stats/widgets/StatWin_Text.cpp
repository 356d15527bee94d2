/*
 * Formats percentages and dates in the user's locale, giving an empty string for a date or month
 * that cannot be read.
 */
#include "StatWin_Text.h"

#include <QDate>
#include <QLocale>
#include <cmath>

QString fnStatPercText(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Rounding comes before the whole-number test, so 49.96 becomes 50 and shows as "50", while
    // 12.34 shows as "12.3".
    const double rounded = std::round(value * 10.0) / 10.0;
    if (rounded == std::trunc(rounded))
        return locale.toString(qint64(rounded));
    return locale.toString(rounded, 'f', 1);
}

QString fnStatShortDate(const QString& sYyyymmdd)
{
    if (sYyyymmdd.size() != 8)
        return QString();
    const QDate date = QDate::fromString(sYyyymmdd, QStringLiteral("yyyyMMdd"));
    return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : QString();
}

QString fnStatMonthText(const QString& sYyyymm)
{
    bool yearOk = false;
    bool monthOk = false;
    const int year = sYyyymm.left(4).toInt(&yearOk);
    const int month = sYyyymm.mid(4, 2).toInt(&monthOk);
    // A month of 13 makes the date invalid.
    const QDate date(year, month, 1);
    return sYyyymm.size() == 6 && yearOk && monthOk && date.isValid() ? QLocale().toString(date, QStringLiteral("MMM yy")) : QString();
}
