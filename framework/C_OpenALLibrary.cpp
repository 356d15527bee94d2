/*
 * Opens the OpenAL library in the constructor and fills a table of function pointers by name. The
 * outcome is all or nothing: one missing name clears the whole table, and EntryPoints() then gives
 * nullptr.
 */
#include "C_OpenALLibrary.h"

#include <QFile>
#include <QStringList>

#include <dlfcn.h>

namespace {

// The pointer type comes from the table member, so name and member must belong to the same
// function; the compiler cannot notice a mismatch. Missing names are gathered instead of stopping
// at the first, so that one warning lists them all.
template <typename Function>
void bind(void* library, const char* name, Function& entryPoint, QStringList& missing)
{
    entryPoint = reinterpret_cast<Function>(dlsym(library, name));
    if (!entryPoint)
        missing << QString::fromLatin1(name);
}

} // namespace

C_OpenALLibrary::C_OpenALLibrary(const QString& libraryName)
{
    m_bBound = InitOpenAL(libraryName);
    // Some pointers may be set when others were missing; none of them is kept.
    if (!m_bBound)
        m_oEntryPoints = {};
}

C_OpenALLibrary::~C_OpenALLibrary()
{
    // The handle is also held when binding failed after a successful open, so the test is on it
    // and not on m_bBound.
    if (m_pLibrary)
        dlclose(m_pLibrary);
}

bool C_OpenALLibrary::InitOpenAL(const QString& libraryName)
{
    if (libraryName.isEmpty())
        return false;
    // Kept mapped after dlclose: OpenAL's ALSA backend keeps ALSA's configuration until the process
    // ends, and unloading the two first would strand that memory (a leak each time sound is opened).
    m_pLibrary = dlopen(QFile::encodeName(libraryName).constData(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    // A library that is not there is only noted as information; one that opens but lacks functions
    // gets a warning below.
    if (!m_pLibrary) {
        qInfo("OpenAL library %s cannot be opened; sound is off", qPrintable(libraryName));
        return false;
    }
    TOpenALEntryPoints& e = m_oEntryPoints;
    QStringList missing;
    bind(m_pLibrary, "alcOpenDevice", e.alcOpenDevice, missing);
    bind(m_pLibrary, "alcCloseDevice", e.alcCloseDevice, missing);
    bind(m_pLibrary, "alcCreateContext", e.alcCreateContext, missing);
    bind(m_pLibrary, "alcMakeContextCurrent", e.alcMakeContextCurrent, missing);
    bind(m_pLibrary, "alcDestroyContext", e.alcDestroyContext, missing);
    bind(m_pLibrary, "alGetError", e.alGetError, missing);
    bind(m_pLibrary, "alListenerfv", e.alListenerfv, missing);
    bind(m_pLibrary, "alGenBuffers", e.alGenBuffers, missing);
    bind(m_pLibrary, "alDeleteBuffers", e.alDeleteBuffers, missing);
    bind(m_pLibrary, "alBufferData", e.alBufferData, missing);
    bind(m_pLibrary, "alGenSources", e.alGenSources, missing);
    bind(m_pLibrary, "alDeleteSources", e.alDeleteSources, missing);
    bind(m_pLibrary, "alSourcei", e.alSourcei, missing);
    bind(m_pLibrary, "alSourcef", e.alSourcef, missing);
    bind(m_pLibrary, "alSourcefv", e.alSourcefv, missing);
    bind(m_pLibrary, "alSourcePlay", e.alSourcePlay, missing);
    bind(m_pLibrary, "alSourceStop", e.alSourceStop, missing);
    if (!missing.isEmpty()) {
        qWarning("OpenAL library %s lacks %s; sound is off", qPrintable(libraryName), qPrintable(missing.join(u", ")));
        return false;
    }
    return true;
}
