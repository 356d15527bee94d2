#pragma once
// Texts the statistics windows show: percentages, dates and the number fields of fixed-column records.
#include <QString>

// A percentage as "##0.#": one decimal, none when it is 0 ("62.5", "50", "0"), the user's decimal point.
QString fnStatPercText(double value);
// "yyyymmdd" in the user's short date format; empty when it is not a date.
QString fnStatShortDate(const QString& sYyyymmdd);
// "mmm yy" of a "yyyymm" month, with the user's month names; empty when it is not a month.
QString fnStatMonthText(const QString& sYyyymm);
