#pragma once
// What the drawing benchmarks stand on: one worker thread, the configuration object and the resource
// library built next to them. Call after the application object exists.
#include "C_App_Config.h"
#include "C_ResLibrary.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>

// False, after saying why, when the resource library is missing.
inline bool fnBenchStartProgram()
{
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    fnAppInitialize(QStringLiteral("Tessaline/"), QStringLiteral("Tessaline/Common"), QString(), 2);
    fnAppConfig()->m_bFirstActivate = false;
    const QString library = QCoreApplication::applicationDirPath() + QStringLiteral("/libpavane.so");
    fnAppConfig()->m_hDllHandle = fnLoadLibrary(library);
    if (fnAppConfig()->m_hDllHandle != 0)
        return true;
    std::fprintf(stderr, "no resource library at %s\n", qPrintable(library));
    return false;
}

// Runs the benchmarks the command line asks for, then lets the program go; fnRelease frees what the
// benchmarks kept (windows, engines) while the application still runs.
inline int fnBenchRunAndStop(int& argc, char** argv, const std::function<void()>& fnRelease = {})
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (fnRelease)
        fnRelease();
    benchmark::Shutdown();
    fnFreeLibrary(fnAppConfig()->m_hDllHandle);
    fnAppDestroy();
    return 0;
}
