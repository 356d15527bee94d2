// The player's own 24-megapixel photograph (6000 x 4000) as the background of a 1920 x 1080 board:
// the time from asking for it until the board's clean background holds it (wall time: the decoding
// runs on the picture loader's workers), and how long the user-interface thread is held by the
// request. For comparison, the same picture decoded whole and stretched, as one call.
#include "C_App_Config.h"
#include "C_PictureLoader.h"
#include "C_TIni.h"
#include "C_TSilentMessages.h"
#include "TMahJong_graphic.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QDateTime>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

namespace {

const QColor kLeft(200, 60, 40);
const QColor kRight(40, 80, 200);

// A photograph-like picture: two halves of different colour under fine noise, so that it compresses
// as a photograph does rather than as a flat fill.
QString photograph(const char* format)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("photo.") + QLatin1String(format));
    if (QFile::exists(path))
        return path;
    QImage picture(6000, 4000, QImage::Format_RGB32);
    QRandomGenerator noise(42);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const QColor& base = x < picture.width() / 2 ? kLeft : kRight;
            const int n = int(noise.bounded(31)) - 15;
            line[x] = qRgb(std::clamp(base.red() + n, 0, 255), std::clamp(base.green() + n, 0, 255), std::clamp(base.blue() + n, 0, 255));
        }
    }
    picture.save(path, format, 90);
    return path;
}

// Time this thread has run, which a loaded machine does not stretch.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 40;
}

// Each run sees the file as new, so nothing decoded before is reused.
void touch(const QString& path)
{
    static qint64 seconds = 0;
    QFile file(path);
    file.open(QIODevice::ReadWrite);
    file.setFileTime(QDateTime::currentDateTime().addSecs(++seconds), QFileDevice::FileModificationTime);
}

void BM_OwnBackgroundShown(benchmark::State& state, const char* format)
{
    const QString path = photograph(format);
    const auto messages = fnSetMessageService(std::make_shared<C_TSilentMessages>());
    C_TIni* ini = fnAppConfig()->Ini.get();
    const QString saved = ini->ReadString(QStringLiteral("Preference"), QStringLiteral("Customized_Background"), QString());
    ini->WriteString(QStringLiteral("Preference"), QStringLiteral("Customized_Background"), path);

    TMahJong_graphic engine;
    engine.m_iScreenWidth = 1920;
    engine.m_iScreenHeight = 1200;
    engine.m_iWindowClientWidth = 1920;
    engine.m_iWindowBoardHeight = 1080;
    engine.m_bBackgroundCustomized = true;
    bool bArrived = false;
    engine.m_fnBackgroundArrived = [&bArrived] { bArrived = true; };
    double longestHold = 0;
    double longestHoldCpu = 0;
    for (auto _ : state) {
        touch(path);
        bArrived = false;
        QElapsedTimer clock;
        clock.start();
        const double cpuBefore = threadCpuMs();
        engine.fnCreateBackground(true);
        longestHold = std::max(longestHold, clock.nsecsElapsed() / 1e6);
        longestHoldCpu = std::max(longestHoldCpu, threadCpuMs() - cpuBefore);
        while (!bArrived) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::usleep(200);
        }
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        const QImage& shown = engine.m_bmpSaveBackground;
        if (!engine.m_bBackgroundCustomized || !near(shown.pixelColor(20, 540), kLeft) || !near(shown.pixelColor(1900, 540), kRight)) {
            state.SkipWithError("the picture is not on the board");
            break;
        }
    }
    state.counters["ui_thread_ms"] = longestHold;
    state.counters["ui_thread_cpu_ms"] = longestHoldCpu;
    ini->WriteString(QStringLiteral("Preference"), QStringLiteral("Customized_Background"), saved);
    fnSetMessageService(messages);
}
BENCHMARK_CAPTURE(BM_OwnBackgroundShown, jpeg, "JPG")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_OwnBackgroundShown, png, "PNG")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The whole picture decoded and then stretched to the board, in one call on one thread.
void BM_OwnBackgroundWholeDecode(benchmark::State& state, const char* format)
{
    const QString path = photograph(format);
    for (auto _ : state) {
        const QImage whole = fnLoadPictureFile(path);
        const QImage shown = whole.scaled(1920, 1080, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (!near(shown.pixelColor(20, 540), kLeft)) {
            state.SkipWithError("not decoded");
            break;
        }
    }
}
BENCHMARK_CAPTURE(BM_OwnBackgroundWholeDecode, jpeg, "JPG")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_OwnBackgroundWholeDecode, png, "PNG")->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
