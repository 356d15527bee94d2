#pragma once
// A fresh data folder with the program's resource library open, an engine holding the game
// catalogue, and every message recorded instead of shown.
#include "C_App_Config.h"
#include "C_Files.h"
#include "C_ResLibrary.h"
#include "C_TWidgetMessageService.h"
#include "DataFolderFixture.h"
#include "Jong_Base.h"
#include "RecordingMessageService.h"

#include <QDir>
#include <memory>

class PickerFixture : public DataFolderFixture {
protected:
    void SetUp() override
    {
        DataFolderFixture::SetUp();
        start();
        fnInstallFontSubstitutions();
        m_library = fnLoadLibrary(qEnvironmentVariable("TESSALINE_TEST_BIN") + "/" + fnGetDllName("pavane"));
        ASSERT_NE(m_library, 0u) << "libpavane.so next to the tests";
        fnAppConfig()->m_hDllHandle = m_library;
        m_engine = std::make_unique<TMahJong_Base>();
    }
    void TearDown() override
    {
        m_engine.reset();
        if (fnAppConfig())
            fnAppConfig()->m_hDllHandle = 0;
        fnFreeLibrary(m_library);
        DataFolderFixture::TearDown();
    }

    // The cache folder the program uses under this test's data home.
    QString cacheFolder() const { return m_home.path() + "/Tessaline/Common/qxvp/"; }
    QString cacheFile(int iGame) const { return cacheFolder() + QStringLiteral("G01%1.jpg").arg(iGame, 5, 10, QLatin1Char('0')); }
    static QString outputFolder()
    {
        QDir().mkpath(TESSALINE_TEST_OUTPUT);
        return QStringLiteral(TESSALINE_TEST_OUTPUT) + "/";
    }

    TLibHandle m_library = 0;
    std::unique_ptr<TMahJong_Base> m_engine;
    ScopedRecordingMessages m_messages;
};
