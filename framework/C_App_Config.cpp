/*
 * Creates, holds and destroys the program's one configuration object and works out where its data
 * lives. fnAppInitialize stores the subfolder names and installs the object, then fnCreateVar
 * finds the data folder, creates the settings object, sweeps old temporaries and reads the command
 * line. A small redirection file in the default folder can point the data folder elsewhere.
 * fnAppConfig returns null before fnAppInitialize and after fnAppDestroy, which stops background
 * work before it frees the object.
 */
#include "C_App_Config.h"

#include "C_Files.h"
#include "C_LibraryPicturesAhead.h"
#include "C_Random.h"
#include "C_TApplication.h"
#include "C_TIni.h"
#include "C_TMessages.h"
#include "CodePage1252.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

namespace {
std::unique_ptr<TApplication_Config>& globalConfig()
{
    // Built on first use, so the pointer does not depend on the order in which static objects of
    // different source files are constructed.
    static std::unique_ptr<TApplication_Config> config;
    return config;
}

const QString kDefaultFolderMarker = QStringLiteral("[Default Data Folder]");
}

TApplication_Config::TApplication_Config() = default;

TApplication_Config::~TApplication_Config()
{
    // The resets fix the order: sounds, graphics pack and players are released while Ini and Gui
    // still exist. The first three are shared pointers, so an object with another owner outlives
    // this.
    Sounds.reset();
    GraphicsPack.reset();
    Player.reset();
    Ini.reset();
    Gui.reset();
}

void TApplication_Config::fnCreateVar()
{
    Ini = std::make_unique<C_TIni>();
    Gui = std::make_unique<C_TGui>();
    m_sIniFileName = QStringLiteral("cnfg.dat");
    m_sIniFileName_Common = m_sIniFileName;
    m_sIniFileName_Player = m_sIniFileName;
    // Needs FSubFolderAppData to be set already. The result ends with "/", which the plain
    // concatenations below rely on.
    m_sDataFolder = GetDataFolder();
    if (!fnFileExists(m_sDataFolder + m_sIniFileName))
        fnForceDirectories(m_sDataFolder);
    // Writes killed before their rename leave temporaries; the folders the program rewrites files in are
    // swept at start-up (each file's own are also removed at its next write).
    for (const QString& folder : {m_sDataFolder, fnPathCustomLayouts(QStringLiteral("cl")), m_sDataFolder + QStringLiteral("Player Images/")})
        fnRemoveStaleTemporaries(folder);
    m_bFirstActivate = true;
    ReadExeParameters();
    // The graphics-pack manager and the sound facade are attached by the game's start-up.
}

QString TApplication_Config::GetDefaultDataFolder() const
{
    QString folder = fnGetAppDataFolder() + FSubFolderAppData;
    fnAddBackSlash(folder);
    return folder;
}

QString TApplication_Config::GetFilenameFolderPath() const
{
    return GetDefaultDataFolder() + QStringLiteral("fold.dat");
}

QString TApplication_Config::GetDataFolder() const
{
    const QString defaultFolder = GetDefaultDataFolder();
    const QString redirection = GetFilenameFolderPath();
    if (!fnFileExists(redirection)) {
        // Folders are created up to the last "/", so passing the file's path makes the folder it
        // goes into.
        fnForceDirectories(redirection);
        if (!fnWriteFileAtomic(redirection, fnStrTo8Bit(kDefaultFolderMarker + QStringLiteral("\n"))))
            Util1::fnMsg(QStringLiteral("Error saving the file: ") + redirection
                         + QStringLiteral("\nTry to change the Windows User and repeat the operation. Select an \"Administrator\" "
                                          "or the User that previously created the file."));
    }
    QString folder;
    if (fnFileExists(redirection)) {
        // The first line alone counts. "/data/game \r\n" loses its line end and trailing space,
        // then gains a "/", giving "/data/game/".
        QString firstLine = fn8BitToStr(fnReadWholeFile(redirection)).section(QLatin1Char('\n'), 0, 0);
        if (firstLine.endsWith(QLatin1Char('\r')))
            firstLine.chop(1);
        while (firstLine.endsWith(QLatin1Char(' ')))
            firstLine.chop(1);
        if (!firstLine.isEmpty() && !firstLine.endsWith(QLatin1Char('/')))
            firstLine += QLatin1Char('/');
        folder = firstLine;
    }
    // The marker is 21 characters long, so the comparison still matches after the "/" added above.
    if (folder.isEmpty() || folder.left(21) == kDefaultFolderMarker)
        folder = defaultFolder;
    fnForceDirectories(folder);
    return folder;
}

QString TApplication_Config::fnPathCustomLayouts(const QString& subFolder) const
{
    return m_sDataFolder + subFolder + QLatin1Char('/');
}

void TApplication_Config::ReadExeParameters()
{
    // 0 means that neither switch was given and leaves the saved setting alone; when both are
    // given, the later one wins.
    int soundInterface = 0;
    for (const QString& argument : C_TApplication::Arguments()) {
        const QString lower = argument.toLower();
        if (lower == QStringLiteral("sounds_no_ds"))
            soundInterface = 1;
        else if (lower == QStringLiteral("sounds_yes_ds"))
            soundInterface = 2;
    }
    if (soundInterface == 0)
        return;
    Ini->WriteInteger(QStringLiteral("Preference"), QStringLiteral("Sound_Interface"), soundInterface);
    Util1::fnMsg(QFileInfo(C_TApplication::GetExeName()).fileName() + QStringLiteral(" configuration saved."));
    m_bTerminateRequested = true;
    // Queued rather than called directly, because quit has no effect while the event loop is not
    // yet running.
    if (QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
}

void TApplication_Config::CursorSet(int cursor)
{
    m_iCursorSelected = cursor;
}

void fnAppInitialize(const QString& subFolderAppData, const QString& subFolderCommon, const QString& subFolderMaker, int32_t productType)
{
    auto config = std::make_unique<TApplication_Config>();
    config->SetProductType(productType);
    // Must come before fnCreateVar, which builds the default data folder from this value.
    config->SetSubFolderAppData(subFolderAppData);
    config->SetSubFolderCommon(subFolderCommon);
    config->SetSubFolderMaker(subFolderMaker);
    globalConfig() = std::move(config);
    globalConfig()->fnCreateVar();
    fnRandomize();
}

namespace {
std::function<void()>& stopBackgroundWork()
{
    static std::function<void()> stop;
    return stop;
}
} // namespace

void fnAppSetStopBackgroundWork(std::function<void()> stop)
{
    stopBackgroundWork() = std::move(stop);
}

void fnAppDestroy()
{
    // Workers that read the configuration (preview builders) end before it goes.
    if (stopBackgroundWork())
        stopBackgroundWork()();
    // Dropped while the configuration still exists, after the background work has been told to
    // stop.
    C_LibraryPicturesAhead::Drop();
    globalConfig().reset();
}

TApplication_Config* fnAppConfig()
{
    return globalConfig().get();
}
