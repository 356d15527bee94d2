/*
 * Checks that repaints in all windows are held back after a large window is first painted, until
 * the server answers, a time limit passes or that window is hidden. The hold watches events as a
 * filter on the application and reaches the server through three callbacks, which a fake fills in
 * here. Tests show a window, wait for the question to be recorded, ask two windows to repaint,
 * then compare paint counts with those taken before.
 */
#include "C_TFirstPictureHold.h"

#include "WaitFor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A window that counts its paints.
class CountingWindow : public QWidget {
public:
    int m_iPaints = 0;
    void paintEvent(QPaintEvent*) override
    {
        ++m_iPaints;
        QPainter(this).fillRect(rect(), QColor(30, 90, 60));
    }
};

// The X server as the hold sees it: questions get numbers, and are answered when the test says so.
struct FakeServer {
    bool bCanAsk = true;
    bool bAnswered = false;
    std::vector<unsigned> asked;
    std::vector<unsigned> forgotten;
    C_TFirstPictureHold::TServer Server()
    {
        // The callbacks ask a question, look for its answer and drop it. Numbers start at 100, so
        // a second question is 101. They capture this, so the fake must outlive the hold that
        // calls them.
        return {[this](unsigned& uQuestion) {
                    if (!bCanAsk)
                        return false;
                    uQuestion = 100 + unsigned(asked.size());
                    asked.push_back(uQuestion);
                    return true;
                },
                [this](unsigned) { return bAnswered; },
                [this](unsigned uQuestion) { forgotten.push_back(uQuestion); }};
    }
};

// Runs events for a while: what is held stays held meanwhile.
void runEventsFor(int iMilliseconds)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is the clock itself; the extra 1000 ms keeps the limit of waitFor from ending
    // the wait first.
    waitFor([&] { return clock.elapsed() >= iMilliseconds; }, iMilliseconds + 1000);
}

class FirstPictureHold : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The filter goes in before any window is shown, so that it sees first paintings. The 400
        // x 300 window is painted here, ahead of the test body, and raises no question.
        m_hold = std::make_unique<C_TFirstPictureHold>(m_server.Server());
        qApp->installEventFilter(m_hold.get());
        m_other.resize(400, 300);
        m_other.show();
        ASSERT_TRUE(waitFor([&] { return m_other.m_iPaints > 0; }));
    }
    // Shows the window and waits for its first painting.
    void ShowAndPaint(CountingWindow& window, QSize size)
    {
        window.resize(size);
        window.show();
        ASSERT_TRUE(waitFor([&] { return window.m_iPaints > 0; }));
    }
    // Both windows ask to be painted again; gives the paint counts before.
    std::pair<int, int> AskRepaints(CountingWindow& window)
    {
        const std::pair<int, int> before{window.m_iPaints, m_other.m_iPaints};
        window.update();
        m_other.update();
        return before;
    }

    // Members are destroyed in reverse order, so the server declared first is still there while
    // the hold goes away.
    FakeServer m_server;
    std::unique_ptr<C_TFirstPictureHold> m_hold;
    CountingWindow m_other;
};

} // namespace

TEST_F(FirstPictureHold, RepaintsOfEveryWindowWaitForTheServerAfterALargeWindowsFirstPainting)
{
    CountingWindow window;
    ShowAndPaint(window, {1200, 900});
    ASSERT_TRUE(waitFor([&] { return !m_server.asked.empty(); })) << "no question after the first painting";
    EXPECT_TRUE(m_hold->IsHolding());

    const auto [iWindowBefore, iOtherBefore] = AskRepaints(window);
    // This wait has to stay shorter than kMostHoldMs, or the limit would release the repaints
    // without an answer.
    runEventsFor(80);
    EXPECT_EQ(window.m_iPaints, iWindowBefore) << "painted before the server answered";
    EXPECT_EQ(m_other.m_iPaints, iOtherBefore) << "the window under it painted before the server answered";

    // Setting the flag notifies nobody: the hold has to look for the answer again by itself.
    m_server.bAnswered = true;
    EXPECT_TRUE(waitFor([&] { return window.m_iPaints > iWindowBefore && m_other.m_iPaints > iOtherBefore; }))
        << "the held repaints never came";
    EXPECT_FALSE(m_hold->IsHolding());
    EXPECT_TRUE(m_server.forgotten.empty()) << "an answer taken is not dropped as well";
    EXPECT_EQ(m_server.asked.size(), 1u);
}

// Where repaints are not held: nothing large is new, or no question can reach the server.
TEST_F(FirstPictureHold, RepaintsGoAtOnceWhenThereIsNothingToWaitFor)
{
    struct TCase {
        const char* sName;
        QSize oSize;
        bool bCanAsk;
    };
    for (const TCase& test : {TCase{"a small window", {300, 200}, true}, TCase{"no X connection", {1200, 900}, false}}) {
        SCOPED_TRACE(test.sName);
        // A refused question returns before it is recorded, so the list stays empty for the large
        // window too.
        m_server.bCanAsk = test.bCanAsk;
        CountingWindow window;
        ShowAndPaint(window, test.oSize);
        // The question comes some time after the painting, so a wrong one gets time to appear
        // before the checks.
        runEventsFor(20);
        EXPECT_FALSE(m_hold->IsHolding());
        const auto [iWindowBefore, iOtherBefore] = AskRepaints(window);
        EXPECT_TRUE(waitFor([&] { return window.m_iPaints > iWindowBefore && m_other.m_iPaints > iOtherBefore; }, 200));
        EXPECT_TRUE(m_server.asked.empty());
    }
}

TEST_F(FirstPictureHold, AServerThatNeverAnswersHoldsRepaintsNoLongerThanTheLimitAndItsAnswerIsDropped)
{
    CountingWindow window;
    ShowAndPaint(window, {1200, 900});
    ASSERT_TRUE(waitFor([&] { return !m_server.asked.empty(); }));
    QElapsedTimer clock;
    clock.start();
    const auto [iWindowBefore, iOtherBefore] = AskRepaints(window);
    ASSERT_TRUE(waitFor([&] { return window.m_iPaints > iWindowBefore && m_other.m_iPaints > iOtherBefore; }, 2000));
    // The hold began before this clock was started, so the measured time may fall slightly short
    // of the limit; 50 ms allows for that.
    EXPECT_GE(clock.elapsed(), C_TFirstPictureHold::kMostHoldMs - 50);
    EXPECT_EQ(m_server.forgotten, m_server.asked);
}

TEST_F(FirstPictureHold, ANewWindowHiddenBeforeTheAnswerLetsTheOthersRepaint)
{
    CountingWindow window;
    ShowAndPaint(window, {1200, 900});
    ASSERT_TRUE(waitFor([&] { return !m_server.asked.empty(); }));
    const auto [iWindowBefore, iOtherBefore] = AskRepaints(window);
    window.hide();
    // No events run between hiding and this check, so the hold must end during hide() itself.
    EXPECT_FALSE(m_hold->IsHolding());
    EXPECT_TRUE(waitFor([&] { return m_other.m_iPaints > iOtherBefore; }, 200));
    EXPECT_EQ(m_server.forgotten, m_server.asked);

    // Shown again, it waits again for its first painting's answer.
    window.show();
    // The list is not cleared on hiding, so the new question makes it two.
    ASSERT_TRUE(waitFor([&] { return m_server.asked.size() == 2; }));
    EXPECT_TRUE(m_hold->IsHolding());
}
