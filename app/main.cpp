#include "C_App_Config.h"
#include "C_TWidgetMessageService.h"

#include <QApplication>
#include <QMainWindow>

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

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tessaline"));
    window.resize(1024, 700);
    window.show();
    const int result = app.exec();
    fnAppDestroy();
    return result;
}
