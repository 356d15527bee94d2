#pragma once
// A fresh data folder with the program's resource library open, an engine holding the game
// catalogue, and every message recorded instead of shown.
#include "TestBinFolder.h"
#include "C_App_Config.h"
#include "C_Files.h"
#include "C_JGamePreviewLoader.h"
#include "C_PictureLoader.h"
#include "C_ResLibrary.h"
#include "C_TIni.h"
#include "C_FontSubstitutions.h"
#include "CodePage1252.h"
#include "DataFolderFixture.h"
#include "TMahJong_Base.h"
#include "TMahJong_Statistics.h"
#include "RecordingMessageService.h"
#include "TStatIniText.h"
#include "TStatRecord.h"

#include <QDir>
#include <memory>

class PickerFixture : public DataFolderFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DataFolderFixture::SetUp());
        start();
        fnInstallFontSubstitutions();
        m_library = fnLoadLibrary(fnTestBinFolder() + "/" + fnGetDllName("pavane"));
        ASSERT_NE(m_library, 0u) << "libpavane.so next to the tests";
        fnAppConfig()->m_hDllHandle = m_library;
        fnAppConfig()->Ini->WriteString("Preference", "UserDefault", "Ann");
        m_engine = std::make_unique<TMahJong_Base>();
    }
    void TearDown() override
    {
        // Pictures still being read or drawn on workers need the library freed below.
        EXPECT_TRUE(fnGamePreviewLoader().fnWaitForDone(60000));
        EXPECT_TRUE(C_PictureLoader::Instance().WaitUntilIdle(60000));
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
    bool libraryHasLayout(int iGame) const { return fnReadResource(m_library, QStringLiteral("G%1").arg(iGame, 5, 10, QLatin1Char('0'))).has_value(); }

    // Results of the current player in the per-game statistics file.
    void setResults(const QList<std::tuple<int, int, int>>& games)
    {
        TMahJong_Statistics statistics(*m_engine);
        TStatIniText file(statistics.fnStatPath("stat.dat"));
        for (const auto& [iGame, iWon, iLost] : games) {
            TStatRecord record;
            record.iWon = iWon;
            record.iLost = iLost;
            file.WriteString(QStringLiteral("%1").arg(iGame, 5, 10, QLatin1Char('0')), "Ann", record.fnText());
        }
        ASSERT_TRUE(file.Save());
    }
    // The custom-layout index: name padded to 50 and the number as written.
    void setCustomIndex(const QStringList& entries)
    {
        const QString folder = m_engine->fnCustomGame_Folder();
        fnForceDirectories(folder);
        QByteArray bytes;
        for (const QString& entry : entries)
            bytes += fnStrTo8Bit(entry) + "\r\n";
        ASSERT_TRUE(fnWriteFileAtomic(folder + "cl.dat", bytes));
    }
    static QString entry(const QString& name, const QString& number) { return name.leftJustified(50, ' ') + number; }

    TLibHandle m_library = 0;
    std::unique_ptr<TMahJong_Base> m_engine;
    ScopedRecordingMessages m_messages;
};
