#include "J_ProgramSetup.h"

#include "C_ProgramInfo.h"
#include "C_TMessageIconStyle.h"
#include "C_TProgramStyle.h"
#include "C_FontSubstitutions.h"
#include "C_TFirstPictureHold.h"
#include "C_TWidgetMessageService.h"
#include "C_TWindowPlacement.h"
#include "C_TWindowPretouch.h"

#include <QApplication>
#include <QDBusConnection>
#include <QThreadPool>

void fnSetUpApplication(QApplication& app)
{
    // The accessibility bridge connects to the session bus when the first window shows and waits for
    // it there; connected now on a worker, the connection is ready by then.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        QThreadPool::globalInstance()->start([] { QDBusConnection::sessionBus(); });
    // The captions are the program's own ("Tessaline v1.2  [Net]"): with a display name set, Qt
    // would add " — Tessaline" to each of them.
    QApplication::setApplicationName(fnProgramTitle());
    QApplication::setApplicationVersion(fnProgramVersion());
    fnInstallFontSubstitutions();
    app.setStyle(new C_TMessageIconStyle);
    fnApplyProgramStyle(app);
    // Before the placement: filters installed later see a showing window first, so the pages are
    // touched for the size it is placed at.
    C_TWindowPretouch::Install(app);
    C_TFirstPictureHold::Install(app);
    C_TWindowPlacement::Install(app);
}
