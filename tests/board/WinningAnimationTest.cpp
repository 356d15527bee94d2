/*
 * Checks the winning animation on a board and its patterns on their own. In the board tests a
 * worker produces frames and the event loop draws them, so a test has to keep events running to
 * see progress. The engine's m_bWinningAnimations is the flag both sides share: clearing it ends
 * the worker, and m_fnFinished then reports true for an interrupted run and false for one whose
 * time ran out. The pattern tests run TThreadWinningAnimation directly on the test's thread and
 * look at the frames it hands over.
 */
#include "AnimationTestSupport.h"
#include "C_TWinningAnimation.h"

#include <QRect>

using namespace animtest;

namespace {

using WinningAnimationTest = AnimationBoardTest;

// A board that fills its 800 x 600 window, with fronts of 40 x 50 and bodies of 48 x 58. The
// positions expected in the pattern tests follow from these numbers.
TWinningAnimationSizes sizes()
{
    TWinningAnimationSizes s;
    s.iWindowWidth = s.iClientWidth = 800;
    s.iWindowHeight = s.iClientHeight = s.iBoardHeight = s.iStatusBarTop = 600;
    s.iFrontWidth = 40;
    s.iFrontHeight = 50;
    s.iTile3DWidth = 48;
    s.iTile3DHeight = 58;
    return s;
}

// Runs a pattern on this thread, recording its frames, until it has handed over `limit` of them.
std::vector<TWinningFrame> framesOf(const QString& pattern, int limit)
{
    // The worker's stop signal. The frame callback clears it once enough frames have come, so a
    // pattern meant to run for long ends without a second thread.
    std::atomic<bool> flag{true};
    std::vector<TWinningFrame> frames;
    TThreadWinningAnimation worker(flag, pattern, 60, sizes(), 7, [&](const TWinningFrame& frame) {
        frames.push_back(frame);
        if (static_cast<int>(frames.size()) >= limit)
            flag = false;
    });
    worker.fnWinningAnimations();
    // Catches a pattern that ended by itself before it had delivered the frames asked for.
    EXPECT_FALSE(flag.load());
    EXPECT_TRUE(worker.fnInterrupted());
    return frames;
}

} // namespace

TEST_F(WinningAnimationTest, DrawsThroughTheUserInterfaceThreadAndStopsWhenAsked)
{
    C_TWinningAnimation animation(engine);
    std::vector<bool> ends;
    // Collects every call, so comparing with a one-element list also proves that the end is
    // reported just once.
    animation.m_fnFinished = [&](bool interrupted) { ends.push_back(interrupted); };
    ASSERT_TRUE(animation.fnStart(QStringLiteral("Open order"), 30));
    EXPECT_TRUE(engine.m_bWinningAnimations);
    EXPECT_FALSE(animation.fnStart(QStringLiteral("Lines"), 30)) << "one at a time";
    ASSERT_TRUE(runEventsUntil([&] { return animation.fnFramesDrawn() >= 60; }));
    EXPECT_NE(engine.fnScreenPicture(), plainScreen);
    save(engine.fnScreenPicture(), QStringLiteral("winning-open-order.png"));

    ASSERT_TRUE(animation.fnStop(5000)) << "the worker ends once the flag is cleared";
    EXPECT_FALSE(animation.fnRunning());
    EXPECT_FALSE(engine.m_bWinningAnimations);
    // Nothing is drawn after the stop, and the game may repaint the board.
    const int frames = animation.fnFramesDrawn();
    engine.fnPaintAllTiles();
    // Frames handed over before the stop could still be waiting in the event loop. Running it for
    // a while shows that none of them reaches the board.
    runEventsFor(50);
    EXPECT_EQ(animation.fnFramesDrawn(), frames);
    EXPECT_EQ(engine.fnScreenPicture(), plainScreen);
    EXPECT_EQ(ends, std::vector<bool>{true});
}

TEST_F(WinningAnimationTest, ClearingTheFlagAloneEndsTheWorker)
{
    // What a click does: the flag is cleared and the event loop goes on.
    C_TWinningAnimation animation(engine);
    std::vector<bool> ends;
    animation.m_fnFinished = [&](bool interrupted) { ends.push_back(interrupted); };
    ASSERT_TRUE(animation.fnStart(QStringLiteral("Festoons"), 30));
    ASSERT_TRUE(runEventsUntil([&] { return animation.fnFramesDrawn() >= 20; }));
    save(engine.fnScreenPicture(), QStringLiteral("winning-festoons.png"));
    engine.m_bWinningAnimations = false;
    // The end is reported through the event loop, so it has to keep running until the callback has
    // come.
    ASSERT_TRUE(runEventsUntil([&] { return !ends.empty(); }, 5000));
    EXPECT_EQ(ends, std::vector<bool>{true});
    EXPECT_FALSE(animation.fnRunning());
}

TEST_F(WinningAnimationTest, EveryPatternEndsByItselfWhenItsTimeIsUp)
{
    const char* patterns[] = {"Lines", "Open order", "Left to right", "Up to down", "Festoons", "Circles", "(Random)"};
    for (const char* pattern : patterns) {
        // The engine is shared by all the passes, so the board is painted afresh over what the
        // previous pattern drew.
        engine.fnPaintAllTiles();
        C_TWinningAnimation animation(engine);
        std::vector<bool> ends;
        animation.m_fnFinished = [&](bool interrupted) { ends.push_back(interrupted); };
        // With zero seconds the time is up at once, yet every pattern must still draw at least one
        // frame and end as not interrupted.
        ASSERT_TRUE(animation.fnStart(QString::fromLatin1(pattern), 0));
        ASSERT_TRUE(runEventsUntil([&] { return !ends.empty(); })) << pattern;
        EXPECT_EQ(ends, std::vector<bool>{false}) << pattern;
        EXPECT_FALSE(engine.m_bWinningAnimations) << pattern;
        EXPECT_GE(animation.fnFramesDrawn(), 1) << pattern;
        save(engine.fnScreenPicture(), QStringLiteral("winning-%1.png").arg(QString::fromLatin1(pattern).remove(' ').remove('(').remove(')')));
    }
}

TEST_F(WinningAnimationTest, UnknownPatternEndsAtOnceWithoutDrawing)
{
    C_TWinningAnimation animation(engine);
    // Starting succeeds even with a name that has no pattern; the worker then ends without handing
    // over a frame.
    ASSERT_TRUE(animation.fnStart(QStringLiteral("(None)"), 30));
    ASSERT_TRUE(animation.fnStop(5000));
    ASSERT_TRUE(runEventsUntil([&] { return !animation.fnRunning(); }));
    EXPECT_EQ(animation.fnFramesDrawn(), 0);
    EXPECT_FALSE(engine.m_bWinningAnimations);
    EXPECT_EQ(engine.fnScreenPicture(), plainScreen);
}

TEST_F(WinningAnimationTest, DestroyingARunningAnimationStopsItsWorker)
{
    {
        // The inner block destroys the animation while its worker is busy. The engine outlives it,
        // so the flag can be checked afterwards.
        C_TWinningAnimation animation(engine);
        ASSERT_TRUE(animation.fnStart(QStringLiteral("Up to down"), 30));
        ASSERT_TRUE(runEventsUntil([&] { return animation.fnFramesDrawn() >= 5; }));
    }
    EXPECT_FALSE(engine.m_bWinningAnimations);
}

TEST(WinningAnimationPatterns, RandomChoosesOnlyThePlainFour)
{
    const QStringList plain = {"Lines", "Open order", "Left to right", "Up to down"};
    QStringList chosen;
    for (int r = 0; r < 4; ++r)
        chosen << TThreadWinningAnimation::fnChoosePattern(QStringLiteral("(Random)"), r);
    EXPECT_EQ(chosen, plain);
    // Anything but "(Random)" passes through unchanged, even "Lines " with its trailing space,
    // which is not taken for "Lines".
    for (const char* name : {"Festoons", "Circles", "Lines ", "Spirals"})
        EXPECT_EQ(TThreadWinningAnimation::fnChoosePattern(QString::fromLatin1(name), 0), QString::fromLatin1(name));
}

TEST(WinningAnimationPatterns, SettingsAbsentMeanRandomForThirtySeconds)
{
    QString name;
    int seconds = 0;
    C_TWinningAnimation::fnReadSettings(name, seconds);
    EXPECT_EQ(name, "(Random)");
    EXPECT_EQ(seconds, 30);
}

TEST(WinningAnimationPatterns, LeftToRightFillsRowsFromTheTop)
{
    const std::vector<TWinningFrame> frames = framesOf(QStringLiteral("Left to right"), 40);
    ASSERT_EQ(frames.size(), 40u);
    // One whole body width left of the window, so the row begins out of sight.
    EXPECT_EQ(frames[0].iLeft, -48);
    EXPECT_EQ(frames[0].iTop, 0);
    EXPECT_TRUE(frames[0].bWithShadow);
    // 800 / 40 + 1 tiles fill the first row; the next one starts the second row.
    for (int i = 1; i <= 21; ++i) {
        // Steps of one front width: tile 21 is at -48 + 840 = 792, still inside the 800 pixels,
        // and another would start at 832, so the row ends there.
        EXPECT_EQ(frames[i].iLeft, -48 + 40 * i) << i;
        EXPECT_EQ(frames[i].iTop, 0) << i;
    }
    EXPECT_EQ(frames[22].iTop, 50);
    EXPECT_LE(frames[22].iLeft, -5);
    for (const TWinningFrame& f : frames)
        EXPECT_TRUE(f.iFace >= 1 && f.iFace <= 42);
}

TEST(WinningAnimationPatterns, CirclesDrawOnlyWhereTheTileIsPartlyInside)
{
    const std::vector<QPoint> circle = TThreadWinningAnimation::fl_Create_Circle();
    ASSERT_EQ(circle.size(), 75u);
    EXPECT_EQ(circle.front(), QPoint(150, 0));
    EXPECT_EQ(circle.back(), QPoint(113, 5));
    // Both rectangles are one pixel larger than the real sizes, so a tile that just touches the
    // edge counts as inside: its left may run from -40 to 800.
    const QRect client(0, 0, 801, 601);
    for (const TWinningFrame& f : framesOf(QStringLiteral("Circles"), 300)) {
        EXPECT_FALSE(f.bWithShadow);
        EXPECT_TRUE(client.intersects(QRect(f.iLeft, f.iTop, 41, 51))) << f.iLeft << "," << f.iTop;
    }
}

TEST(WinningAnimationPatterns, LinesStayInsideTheBoard)
{
    for (const TWinningFrame& f : framesOf(QStringLiteral("Lines"), 300)) {
        // A tile may hang over the edge but not go beyond it: left stays within -40 to 800 and top
        // within -50 to 600.
        EXPECT_GE(f.iLeft + 40, 0);
        EXPECT_LE(f.iLeft, 800);
        EXPECT_GE(f.iTop + 50, 0);
        EXPECT_LE(f.iTop, 600);
    }
}
