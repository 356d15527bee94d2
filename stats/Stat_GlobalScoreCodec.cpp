/*
 * Turns score and time values into fixed-width digit texts mixed with filler digits and closed by
 * a check number, and reads them back. The writers compute the check over the finished text,
 * fillers included; the readers extract the value, recompute the check over the same stretch and
 * compare. Scrambling is a separate step: texts are scrambled after they are built and must be
 * restored before they are read. Layout changes therefore have to be made in writer and reader
 * together.
 */
#include "Stat_GlobalScoreCodec.h"

#include "C_Random.h"
#include "CodePage1252.h"
#include "LineScramble.h"
#include "Stat_Text.h"
#include "Util1.h"

namespace {
constexpr int kTotalDigits = 12;
constexpr int kGameScoreDigits = 12;
constexpr int kGameTimeDigits = 6;
// Length before the check digits: one filler, then six groups of two digits and a filler, 1 + 6 *
// 3 = 19.
constexpr int kGameScoreText = 19;
// Two fillers, three digit pairs and a filler between pairs: 2 + 6 + 2 = 10.
constexpr int kGameTimeText = 10;
constexpr int kGameCheckDigits = 6;
constexpr int kTotalsCheckDigits = 8;

char fill(const TGlobalScoreFiller& filler)
{
    // An empty filler gives "0" throughout, and clamping keeps the result a single digit, so the
    // columns cannot shift.
    const int digit = filler ? filler() : 0;
    return char('0' + qBound(0, digit, 8));
}

QByteArray digits(qint64 value, int width)
{
    return fnStatIntToStrZero(value, width).toLatin1();
}

QByteArray checkText(const QByteArray& text, int width)
{
    return digits(fnStrChk(text), width);
}

bool number(const QString& text, qint64& value)
{
    return fnStatParseInt(text, value);
}
}

QString fnGlobalScoreScramble(const QByteArray& plain)
{
    return fn8BitToStr(fnEncStr(plain, QByteArray(kGlobalScoreKey)));
}

QByteArray fnGlobalScoreRestore(const QString& stored)
{
    return fnDecStr(fnStrTo8Bit(stored), QByteArray(kGlobalScoreKey));
}

QString fnGlobalScoreMissingValue(const QString& sKey)
{
    // For T03 the zeros after the marker read as check 0, the value that goes with zero totals in
    // fnGlobalScoreReadTotals.
    const QByteArray zeros(30, '0');
    return fnGlobalScoreScramble(sKey == QStringLiteral("T03") ? QByteArray(kGlobalScoreMarker) + zeros : zeros);
}

TGlobalScoreFiller fnGlobalScoreRandomFiller()
{
    return [] { return fnRandom(9); };
}

TGlobalScoreTotalTexts fnGlobalScoreTotalTexts(const TGlobalScoreTotals& totals, const TGlobalScoreFiller& filler)
{
    TGlobalScoreTotalTexts t;
    const QByteArray score = digits(totals.iScore, kTotalDigits);
    const QByteArray time = digits(totals.iTime, kTotalDigits);
    // T01: f f, each digit followed by a filler, f f; T02: f, each digit followed by a filler, f f f.
    t.sT01 += fill(filler);
    t.sT01 += fill(filler);
    for (const char c : score) {
        t.sT01 += c;
        t.sT01 += fill(filler);
    }
    t.sT01 += fill(filler);
    t.sT01 += fill(filler);
    t.sT02 += fill(filler);
    for (const char c : time) {
        t.sT02 += c;
        t.sT02 += fill(filler);
    }
    for (int i = 0; i < 3; ++i)
        t.sT02 += fill(filler);
    const QByteArray marker(kGlobalScoreMarker);
    // The order marker, T01, T02 must match the one used in fnGlobalScoreReadTotals.
    t.sT03 = marker + checkText(marker + t.sT01 + t.sT02, kTotalsCheckDigits);
    return t;
}

QByteArray fnGlobalScoreGameScoreText(qint64 iScore, const TGlobalScoreFiller& filler)
{
    const QByteArray score = digits(iScore, kGameScoreDigits);
    QByteArray text(1, fill(filler));
    // With filler 7, score 12345 is padded to 000000012345 and becomes 7007007007017237457, to
    // which the check is added.
    for (int pair = 0; pair < 6; ++pair) {
        text += score.mid(pair * 2, 2);
        text += fill(filler);
    }
    return text + checkText(text, kGameCheckDigits);
}

QByteArray fnGlobalScoreGameTimeText(qint64 iTime, const TGlobalScoreFiller& filler)
{
    const QByteArray time = digits(iTime, kGameTimeDigits);
    QByteArray text;
    text += fill(filler);
    text += fill(filler);
    // No filler follows the last pair: with filler 7, time 754 is padded to 000754 and becomes
    // 7700707754.
    for (int pair = 0; pair < 3; ++pair) {
        if (pair > 0)
            text += fill(filler);
        text += time.mid(pair * 2, 2);
    }
    return text + checkText(text, kGameCheckDigits);
}

bool fnGlobalScoreReadTotals(const QByteArray& sT01, const QByteArray& sT02, const QByteArray& sT03, TGlobalScoreTotals& totals)
{
    qint64 score = 0, time = 0, check = 0;
    if (!number(fnGSReadData(QString::fromLatin1(sT01), 3), score) || !number(fnGSReadData(QString::fromLatin1(sT02), 4), time) ||
        !number(QString::fromLatin1(sT03.mid(4, kTotalsCheckDigits)), check))
        return false;
    // The check is waived only when score, time and check are all zero; a zero check beside a
    // nonzero value is still compared.
    if ((check != 0 || score != 0 || time != 0) && fnStrChk(sT03.left(4) + sT01 + sT02) != check)
        return false;
    totals.iScore = score;
    totals.iTime = time;
    return true;
}

bool fnGlobalScoreReadGame(const QByteArray& sGS, const QByteArray& sGT, TGlobalScoreGame& game)
{
    qint64 score = 0, scoreCheck = 0, time = 0, timeCheck = 0;
    if (!number(fnGSReadData(QString::fromLatin1(sGS), 5), score) ||
        !number(QString::fromLatin1(sGS.mid(kGameScoreText, kGameCheckDigits)), scoreCheck) ||
        !number(fnGSReadData(QString::fromLatin1(sGT), 2), time) ||
        !number(QString::fromLatin1(sGT.mid(kGameTimeText, kGameCheckDigits)), timeCheck))
        return false;
    if ((score != 0 || scoreCheck != 0) && fnStrChk(sGS.left(kGameScoreText)) != scoreCheck)
        return false;
    if ((time != 0 || timeCheck != 0) && fnStrChk(sGT.left(kGameTimeText)) != timeCheck)
        return false;
    // Assigned only after both values pass, so a failed read leaves the caller's game as it was.
    game.iScore = score;
    game.iTime = time;
    return true;
}
