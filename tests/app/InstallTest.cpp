// The install: `cmake --install` into a temporary prefix puts the program, its resource library, the
// menu entry, the AppStream description and the icon where the freedesktop specifications say; the
// validators accept them, and the installed program starts from its link and loads its library.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QSet>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Every path and key the tests expect is composed from this one id: the menu entry, the AppStream
// file and its component id, the Icon key and the icon files. A rename that reaches just some of
// the installed files fails here.
const QString kAppId = QStringLiteral("org.tessaline.Tessaline");

// The exit code stays -1 for a program that timed out or crashed, so comparing with 0 is the whole
// success check and sOutput says why.
struct TRun {
    int iExitCode = -1;
    QString sOutput;
};

// Blocks for up to two minutes. A program that cannot be started also ends in the "did not finish"
// branch, since waitForFinished returns false for it too.
TRun run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    TRun result;
    if (!process.waitForFinished(120000)) {
        process.kill();
        // Reaps the killed child; destroying a QProcess that still runs would warn and block in
        // its destructor.
        process.waitForFinished();
        result.sOutput = program + QStringLiteral(" did not finish");
        return result;
    }
    result.sOutput = QString::fromLocal8Bit(process.readAll());
    // exitCode() means something after a normal exit alone, so a crash is mapped to -1.
    result.iExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

// The keys of a desktop entry's main group.
QMap<QString, QString> desktopEntryKeys(const QString& file)
{
    QMap<QString, QString> keys;
    QFile entry(file);
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inMainGroup = false;
    // A file that does not open gives an empty map, so the callers' comparisons fail on empty
    // values. Keys are not trimmed, and a repeated key keeps its last value.
    for (const QString& line : QString::fromUtf8(entry.readAll()).split('\n')) {
        // Any other group header ends the main group, so the keys of an action group cannot
        // replace the main ones. The value is all that follows the first '=': "Exec=a b=c" gives
        // "Exec" and "a b=c".
        if (line.startsWith('['))
            inMainGroup = line == QStringLiteral("[Desktop Entry]");
        else if (inMainGroup && line.contains('='))
            keys.insert(line.section('=', 0, 0), line.section('=', 1));
    }
    return keys;
}

// One install for every test of the suite: it copies the 10 MB library.
class Install : public ::testing::Test {
protected:
    // Runs once before the first test. The tests share this prefix, so they must only read it. The
    // result is kept in s_install and judged in SetUp.
    static void SetUpTestSuite()
    {
        s_prefix = new QTemporaryDir;
        s_install = run(QStringLiteral(TESSALINE_CMAKE), {"--install", TESSALINE_BUILD_DIR, "--prefix", s_prefix->path()});
    }
    static void TearDownTestSuite()
    {
        // Deleting the QTemporaryDir removes the installed tree from the disk.
        delete s_prefix;
        s_prefix = nullptr;
    }
    void SetUp() override
    {
        // A fatal failure in SetUp skips the test's body, so each test reports the failed install
        // with its output instead of a string of missing files.
        ASSERT_EQ(s_install.iExitCode, 0) << qPrintable(s_install.sOutput);
    }

    // Takes a path relative to the prefix; QTemporaryDir refuses an absolute one and returns an
    // empty string.
    static QString path(const QString& relative) { return s_prefix->filePath(relative); }
    static QString programFolder() { return path(QStringLiteral(TESSALINE_INSTALL_LIBDIR "/tessaline")); }
    static QString desktopEntry() { return path("share/applications/" + kAppId + ".desktop"); }
    static QString metainfo() { return path("share/metainfo/" + kAppId + ".metainfo.xml"); }

    static inline QTemporaryDir* s_prefix = nullptr;
    static inline TRun s_install;
};

TEST_F(Install, TheProgramAndItsLibraryShareAFolderThatTheCommandLinksTo)
{
    const QFileInfo program(programFolder() + "/Tessaline");
    EXPECT_TRUE(program.isFile() && program.isExecutable()) << qPrintable(program.filePath());
    EXPECT_TRUE(QFileInfo(programFolder() + "/libpavane.so").isFile());

    const QFileInfo command(path("bin/Tessaline"));
    // Fatal, because read_symlink throws on a path that is not a link.
    ASSERT_TRUE(command.isSymLink()) << "bin/Tessaline";
    EXPECT_TRUE(std::filesystem::read_symlink(command.filePath().toStdString()).is_relative()) << "so that the prefix can move";
    // Both sides are resolved, as the temporary folder may itself lie behind a link. Missing files
    // resolve to empty strings and would compare equal; the isFile check above covers that case.
    EXPECT_EQ(command.canonicalFilePath(), program.canonicalFilePath());
}

TEST_F(Install, TheMenuEntryNamesTheInstalledCommandAndIcon)
{
    const QMap<QString, QString> entry = desktopEntryKeys(desktopEntry());
    EXPECT_EQ(entry.value("Type"), "Application");
    EXPECT_EQ(entry.value("Name"), "Tessaline");
    EXPECT_EQ(entry.value("Exec"), "Tessaline") << "the command in the prefix's bin folder";
    EXPECT_EQ(entry.value("Icon"), kAppId);
    // Split at the semicolons so that "Game" has to be an item of its own; a plain text search
    // would also accept "BoardGame".
    EXPECT_TRUE(entry.value("Categories").split(';').contains("Game"));

    QFile description(metainfo());
    ASSERT_TRUE(description.open(QIODevice::ReadOnly));
    // The description is searched as text, not parsed: another attribute order or spacing in these
    // elements fails the test even where the XML means the same.
    const QString xml = QString::fromUtf8(description.readAll());
    EXPECT_TRUE(xml.contains("<id>" + kAppId + "</id>"));
    EXPECT_TRUE(xml.contains("<launchable type=\"desktop-id\">" + kAppId + ".desktop</launchable>"));
    EXPECT_TRUE(xml.contains("<release version=\"" TESSALINE_VERSION "\" date=\"" TESSALINE_RELEASE_DATE "\"/>"));
}

TEST_F(Install, TheValidatorsAcceptTheMenuEntryAndTheDescription)
{
    for (const char* tool : {TESSALINE_DESKTOP_FILE_VALIDATE, TESSALINE_APPSTREAMCLI})
        ASSERT_TRUE(QFileInfo(QString::fromLocal8Bit(tool)).isExecutable()) << tool << ": scripts/install-deps.sh installs it";
    const TRun desktop = run(QStringLiteral(TESSALINE_DESKTOP_FILE_VALIDATE), {desktopEntry()});
    EXPECT_EQ(desktop.iExitCode, 0) << qPrintable(desktop.sOutput);
    // The validator can print warnings and still exit with 0, so silence is required as well.
    EXPECT_TRUE(desktop.sOutput.trimmed().isEmpty()) << "no warnings: " << qPrintable(desktop.sOutput);
    // --no-net keeps the validator from fetching the links in the description, so the result does
    // not depend on a connection.
    const TRun appstream = run(QStringLiteral(TESSALINE_APPSTREAMCLI), {"validate", "--no-net", metainfo()});
    EXPECT_EQ(appstream.iExitCode, 0) << qPrintable(appstream.sOutput);
}

// Each size in the icon theme's folder of that size: square, transparent round the tiles, and drawn.
TEST_F(Install, TheIconIsInTheThemeAtEverySize)
{
    const QStringList sizes = QStringLiteral(TESSALINE_ICON_SIZES).split(' ', Qt::SkipEmptyParts);
    ASSERT_FALSE(sizes.isEmpty());
    EXPECT_TRUE(sizes.contains("48")) << "the icon theme's required size";
    for (const QString& size : sizes) {
        // Size "48" gives share/icons/hicolor/48x48/apps/ and the id with .png.
        const QString file = path("share/icons/hicolor/" + size + 'x' + size + "/apps/" + kAppId + ".png");
        SCOPED_TRACE(file.toStdString());
        const QImage icon(file);
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), QSize(size.toInt(), size.toInt()));
        EXPECT_TRUE(icon.hasAlphaChannel());
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "a transparent corner";
        EXPECT_EQ(qAlpha(icon.pixel(icon.width() / 2, icon.height() / 2)), 255) << "a tile in the middle";
        // Counts distinct ARGB values over the whole image, so blended edges count as colours too.
        QSet<QRgb> colours;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                colours.insert(icon.pixel(x, y));
        EXPECT_GT(colours.size(), 20) << "drawn, not a flat patch";
    }
}

// Started through its link, the program loads libpavane.so from its own folder and goes on to its
// first game (it writes its first-run settings). It is stopped then: headless, nobody closes it.
TEST_F(Install, TheInstalledProgramStartsAndLoadsItsLibrary)
{
    // An empty data folder makes this a first run and keeps the test away from the user's own
    // settings.
    QTemporaryDir data;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", data.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    // The working folder holds no library, so one found through the current folder cannot pass for
    // the installed one.
    program.setWorkingDirectory(data.path());
    program.start(path("bin/Tessaline"), {});
    ASSERT_TRUE(program.waitForStarted(30000));

    // The kernel lists mapped files by their resolved path, so the library's path is resolved
    // before it is searched for.
    const QString library = QFileInfo(programFolder() + "/libpavane.so").canonicalFilePath();
    const QString maps = QStringLiteral("/proc/%1/maps").arg(program.processId());
    const QString settings = data.filePath("Tessaline/cnfg.dat");
    bool loaded = false, firstRun = false;
    QElapsedTimer timer;
    timer.start();
    // Polls until both signs have been seen or a minute has passed. A mapping once seen stays
    // counted, while the settings are read anew in each round because the program may still be
    // writing them.
    while (!(loaded && firstRun) && program.state() == QProcess::Running && timer.elapsed() < 60000) {
        QFile mapped(maps);
        if (mapped.open(QIODevice::ReadOnly))
            loaded = loaded || QString::fromLocal8Bit(mapped.readAll()).contains(library);
        QFile written(settings);
        if (written.open(QIODevice::ReadOnly))
            firstRun = written.readAll().contains("Run_Exe=1");
        QThread::msleep(50);
    }
    const bool running = program.state() == QProcess::Running;
    program.kill();
    program.waitForFinished();
    EXPECT_TRUE(running) << "it ended: " << qPrintable(QString::fromLocal8Bit(program.readAll()));
    EXPECT_TRUE(loaded) << "libpavane.so of " << qPrintable(programFolder()) << " not loaded";
    EXPECT_TRUE(firstRun) << "no first-run settings in " << qPrintable(settings);
}

} // namespace
