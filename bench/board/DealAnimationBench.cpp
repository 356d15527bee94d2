// A new deal shown as the player sees it, on a 1920 x 1200 board at pixel ratio 1 and 2: the set-up
// before the tiles fall (the player's wait after the key) and their landing. Each checks that the
// landed board shows as the plain full repaint shows it.
#include "BenchBoard.h"
#include "C_TDealAnimation.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

enum class TPhase { Start, Landing };

void runDeal(benchmark::State& state, TPhase phase)
{
    TMahJong_graphic engine;
    engine.m_dDevicePixelRatio = qreal(state.range(0));
    fnBenchDealBoard(engine, 1, 1920, 1200);
    engine.fnPaintAllTiles();
    const QImage plain = engine.fnScreenPicture();
    engine.m_iDealAnimationType = 1;
    C_TDealAnimation deal(engine);
    for (auto _ : state) {
        if (phase == TPhase::Landing)
            state.PauseTiming();
        deal.StartAnimation(true);
        while (engine.m_oDealTiles.isNull() && deal.fnFalling())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (phase == TPhase::Landing)
            state.ResumeTiming();
        else
            state.PauseTiming();
        deal.fnFinishNow();
        if (phase == TPhase::Start)
            state.ResumeTiming();
    }
    if (engine.fnScreenPicture() != plain)
        state.SkipWithError("the landed deal does not show the plain board");
}

void BM_DealStart(benchmark::State& state)
{
    runDeal(state, TPhase::Start);
}
BENCHMARK(BM_DealStart)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_DealLanding(benchmark::State& state)
{
    runDeal(state, TPhase::Landing);
}
BENCHMARK(BM_DealLanding)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
