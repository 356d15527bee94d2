// The program builds the game previews off the UI thread: the missing ones during its start, and a
// custom layout's again whenever the layout is saved.
#include "C_Files.h"
#include "C_JCreateGamesPreview.h"
#include "C_JGamePreviewLoader.h"
#include "J_MenuWindows.h"
#include "MainWindowFixture.h"
#include "dialogs/ModalDriver.h"
#include "Jong_GameCatalogueLines.h"

#include <QAbstractEventDispatcher>
#include <QDeadlineTimer>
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
// a first start) and the first time the event loop waits after it.
class FirstScreenProbe : public QObject {
public:
    FirstScreenProbe()
    {
        qApp->installEventFilter(this);
        // Checked just after the wait begins, when everything the wait's start sets off has run.
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (m_bPainted && !m_bWaited) {
                m_bWaited = true;
                QTimer::singleShot(0, this, [this] {
                    m_bBuildingWhenSettled = !fnGamePreviewLoader().fnIdle();
                    m_bChecked = true;
                });
            }
        });
    }
    ~FirstScreenProbe() override { qApp->removeEventFilter(this); }

    bool m_bPainted = false;
    bool m_bWaited = false;
    bool m_bChecked = false;
    bool m_bBuildingAtFirstPaint = true;
    bool m_bBuildingWhenSettled = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_bPainted && watched->isWidgetType() && QApplication::activeModalWidget()
            && static_cast<QWidget*>(watched)->window() == QApplication::activeModalWidget()) {
            m_bPainted = true;
            m_bBuildingAtFirstPaint = !fnGamePreviewLoader().fnIdle();
        }
        return false;
    }
};

} // namespace

TEST_F(PreviewWiring, TheBuildStartsWhenTheFirstScreenHasPaintedAndSettled)
{
    // The picker stays until the event loop has waited once after its first paint.
    FirstScreenProbe probe;
    ModalDriver driver;
    auto closeWhenSettled = [&probe](QWidget* w) {
        const QDeadlineTimer deadline(30000);
        while (!probe.m_bChecked && !deadline.hasExpired()) {
            // A loop free to wait, as the picker's own.
            QEventLoop loop;
            QTimer::singleShot(20, &loop, &QEventLoop::quit);
            loop.exec();
        }
        w->close();
    };
    driver.then(closeWhenSettled).then([](QWidget* w) { w->close(); });
    activateFirstStart();
    ASSERT_TRUE(probe.m_bPainted);
    EXPECT_FALSE(probe.m_bBuildingAtFirstPaint) << "the build competes with the first screen";
    EXPECT_TRUE(probe.m_bBuildingWhenSettled) << "the build waits although the first screen has settled";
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
