#pragma once
// The system's 8-bit code page (Windows-1252). All 256 bytes round-trip: the five bytes the code page
// leaves undefined map to the characters of the same code point.
#include <QByteArray>
#include <QString>

// Characters without an 8-bit form become "?".
QByteArray fnStrTo8Bit(const QString& text);
QString fn8BitToStr(const QByteArray& bytes);
// Whether every character of the text has an 8-bit form.
bool fnHas8BitForm(const QString& text);
// The characters of the text that have no 8-bit form, each whole code point once, in order.
QString fnCharactersWithout8BitForm(const QString& text);
