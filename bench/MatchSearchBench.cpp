// The match search that runs after every move and for every hint, by the number of free tiles:
// all-free boards of 16, 144 and 432 tiles and the Standard layout as dealt at the start.
#include "BoardFixture.h"
#include "LayoutSourceBoards.h"

#include <benchmark/benchmark.h>

namespace {

void searchBoard(benchmark::State& state, const std::vector<TTilePos>& layout)
{
    TMahJong_Base engine;
    fnBuildBoard(engine, layout);
    engine.m_sShuffleNumber = QStringLiteral("4711081512345");
    engine.fnShuffleTilesWinnable(nullptr, 1, 5);
    for (auto _ : state) {
        int t1, t2, t3, t4;
        bool ok = engine.fl_SuggestAMove(2, t1, t2, t3, t4, true);
        benchmark::DoNotOptimize(ok);
    }
    int t1, t2, t3, t4;
    engine.fl_SuggestAMove(2, t1, t2, t3, t4, true);
    state.counters["matches"] = engine.m_iMatchesNum;
    state.counters["pairs"] = static_cast<double>(engine.m_sPairList.size() / 10);
}

void BM_MatchSearch_AllFree16(benchmark::State& state)
{
    searchBoard(state, fnAllFreeLayout(16));
}
BENCHMARK(BM_MatchSearch_AllFree16)->Unit(benchmark::kMicrosecond);

void BM_MatchSearch_AllFree144(benchmark::State& state)
{
    searchBoard(state, fnAllFreeLayout(144));
}
BENCHMARK(BM_MatchSearch_AllFree144)->Unit(benchmark::kMicrosecond);

void BM_MatchSearch_AllFree432(benchmark::State& state)
{
    searchBoard(state, fnAllFreeLayout(432));
}
BENCHMARK(BM_MatchSearch_AllFree432)->Unit(benchmark::kMicrosecond);

void BM_MatchSearch_Standard(benchmark::State& state)
{
    searchBoard(state, fnBuiltInLayout(kStandardLayout));
}
BENCHMARK(BM_MatchSearch_Standard)->Unit(benchmark::kMicrosecond);

} // namespace
