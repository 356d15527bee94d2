/*
 * Renames a player throughout the statistics files, resets or deletes stored results, and updates
 * two short lists in the settings file. A rename runs once per file-name prefix and treats each
 * file by the way it holds the name: as an INI key, as an INI section, in a fixed column or in the
 * file name itself. The settings lists are read whole, rearranged in memory and written back slot
 * by slot.
 */
#include "TMahJong_Statistics.h"

#include "C_App_Config.h"
#include "C_Files.h"
#include "C_IniTextRoutines.h"
#include "C_TIni.h"
#include "C_TIniFile.h"
#include "C_TMessages.h"
#include "C_TScreen.h"
#include "TMahJong_Base.h"
#include "TStatIniText.h"
#include "TStatRecord.h"
#include "Stat_Text.h"
#include "Util1.h"

#include <QFile>

namespace {
constexpr int kListSize = 20;

// The files that name a player by key or section, and the fixed-column files with the name's column.
constexpr const char* kRenamedKeyFile = "stat.dat";
constexpr const char* kRenamedSectionFiles[] = {"stat_glo.dat", "stat_uni.dat"};
constexpr struct {
    const char* name;
    int position;
} kRenamedColumnFiles[] = {{"stat_log.dat", 83}, {"stat_scr.dat", 45}, {"series_scr.dat", 45}};

QString settingsFile()
{
    const TApplication_Config* config = fnAppConfig();
    return config && config->Ini ? config->Ini->FileName() : QString();
}

QStringList gameListKeys()
{
    QStringList keys;
    for (int i = 1; i <= kListSize; ++i)
        keys << QStringLiteral("Game0") + fnStatIntToStrZero(i, 2);
    return keys;
}
}

// The busy object lives until the method returns, so it covers every prefix. The line count given
// to progress starts again for each prefix.
void TMahJong_Statistics::fnRenamePlayerOnFiles(const QString& sOld, const QString& sNew, const std::function<void(int)>& progress)
{
    const C_TScreenBusy busy;
    if (progress)
        progress(0);
    QStringList prefixes;
    fnStatFileNameWithPrefixList(prefixes);
    for (const QString& prefix : prefixes)
        fl_RenamePlayerOnFiles(prefix, sOld, sNew, progress);
}

void TMahJong_Statistics::fl_RenamePlayerOnFiles(const QString& sPrefix, const QString& sOld, const QString& sNew,
                                                 const std::function<void(int)>& progress)
{
    const QString oldName = fnRTrim(sOld);
    const QString newName = fnRTrim(sNew);
    if (oldName == newName || m_sDataFolder.isEmpty())
        return;
    if (!fnStatNameUsableOrReport(oldName) || !fnStatNameUsableOrReport(newName))
        return;
    // The label counts the lines of every file in turn.
    int linesBefore = 0;
    int linesOfFile = 0;
    const auto counter = [&](int done) {
        linesOfFile = done;
        if (progress)
            progress(linesBefore + done);
    };
    const auto file = [&](const char* name) { return m_sDataFolder + fnStatFileNameWithPrefix(QLatin1String(name), sPrefix); };
    // Keys and sections are renamed through the INI text, so that records a deleted player left under
    // the new name cannot hide the renamed player's.
    const auto renameInIni = [&](const char* name, bool bSections) {
        if (!fnFileExists(file(name)))
            return;
        TStatIniText ini(file(name));
        if (bSections)
            ini.RenameSection(oldName, newName);
        else
            ini.RenameKeyEverywhere(oldName, newName);
        ini.SaveOrReport();
        counter(int(ini.LineCount()));
        linesBefore += linesOfFile;
    };
    renameInIni(kRenamedKeyFile, false);
    for (const char* name : kRenamedSectionFiles)
        renameInIni(name, true);
    for (const auto& f : kRenamedColumnFiles) {
        // Reset first, because a file for which counter is never called would otherwise add the
        // previous file's lines again.
        linesOfFile = 0;
        // Both names are padded to the same 30 characters, so the columns behind the name stay
        // where they are and a short name does not match the beginning of a longer one.
        fnReplaceSubStrInFile(file(f.name), f.position, fnStrPadR(oldName, 30), fnStrPadR(newName, 30), counter);
        linesBefore += linesOfFile;
    }
    const QString oldPath = m_sDataFolder + fnStatFileNameWithPrefix(fnStatPrgFileName(oldName), sPrefix);
    const QString newPath = m_sDataFolder + fnStatFileNameWithPrefix(fnStatPrgFileName(newName), sPrefix);
    // Names that differ only in case share one progression file.
    if (oldPath == newPath || !fnFileExists(oldPath))
        return;
    // QFile::rename does not replace an existing file, so a progression file already stored under
    // the new name stays and the message appears.
    if (!QFile::rename(oldPath, newPath))
        Util1::fnMsg(QStringLiteral("Error in renaming the file: ") + oldPath + QLatin1Char('\n') + QStringLiteral("to:") + QLatin1Char(' ') +
                     newPath);
}

// Resets records to the zero text for one player or one game, but deletes the files when both
// flags are set. iGame has no effect when bAllGames is set, and sOpe has none when bAllOpe is set.
void TMahJong_Statistics::fnDeleteStatis(int iGame, const QString& sOpe, bool bAllGames, bool bAllOpe)
{
    const QString player = fnRTrim(sOpe);
    if (!bAllOpe && !fnStatNameUsableOrReport(player))
        return;
    const QString resultsPath = fnStatPath(QStringLiteral("stat.dat"));
    if (fnFileExists(resultsPath)) {
        if (bAllGames && bAllOpe) {
            const QString uniPath = fnStatPath(QStringLiteral("stat_uni.dat"));
            if (!fnDeleteFile(resultsPath))
                Util1::fnMsg(QStringLiteral("Error in deleting the file: ") + resultsPath);
            if (fnFileExists(uniPath) && !fnDeleteFile(uniPath))
                Util1::fnMsg(QStringLiteral("Error in deleting the file: ") + uniPath);
            fnStatScrCreate();
        } else {
            TStatIniText ini(resultsPath);
            const QString zero = TStatRecord::fnZeroText();
            const QString section = fnStatIntToStrZero(iGame, 5);
            if (!bAllGames && !bAllOpe) {
                ini.WriteString(section, player, zero);
            } else if (bAllGames) {
                // WriteString adds a missing key, so the player gets a zero record in these
                // sections even where there was none before.
                for (const QString& s : ini.ReadSections())
                    if (s.toLower() != QStringLiteral("version"))
                        ini.WriteString(s, player, zero);
            } else {
                for (const QString& key : ini.ReadSectionKeys(section))
                    ini.WriteString(section, key, zero);
            }
            ini.SaveOrReport();
        }
    }
    // This stands outside the check for stat.dat, so the log is cleaned up even when no results
    // file exists.
    if (bAllGames && bAllOpe)
        fnStatLogDelete();
    else
        fl_DeleteLogLines(iGame, player, bAllGames, bAllOpe);
}

// Finds the players through the 20 user slots of the settings file. An empty slot is skipped and
// does not end the search, and names not listed there are not looked for.
void TMahJong_Statistics::fnDeleteAllStatPrg()
{
    const QString settings = settingsFile();
    if (settings.isEmpty())
        return;
    const C_TIniFile ini(settings);
    for (int slot = 1; slot <= kListSize; ++slot) {
        const QString name = ini.ReadString(QStringLiteral("Users"), QStringLiteral("User") + fnStatIntToStrZero(slot, 3), QString());
        if (name.isEmpty())
            continue;
        const QString path = fnStatPath(fnStatPrgFileName(name));
        if (fnFileExists(path) && !fnDeleteFile(path))
            Util1::fnMsg(QStringLiteral("Error in deleting the file: ") + path);
    }
}

void TMahJong_Statistics::fnSaveGameNumbers(const QString& sGameNumber)
{
    const QString settings = settingsFile();
    if (sGameNumber.isEmpty() || settings.isEmpty())
        return;
    const QString section = QStringLiteral("Game_Numbers");
    const QStringList keys = gameListKeys();
    C_TIniFile ini(settings);
    QStringList values;
    for (const QString& key : keys) {
        const QString value = ini.ReadString(section, key, QString());
        // Leaving the number out here and putting it first below moves it to the front. A new
        // number makes 21 values, of which the last is not written; one stored once leaves 19 and
        // makes 20 again. If it was stored twice the list is shorter, and value(i) fills the rest
        // with empty strings.
        if (value == sGameNumber)
            continue;
        values << value;
    }
    values.prepend(sGameNumber);
    for (int i = 0; i < kListSize; ++i)
        ini.WriteString(section, keys[i], values.value(i));
    if (!ini.UpdateFile())
        Util1::fnMsg(QStringLiteral("Error saving the file: ") + settings);
}

void TMahJong_Statistics::fnDeleteOneLastPlayedGames(int iGame)
{
    const QString settings = settingsFile();
    if (settings.isEmpty())
        return;
    const QString section = QStringLiteral("Last Played Games");
    const QStringList keys = gameListKeys();
    C_TIniFile ini(settings);
    QStringList values;
    for (const QString& key : keys)
        values << ini.ReadString(section, key, QString());
    const qsizetype at = values.indexOf(fnStatIntToStrZero(iGame, 5));
    if (at < 0)
        return;
    // If the game is in slot 3, slots 4 to 20 move to 3 to 19. The added empty string restores the
    // 20 entries that the loop's values[i] needs, and clears slot 20.
    values.removeAt(at);
    values << QString();
    for (int i = 0; i < kListSize; ++i)
        ini.WriteString(section, keys[i], values[i]);
    if (!ini.UpdateFile())
        Util1::fnMsg(QStringLiteral("Error saving the file: ") + settings);
}
