// The cover-flow strip and the flow view of the game picker: one frame of the strip at 1920 x 1200
// while the covers move, and opening the flow view on previews that are on disk but not yet loaded.
// One core: Qt's worker threads are held to one.
#include "BenchProgram.h"
#include "C_Files.h"
#include "C_JCreateGamesPreview.h"
#include "C_TCoverFlowStrip.h"
#include "CodePage1252.h"
#include "Jong_GameCatalogueLines.h"
#include "TSelectGameFlow.h"
#include "TfrmSelectImageFlow.h"
#include "Util1.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>

#include <cmath>
#include <map>

#include <benchmark/benchmark.h>

namespace {

constexpr int kGames = 163;

// A preview-sized picture with some detail, different for every game.
QImage gamePicture(int iGame)
{
    QImage picture(320, 208, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(0x1F, 0x5C, 0x3A));
    QPainter painter(&picture);
    for (int i = 0; i < 60; ++i)
        painter.fillRect((i * 37 + iGame * 11) % 280 + 10, (i * 53 + iGame * 7) % 170 + 10, 18, 24, QColor(0xF4, 0xEC, 0xD8));
    return picture;
}

// A frame of the strip at 1920 x 1200 logical pixels on a screen of that pixel ratio.
QImage stripFrame(int iRatio)
{
    QImage frame(1920 * iRatio, 1200 * iRatio, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(iRatio);
    return frame;
}

// 163 covers in a 1920 x 1200 strip, every picture already on its cover, one strip per pixel ratio.
C_TCoverFlowStrip& strip(int iRatio)
{
    static std::map<int, C_TCoverFlowStrip*> strips;
    C_TCoverFlowStrip*& s = strips[iRatio];
    if (!s) {
        s = new C_TCoverFlowStrip;
        s->FFactor = 0.7;
        s->resize(1920, 1200);
        s->OnLoadPicture = [](const QString& sID) { return gamePicture(sID.toInt()); };
        for (int i = 0; i < kGames; ++i)
            s->AddCover(fnIntToStrZero(i, 5), i);
        s->LayOut(kGames / 2);
        QImage frame = stripFrame(iRatio);
        QPainter painter(&frame);
        // Every cover near the middle gets its picture before the clock starts.
        for (int i = 0; i < 10; ++i)
            s->Render(painter);
    }
    return *s;
}

// The centre of the strip shows a cover, not nothing.
void checkFrame(benchmark::State& state, QPainter& painter, const QImage& frame)
{
    painter.end();
    if (qAlpha(frame.pixel(frame.width() / 2, frame.height() / 2)) == 0)
        state.SkipWithError("the strip drew no cover in its middle");
}

// Argument: the screen's pixel ratio.
void BM_FlowStripFrameWhileMoving(benchmark::State& state)
{
    C_TCoverFlowStrip& s = strip(int(state.range(0)));
    QImage frame = stripFrame(int(state.range(0)));
    QPainter painter(&frame);
    int iCentre = s.CentreIndex();
    int iFrame = 0;
    for (auto _ : state) {
        // A new step every 8 frames: the covers are always part-way.
        if (iFrame++ % 8 == 0) {
            const int iNext = iCentre + (iCentre < kGames / 2 + 3 ? 1 : -6);
            s.MoveCovers(iCentre, iNext, true);
            iCentre = iNext;
        }
        s.Render(painter);
    }
    checkFrame(state, painter, frame);
}
// Wall time: the covers' pictures are scaled on a worker thread.
BENCHMARK(BM_FlowStripFrameWhileMoving)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FlowStripFrameAtRest(benchmark::State& state)
{
    C_TCoverFlowStrip& s = strip(int(state.range(0)));
    s.FinishAnimations();
    QImage frame = stripFrame(int(state.range(0)));
    QPainter painter(&frame);
    for (auto _ : state)
        s.Render(painter);
    checkFrame(state, painter, frame);
}
BENCHMARK(BM_FlowStripFrameAtRest)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// A frame of the opening: every cover at rest, half-way through fading in.
void BM_FlowStripFrameFadingIn(benchmark::State& state)
{
    C_TCoverFlowStrip& s = strip(int(state.range(0)));
    s.FinishAnimations();
    for (const auto& cover : s.Covers())
        cover->Opacity.Set(0.5);
    QImage frame = stripFrame(int(state.range(0)));
    QPainter painter(&frame);
    for (auto _ : state)
        s.Render(painter);
    checkFrame(state, painter, frame);
    for (const auto& cover : s.Covers())
        cover->Opacity.Set(1.0);
}
BENCHMARK(BM_FlowStripFrameFadingIn)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first frame of a strip just opened: its sky, and the cards of the covers in view fading in while
// their pictures are asked for. At the screen's pixel ratio, which the strip knows before its first
// frame (QT_SCALE_FACTOR=2 for 200 %).
void BM_FlowStripFirstFrame(benchmark::State& state)
{
    const int iRatio = int(std::lround(QApplication::primaryScreen()->devicePixelRatio()));
    QImage frame = stripFrame(iRatio);
    QPainter painter(&frame);
    int iAsked = 0;
    for (auto _ : state) {
        C_TCoverFlowStrip s;
        s.FFactor = 0.7;
        s.resize(1920, 1200);
        s.OnRequestPicture = [&iAsked](const QString&) { ++iAsked; };
        for (int i = 0; i < kGames; ++i)
            s.FadeIn(s.AddCover(fnIntToStrZero(i, 5), i));
        s.LayOut(kGames / 2);
        s.Render(painter);
    }
    if (iAsked == 0)
        state.SkipWithError("no picture was asked for");
}
BENCHMARK(BM_FlowStripFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Opens the flow view and draws its first frame: the hand-off file read, the groups and covers built,
// the pictures of the covers in view read from the preview cache.
void openFlowView(benchmark::State& state, const QString& sPreviews)
{
    const QString data = fnAppConfig()->m_sDataFolder;
    for (auto _ : state) {
        TSelectGameFlow flow(data, sPreviews, QStringLiteral("Player 1"), QStringLiteral("00005"));
        TfrmSelectImageFlow& form = *flow.frmSelectImageFlow;
        form.resize(1920, 1200);
        form.show();
        QApplication::processEvents();
        QImage frame(form.Viewport3D1->size(), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&frame);
        form.Viewport3D1->Render(painter);
        form.hide();
    }
}

void BM_OpenFlowViewPreviewsOnDisk(benchmark::State& state)
{
    openFlowView(state, fnImagesPreview_GetPath());
}
BENCHMARK(BM_OpenFlowViewPreviewsOnDisk)->Unit(benchmark::kMillisecond);

void BM_OpenFlowViewNoPreviews(benchmark::State& state)
{
    static QTemporaryDir empty;
    openFlowView(state, empty.path());
}
BENCHMARK(BM_OpenFlowViewNoPreviews)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    if (!fnBenchStartProgram())
        return 1;
    // The catalogue as the menu command hands it over, and every preview built once.
    const QString data = fnAppConfig()->m_sDataFolder;
    fnForceDirectories(data);
    fnWriteFileAtomic(data + QStringLiteral("qxvgl.dat"), fnGameHandOffBytes(fnGameCatalogueLines()));
    C_JCreateGamesPreview().CheckGamePreviews();

    return fnBenchRunAndStop(argc, argv);
}
