#pragma once
// The real resource library and the Standard board dealt from a fixed number, for the animation
// tests; and a guarded wait that runs the event loop.
#include "C_App_Config.h"
#include "C_ResLibrary.h"
#include "TMahJong_graphic.h"
#include "RealLibraryFixture.h"
#include "WaitFor.h"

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
    return waitFor(done, iLimitMs);
}

inline void runEventsFor(int iMs)
{
    QElapsedTimer clock;
    clock.start();
    runEventsUntil([&] { return clock.elapsed() >= iMs; }, iMs + 1000);
}

class AnimationBoardTest : public RealLibraryTest {
protected:
    // The Standard layout in tile set 4, fitted to a 1000 x 640 board and painted; plainScreen keeps
    // the screen picture as the full paint leaves it.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RealLibraryTest::SetUp());
        if (IsSkipped())
            return;
        ASSERT_TRUE(dealStandardBoard(engine, 4, QSize(1280, 800), QSize(1000, 640)));
        engine.fnPaintAllTiles();
        plainScreen = engine.fnScreenPicture().copy();
    }

    static void save(const QImage& picture, const QString& name)
    {
        EXPECT_TRUE(picture.save(QStringLiteral(BOARD_SCREENSHOT_DIR "/") + name, "PNG", 90)) << name.toStdString();
    }

    TMahJong_graphic engine;
    QImage plainScreen;
};

} // namespace animtest
