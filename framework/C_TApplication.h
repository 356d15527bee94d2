#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// The running program as the framework sees it.
class C_TApplication {
public:
    // Full path of the running program file.
    static QString GetExeName();
    // The arguments the program was started with (argument 0 is the program path).
    static QStringList Arguments();
    static void SetArguments(const QStringList& arguments);
    // Starts a program with its arguments, no shell; false when it could not be started. When it
    // ends later with a failure, fnFailed is called from the event loop.
    // Replaceable in tests (a replacement only starts; an empty one puts the real start back).
    using Launcher = std::function<bool(const QString& program, const QStringList& arguments)>;
    static bool Launch(const QString& program, const QStringList& arguments, const std::function<void()>& fnFailed = {});
    static Launcher SetLauncher(Launcher launcher);
};

// Nothing to do on this platform: focus follows the windows, painting is not pumped by hand, and
// several copies of the program may run.
inline void fnFormSetFocus() {}
inline void fnProcessPaintMessages() {}
inline bool fnCreateMutex() { return true; }
