// The program builds the game previews off the UI thread: the missing ones during its start, and a
// custom layout's again whenever the layout is saved.
#include "C_Files.h"
#include "C_FirstScreenWatch.h"
#include "C_JCreateGamesPreview.h"
#include "C_JGamePreviewLoader.h"
#include "J_MenuWindows.h"
#include "MainWindowFixture.h"
#include "dialogs/ModalDriver.h"
#include "Jong_GameCatalogueLines.h"
#include "TfrmJSelectGame.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QThread>

namespace {

class PreviewWiring : public MainWindowFixture {
protected:
    // A first start with the menu's windows: the tile-set picker, then the game picker (no game runs).
    void activateFirstStart()
    {
        start();
        ASSERT_TRUE(fnMahJongInitialize(binFolder(), false));
        fnCreateClasses();
        fnInstallMenuWindows(*fnMenu(), jong());
        jong().m_fnWait = [](int, bool) {};
        m_window = std::make_unique<TfrmJMain>(jong(), *fnMenu());
        m_window->FormActivate();
        QApplication::processEvents();
    }
};

// Notes the preview build's state at the first paint of the first modal window (the tile-set picker of
// a first start), and how long nothing had painted when the build began.
class FirstScreenProbe : public QObject {
public:
    FirstScreenProbe() { qApp->installEventFilter(this); }
    ~FirstScreenProbe() override { qApp->removeEventFilter(this); }

    // Looked at in the picker's own loop, free to wait for events.
    void fnWatchUntilTheBuildStarts()
    {
        const QDeadlineTimer deadline(30000);
        while (fnGamePreviewLoader().fnIdle() && !deadline.hasExpired()) {
            QEventLoop loop;
            QTimer::singleShot(10, &loop, &QEventLoop::quit);
            loop.exec();
        }
        m_bBuildStarted = !fnGamePreviewLoader().fnIdle();
        m_iQuietWhenBuilding = m_sinceLastPaint.isValid() ? m_sinceLastPaint.elapsed() : -1;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* picker = dynamic_cast<TfrmJSelectGame*>(window); picker && !picker->isVisible())
                m_pPickerMadeAhead = picker;
    }

    bool m_bPainted = false;
    bool m_bBuildingAtFirstPaint = true;
    bool m_bBuildStarted = false;
    qint64 m_iQuietWhenBuilding = -1;
    const QWidget* m_pPickerMadeAhead = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        if (fnGamePreviewLoader().fnIdle())
            m_sinceLastPaint.start();
        if (!m_bPainted && QApplication::activeModalWidget()
            && static_cast<QWidget*>(watched)->window() == QApplication::activeModalWidget()) {
            m_bPainted = true;
            m_bBuildingAtFirstPaint = !fnGamePreviewLoader().fnIdle();
        }
        return false;
    }

private:
    QElapsedTimer m_sinceLastPaint;
};

} // namespace

TEST_F(PreviewWiring, TheBuildStartsWhenTheFirstScreenHasPaintedAndSettled)
{
    // The picker stays until the build has started; the game picker (no game runs) follows it.
    FirstScreenProbe probe;
    ModalDriver driver;
    const QWidget* gamePicker = nullptr;
    driver.then([&probe](QWidget* w) {
              probe.fnWatchUntilTheBuildStarts();
              w->close();
          })
        .then([&gamePicker](QWidget* w) {
            gamePicker = w;
            w->close();
        });
    activateFirstStart();
    ASSERT_TRUE(probe.m_bPainted);
    EXPECT_FALSE(probe.m_bBuildingAtFirstPaint) << "the build competes with the first screen";
    EXPECT_TRUE(probe.m_bBuildStarted) << "the build waits although the first screen has settled";
    EXPECT_GE(probe.m_iQuietWhenBuilding, C_FirstScreenWatch::kQuietMs) << "the build began while the screen changed";
    // Made ahead then, hidden, the game picker is the window its first opening shows.
    ASSERT_NE(probe.m_pPickerMadeAhead, nullptr) << "no game picker made ahead once the first screen settled";
    EXPECT_EQ(gamePicker, probe.m_pPickerMadeAhead);
    fnGamePreviewLoader().fnWaitForDone(120000);
}

TEST_F(PreviewWiring, StartUpBuildsTheMissingPreviewsAndASavedLayoutIsDrawnAgain)
{
    // The tile-set picker of the start and the game picker (no game runs yet) are closed.
    ModalDriver driver;
    driver.then([](QWidget* w) { w->close(); }).then([](QWidget* w) { w->close(); });
    activateFirstStart();
    landDeal();
    // Not while the first screen is made: the build starts once it has shown.
    const C_JCreateGamesPreview paths;
    const int last = int(fnGameCatalogueLines().size()) - 1;
    const QString lastPreview = paths.GetFileNameAndPathPreview(last);
    EXPECT_FALSE(fnFileExists(lastPreview));
    const QDeadlineTimer deadline(120000);
    while (!fnFileExists(lastPreview) && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_TRUE(fnGamePreviewLoader().fnWaitForDone(120000));
    EXPECT_TRUE(fnFileExists(paths.GetFileNameAndPathPreview(0)));
    EXPECT_TRUE(fnFileExists(lastPreview));

    // A custom layout saved: its preview is drawn again, in the background.
    jong().m_sLayoutFileName = QStringLiteral("Wiring Garden");
    jong().m_bCustomLayout = true;
    ASSERT_TRUE(jong().fnSaveLayout(1, QString()));
    const QString custom = paths.GetFileNameAndPathPreview(jong().m_iGameNum);
    ASSERT_TRUE(fnGamePreviewLoader().fnWaitForDone(60000));
    ASSERT_TRUE(fnFileExists(custom));
    const QDateTime first = QFileInfo(custom).lastModified();
    QThread::msleep(20);
    ASSERT_TRUE(jong().fnSaveLayout(1, QString()));
    ASSERT_TRUE(fnGamePreviewLoader().fnWaitForDone(60000));
    EXPECT_GT(QFileInfo(custom).lastModified(), first) << "drawn again although it existed";
}
