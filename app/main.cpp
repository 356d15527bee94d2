#include "C_App_Config.h"
#include "C_LibraryPicturesAhead.h"
#include "C_TWidgetMessageService.h"
#include "TJInfoPanels.h"
#include "TfrmJMain.h"
#include "J_MenuWindows.h"
#include "J_ProgramSetup.h"
#include "TfrmJSelectTiles.h"
#include "TfrmJSplashForm.h"
#include "J_Startup.h"

#include <QApplication>
#include <future>
#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    fnSetUpApplication(app);
    // Drawn on a worker while the settings and the resource library load.
    std::future<QImage> splashPicture = std::async(std::launch::async, &TfrmJSplashForm::fnSplashPicture);
    fnSetMessageService(std::make_shared<C_TWidgetMessageService>());

    fnAppInitialize(QStringLiteral("Tessaline/"), QStringLiteral("Tessaline/Common"), QString(), 2);
    if (fnAppConfig()->m_bTerminateRequested) {
        fnAppDestroy();
        return 0;
    }
    if (!fnMahJongInitialize()) {
        fnAppDestroy();
        return 1;
    }
    // The tile-set picker's first cells, when it opens at start-up, after the board's pictures.
    C_LibraryPicturesAhead::Start(fnAppConfig()->m_hDllHandle, TfrmJSelectTiles::fnStartupPictures());

    auto splash = std::make_unique<TfrmJSplashForm>(splashPicture.get());
    splash->show();
    fnCreateClasses();
    fnInstallMenuWindows(*fnMenu(), *fnMahJong());
    fnPlaySoundSplash();

    int result = 0;
    {
        // The window's start-up work runs once the event loop runs.
        TfrmJMain frmMain(*fnMahJong(), *fnMenu());
        // The information panels go into the main window's frames; they go before the window.
        TJInfoPanels panels(frmMain, *fnMahJong());
        frmMain.m_fnFreeSplash = [&splash] { splash.reset(); };
        result = app.exec();
    }
    splash.reset();
    fnMainFormDestroy();
    fnAppDestroy();
    return result;
}
