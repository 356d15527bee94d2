// The board as the player meets it, on a 1920 x 1200 board widget, for every built-in layout: a full
// repaint after a move (a pair's repaint has written the board since the last full one) and a pair's
// repaint, each with the widget's paint into the window. The whole program runs at one pixel ratio:
// --ratio=2 runs it at 2. Every layout checks, once its figures are taken, that the window shows the
// board drawn the plain way. One core: Qt's worker threads are held to one.
#include "BenchBoard.h"
#include "BenchProgram.h"
#include "C_BoardWidget.h"
#include "Jong_GameCatalogueLines.h"
#include "TMahJong_graphic.h"
#include "PlainBoardDrawing.h"

#include <QApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr int kBoardWidth = 1920;
constexpr int kBoardHeight = 1200;

// One layout dealt on a shown board widget, and the pair a move takes off.
struct TBoard {
    int iGame = -1;
    std::unique_ptr<TMahJong_graphic> engine;
    std::unique_ptr<C_BoardWidget> widget;
    int iTile1 = 0;
    int iTile2 = 0;
};

// The window paints what the board reported as changed, as the event loop would.
void paintWindow(C_BoardWidget& widget)
{
    QCoreApplication::sendPostedEvents(&widget, QEvent::UpdateRequest);
}

// The layouts one at a time: a board at pixel ratio 2 holds some hundred megabytes.
TBoard& current()
{
    static TBoard board;
    return board;
}

TBoard& board(int iGame)
{
    TBoard& current = ::current();
    if (current.iGame == iGame)
        return current;
    current = TBoard();
    current.iGame = iGame;
    current.engine = std::make_unique<TMahJong_graphic>();
    TMahJong_graphic& e = *current.engine;
    current.widget = std::make_unique<C_BoardWidget>(e);
    current.widget->resize(kBoardWidth, kBoardHeight);
    current.widget->show();
    QApplication::processEvents();
    fnBenchDealBoard(e, iGame, kBoardWidth, kBoardHeight);
    e.fnPaintAllTiles();
    int tile3 = 0, tile4 = 0;
    e.fl_SuggestAMove(1, current.iTile1, current.iTile2, tile3, tile4, false);
    paintWindow(*current.widget);
    return current;
}

// A pair's repaint: the pair stays on the grid, so every round repaints the same two holes.
void repaintPair(TBoard& b)
{
    QRect drawn;
    b.engine->fnDrawTile(b.iTile1, kDrawRemoved, true, -1, -1, -1, -1, -1, drawn);
    b.engine->fnDrawTile(b.iTile2, kDrawRemoved, true, -1, -1, -1, -1, -1, drawn);
}

// What the window shows against the board drawn the plain way (after a full repaint).
bool showsThePlainBoard(TBoard& b)
{
    b.engine->fnPaintAllTiles();
    paintWindow(*b.widget);
    const QImage shown = b.widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage plain = fnPlainBoardDrawing(*b.engine).copy(QRect(QPoint(0, 0), shown.size())).convertToFormat(QImage::Format_RGB32);
    plain.setDevicePixelRatio(shown.devicePixelRatio());
    return shown == plain;
}

void counters(benchmark::State& state, TBoard& b)
{
    state.SetLabel(b.engine->fnGameNumToName(b.iGame).toStdString());
    state.counters["tiles"] = b.engine->m_iTotPaintSequence;
    if (!showsThePlainBoard(b))
        state.SkipWithError("the window does not show the plain drawing of the board");
}

void BM_FullRepaintAfterMove(benchmark::State& state)
{
    TBoard& b = board(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        repaintPair(b);
        paintWindow(*b.widget);
        state.ResumeTiming();
        b.engine->fnPaintAllTiles();
        paintWindow(*b.widget);
    }
    counters(state, b);
}

void BM_PairRepaint(benchmark::State& state)
{
    TBoard& b = board(int(state.range(0)));
    for (auto _ : state) {
        repaintPair(b);
        paintWindow(*b.widget);
    }
    counters(state, b);
}

} // namespace

int main(int argc, char** argv)
{
    // --ratio=N: the pixel ratio of the whole run (Qt takes it before the application object exists).
    int iRatio = 1;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--ratio=", 8) == 0) {
            iRatio = std::max(1, std::atoi(argv[i] + 8));
            for (int j = i; j + 1 < argc; ++j)
                argv[j] = argv[j + 1];
            --argc;
            break;
        }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(iRatio));
    QApplication app(argc, argv);
    if (!fnBenchStartProgram())
        return 1;
    const int iGames = int(fnGameCatalogueLines().size());
    // Layout by layout: each is dealt once for both cases.
    for (int iGame = 0; iGame < iGames; ++iGame) {
        benchmark::RegisterBenchmark("BM_FullRepaintAfterMove", BM_FullRepaintAfterMove)
            ->Arg(iGame)->ArgName("game")->Unit(benchmark::kMillisecond)->MinTime(0.05);
        benchmark::RegisterBenchmark("BM_PairRepaint", BM_PairRepaint)
            ->Arg(iGame)->ArgName("game")->Unit(benchmark::kMicrosecond)->MinTime(0.05);
    }
    return fnBenchRunAndStop(argc, argv, [] { current() = TBoard(); });
}
