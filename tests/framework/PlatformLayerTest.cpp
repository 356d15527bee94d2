/*
 * Checks bitmap copying and stretching, the stopwatch, the waits, and the opening of web
 * addresses. The bitmap tests read a source whose colour tells its column, so a pixel in the
 * result shows where it came from. The wait tests tell by a pending timer whether events were
 * processed. The address tests collect the messages to the user and either replace the launcher or
 * change the search path; both belong to the whole process, so each is put back at the end of its
 * test.
 */
#include "C_InternetCommand.h"
#include "C_TApplication.h"
#include "C_TBitmap.h"
#include "C_TCounter.h"
#include "RecordingMessageService.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// A 100 x 100 source whose red channel is the column number.
QImage columnRamp()
{
    // qRgb gives opaque pixels, so a transparent pixel in a destination means that nothing was
    // copied there.
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            image.setPixel(x, y, qRgb(x, 0, 0));
    return image;
}
}

TEST(Bitmap, NewBitmapIsOnePixelAndTransparent)
{
    C_TBitmap bitmap;
    EXPECT_EQ(bitmap.size(), QSize(1, 1));
    EXPECT_EQ(qAlpha(bitmap.pixel(0, 0)), 0);
}

TEST(Bitmap, ClippedCopyStaysOneToOne)
{
    const QImage source = columnRamp();
    C_TBitmap left(100, 50);
    // Rectangles are given by their edges: left, top, right, bottom. The source runs from -10 to
    // 50, as wide as the destination, so destination column x shows source column x - 10. Columns
    // 0 to 9 have no source and stay transparent, and column 59 shows 49. Stretching the 50
    // existing columns over 60 would fill column 9.
    fnBitmapCopyRect(left, {0, 0, 60, 50}, source, {-10, 0, 50, 50});
    EXPECT_EQ(qAlpha(left.pixel(9, 10)), 0);
    EXPECT_EQ(qRed(left.pixel(10, 10)), 0);
    EXPECT_EQ(qRed(left.pixel(59, 10)), 49);

    C_TBitmap right(100, 50);
    // The same at the other edge: source columns 60 to 99 exist and land in 0 to 39, and from
    // column 40 on there is nothing to copy.
    fnBitmapCopyRect(right, {0, 0, 60, 50}, source, {60, 0, 120, 50});
    EXPECT_EQ(qRed(right.pixel(0, 10)), 60);
    EXPECT_EQ(qRed(right.pixel(39, 10)), 99);
    EXPECT_EQ(qAlpha(right.pixel(40, 10)), 0);
}

TEST(Bitmap, StretchAndAspect)
{
    QImage image = columnRamp();
    fnBitmapStretch(50, 20, image);
    EXPECT_EQ(image.size(), QSize(50, 20));
    // One picture as source and destination: the destination's pixels go only after the stretch read them.
    QImage same = columnRamp();
    fnBitmapStretch(50, 25, same, same);
    EXPECT_EQ(same.size(), QSize(50, 25));
    // The last column comes from the end of the ramp, near 99. A picture cut off at 50 columns
    // instead of stretched would show 49 here.
    EXPECT_GT(qRed(same.pixel(49, 10)), 90);
    int w = 100, h = 100;
    // The first two numbers are the picture's size. w and h go in as the box to fit and come out
    // as the fitted size, so they are set again before the next call.
    fnResizePreservingAspectRatio(200, 100, w, h);
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 50);
    w = 100, h = 100;
    fnResizePreservingAspectRatio(100, 200, w, h);
    EXPECT_EQ(w, 50);
    EXPECT_EQ(h, 100);
}

TEST(Stopwatch, CountsInThousandsOfAMillisecond)
{
    C_TCounter counter;
    counter.Start();
    // The clock is read in whole milliseconds and given in thousandths, so a reading is a multiple
    // of 1000 and the 3000 below means 3 ms.
    EXPECT_EQ(counter.ReadInteger() % 1000, 0);
    counter.WaitUntil(3000);
    EXPECT_GE(counter.ReadInteger(), 3000);
    EXPECT_GT(fnGetTickCount(), 0);
}

TEST(Waits, WhichWaitsProcessMessages)
{
    int delivered = 0;
    // A timer of 0 ms fires as soon as events are processed. This one stays pending through the
    // first two waits and is delivered by the third, which makes it the probe for all three.
    QTimer::singleShot(0, [&] { ++delivered; });
    Util1::fnAttesa(0);
    EXPECT_EQ(delivered, 0);
    Util1::fnAttesaNoMessages(2);
    EXPECT_EQ(delivered, 0);
    kvo_fm::fnWait(0);
    EXPECT_EQ(delivered, 1);
    QTimer::singleShot(0, [&] { ++delivered; });
    Util1::fnAttesa(20);
    EXPECT_EQ(delivered, 2);
}

// A wait that processes messages sleeps between them rather than spinning the thread: the event loop
// blocks for want of events, and wakes for one that comes meanwhile.
TEST(Waits, AWaitThatProcessesMessagesSleepsBetweenThem)
{
    int blocked = 0;
    const QMetaObject::Connection counting =
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [&] { ++blocked; });
    int delivered = 0;
    QTimer::singleShot(10, [&] { ++delivered; });
    // Started before the wait, so its having expired afterwards shows that the wait lasted at
    // least 60 ms.
    QDeadlineTimer end(60);
    Util1::fnAttesa(60);
    // The dispatcher outlives this test and the lambda refers to a local counter, so the
    // connection must end here.
    QObject::disconnect(counting);
    EXPECT_TRUE(end.hasExpired()) << "waits the whole time";
    EXPECT_EQ(delivered, 1);
    EXPECT_GE(blocked, 1) << "never slept";
}

TEST(InternetCommand, OpensWithOneArgumentAndNoShell)
{
    QStringList launched;
    const auto previous = C_TApplication::SetLauncher([&](const QString& program, const QStringList& arguments) {
        // Program and arguments go into one flat list, so an address split at its space or
        // semicolon would give more than two entries.
        launched << program << arguments;
        return true;
    });
    ScopedRecordingMessages messages;
    fnExecuteInternetCommand("http", "example.org/a b;rm -rf ~");
    EXPECT_EQ(launched, (QStringList{"xdg-open", "http://example.org/a b;rm -rf ~"}));
    launched.clear();
    fnExecuteInternetCommand("HTTP", "https://example.org");
    EXPECT_EQ(launched, (QStringList{"xdg-open", "https://example.org"}));
    launched.clear();
    fnExecuteInternetCommand("EMAIL", "someone@example.org");
    EXPECT_TRUE(launched.isEmpty());
    fnExecuteInternetCommand("ftp", "x");
    EXPECT_TRUE(launched.isEmpty());
    // Exactly one message, from the unknown kind "ftp"; the mail command launches nothing and says
    // nothing.
    EXPECT_EQ(messages->messages, QStringList{"Error in parameters"});
    C_TApplication::SetLauncher(previous);
}

TEST(InternetCommand, APageThatDoesNotOpenIsToldWithItsAddress)
{
    // The real start, with a search path where "xdg-open" is missing, fails or works.
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QByteArray savedPath = qgetenv("PATH");
    // Nothing but this folder is searched, so the scripts below name their shell by its full path
    // and use only what is built into it.
    qputenv("PATH", bin.path().toLocal8Bit());
    const QString opened = bin.filePath("opened");
    auto installLauncher = [&](const QByteArray& body) {
        QFile script(bin.filePath("xdg-open"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write("#!/bin/sh\n" + body + "\n");
        // Closed before it is run, since Linux refuses to execute a file that is open for writing.
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    };
    // Events run until the condition holds or the time has gone.
    auto runUntil = [](const std::function<bool()>& done, int iMilliseconds = 5000) {
        const QDeadlineTimer deadline(iMilliseconds);
        while (!done() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    };
    ScopedRecordingMessages messages;

    // A missing program is known at once, so the message is there without any event having run.
    // The exit code of the next script is learnt only later, through events.
    fnExecuteInternetCommand("HTTP", "example.org/news");
    ASSERT_EQ(messages->messages.size(), 1);
    EXPECT_TRUE(messages->messages.at(0).contains("http://example.org/news")) << messages->messages.at(0).toStdString();
    EXPECT_TRUE(messages->messages.at(0).contains("xdg-utils")) << messages->messages.at(0).toStdString();

    messages->messages.clear();
    installLauncher("exit 3");
    fnExecuteInternetCommand("HTTP", "example.org/news");
    runUntil([&] { return !messages->messages.isEmpty(); });
    ASSERT_EQ(messages->messages.size(), 1);
    EXPECT_TRUE(messages->messages.at(0).contains("http://example.org/news")) << messages->messages.at(0).toStdString();

    messages->messages.clear();
    // The script writes its first argument without a line end, so the content can be compared
    // exactly.
    installLauncher("printf '%s' \"$1\" > \"" + opened.toLocal8Bit() + "\"");
    fnExecuteInternetCommand("HTTP", "example.org/news");
    // The shell creates the file before printf fills it, so the further 300 ms also give the
    // content time to arrive.
    runUntil([&] { return QFile::exists(opened); });
    // Its end comes in too.
    runUntil([] { return false; }, 300);
    QFile written(opened);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "http://example.org/news");
    EXPECT_TRUE(messages->messages.isEmpty());
    qputenv("PATH", savedPath);
}
