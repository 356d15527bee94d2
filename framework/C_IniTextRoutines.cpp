/*
 * Serves INI texts in two ways. Window positions and single strings go through C_TIniFile, while
 * the section readers scan the lines of fnReadTextFileLines themselves: a section starts at a line
 * beginning with its bracketed name and ends at the next line beginning with '['. Functions that
 * build their own C_TIniFile for writing call UpdateFile once, after the last write, and show a
 * message when it fails, so callers get no error result.
 */
#include "C_IniTextRoutines.h"

#include "C_Files.h"
#include "C_TIniFile.h"
#include "C_TMessages.h"
#include "C_TScreen.h"
#include "CodePage1252.h"

#include <QCoreApplication>

QStringList fnReadTextFileLines(const QString& file)
{
    bool ok = false;
    const QByteArray bytes = fnReadWholeFile(file, &ok);
    if (!ok || bytes.isEmpty())
        return {};
    // split gives at least one piece, so last() is valid. "a\nb\n" becomes "a", "b" and "", and
    // only that final empty piece goes; blank lines further up stay.
    QStringList lines = fn8BitToStr(bytes).split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines;
}

void fnFormSavePosition(const QString& iniPath, const QString& windowName, int left, int top, bool visible)
{
    C_TIniFile ini(iniPath);
    ini.WriteInteger(QStringLiteral("Forms"), windowName + QStringLiteral("_Left"), left);
    ini.WriteInteger(QStringLiteral("Forms"), windowName + QStringLiteral("_Top"), top);
    ini.WriteBool(QStringLiteral("Forms"), windowName + QStringLiteral("_Visible"), visible);
    if (!ini.UpdateFile())
        Util1::fnMsg(QStringLiteral("Error saving the file: ") + iniPath);
}

void fnFormReadPosition(const QString& iniPath, const QString& windowName, int& left, int& top, bool& visible)
{
    const C_TIniFile ini(iniPath);
    // Only an exact "Y" counts as visible; a missing key reads as "N".
    visible = ini.ReadString(QStringLiteral("Forms"), windowName + QStringLiteral("_Visible"), QStringLiteral("N")) == QStringLiteral("Y");
    left = ini.ReadInteger(QStringLiteral("Forms"), windowName + QStringLiteral("_Left"), -1, -kScreenPlaceLimit, kScreenPlaceLimit);
    top = ini.ReadInteger(QStringLiteral("Forms"), windowName + QStringLiteral("_Top"), -1, -kScreenPlaceLimit, kScreenPlaceLimit);
}

void fnFormRestorePosition(const QString& iniPath, const QString& windowName, int& left, int& top, bool& visible, int windowWidth,
                           int windowHeight)
{
    fnFormReadPosition(iniPath, windowName, left, top, visible);
    const int screenWidth = C_TScreen::GetWidth();
    const int screenHeight = C_TScreen::GetHeight();
    // On a screen 1920 wide, a window of width 600 saved at 1800 gives 1800 + 200 > 1920 and moves
    // to 1720; at 1720 or less it stays.
    if (left + windowWidth / 3 > screenWidth)
        left = screenWidth - windowWidth / 3;
    if (top + windowHeight / 3 > screenHeight)
        top = screenHeight - windowHeight / 3;
}

// True only when every key was found. Otherwise, a missing file included, values still holds what
// was found and the defaults for the rest.
bool fnIniFileReadStringList(const QString& file, const QString& section, const QStringList& keys, const QStringList& defaults,
                             QStringList& values)
{
    // Padded to the length of keys, so that values[k] exists for every k even when defaults is
    // shorter.
    values = defaults;
    while (values.size() < keys.size())
        values << QString();
    if (!fnFileExists(file))
        return false;
    // The closing bracket is part of the match, so a search for "Top" does not stop at "[Top10]".
    const QString header = QLatin1Char('[') + section + QLatin1Char(']');
    QList<bool> found(keys.size(), false);
    qsizetype foundCount = 0;
    bool inSection = false;
    for (const QString& line : fnReadTextFileLines(file)) {
        if (!inSection) {
            if (!line.startsWith(header))
                continue;
            inSection = true;
        } else if (line.startsWith(QLatin1Char('['))) {
            break;
        }
        for (qsizetype k = 0; k < keys.size(); ++k) {
            // The '=' belongs to the match, so the key "Time" does not take "Time2=5". One space
            // before it is accepted, and spaces after it stay in the value: "Time = 5" gives " 5".
            if (line.startsWith(keys[k] + QLatin1Char('=')) || line.startsWith(keys[k] + QStringLiteral(" ="))) {
                values[k] = line.mid(line.indexOf(QLatin1Char('=')) + 1);
                // A repeated key overwrites its value but counts once, or the scan would end too
                // early. Keys A and B with the lines A=1, A=2, B=3 give 2 and 3.
                if (!found[k]) {
                    found[k] = true;
                    ++foundCount;
                }
                break;
            }
        }
        if (foundCount == keys.size())
            return true;
    }
    return false;
}

void fnIniFileReplaceStringList(const QString& file, const QString& section, const QStringList& keys, const QStringList& values)
{
    C_TIniFile ini(file);
    for (qsizetype i = 0; i < keys.size() && i < values.size(); ++i)
        ini.WriteString(section, keys[i], values[i]);
    if (!ini.UpdateFile())
        Util1::fnMsg(QStringLiteral("Error saving the file: ") + file);
}

void fnIniFileReadSections(const QString& file, QStringList& names)
{
    names.clear();
    // Cuts the first and last characters, so the bracket must close the line: "[Top]" has 5
    // characters and mid(1, 3) gives "Top".
    for (const QString& line : fnReadTextFileLines(file))
        if (line.startsWith(QLatin1Char('[')))
            names << line.mid(1, line.size() - 2);
}

void fnIniFileReadSection(const QString& file, const QString& section, QStringList& keys)
{
    keys.clear();
    const QString header = QLatin1Char('[') + section + QLatin1Char(']');
    bool inSection = false;
    for (const QString& line : fnReadTextFileLines(file)) {
        if (!inSection) {
            inSection = line.startsWith(header);
            // The header itself is skipped here; the test below would take its '[' for the start
            // of the next section.
            continue;
        }
        if (line.startsWith(QLatin1Char('[')))
            break;
        if (line.isEmpty())
            continue;
        // Each non-empty line adds one entry: a line without '=' adds an empty key, and "Time =5"
        // adds "Time".
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        QString key = equals < 0 ? QString() : line.left(equals);
        while (key.endsWith(QLatin1Char(' ')))
            key.chop(1);
        keys << key;
    }
}

QString fnIniFileReadString(C_TIniFile* ini, const QString& file, const QString& section, const QString& key, const QString& defaultValue)
{
    if (ini)
        return ini->ReadString(section, key, defaultValue);
    return C_TIniFile(file).ReadString(section, key, defaultValue);
}

void fnIniFileWriteString(C_TIniFile* ini, const QString& file, const QString& section, const QString& key, const QString& value)
{
    // A given ini only takes the value; calling UpdateFile on it is left to the caller, who can so
    // gather several writes into one save.
    if (ini) {
        ini->WriteString(section, key, value);
        return;
    }
    C_TIniFile own(file);
    own.WriteString(section, key, value);
    if (!own.UpdateFile())
        Util1::fnMsg(QStringLiteral("Error saving the file: ") + file);
}

void fnReplaceSubStrInFile(const QString& file, int position, const QString& oldText, const QString& newText,
                           const std::function<void(int)>& progress)
{
    if (!fnFileExists(file))
        return;
    const C_TScreenBusy busy;
    bool ok = false;
    const QByteArray bytes = fnReadWholeFile(file, &ok);
    if (!ok) {
        Util1::fnMsg(QStringLiteral("Error creating temp file."));
        return;
    }
    // Only the pieces change: every line keeps its own line end (LF, CR LF or none) and an empty file
    // stays empty. A file where nothing matched is not rewritten.
    QStringList lines = fn8BitToStr(bytes).split(QLatin1Char('\n'));
    // What follows the last line end is a line only when it holds something.
    const qsizetype lineCount = lines.size() - (lines.last().isEmpty() ? 1 : 0);
    bool changed = false;
    int done = 0;
    for (qsizetype i = 0; i < lineCount; ++i) {
        QString& line = lines[i];
        // With position 3, "ab" replaced by "X" turns "12ab9" into "12" + "X" + "9". The length
        // test matters for an empty oldText: mid past the end is empty too and would match on
        // lines too short to reach the position.
        if (position >= 1 && line.mid(position - 1, oldText.size()) == oldText && line.size() >= position - 1 + oldText.size()) {
            line = line.left(position - 1) + newText + line.mid(position - 1 + oldText.size());
            changed = changed || newText != oldText;
        }
        ++done;
        // Every tenth line reports and lets pending events run, so the window stays alive during a
        // long file. The text is already in memory by then.
        if (progress && done % 10 == 0) {
            progress(done);
            QCoreApplication::processEvents();
        }
    }
    // All pieces are joined, the empty last one included, so a final line end comes back.
    if (changed && !fnWriteFileAtomic(file, fnStrTo8Bit(lines.join(QLatin1Char('\n')))))
        Util1::fnMsg(QStringLiteral("Error in renaming the file: ") + file);
    // The closing report gives the full count: 25 lines report 10, 20 and 25.
    if (progress)
        progress(done);
}
