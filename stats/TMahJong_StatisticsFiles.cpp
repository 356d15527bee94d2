/*
 * Locates and creates the statistics files and answers whether results may be posted. Paths start
 * from the data folder settled in the constructor; without one a path is empty and creation fails.
 * Missing files are written with their starting text, existing ones are left alone, and the
 * player's progression file comes last. The hooks at the end let the framework clear, delete and
 * rename a player's statistics.
 */
#include "TMahJong_Statistics.h"

#include "C_App_Config.h"
#include "C_AppHooks.h"
#include "C_Files.h"
#include "C_TMessages.h"
#include "CodePage1252.h"
#include "TMahJong_Base.h"
#include "Stat_Hooks.h"

namespace {
struct CreatedFile {
    const char* name;
    const char* content;
};
// In creation order; the progression file of the current player follows.
constexpr CreatedFile kCreatedFiles[] = {
    {"stat.dat", "[Version]\nVersion=0300\n"},
    {"stat_scr.dat", "[Version]\nVersion=0300\n"},
    {"stat_glo.dat", "[Version]\nVOvS=0300\n"},
};
}

TMahJong_Statistics::TMahJong_Statistics(TMahJong_Base& engine, const QString& sDataFolder) : m_oEngine(engine), m_sDataFolder(sDataFolder)
{
    // A folder passed in wins over the configuration. If both are empty no separator is added
    // either, because fnStatPath recognises a missing folder by the empty text.
    if (m_sDataFolder.isEmpty() && fnAppConfig())
        m_sDataFolder = fnAppConfig()->m_sDataFolder;
    if (!m_sDataFolder.isEmpty())
        fnAddBackSlash(m_sDataFolder);
}

QString TMahJong_Statistics::fnStatFileNameWithPrefix(const QString& sFileName, const QString& sPrefix)
{
    return sPrefix + sFileName;
}

void TMahJong_Statistics::fnStatFileNameWithPrefixList(QStringList& list)
{
    // The one prefix is the empty one, so a loop over the list runs once, on the plain file names.
    list.clear();
    list << QString();
}

QString TMahJong_Statistics::fnStatPrgFileName(const QString& sPlayer) const
{
    // Names that differ only in case share one file.
    QString player = (sPlayer.isEmpty() ? fnCurrentPlayer() : sPlayer).toLower();
    // A name is never a path.
    player.replace(QLatin1Char('/'), QLatin1Char('_'));
    player.replace(QChar(0), QLatin1Char('_'));
    return QStringLiteral("stat_prg_") + player + QStringLiteral(".dat");
}

QString TMahJong_Statistics::fnStatPath(const QString& sFileName) const
{
    // Without a data folder nothing is written next to the working directory.
    return m_sDataFolder.isEmpty() ? QString() : m_sDataFolder + fnStatFileNameWithPrefix(sFileName);
}

bool TMahJong_Statistics::fnStatScrCreate()
{
    return fl_StatScrCreate(fnCurrentPlayer());
}

bool TMahJong_Statistics::fl_StatScrCreate(const QString& sPlayer)
{
    if (m_sDataFolder.isEmpty())
        return false;
    // A failure is remembered and the loop goes on, so one file that cannot be written does not
    // keep the others from being created.
    bool ok = true;
    for (const CreatedFile& f : kCreatedFiles) {
        const QString path = fnStatPath(QLatin1String(f.name));
        if (fnFileExists(path))
            continue;
        fnForceDirectories(path);
        if (!fnWriteFileAtomic(path, QByteArray(f.content))) {
            Util1::fnMsg(QStringLiteral("Error saving the file: ") + path);
            ok = false;
        }
    }
    const QString progression = fnStatPath(fnStatPrgFileName(sPlayer));
    // Appending no bytes creates an empty file, a valid start because records are simply added at
    // its end.
    if (!sPlayer.isEmpty() && !fnFileExists(progression) && !fnAppendToFile(progression, QByteArray())) {
        Util1::fnMsg(QStringLiteral("Error saving the file: ") + progression);
        ok = false;
    }
    return ok;
}

void TMahJong_Statistics::fl_EnsurePrgFile(const QString& sPlayer)
{
    // A player's chart with no file yet creates the statistics files, the player's file with them.
    const QString player = sPlayer.isEmpty() ? fnCurrentPlayer() : sPlayer;
    if (!fnFileExists(fnStatPath(fnStatPrgFileName(player))))
        fl_StatScrCreate(player);
}

bool TMahJong_Statistics::fnStatisticsEnabled() const
{
    return m_oEngine.m_iDisableStatistics != 1;
}

bool TMahJong_Statistics::fnPostingAllowed() const
{
    return fnStatisticsEnabled() && m_oEngine.m_iUserMoves == 1;
}

QString TMahJong_Statistics::fnCurrentPlayer() const
{
    return fnStatCurrentPlayer();
}

QList<int> TMahJong_Statistics::fl_BuiltInGames() const
{
    QList<int> games;
    for (const QString& line : m_oEngine.m_slGames) {
        bool ok = false;
        // Columns 51 to 55 of a catalogue line hold the game number; a line without one there is
        // skipped.
        const int game = line.mid(50, 5).toInt(&ok);
        if (ok)
            games << game;
    }
    return games;
}

void fnStatInstallAppHooks(TMahJong_Base& engine)
{
    TAppHooks& hooks = fnAppHooks();
    // The hooks keep a reference to the engine, so it must outlive them. The delete and rename
    // hooks make a new statistics object for each call, which takes the data folder configured at
    // that moment.
    hooks.ClearStatisSession = [&engine] { engine.fnClearStatisSession(); };
    hooks.DeleteStatsPlayerAllGames = [&engine](const QString& player) {
        TMahJong_Statistics(engine).fnDeleteStatis(-1, player, true, false);
    };
    hooks.RenamePlayerOnFiles = [&engine](const QString& oldName, const QString& newName, const std::function<void(int)>& progress) {
        TMahJong_Statistics(engine).fnRenamePlayerOnFiles(oldName, newName, progress);
    };
}
