/*
 * Cuts the fixed-column lines of a game log into rows of text, and brings a typed shuffle number
 * to the 13 digits used there. The lines from fnReadGameLogLines serve both row builders, which
 * share the column helpers and walk the list from its end. Nothing is kept between calls.
 */
#include "J_GameNumberRows.h"

#include "C_Files.h"
#include "CodePage1252.h"
#include "Util1.h"

#include <QDate>
#include <QLocale>

namespace {
// A field of a log line by its 1-based columns, blank-padded when the line is short.
QString field(const QString& line, int first, int width)
{
    return fnStrPadR(line.mid(first - 1, width), width);
}

// The trailing blank is part of the test, and a line too short to reach column 114 counts as lost.
bool isWon(const QString& line)
{
    return field(line, 114, 4) == QLatin1String("Won ");
}

QString wonLostText(bool won)
{
    return won ? QStringLiteral("Won") : QStringLiteral("Lost");
}

// Entries that differ only in case keep the order they arrived in.
void sortWithoutCase(QStringList& list)
{
    std::stable_sort(list.begin(), list.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}
}

QStringList fnReadGameLogLines(const QString& sLogFile)
{
    if (sLogFile.isEmpty() || !fnFileExists(sLogFile))
        return {};
    QStringList lines = fn8BitToStr(fnReadWholeFile(sLogFile)).split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    // A file that ends in a line break splits into one empty last piece, which is no game.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// 20240230 parses as three numbers but is no calendar day, so it gives an empty text just as
// unreadable digits do.
QString fnLogDateText(const QString& yyyymmdd)
{
    bool okYear = false, okMonth = false, okDay = false;
    const int year = yyyymmdd.mid(0, 4).toInt(&okYear);
    const int month = yyyymmdd.mid(4, 2).toInt(&okMonth);
    const int day = yyyymmdd.mid(6, 2).toInt(&okDay);
    const QDate date(year, month, day);
    if (!okYear || !okMonth || !okDay || !date.isValid())
        return QString();
    return QLocale().toString(date, QLocale::ShortFormat);
}

QList<TGameNumberRow> fnPreviousGamesRows(const QStringList& logLines)
{
    QList<TGameNumberRow> rows;
    rows.reserve(logLines.size());
    for (auto it = logLines.crbegin(); it != logLines.crend(); ++it) {
        const QString& line = *it;
        rows.append({field(line, 135, 13).trimmed(), fnRTrim(field(line, 32, 50)), wonLostText(isWon(line)), fnLogDateText(field(line, 1, 8)),
                     fnRTrim(field(line, 83, 30))});
    }
    return rows;
}

QList<TGameNumberRow> fnLostGamesRows(const QStringList& logLines, const QString& sGameName)
{
    const QString game = fnRTrim(sGameName);
    if (game.isEmpty())
        return {};
    // One entry per line of the game: shuffle number (13), "01" won / "02" lost, player (30), date (8), time (8).
    QStringList entries;
    for (auto it = logLines.crbegin(); it != logLines.crend(); ++it) {
        const QString& line = *it;
        if (fnRTrim(field(line, 32, 50)) != game)
            continue;
        entries << field(line, 135, 13) + (isWon(line) ? QStringLiteral("01") : QStringLiteral("02")) + field(line, 83, 30) +
                       field(line, 1, 8) + field(line, 10, 8);
    }
    // Text order groups the entries by deal number and puts "01" before "02" within a number, so a
    // win is met before the losses it cancels. Losses of one deal follow by player, then by date
    // and time.
    sortWithoutCase(entries);

    // A deal won once disappears; of a deal never won the first entry stays.
    QStringList kept;
    QString remembered;
    bool haveRemembered = false;
    for (const QString& entry : entries) {
        const QString number = entry.left(13);
        if (entry.mid(13, 2) == QLatin1String("01")) {
            remembered = number;
            haveRemembered = true;
            continue;
        }
        // With entries A01, A02, B02, B02, the win drops A02 and the first B02 drops the second,
        // so one B row is left.
        if (haveRemembered && number == remembered)
            continue;
        kept << entry;
        remembered = number;
        haveRemembered = true;
    }

    // Ordered by the date and time of the loss.
    for (QString& entry : kept)
        entry = entry.mid(45, 16) + entry.left(45);
    // Entries now hold date (8), time (8), number (13), result (2) and player (30), so text order
    // is time order and the fields below start at 16, 29 and 31.
    sortWithoutCase(kept);

    QList<TGameNumberRow> rows;
    for (auto it = kept.crbegin(); it != kept.crend(); ++it) {
        const QString& entry = *it;
        rows.append({entry.mid(16, 13), QString(), wonLostText(entry.mid(29, 2) == QLatin1String("01")), fnLogDateText(entry.left(8)),
                     fnRTrim(entry.mid(31, 30))});
    }
    return rows;
}

// Leading zeros go before the length test, so 42 and 00042 both become eleven zeros and 42. Blanks
// and signs are refused like letters.
QString fnShuffleNumberFromText(const QString& sText, QString& sError)
{
    sError.clear();
    for (const QChar c : sText) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            sError = QStringLiteral("Numbers only are required.");
            return QString();
        }
    }
    QString digits = sText;
    while (digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    if (digits.isEmpty())
        return QString();
    // A longer number would silently become another deal.
    if (digits.size() > 13) {
        sError = QStringLiteral("A game number has at most 13 digits.");
        return QString();
    }
    return fnReplicate(QLatin1Char('0'), 13 - int(digits.size())) + digits;
}
