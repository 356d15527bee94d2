/*
 * Keeps the player's own layouts under numbers in one folder, so that a name can change without
 * touching the layout file. The index cl.dat has one line per layout, the name padded to 50
 * characters followed by a five-digit number; cl2.dat holds the last number given out, and
 * cl_NNNNN.dat is the layout file. Nothing is cached: each lookup reads the index again, and each
 * change rewrites it whole. Saving a name reserves the number that the layout file name is then
 * built from, while renaming and deleting go through the index line first.
 */
#include "TMahJong_Base.h"

#include "C_App_Config.h"
#include "C_CharacterList.h"
#include "C_Files.h"
#include "C_TMessages.h"
#include "CodePage1252.h"
#include "Jong_Constants.h"
#include "Util1.h"

#include <QDir>
#include <algorithm>

namespace {
constexpr int kNameWidth = 50;
constexpr int kLastCustomGame = 99999;

QString indexName(const QString& line)
{
    return fnRTrim(line.left(kNameWidth));
}

// The number of an index line; -1 when unreadable.
int indexNumber(const QString& line)
{
    bool ok = false;
    const int number = line.mid(kNameWidth, 5).toInt(&ok);
    return ok && line.mid(kNameWidth, 5).size() == 5 ? number : -1;
}

// Names are compared without regard to case throughout, so "Castle" and "castle" are one layout.
bool sameName(const QString& a, const QString& b)
{
    return a.toLower() == b.toLower();
}

// A missing, unreadable or empty file gives an empty list, so a first save simply starts with no
// index lines. The final line break would leave an empty last entry, which is dropped.
QStringList readLines(const QString& path)
{
    bool ok = false;
    const QByteArray bytes = fnReadWholeFile(path, &ok);
    if (!ok || bytes.isEmpty())
        return {};
    QString text = fn8BitToStr(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool writeLines(const QString& path, const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    if (fnWriteFileAtomic(path, fnStrTo8Bit(text)))
        return true;
    Util1::fnMsg(QStringLiteral("Error saving the file: ") + path);
    return false;
}
}

// Empty when there is no configuration. Callers test for that before they append a file name,
// since "cl.dat" alone would be a path relative to the working directory.
QString TMahJong_Base::fnCustomGame_Folder() const
{
    const TApplication_Config* config = fnAppConfig();
    return config ? config->fnPathCustomLayouts(QStringLiteral("cl")) : QString();
}

// Game 123 gives cl_00123.dat. The five digits match the pattern and the cut that
// fnCustomGame_SaveName uses to find numbers in file names.
QString TMahJong_Base::fnCustomGame_FileName(int iGame) const
{
    return fnCustomGame_Folder() + QStringLiteral("cl_") + fnIntToStrZero(iGame, 5) + QStringLiteral(".dat");
}

// Returns the message to show, or an empty string when the name is acceptable. A name used by
// another custom layout is not refused here: fnCustomGame_SaveName answers it with the existing
// number, and fnCustomGame_NameReplace removes the other layout.
QString TMahJong_Base::fnCustomGame_CheckName(const QString& sLayoutName) const
{
    if (fnRTrim(sLayoutName).isEmpty())
        return QStringLiteral("Please enter a name for the layout.");
    // A longer name would run into the number, which is read from a fixed position.
    if (sLayoutName.size() > kNameWidth)
        return QStringLiteral("The layout name can be at most 50 characters long.");
    if (sLayoutName.startsWith(QLatin1Char(' ')))
        return QStringLiteral("The layout name cannot begin with a blank.");
    if (sLayoutName.contains(QLatin1Char('[')) || sLayoutName.contains(QLatin1Char(']')))
        return QStringLiteral("The layout name cannot contain \"[\" or \"]\".");
    if (!fnHas8BitForm(sLayoutName))
        return QStringLiteral("The layout name contains characters that cannot be stored.");
    for (const QString& line : m_slGames)
        if (sameName(fnRTrim(line.left(kNameWidth)), sLayoutName))
            return QStringLiteral("There is already a built-in game with this name.");
    return QString();
}

QString TMahJong_Base::fnCustomGame_InvalidCharsText(const QString& sLayoutName)
{
    // Every character a file name refuses is named, the list unbroken.
    return QStringLiteral("A Layout name cannot contain any of the following characters: ") + fnCharacterList(fnFileNameRefusedCharacters())
           + QLatin1Char('\n') + QStringLiteral("Please rename the Layout name:  ") + sLayoutName;
}

// A name already in the index gets its existing number back and nothing is written, so saving a
// layout again keeps its file. On failure the result is false and iGame is negative.
bool TMahJong_Base::fnCustomGame_SaveName(const QString& sLayoutName, int& iGame)
{
    iGame = -1;
    if (!fnCustomGame_CheckName(sLayoutName).isEmpty())
        return false;
    const QString folder = fnCustomGame_Folder();
    if (folder.isEmpty())
        return false;
    fnForceDirectories(folder);
    const QString indexPath = folder + QStringLiteral("cl.dat");
    QStringList index = readLines(indexPath);
    bool known = false;
    for (const QString& line : index) {
        if (sameName(indexName(line), sLayoutName)) {
            iGame = indexNumber(line);
            known = true;
        }
    }
    if (known)
        return iGame >= 0;

    // The counter only grows. A lost or damaged counter must not hand out a number that is
    // still in the index or still has a layout file.
    // A counter that is not a number of at most 5 digits is damaged and counts as -1 like any unreadable one.
    const QStringList counter = readLines(folder + QStringLiteral("cl2.dat"));
    bool counterOk = false;
    int last = counter.isEmpty() ? 0 : counter.first().trimmed().toInt(&counterOk);
    if (!counter.isEmpty() && (!counterOk || last < 0 || last > kLastCustomGame))
        last = -1;
    for (const QString& line : index)
        last = std::max(last, indexNumber(line));
    // The five wildcards leave out cl.dat and cl2.dat, and a file such as cl_abcde.dat fails the
    // conversion. With a counter of 10007, index numbers up to 10009 and a file cl_10011.dat, the
    // next number is 10012, unless kFirstCustomGame is higher.
    for (const QString& file : QDir(folder).entryList({QStringLiteral("cl_?????.dat")}, QDir::Files)) {
        bool ok = false;
        const int number = file.mid(3, 5).toInt(&ok);
        if (ok)
            last = std::max(last, number);
    }
    const int number = std::max(last + 1, kFirstCustomGame);
    if (number > kLastCustomGame)
        return false;
    // The counter is written before the index. If the index then fails to save, a number is
    // skipped, but it is not handed out twice.
    if (!writeLines(folder + QStringLiteral("cl2.dat"), {fnIntToStrZero(number, 5)}))
        return false;
    index << fnStrPadR(sLayoutName, kNameWidth) + fnIntToStrZero(number, 5);
    if (!writeLines(indexPath, index))
        return false;
    iGame = number;
    return true;
}

// Hands out whole index lines, number included, without the blank ones.
void TMahJong_Base::fnCustomGame_List(QStringList& slGames) const
{
    slGames.clear();
    const QString folder = fnCustomGame_Folder();
    if (folder.isEmpty())
        return;
    for (const QString& line : readLines(folder + QStringLiteral("cl.dat")))
        if (!line.trimmed().isEmpty())
            slGames << line;
    // The padded name comes first in the line, so comparing whole lines sorts by name.
    std::stable_sort(slGames.begin(), slGames.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

QString TMahJong_Base::fnCustomGame_NumToName(int iGame) const
{
    if (iGame < kFirstCustomGame)
        return QString();
    const QString folder = fnCustomGame_Folder();
    if (folder.isEmpty())
        return QString();
    for (const QString& line : readLines(folder + QStringLiteral("cl.dat")))
        if (indexNumber(line) == iGame)
            return indexName(line);
    return QString();
}

int TMahJong_Base::fnCustomGame_NameToNum(const QString& sGame) const
{
    const QString folder = fnCustomGame_Folder();
    if (folder.isEmpty())
        return -1;
    for (const QString& line : readLines(folder + QStringLiteral("cl.dat")))
        if (sameName(indexName(line), sGame))
            return indexNumber(line);
    return -1;
}

bool TMahJong_Base::fnCustomGame_NameExists(const QString& sLayoutName) const
{
    const QString folder = fnCustomGame_Folder();
    if (folder.isEmpty())
        return false;
    for (const QString& line : readLines(folder + QStringLiteral("cl.dat")))
        if (sameName(indexName(line), sLayoutName))
            return true;
    return false;
}

// Only the index line changes. The number stays, and with it the layout file.
bool TMahJong_Base::fnCustomGame_NameReplace(const QString& sOldLayoutName, const QString& sNewLayoutName)
{
    if (!fnCustomGame_CheckName(sNewLayoutName).isEmpty())
        return false;
    const QString folder = fnCustomGame_Folder();
    if (folder.isEmpty())
        return false;
    // A change of case alone, "castle" to "Castle", must skip this step, or the layout would find
    // itself under the new name and be deleted.
    if (!sameName(sOldLayoutName, sNewLayoutName)) {
        const int other = fnCustomGame_NameToNum(sNewLayoutName);
        if (other >= kFirstCustomGame)
            fnCustomGame_FileDelete(fnCustomGame_NumToName(other), other);
    }
    const QString indexPath = folder + QStringLiteral("cl.dat");
    // Read only now, because the deletion above rewrites cl.dat; an earlier copy would bring the
    // deleted line back.
    QStringList index = readLines(indexPath);
    for (QString& line : index) {
        if (sameName(indexName(line), sOldLayoutName)) {
            line = fnStrPadR(sNewLayoutName, kNameWidth) + line.mid(kNameWidth, 5);
            return writeLines(indexPath, index);
        }
    }
    return false;
}

// Name and number must both match the same index line, so an outdated pair deletes nothing.
bool TMahJong_Base::fnCustomGame_FileDelete(const QString& sGame, int iGame)
{
    if (iGame < kFirstCustomGame)
        return false;
    const QString folder = fnCustomGame_Folder();
    if (folder.isEmpty())
        return false;
    const QString indexPath = folder + QStringLiteral("cl.dat");
    QStringList index = readLines(indexPath);
    for (qsizetype i = 0; i < index.size(); ++i) {
        if (sameName(indexName(index[i]), sGame) && indexNumber(index[i]) == iGame) {
            index.removeAt(i);
            // The index goes first: if it cannot be written, the layout file is kept and the entry
            // still works. A file left behind without an entry keeps its number taken, since
            // fnCustomGame_SaveName looks at the files too.
            if (!writeLines(indexPath, index))
                return false;
            fnDeleteFile(fnCustomGame_FileName(iGame));
            return true;
        }
    }
    return false;
}
