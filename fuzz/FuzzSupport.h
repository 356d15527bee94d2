#pragma once
// What every fuzz target shares: the Qt application object, a private data folder (on /dev/shm when it
// exists, so file round trips stay fast), the configuration object on it, a message service that answers
// nothing, the input written to a file, and a check that stops the run when an invariant breaks.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace fuzz {

// Makes the application object (the targets of windows make a widget application).
using TMakeApplication = void (*)(int& argc, char** argv);
// Once per process; later calls do nothing. Without makeApplication a QGuiApplication is made.
void fnStart(TMakeApplication makeApplication = nullptr);
// The data folder of the configuration object, ending with "/".
QString fnDataFolder();
QByteArray fnBytes(const uint8_t* data, size_t size);
// Writes the bytes (creating folders) without the atomic writer's sync; the path.
QString fnWriteInput(const QString& relativePath, const QByteArray& bytes);
// Empties the data folder but for the settings file's redirection.
void fnClearDataFolder();
[[noreturn]] void fnFail(const char* condition, const char* file, int line);

} // namespace fuzz

#define FUZZ_CHECK(condition)                                    \
    do {                                                         \
        if (!(condition))                                        \
            fuzz::fnFail(#condition, __FILE__, __LINE__);        \
    } while (false)
