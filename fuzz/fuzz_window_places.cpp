// Saved window and panel places in the settings file. Whatever the file holds, every place read lies
// on the screen's free area: the pickers' (read for several screens and frames, and by the game,
// tile-set and background pickers and the flow views themselves), and the information panels' and
// legends' inside the board.
#include "C_IniTextRoutines.h"
#include "C_PanelPlace.h"
#include "C_TIni.h"
#include "C_TIniFile.h"
#include "C_WindowPlace.h"
#include "FuzzSupport.h"
#include "FuzzWindows.h"
#include "TMahJong_interface.h"
#include "TfrmJSelectBackground.h"
#include "TfrmJSelectGame.h"
#include "TfrmJSelectTiles.h"
#include "TfrmSelectImageFlow.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

namespace {

// The window wholly on the free area, where its minimum allows it.
void checkOnScreen(const QWidget& window)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    if (window.minimumWidth() <= area.width() && window.minimumHeight() <= area.height())
        FUZZ_CHECK(area.contains(window.frameGeometry()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::fnStartWindows();
    const QString path = fuzz::fnWriteInput(QDir(fuzz::fnDataFolder()).relativeFilePath(C_TIni().FileName()), fuzz::fnBytes(data, size));

    {
        const C_TIniFile ini(path);
        const QRect areas[] = {{0, 0, 1920, 1040}, {0, 32, 1024, 568}, {-1920, 0, 1920, 1080}, {2560, -200, 800, 600}};
        const QSize frames[] = {{0, 0}, {16, 40}};
        for (const QString& prefix : {QStringLiteral("Select_Game"), QStringLiteral("Select_Tile_Set")})
            for (const QRect& area : areas)
                for (const QSize& frame : frames) {
                    const QSize minimum(400, 300);
                    const TSavedWindowPlace place =
                        fnReadWindowPlace(ini, QStringLiteral("Preference"), prefix, QPoint(50, 50), QSize(900, 700), minimum, frame, area);
                    FUZZ_CHECK(place.oClient.width() >= minimum.width() && place.oClient.height() >= minimum.height());
                    FUZZ_CHECK(area.contains(QRect(place.oTopLeft, place.oClient + frame)));
                }
    }

    // Panels and legends live on the board.
    const QSize board(1000, 700);
    for (const auto& [name, panel] : {std::pair{QStringLiteral("info_game"), QSize(274, 250)},
                                      std::pair{QStringLiteral("info_layout_editor"), QSize(174, 315)},
                                      std::pair{QStringLiteral("info_legend_mahjong"), QSize(401, 471)},
                                      std::pair{QStringLiteral("info_legend_matching"), QSize(401, 471)}}) {
        int left = -1;
        int top = -1;
        bool visible = false;
        fnFormReadPosition(path, name, left, top, visible);
        const QPoint place = fnRestoredPanelPlace(left, top, panel, board, QPoint(10, 10));
        FUZZ_CHECK(QRect(QPoint(0, 0), board).contains(QRect(place, panel)));
    }

    TMahJong_interface& jong = fuzz::fnEngine();
    {
        TfrmJSelectTiles picker(jong);
        checkOnScreen(picker);
    }
    {
        TfrmJSelectGame picker(jong);
        checkOnScreen(picker);
    }
    {
        TfrmJSelectBackground picker(jong);
        checkOnScreen(picker);
    }
    for (const QString& ident : {QStringLiteral("SelectGameFlow"), QStringLiteral("SelectPlayerFlow")}) {
        TfrmSelectImageFlow flow;
        flow.fIniFileName = path;
        flow.fIniSection = QStringLiteral("FormsData");
        flow.fIniIdent = ident;
        flow.LoadFromINI();
        checkOnScreen(flow);
    }
    return 0;
}
