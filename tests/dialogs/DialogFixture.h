/*
 * Gives a dialog test the surroundings it needs without a main window. SetUp builds them in order:
 * data folder and application object, hooks, library, player, then engine; TearDown undoes the
 * parts that reach outside the fixture. Tests build a dialog on m_engine, act on it, and read the
 * effect from the counters, m_messages, m_launched or the settings file.
 */
#pragma once
// A data folder with its settings file, the program's resource library open, a players object, an
// engine, recorded messages, game hooks that count what the dialogs ask of the game, and captured
// web-address launches.
#include "TestBinFolder.h"
#include "C_AppHooks.h"
#include "C_ResLibrary.h"
#include "C_TApplication.h"
#include "C_TIni.h"
#include "C_TIniFile.h"
#include "C_FontSubstitutions.h"
#include "C_TWidgetMessageService.h"
#include "DataFolderFixture.h"
#include "PictureChecks.h"
#include "TMahJong_Base.h"
#include "RecordingMessageService.h"
#include "engine/QtTestPrinters.h"
#include "TApplicationPlayers.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QWidget>
#include <memory>

class DialogFixture : public DataFolderFixture {
protected:
    void SetUp() override
    {
        // A failed ASSERT in the base returns only from the base, so this wrapper is needed to
        // stop here as well.
        ASSERT_NO_FATAL_FAILURE(DataFolderFixture::SetUp());
        start();
        // A static local is initialised once, so the substitutions are installed once per process,
        // however many tests run.
        static const bool fonts = (fnInstallFontSubstitutions(), true);
        (void)fonts;
        // Fixes how dates and numbers are written, whatever the machine's own locale is.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        fnAppHooks() = TAppHooks();
        fnAppHooks().UpdateAllForms = [this] { ++m_iUpdates; };
        fnAppHooks().CreateBackground = [this] { ++m_iBackgrounds; };
        fnAppHooks().SelectSolitaire_ShowForm = [this] { ++m_iPickers; };
        m_library = fnLoadLibrary(fnTestBinFolder() + "/" + fnGetDllName("pavane"));
        ASSERT_NE(m_library, 0u) << "libpavane.so next to the tests";
        fnAppConfig()->m_hDllHandle = m_library;
        fnAppConfig()->Player = std::make_shared<TApplicationPlayers>();
        fnAppConfig()->Player->fUsername = QStringLiteral("Ann");
        m_engine = std::make_unique<TMahJong_Base>();
        // The replacement records the command and reports success, so no browser is started. The
        // launcher it displaces is kept for TearDown.
        m_previousLauncher = C_TApplication::SetLauncher([this](const QString& program, const QStringList& arguments) {
            m_launched << program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
            return true;
        });
    }
    void TearDown() override
    {
        C_TApplication::SetLauncher(m_previousLauncher);
        // The hooks capture this fixture, so they must be gone before it is.
        fnAppHooks() = TAppHooks();
        m_engine.reset();
        // SetUp may have stopped before the application object existed. The shared handle is
        // zeroed before the library is freed, so that it never names a closed library.
        if (fnAppConfig())
            fnAppConfig()->m_hDllHandle = 0;
        fnFreeLibrary(m_library);
        QLocale::setDefault(QLocale::c());
        DataFolderFixture::TearDown();
    }

    static QString iniFile() { return C_TIni().FileName(); }
    static QString setting(const QString& section, const QString& key, const QString& defaultValue = QStringLiteral("<none>"))
    {
        return C_TIniFile(iniFile()).ReadString(section, key, defaultValue);
    }
    static void setSetting(const QString& section, const QString& key, const QString& value)
    {
        C_TIniFile ini(iniFile());
        ini.WriteString(section, key, value);
        // The change reaches the file here, so a dialog built afterwards reads the new value.
        ASSERT_TRUE(ini.UpdateFile());
    }
    QString dataFolder() const { return fnAppConfig()->m_sDataFolder; }
    TApplicationPlayers& players() { return *fnAppConfig()->Player; }

    // Renders the window into the build folder's pictures of the dialogs, for a look by eye; the
    // picture is returned for the checks of what it shows (PictureChecks.h).
    static QImage savePicture(QWidget* window, const QString& name)
    {
        const QString folder = QStringLiteral(TESSALINE_TEST_OUTPUT "/");
        QDir().mkpath(folder);
        window->show();
        // Lets the layout and the show events run before the window is grabbed.
        QCoreApplication::processEvents();
        const QImage picture = window->grab().toImage();
        EXPECT_FALSE(picture.isNull());
        EXPECT_TRUE(picture.save(folder + name + QStringLiteral(".png")));
        window->hide();
        return picture;
    }

    ScopedRecordingMessages m_messages;
    std::unique_ptr<TMahJong_Base> m_engine;
    QStringList m_launched;
    int m_iUpdates = 0;
    int m_iBackgrounds = 0;
    int m_iPickers = 0;

private:
    C_TApplication::Launcher m_previousLauncher;
    TLibHandle m_library = 0;
};
