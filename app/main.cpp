#include "BoardViewer.h"
#include "C_AppHooks.h"
#include "C_App_Config.h"
#include "C_Files.h"
#include "C_ResLibrary.h"
#include "C_TMessages.h"
#include "C_TWidgetMessageService.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessaline"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tessaline"));
    fnInstallFontSubstitutions();
    fnSetMessageService(std::make_shared<C_TWidgetMessageService>());

    fnAppInitialize(QStringLiteral("Tessaline/"), QStringLiteral("Tessaline/Common"), QString(), 2);
    if (fnAppConfig()->m_bTerminateRequested) {
        fnAppDestroy();
        return 0;
    }

    const QString library = fnGetInstallationFolder() + fnGetDllName(fnApp_MainDllFileName());
    fnAppConfig()->m_hDllHandle = fnLoadLibrary(library);
    if (fnAppConfig()->m_hDllHandle == 0) {
        Util1::fnMsg(QStringLiteral("Can't find/load ") + library);
        fnAppDestroy();
        return 1;
    }

    int result = 0;
    {
        C_BoardViewer window;
        window.show();
        result = app.exec();
    }
    fnFreeLibrary(fnAppConfig()->m_hDllHandle);
    fnAppDestroy();
    return result;
}
