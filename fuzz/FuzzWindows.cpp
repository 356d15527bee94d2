/*
 * Builds the window-capable setup on top of fnStart and supplies what window targets work on: a
 * shared game object, a small saved layout and a picture file. fnStartWindows comes first, since
 * it creates the application object and fills in the configuration's library handle and player.
 * The shared game object and the picture path are made on first use and then reused, so changes to
 * that object carry over to later callers.
 */
#include "FuzzWindows.h"

#include "C_App_Config.h"
#include "C_JCreateGamesPreview.h"
#include "C_ResLibrary.h"
#include "C_TIni.h"
#include "C_FontSubstitutions.h"
#include "C_TWidgetMessageService.h"
#include "FuzzSupport.h"
#include "TMahJong_interface.h"
#include "TApplicationPlayers.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <memory>

namespace fuzz {

void fnStartWindows()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    // fnStart makes an application object only on its first call in the process, so an earlier
    // plain fnStart would leave no QApplication for widgets. The lambda captures nothing, which
    // lets it convert to the function pointer.
    fnStart([](int& argc, char** argv) { new QApplication(argc, argv); });
    fnInstallFontSubstitutions();
    // The build's own library; TESSALINE_TEST_BIN names another folder, as for the tests.
    const QString folder = qEnvironmentVariableIsEmpty("TESSALINE_TEST_BIN") ? QStringLiteral(TESSALINE_FUZZ_BIN)
                                                                              : qEnvironmentVariable("TESSALINE_TEST_BIN");
    fnAppConfig()->m_hDllHandle = fnLoadLibrary(folder + QLatin1Char('/') + fnGetDllName(QStringLiteral("pavane")));
    if (fnAppConfig()->m_hDllHandle == 0)
        fnFail("libpavane.so could not be opened", __FILE__, __LINE__);
    fnAppConfig()->Player = std::make_shared<TApplicationPlayers>();
    // The same name goes into the player object and the stored default user, so the two agree.
    fnAppConfig()->Player->fUsername = QStringLiteral("Ann");
    fnAppConfig()->Ini->WriteString(QStringLiteral("Preference"), QStringLiteral("UserDefault"), QStringLiteral("Ann"));
}

TMahJong_interface& fnEngine()
{
    static TMahJong_interface* jong = nullptr;
    if (!jong) {
        jong = new TMahJong_interface;
        jong->fnCreateArrayGames();
        jong->m_iGridMax = 199;
        jong->m_iScreenWidth = 1200;
        jong->m_iScreenHeight = 800;
        jong->m_iWindowClientWidth = 1000;
        jong->m_iWindowBoardHeight = 700;
    }
    return *jong;
}

// Works on its own engine object, which leaves the tiles and game number of the shared one from
// fnEngine as they were.
int fnSaveFourTileLayout(const QString& sName)
{
    TMahJong_interface writer;
    writer.fnCreateArrayGames();
    writer.m_iGridMax = 199;
    // The second argument runs 4, 6, 8, 10 while the others stay fixed, so the tiles differ in
    // that position alone. The total set below must match this loop's count.
    for (int i = 0; i < 4; ++i)
        writer.fnCreateTile(1, 4 + 2 * i, 4, -1);
    writer.m_iTilesTotal = 4;
    writer.m_bCustomLayout = true;
    writer.m_sLayoutFileName = sName;
    return writer.fnSaveLayout(1, QString()) ? writer.m_iGameNum : -1;
}

QString fnOwnPicturePath()
{
    static const QString path = [] {
        const QString file = QDir::tempPath() + QStringLiteral("/tessaline-fuzz-pictures/Own Picture.png");
        QDir().mkpath(QFileInfo(file).absolutePath());
        QImage picture(64, 40, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        // A file left by an earlier run is kept as it is; saving is tried only when none exists,
        // and only a failed save aborts.
        if (!QFileInfo::exists(file) && !picture.save(file, "PNG"))
            fnFail("the own picture could not be written", __FILE__, __LINE__);
        return file;
    }();
    return path;
}

QString fnPreviewFolder()
{
    return fnImagesPreview_GetPath();
}

} // namespace fuzz
