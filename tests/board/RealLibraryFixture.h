/*
 * Gives board tests a loaded resource library and a way to deal a repeatable board. SetUp loads
 * the library and puts its handle into the application configuration, and TearDown takes it out
 * again. dealStandardBoard needs that handle in place, so it belongs in a test body or after
 * SetUp.
 */
#pragma once
// Board tests on the real resource library beside the test programs; skipped when it is missing.
#include "TestBinFolder.h"
#include "C_App_Config.h"
#include "C_ResLibrary.h"
#include "TMahJong_graphic.h"

#include <QDir>

#include <gtest/gtest.h>

class RealLibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString library = fnTestBinFolder() + QStringLiteral("/libpavane.so");
        m_handle = fnLoadLibrary(library);
        // The skip leaves only this function, so a derived SetUp goes on and has to ask
        // IsSkipped() itself.
        if (m_handle == 0)
            GTEST_SKIP() << "no resource library at " << library.toStdString();
        // The configuration outlives a single test, so it is created once and later tests only
        // renew the handle.
        if (!fnAppConfig())
            fnAppInitialize(QStringLiteral("Tessaline/"), QStringLiteral("Tessaline/Common"), QString(), 2);
        fnAppConfig()->m_hDllHandle = m_handle;
        fnAppConfig()->m_bFirstActivate = false;
        QDir().mkpath(QStringLiteral(BOARD_SCREENSHOT_DIR));
    }
    void TearDown() override
    {
        // TearDown also runs after a skip, when there may be no configuration yet. The handle is
        // cleared before the library goes, so none is left pointing to a freed one.
        if (fnAppConfig())
            fnAppConfig()->m_hDllHandle = 0;
        fnFreeLibrary(m_handle);
    }

    // The Standard layout dealt from a fixed shuffle number in the tile set, fitted to the board size.
    static bool dealStandardBoard(TMahJong_graphic& engine, int iTileSet, QSize screen, QSize board)
    {
        engine.m_iScreenWidth = screen.width();
        engine.m_iScreenHeight = screen.height();
        engine.m_iWindowClientWidth = board.width();
        engine.m_iWindowBoardHeight = board.height();
        engine.m_iTileSet_Number = iTileSet;
        engine.m_sTileSet_Size = QStringLiteral("X");
        engine.m_bAutomaticTileSet_Size = true;
        if (!engine.fnLoadLayout(kStartNewGame, QString(), 0))
            return false;
        engine.m_bStartGame = true;
        engine.m_sShuffleNumber = QStringLiteral("4711081512345");
        if (!engine.fnShuffleTilesWinnable(nullptr, 1, kJongTileLevels) || !engine.fnLoadTilesSet(-1, QString()))
            return false;
        bool decreased = false;
        // Whether the tiles had to shrink to fit is not passed on; the caller gets true either
        // way.
        engine.fnAutomaticTileSetSize(decreased, true, true, true);
        return true;
    }

    TLibHandle m_handle = 0;
};
