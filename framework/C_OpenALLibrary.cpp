#include "C_OpenALLibrary.h"

#include <QFile>

#include <dlfcn.h>

namespace {

template <typename Function>
bool bind(void* library, const char* name, Function& entryPoint)
{
    entryPoint = reinterpret_cast<Function>(dlsym(library, name));
    if (!entryPoint)
        qWarning("OpenAL entry point %s not found; sound is off", name);
    return entryPoint != nullptr;
}

} // namespace

C_OpenALLibrary::C_OpenALLibrary(const QString& libraryName)
{
    m_bBound = InitOpenAL(libraryName);
    if (!m_bBound)
        m_oEntryPoints = {};
}

C_OpenALLibrary::~C_OpenALLibrary()
{
    if (m_pLibrary)
        dlclose(m_pLibrary);
}

bool C_OpenALLibrary::InitOpenAL(const QString& libraryName)
{
    if (libraryName.isEmpty())
        return false;
    m_pLibrary = dlopen(QFile::encodeName(libraryName).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!m_pLibrary) {
        qInfo("OpenAL library %s cannot be opened; sound is off", qPrintable(libraryName));
        return false;
    }
    TOpenALEntryPoints& e = m_oEntryPoints;
    // Every name is looked up, so the log lists all that are missing.
    bool all = true;
    all &= bind(m_pLibrary, "alcOpenDevice", e.alcOpenDevice);
    all &= bind(m_pLibrary, "alcCloseDevice", e.alcCloseDevice);
    all &= bind(m_pLibrary, "alcCreateContext", e.alcCreateContext);
    all &= bind(m_pLibrary, "alcMakeContextCurrent", e.alcMakeContextCurrent);
    all &= bind(m_pLibrary, "alcDestroyContext", e.alcDestroyContext);
    all &= bind(m_pLibrary, "alGetError", e.alGetError);
    all &= bind(m_pLibrary, "alListenerfv", e.alListenerfv);
    all &= bind(m_pLibrary, "alGenBuffers", e.alGenBuffers);
    all &= bind(m_pLibrary, "alDeleteBuffers", e.alDeleteBuffers);
    all &= bind(m_pLibrary, "alBufferData", e.alBufferData);
    all &= bind(m_pLibrary, "alGenSources", e.alGenSources);
    all &= bind(m_pLibrary, "alDeleteSources", e.alDeleteSources);
    all &= bind(m_pLibrary, "alSourcei", e.alSourcei);
    all &= bind(m_pLibrary, "alSourcef", e.alSourcef);
    all &= bind(m_pLibrary, "alSourcefv", e.alSourcefv);
    all &= bind(m_pLibrary, "alSourcePlay", e.alSourcePlay);
    all &= bind(m_pLibrary, "alSourceStop", e.alSourceStop);
    return all;
}
