// The program builds the game previews off the UI thread: the missing ones during its start, and a
// custom layout's again whenever the layout is saved.
#include "C_Files.h"
#include "C_JCreateGamesPreview.h"
#include "C_JGamePreviewLoader.h"
#include "J_MenuWindows.h"
#include "MainWindowFixture.h"
#include "dialogs/ModalDriver.h"
#include "Jong_GameCatalogueLines.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

namespace {

class PreviewWiring : public MainWindowFixture {};

} // namespace

TEST_F(PreviewWiring, StartUpBuildsTheMissingPreviewsAndASavedLayoutIsDrawnAgain)
{
    // The tile-set picker of the start and the game picker (no game runs yet) are closed.
    ModalDriver driver;
    driver.then([](QWidget* w) { w->close(); }).then([](QWidget* w) { w->close(); });
    start();
    ASSERT_TRUE(fnMahJongInitialize(binFolder(), false));
    fnCreateClasses();
    fnInstallMenuWindows(*fnMenu(), jong());
    jong().m_fnWait = [](int, bool) {};
    m_window = std::make_unique<TfrmJMain>(jong(), *fnMenu());
    m_window->FormActivate();
    QApplication::processEvents();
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
