#pragma once
// Board tests on the real resource library beside the test programs; skipped when it is missing.
#include "C_App_Config.h"
#include "C_ResLibrary.h"

#include <QDir>

#include <gtest/gtest.h>

class RealLibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString library = QString::fromLocal8Bit(qgetenv("TESSALINE_TEST_BIN")) + QStringLiteral("/libpavane.so");
        m_handle = fnLoadLibrary(library);
        if (m_handle == 0)
            GTEST_SKIP() << "no resource library at " << library.toStdString();
        if (!fnAppConfig())
            fnAppInitialize(QStringLiteral("Tessaline/"), QStringLiteral("Tessaline/Common"), QString(), 2);
        fnAppConfig()->m_hDllHandle = m_handle;
        fnAppConfig()->m_bFirstActivate = false;
        QDir().mkpath(QStringLiteral(BOARD_SCREENSHOT_DIR));
    }
    void TearDown() override
    {
        if (fnAppConfig())
            fnAppConfig()->m_hDllHandle = 0;
        fnFreeLibrary(m_handle);
    }

    TLibHandle m_handle = 0;
};
