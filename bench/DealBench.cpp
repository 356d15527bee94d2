// Time per deal of a 144-tile turtle and a 432-tile board, and of the scans a deal and a move are made of.
#include "BoardFixture.h"
#include "C_TMessages.h"
#include "Jong_Deal.h"

#include <benchmark/benchmark.h>

#include <set>

namespace {
// A fast wrong deal does not pass: every deal succeeded, and the last one put each of the board's
// tiles on it once.
void checkDeal(benchmark::State& state, TMahJong_Base& engine, bool ok, size_t tiles)
{
    // A set drops repeats, so on a 144-tile board one value dealt twice leaves at most 143 entries
    // and the size check fails.
    std::set<int> values;
    for (const TJongAnchor& anchor : engine.fnListAnchors(1, 5, 200, 200))
        values.insert(anchor.value);
    if (!ok || values.size() != tiles || engine.m_iTilesLeft != int(tiles))
        state.SkipWithError("not a valid deal");
}

void dealBoard(benchmark::State& state, const std::vector<TTilePos>& layout)
{
    TMahJong_Base engine;
    fnBuildBoard(engine, layout);
    engine.m_sShuffleNumber = QStringLiteral("4711081512345");
    // The deal stands left of && in the loop, so it still runs after a failure, and one failed
    // deal keeps ok false to the end.
    bool ok = true;
    for (auto _ : state)
        ok = engine.fnShuffleTilesWinnable(nullptr, 1, 5) && ok;
    // Checked after the loop, so the scan of the board is not part of the measured time.
    checkDeal(state, engine, ok, layout.size());
}

void BM_WinnableDeal_Turtle144(benchmark::State& state)
{
    dealBoard(state, fnTurtleLayout());
}
BENCHMARK(BM_WinnableDeal_Turtle144)->Unit(benchmark::kMicrosecond);

void BM_WinnableDeal_Board432(benchmark::State& state)
{
    dealBoard(state, fnLayout432());
}
BENCHMARK(BM_WinnableDeal_Board432)->Unit(benchmark::kMicrosecond);

void BM_WinnableDeal_AllFree432(benchmark::State& state)
{
    dealBoard(state, fnAllFreeLayout(432));
}
BENCHMARK(BM_WinnableDeal_AllFree432)->Unit(benchmark::kMicrosecond);

// Uses the same turtle and shuffle number as the winnable deal, so the two times can be compared.
void BM_PlainDeal_Turtle144(benchmark::State& state)
{
    TMahJong_Base engine;
    const auto layout = fnTurtleLayout();
    fnBuildBoard(engine, layout);
    engine.m_sShuffleNumber = QStringLiteral("4711081512345");
    bool ok = true;
    for (auto _ : state)
        ok = engine.fnShuffleTiles() && ok;
    checkDeal(state, engine, ok, layout.size());
}
BENCHMARK(BM_PlainDeal_Turtle144)->Unit(benchmark::kMicrosecond);

void BM_MatchSearch_Turtle144(benchmark::State& state)
{
    TMahJong_Base engine;
    fnBuildBoard(engine, fnTurtleLayout());
    engine.m_sShuffleNumber = QStringLiteral("4711081512345");
    // Dealt once before the loop: the search needs tiles with values, and the deal must not be
    // timed.
    engine.fnShuffleTilesWinnable(nullptr, 1, 5);
    for (auto _ : state) {
        int t1, t2, t3, t4;
        bool ok = engine.fl_SuggestAMove(2, t1, t2, t3, t4, true);
        // Nothing else reads the result, so without this the compiler could discard it.
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_MatchSearch_Turtle144)->Unit(benchmark::kMicrosecond);
void BM_ListAnchors(benchmark::State& state)
{
    TMahJong_Base engine;
    // No deal follows, so the listing is timed on the tiles as the builder left them.
    fnBuildBoard(engine, fnTurtleLayout());
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.fnListAnchors(1, 5, 200, 200));
}
BENCHMARK(BM_ListAnchors)->Unit(benchmark::kMicrosecond);

void BM_DealOrder(benchmark::State& state)
{
    // Declared outside the loop, so its construction is not timed and each call after the first
    // gets the list as the previous one left it.
    QStringList order;
    for (auto _ : state)
        benchmark::DoNotOptimize(fnGameNumber2TilesArray(144, order, QStringLiteral("4711081512345")));
}
BENCHMARK(BM_DealOrder)->Unit(benchmark::kMicrosecond);
} // namespace

// Stands outside the anonymous namespace because it defines main, which must be at global scope.
BENCHMARK_MAIN();
