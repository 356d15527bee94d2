// The program's entry up to the loading of the resource library, in a process of its own, so that a
// test can watch it meet a damaged library: the folder to load it from is the first argument. The
// messages it shows are printed one a line; the exit code is the program's.
#include "C_App_Config.h"
#include "C_ResLibrary.h"
#include "J_Startup.h"
#include "RecordingMessageService.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    int result = 0;
    {
        ScopedRecordingMessages messages;
        fnAppInitialize(QStringLiteral("Tessaline/"), QStringLiteral("Tessaline/Common"), QString(), 2);
        if (fnMahJongInitialize(folder, false)) {
            fnFreeLibrary(fnAppConfig()->m_hDllHandle);
            fnAppConfig()->m_hDllHandle = 0;
        } else {
            result = 1;
        }
        for (const QString& message : messages->messages)
            std::printf("%s\n", message.toLocal8Bit().constData());
    }
    fnAppDestroy();
    return result;
}
