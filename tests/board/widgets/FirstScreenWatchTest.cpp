// The first screen's settling: once, after every shown window has painted and then nothing has
// painted for a while.
#include "C_FirstScreenWatch.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

class CountedWindow : public QWidget {
public:
    int m_iPaints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++m_iPaints; }
};

// The event loop for a moment, free to wait for events as the program's loop does.
void fnRunLoop(int iMilliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(iMilliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until the test holds or a generous deadline (below the watch's own) passes.
template <typename Test>
bool fnRunUntil(Test test)
{
    const QDeadlineTimer deadline(C_FirstScreenWatch::kLongestWaitMs / 2);
    while (!test() && !deadline.hasExpired())
        fnRunLoop(20);
    return test();
}

TEST(FirstScreenWatch, SettlesOnceWhenEveryShownWindowHasPainted)
{
    C_FirstScreenWatch watch;
    int iSettled = 0;
    int iBoardPaintsThen = -1;
    int iPickerPaintsThen = -1;
    CountedWindow board;
    std::unique_ptr<CountedWindow> picker;
    QObject::connect(&watch, &C_FirstScreenWatch::Settled, [&] {
        ++iSettled;
        iBoardPaintsThen = board.m_iPaints;
        iPickerPaintsThen = picker ? picker->m_iPaints : -1;
    });
    // The board shows and paints, then a picker opens over it before the loop waits.
    board.resize(300, 200);
    board.show();
    QApplication::processEvents();
    EXPECT_EQ(iSettled, 0) << "settled before the loop waited";
    picker = std::make_unique<CountedWindow>();
    picker->resize(100, 80);
    picker->show();
    ASSERT_TRUE(fnRunUntil([&] { return iSettled > 0; }));
    EXPECT_GT(iBoardPaintsThen, 0);
    EXPECT_GT(iPickerPaintsThen, 0) << "settled before the picker over the board had painted";

    // Later paints and waits tell nothing more.
    picker->update();
    ASSERT_TRUE(fnRunUntil([&] { return picker->m_iPaints > iPickerPaintsThen; }));
    QApplication::processEvents();
    EXPECT_EQ(iSettled, 1);
}

TEST(FirstScreenWatch, AScreenStillChangingIsNotSettled)
{
    // Pictures arriving for the first screen from its workers: it repaints for a while.
    C_FirstScreenWatch watch;
    CountedWindow picker;
    QElapsedTimer sinceLastPaint;
    qint64 iQuietWhenSettled = -1;
    int iPaintsWhenSettled = -1;
    QObject::connect(&watch, &C_FirstScreenWatch::Settled, [&] {
        iQuietWhenSettled = sinceLastPaint.elapsed();
        iPaintsWhenSettled = picker.m_iPaints;
    });
    picker.resize(200, 100);
    picker.show();
    QTimer arrivals;
    int iArrivals = 0;
    QObject::connect(&arrivals, &QTimer::timeout, [&] {
        if (++iArrivals == 12)
            arrivals.stop();
        picker.repaint();
        sinceLastPaint.start();
    });
    arrivals.start(C_FirstScreenWatch::kQuietMs / 5);
    ASSERT_TRUE(fnRunUntil([&] { return iPaintsWhenSettled >= 0; }));
    EXPECT_EQ(iArrivals, 12) << "settled while the picture was still changing";
    EXPECT_GE(iQuietWhenSettled, C_FirstScreenWatch::kQuietMs) << "settled before the screen had been still";
    EXPECT_EQ(iPaintsWhenSettled, picker.m_iPaints);
}

TEST(FirstScreenWatch, NothingShownIsNotSettled)
{
    C_FirstScreenWatch watch;
    int iSettled = 0;
    QObject::connect(&watch, &C_FirstScreenWatch::Settled, [&] { ++iSettled; });
    QWidget hidden;
    fnRunLoop(50);
    EXPECT_EQ(iSettled, 0);
}

} // namespace
