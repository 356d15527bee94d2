// A new game of the Standard layout as the player starts it: the built-in layout read from the
// resource library and fitted to the board, then the winnable deal.
#include "TMahJong_graphic.h"

#include <benchmark/benchmark.h>

namespace {

void BM_NewGameStandard(benchmark::State& state)
{
    TMahJong_graphic engine;
    engine.m_iScreenWidth = 1920;
    engine.m_iScreenHeight = 1200;
    engine.m_iWindowClientWidth = 1920;
    engine.m_iWindowBoardHeight = 1200;
    engine.m_sShuffleNumber = QStringLiteral("4711081512345");
    for (auto _ : state) {
        engine.m_bStartGame = false;
        bool ok = engine.fnLoadLayout(1, QString(), 0);
        engine.m_bStartGame = true;
        ok = engine.fnShuffleTilesWinnable(nullptr, 1, kJongTileLevels) && ok;
        benchmark::DoNotOptimize(ok);
    }
    state.counters["tiles"] = engine.m_iTilesTotal;
}
BENCHMARK(BM_NewGameStandard)->Unit(benchmark::kMicrosecond);

} // namespace
