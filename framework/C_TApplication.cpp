/*
 * Tells where the program runs from and with which arguments, and starts other programs. The
 * argument list and the replaceable launcher are process-wide state in function-local statics,
 * created on first use. Launch goes to the replacement if one is set, otherwise to startWatched,
 * which reports a later failure through the event loop.
 */
#include "C_TApplication.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace {
QStringList& storedArguments()
{
    static QStringList arguments;
    return arguments;
}

C_TApplication::Launcher& currentLauncher()
{
    static C_TApplication::Launcher launcher;
    return launcher;
}

// The real start: the program's end is watched (its exit code tells whether it did its work); its
// standard streams go nowhere, so nothing it leaves running writes into a closed pipe.
bool startWatched(const QString& program, const QStringList& arguments, const std::function<void()>& fnFailed)
{
    QCoreApplication* app = QCoreApplication::instance();
    // Without an application object there is no event loop to deliver the end of the process, so
    // it is started detached and fnFailed is not called.
    if (!app)
        return QProcess::startDetached(program, arguments);
    auto* process = new QProcess(app);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, [process, fnFailed](int iExitCode, QProcess::ExitStatus status) {
        if ((status != QProcess::NormalExit || iExitCode != 0) && fnFailed)
            fnFailed();
        // The object is still emitting its own signal here, so deletion has to wait for the event
        // loop.
        process->deleteLater();
    });
    process->start(program, arguments);
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    return true;
}
}

QString C_TApplication::GetExeName()
{
    // On Linux this link names the running executable; Qt's own path is the fallback.
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    if (!self.isEmpty())
        return self;
    return QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
}

QStringList C_TApplication::Arguments()
{
    // An empty stored list counts as not set, so SetArguments with an empty list brings back Qt's
    // arguments.
    if (!storedArguments().isEmpty())
        return storedArguments();
    return QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList();
}

void C_TApplication::SetArguments(const QStringList& arguments)
{
    storedArguments() = arguments;
}

bool C_TApplication::Launch(const QString& program, const QStringList& arguments, const std::function<void()>& fnFailed)
{
    if (currentLauncher())
        return currentLauncher()(program, arguments);
    return startWatched(program, arguments, fnFailed);
}

C_TApplication::Launcher C_TApplication::SetLauncher(Launcher launcher)
{
    // The previous launcher is handed back so that the caller can restore it later.
    Launcher previous = currentLauncher();
    currentLauncher() = std::move(launcher);
    return previous;
}
