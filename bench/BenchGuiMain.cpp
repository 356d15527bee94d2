// The main of the drawing benchmarks that open no window: offscreen, the resource library, then the
// benchmarks the command line asks for.
#include "BenchProgram.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!fnBenchStartProgram())
        return 1;
    return fnBenchRunAndStop(argc, argv);
}
