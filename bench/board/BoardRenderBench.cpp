// The draw order of the board. The repaints themselves, as the player meets them with the window's
// copy, are measured on every layout by bench_board_paint.
#include "BenchBoard.h"
#include "BenchProgram.h"
#include "C_App_Config.h"
#include "C_ResLibrary.h"
#include "TMahJong_graphic.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace {

constexpr int kStandard = 0;

// A layout dealt, fitted to a 1920 x 1200 board at the largest tile size that fits, and drawn once.
TMahJong_graphic& board(int iGame, int iRatio)
{
    static std::map<std::pair<int, int>, std::unique_ptr<TMahJong_graphic>> boards;
    std::unique_ptr<TMahJong_graphic>& slot = boards[{iGame, iRatio}];
    if (slot)
        return *slot;
    slot = std::make_unique<TMahJong_graphic>();
    TMahJong_graphic& e = *slot;
    e.m_dDevicePixelRatio = iRatio;
    fnBenchDealBoard(e, iGame, 1920, 1200);
    e.fnPaintAllTiles();
    return e;
}

void BM_DrawOrderStandard(benchmark::State& state)
{
    TMahJong_graphic& engine = board(kStandard, 1);
    for (auto _ : state)
        engine.fnPaintSequenceCreateList();
}
BENCHMARK(BM_DrawOrderStandard)->Unit(benchmark::kMicrosecond);

// 432 tiles on three levels, every other column half a row lower: the numbering renumbers and the
// relaxation swaps all over the board.
void BM_DrawOrder432Staggered(benchmark::State& state)
{
    TMahJong_Base engine;
    for (int level = 1; level <= 3; ++level)
        for (int row = 0; row < 12; ++row)
            for (int col = 0; col < 12; ++col)
                engine.fnCreateTile(level, 2 + 2 * col, 2 + 2 * row + col % 2, -1);
    engine.m_iGridMax = 199;
    for (auto _ : state)
        engine.fnPaintSequenceCreateList();
    state.counters["tiles"] = engine.m_iTotPaintSequence;
}
BENCHMARK(BM_DrawOrder432Staggered)->Unit(benchmark::kMicrosecond);

} // namespace
