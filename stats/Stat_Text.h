#pragma once
// Small text helpers shared by the fixed-column records of the statistics files.
#include <QString>
#include <QTime>
#include <QtGlobal>

// A whole number written as an optional "-" followed by digits only; false for anything else
// (blanks, "******" overflow marks, empty text).
bool fnStatParseInt(const QString& text, qint64& value);
bool fnStatParseInt(const QString& text, int& value);
// Zero-padded to the width with the sign first, as every numeric field; "*" x width when too wide.
QString fnStatIntToStrZero(qint64 value, int width);
// The clock time of a record, "hh:mm:ss".
QString fnStatClockText(const QTime& oTime);
// A text field of a fixed-column line: cut or blank-padded to the width; control characters become
// "?" so a name can never split a line.
QString fnStatFieldText(const QString& text, int width);
// Whether a player name can be a key or section name of a statistics file: not empty, no "=", "[",
// "]", control characters or leading blank. The players dialog refuses such names before they exist;
// this guard keeps a stray one from corrupting a file.
bool fnStatNameUsable(const QString& name);
// fnStatNameUsable, saying so when the name cannot be used.
bool fnStatNameUsableOrReport(const QString& name);
