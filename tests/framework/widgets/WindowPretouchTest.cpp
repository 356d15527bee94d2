#include "C_TWindowPretouch.h"

#include "WaitFor.h"

#include <QApplication>
#include <QBackingStore>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A window painting one known colour, so a grab shows whether its pixels came out right.
class PaintedWindow : public QWidget {
public:
    PaintedWindow() { setAttribute(Qt::WA_OpaquePaintEvent); }
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(40, 120, 200)); }
};

// Waits without running events: an event for the window would end the touch.
bool waitWithoutEvents(const std::function<bool()>& condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > 10000)
            return false;
        QThread::msleep(1);
    }
    return true;
}

class WindowPretouch : public ::testing::Test {
protected:
    void SetUp() override { m_pretouch = std::make_unique<C_TWindowPretouch>(); qApp->installEventFilter(m_pretouch.get()); }
    void TearDown() override
    {
        C_TWindowPretouch::HoldWorkers(false);
        m_pretouch.reset();
    }
    std::unique_ptr<C_TWindowPretouch> m_pretouch;
};

} // namespace

TEST_F(WindowPretouch, ALargeWindowHasEveryPageTouchedBeforeItsFirstPaintAndPaintsAsBefore)
{
    PaintedWindow window;
    window.resize(1600, 1000);
    window.show();
    const qint64 iPages = (qint64(1600) * 1000 * 4 + 4095) / 4096;
    ASSERT_TRUE(waitWithoutEvents([&] { return m_pretouch->TouchedPages() >= iPages; }))
        << m_pretouch->TouchedPages() << " of " << iPages << " pages touched";
    EXPECT_EQ(m_pretouch->TouchedPages(), iPages);

    ASSERT_TRUE(waitFor([&] { return window.isVisible(); }));
    const QImage shown = window.grab().toImage();
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(40, 120, 200));
    EXPECT_EQ(shown.pixelColor(1599, 999), QColor(40, 120, 200));

    // Shown again at its size, its pages were touched by its paints already.
    window.hide();
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(m_pretouch->TouchedPages(), iPages);
}

TEST_F(WindowPretouch, SmallWindowsAreLeftAlone)
{
    PaintedWindow window;
    window.resize(400, 300);
    window.show();
    QApplication::processEvents();
    QThread::msleep(20);
    EXPECT_EQ(m_pretouch->TouchedPages(), 0);
}

// The workers touch Qt's own memory: every way Qt may let it go must wait for them first. A window
// prepared before it shows keeps its picture when resized hidden, and makes another at its showing.
TEST_F(WindowPretouch, TheTouchStopsBeforeTheWindowsMemoryCanGo)
{
    struct Case {
        const char* sName;
        bool bPrepared;
        std::function<void(std::unique_ptr<PaintedWindow>&)> fnEnd;
    };
    const auto showAndPaint = [](auto& window) {
        window->show();
        QApplication::processEvents();
    };
    const Case cases[] = {
        {"painted", false, [](auto&) { QApplication::processEvents(); }},
        {"resized and painted", false, [](auto& window) { window->resize(2400, 1500); QApplication::processEvents(); }},
        {"hidden", false, [](auto& window) { window->hide(); }},
        {"closed", false, [](auto& window) { window->close(); }},
        {"deleted while shown", false, [](auto& window) { window.reset(); }},
        {"prepared, shown and painted", true, showAndPaint},
        {"prepared, resized hidden, shown and painted", true, [&](auto& window) { window->resize(2400, 1500); showAndPaint(window); }},
        {"prepared and deleted before showing", true, [](auto& window) { window.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        C_TWindowPretouch::HoldWorkers(true);
        auto window = std::make_unique<PaintedWindow>();
        window->resize(1600, 1000);
        if (c.bPrepared)
            C_TWindowPretouch::PrepareBeforeShowing(window.get());
        else
            window->show();
        c.fnEnd(window);
        // Released now, a worker left running would touch memory that may be gone.
        C_TWindowPretouch::HoldWorkers(false);
        QThread::msleep(30);
        EXPECT_EQ(m_pretouch->TouchedPages(), 0);
        window.reset();
        QApplication::processEvents();
    }
}

// A window deleted without having shown gets no event before Qt frees its screen picture (it frees
// it before the window's platform window goes): the touch must stop while the window's children go.
TEST_F(WindowPretouch, AWindowDeletedBeforeItShowsStopsItsTouchBeforeItsPictureGoes)
{
    C_TWindowPretouch::HoldWorkers(true);
    auto window = std::make_unique<PaintedWindow>();
    const QObject* pWindow = window.get();
    window->resize(1600, 1000);
    C_TWindowPretouch::PrepareBeforeShowing(window.get());
    ASSERT_TRUE(m_pretouch->IsTouching(pWindow));
    bool bTouchingThen = true;
    auto* lastChild = new QObject(window.get());
    QObject::connect(lastChild, &QObject::destroyed, [&] { bTouchingThen = m_pretouch->IsTouching(pWindow); });
    window.reset();
    EXPECT_FALSE(bTouchingThen) << "still touching when the window's children had gone";
    C_TWindowPretouch::HoldWorkers(false);
    QThread::msleep(30);
    EXPECT_EQ(m_pretouch->TouchedPages(), 0);
}

TEST_F(WindowPretouch, AWindowPreparedBeforeItShowsIsTouchedFromThenOnAndPaintsAsBefore)
{
    const qint64 iPages = (qint64(1600) * 1000 * 4 + 4095) / 4096;
    PaintedWindow window;
    window.resize(1600, 1000);
    // Held, the touch is still going when the window shows: its showing at the same size lets it go on.
    C_TWindowPretouch::HoldWorkers(true);
    C_TWindowPretouch::PrepareBeforeShowing(&window);
    ASSERT_NE(window.backingStore(), nullptr);
    EXPECT_EQ(window.backingStore()->size(), window.size()) << "the screen picture is made before the window shows";
    // Nor does a request to paint a window not mapped yet end it: Qt paints nothing then.
    QEvent request(QEvent::UpdateRequest);
    QApplication::sendEvent(&window, &request);
    window.show();
    C_TWindowPretouch::HoldWorkers(false);
    ASSERT_TRUE(waitWithoutEvents([&] { return m_pretouch->TouchedPages() >= iPages; }))
        << m_pretouch->TouchedPages() << " of " << iPages << " pages touched";
    EXPECT_EQ(m_pretouch->TouchedPages(), iPages) << "touched once, not again at the showing";

    ASSERT_TRUE(waitFor([&] { return window.isVisible(); }));
    const QImage shown = window.grab().toImage();
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(40, 120, 200));
    EXPECT_EQ(shown.pixelColor(1599, 999), QColor(40, 120, 200));
}

// A dialog prepared over its owner leaves the owner's widgets as they were: a native window each would
// be four more windows for the window manager over the main window (and its tools look for windows).
TEST_F(WindowPretouch, PreparingADialogLeavesItsOwnersWidgetsWithoutWindowsOfTheirOwn)
{
    QWidget owner;
    owner.resize(800, 600);
    auto* board = new QWidget(&owner);
    board->setGeometry(0, 0, 800, 600);
    owner.show();
    ASSERT_TRUE(waitFor([&] { return owner.isVisible(); }));
    PaintedWindow dialog;
    dialog.setParent(&owner, Qt::Dialog);
    dialog.resize(1200, 900);
    C_TWindowPretouch::PrepareBeforeShowing(&dialog);
    EXPECT_NE(dialog.windowHandle(), nullptr);
    EXPECT_EQ(dialog.backingStore()->size(), dialog.size());
    EXPECT_FALSE(board->testAttribute(Qt::WA_NativeWindow));
    EXPECT_EQ(board->internalWinId(), 0u);
    // Shown, as a prepared window is, before it goes.
    dialog.show();
    EXPECT_TRUE(waitFor([&] { return dialog.isVisible(); }));
    EXPECT_FALSE(board->testAttribute(Qt::WA_NativeWindow));
}
