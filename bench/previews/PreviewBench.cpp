// Game previews: one preview drawn, one picture encoded, and every built-in preview built into an
// empty cache. The whole-cache figures are wall time.
#include "BenchProgram.h"
#include "C_App_Config.h"
#include "C_JCreateGamesPreview.h"
#include "C_JGamePreviewEngine.h"
#include "C_JGamePreviewLoader.h"
#include "C_ResLibrary.h"
#include "Jong_GameCatalogueLines.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>


namespace {

void BM_PreviewDraw_AllGames(benchmark::State& state)
{
    C_JGamePreviewEngine engine;
    const int games = static_cast<int>(fnGameCatalogueLines().size());
    for (auto _ : state)
        for (int g = 0; g < games; ++g) {
            QImage picture;
            benchmark::DoNotOptimize(engine.fnDrawGamePreview(g, picture));
        }
    state.counters["games"] = games;
}
BENCHMARK(BM_PreviewDraw_AllGames)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PreviewEncode(benchmark::State& state)
{
    C_JGamePreviewEngine engine;
    QImage picture;
    engine.fnDrawGamePreview(0, picture);
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        writer.setQuality(static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(writer.write(picture));
        state.counters["bytes"] = bytes.size();
    }
}
BENCHMARK(BM_PreviewEncode)->Arg(-1)->Arg(50)->Arg(80)->Arg(90)->Unit(benchmark::kMicrosecond);

// The start-up build on the UI thread, as it was.
void BM_PreviewCache_AllBuiltIn_Foreground(benchmark::State& state)
{
    for (auto _ : state) {
        QTemporaryDir folder;
        qputenv("XDG_DATA_HOME", folder.path().toLocal8Bit());
        C_JCreateGamesPreview builder;
        builder.CheckGamePreviews();
    }
}
BENCHMARK(BM_PreviewCache_AllBuiltIn_Foreground)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

// The start-up build in the background on 1, 2 and 4 worker threads (fresh engines each time).
void BM_PreviewCache_AllBuiltIn_Background(benchmark::State& state)
{
    for (auto _ : state) {
        QTemporaryDir folder;
        qputenv("XDG_DATA_HOME", folder.path().toLocal8Bit());
        C_JGamePreviewLoader loader(static_cast<int>(state.range(0)));
        loader.fnCheckGamePreviews();
        loader.fnWaitForDone();
    }
}
BENCHMARK(BM_PreviewCache_AllBuiltIn_Background)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
