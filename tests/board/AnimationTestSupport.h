#pragma once
// The real resource library and the Standard board dealt from a fixed number, for the animation
// tests; and a guarded wait that runs the event loop.
#include "C_App_Config.h"
#include "C_ResLibrary.h"
#include "Jong_Graphic.h"
#include "RealLibraryFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <functional>

#include <gtest/gtest.h>

namespace animtest {

// Runs events until done() holds; false when it did not within the time limit (a hang, not a speed).
inline bool runEventsUntil(const std::function<bool()>& done, int iLimitMs = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > iLimitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

inline void runEventsFor(int iMs)
{
    QElapsedTimer clock;
    clock.start();
    runEventsUntil([&] { return clock.elapsed() >= iMs; }, iMs + 1000);
}

class AnimationBoardTest : public RealLibraryTest {
protected:
    // The Standard layout, tile set 4, fitted to a 1000 x 640 board and painted.
    static bool dealStandard(TMahJong_graphic& engine)
    {
        engine.m_iScreenWidth = 1280;
        engine.m_iScreenHeight = 800;
        engine.m_iWindowClientWidth = 1000;
        engine.m_iWindowBoardHeight = 640;
        engine.m_iTileSet_Number = 4;
        engine.m_sTileSet_Size = QStringLiteral("X");
        engine.m_bAutomaticTileSet_Size = true;
        if (!engine.fnLoadLayout(1, QString(), 0))
            return false;
        engine.m_bStartGame = true;
        engine.m_sShuffleNumber = QStringLiteral("4711081512345");
        if (!engine.fnShuffleTilesWinnable(nullptr, 1, kJongTileLevels) || !engine.fnLoadTilesSet(-1, QString()))
            return false;
        bool decreased = false;
        engine.fnAutomaticTileSetSize(decreased, true, true, true);
        engine.fnPaintAllTiles();
        return true;
    }

    static void save(const QImage& picture, const QString& name)
    {
        EXPECT_TRUE(picture.save(QStringLiteral(BOARD_SCREENSHOT_DIR "/") + name, "PNG", 90)) << name.toStdString();
    }

};

} // namespace animtest
