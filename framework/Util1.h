#pragma once
// Text and number routines: the building blocks of every fixed-column record, file name and caption.
// Their widths, signs and overflow rules are part of the data-file formats.
#include <QByteArray>
#include <QChar>
#include <QString>
#include <cstdint>

QString fnIntToStrZero(int value, int width);
QString fnIntToStrZeroFloat(int width, int decimals, double value);
QString fnStrPadR(const QString& text, int n);
QString fnStrSpace(int n);
QString fnReplicate(QChar c, int n);
QString fnRTrim(const QString& text);
QString fnLTrim(const QString& text);
QString fnStrRight(const QString& text, int n);
// Replaces every character equal to `find` (a one-character text; longer texts never match).
QString fnReplace(const QString& find, const QString& replacement, const QString& text);
// Characters 1..position-1, the replacement, then the characters from position+count on (1-based).
QString fnStrReplace(const QString& text, int position, int count, const QString& replacement);
int fnMin(int a, int b);
// The n-th field (1-based) of a list of double-quoted fields separated by commas.
QString fnReturnToken(const QString& line, int n);
QString fnGetTimeSeparator();
QString fnGetDecimalSeparator();
QString fnFormatTime(int seconds, int hourWidth);
double fnStatPerc(int a, int b);
QByteArray fn5NumTo2Chr(const QByteArray& fiveDigits);
QByteArray fn4DateTo2Chr(bool flag, const QByteArray& fourDigits);
QString fnGSReadData(const QString& record, int kind);

// Inclusive rectangle of 16-bit coordinates.
struct TRect16 {
    int16_t left = 0;
    int16_t top = 0;
    int16_t right = 0;
    int16_t bottom = 0;
};
bool fnIsInRect(const TRect16& a, const TRect16& b);
int32_t fnAreaRect(const TRect16& a, const TRect16& b);
