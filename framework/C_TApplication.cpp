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

C_TApplication::Launcher defaultLauncher()
{
    return [](const QString& program, const QStringList& arguments) { return QProcess::startDetached(program, arguments); };
}

C_TApplication::Launcher& currentLauncher()
{
    static C_TApplication::Launcher launcher = defaultLauncher();
    return launcher;
}
}

QString C_TApplication::GetExeName()
{
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    if (!self.isEmpty())
        return self;
    return QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
}

QStringList C_TApplication::Arguments()
{
    if (!storedArguments().isEmpty())
        return storedArguments();
    return QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList();
}

void C_TApplication::SetArguments(const QStringList& arguments)
{
    storedArguments() = arguments;
}

bool C_TApplication::Launch(const QString& program, const QStringList& arguments)
{
    return currentLauncher()(program, arguments);
}

C_TApplication::Launcher C_TApplication::SetLauncher(Launcher launcher)
{
    Launcher previous = currentLauncher();
    currentLauncher() = launcher ? std::move(launcher) : defaultLauncher();
    return previous;
}
