#pragma once
// OpenAL opened at run time: the library is looked for with the dynamic loader and every entry point
// the sound player calls is bound by name. A library that cannot be opened, or that lacks any of
// them, leaves the table unbound and the program silent. The types and values below are OpenAL
// 1.1's own, declared here so the program builds without the OpenAL headers.

#include <QString>

namespace oal {
using ALuint = unsigned int;
using ALint = int;
using ALenum = int;
using ALsizei = int;
using ALfloat = float;
using ALboolean = char;
using ALCint = int;
using ALCboolean = char;
struct ALCdevice;
struct ALCcontext;

inline constexpr ALenum kNoError = 0;
inline constexpr ALenum kPitch = 0x1003;
inline constexpr ALenum kPosition = 0x1004;
inline constexpr ALenum kVelocity = 0x1006;
inline constexpr ALenum kLooping = 0x1007;
inline constexpr ALenum kBuffer = 0x1009;
inline constexpr ALenum kGain = 0x100A;
inline constexpr ALenum kOrientation = 0x100F;
inline constexpr ALenum kFormatMono8 = 0x1100;
inline constexpr ALenum kFormatMono16 = 0x1101;
inline constexpr ALenum kFormatStereo8 = 0x1102;
inline constexpr ALenum kFormatStereo16 = 0x1103;
inline constexpr ALboolean kTrue = 1;
inline constexpr ALboolean kFalse = 0;
} // namespace oal

// The entry points the sound player calls. All of them are set, or the table is not used.
struct TOpenALEntryPoints {
    oal::ALCdevice* (*alcOpenDevice)(const char* deviceName) = nullptr;
    oal::ALCboolean (*alcCloseDevice)(oal::ALCdevice* device) = nullptr;
    oal::ALCcontext* (*alcCreateContext)(oal::ALCdevice* device, const oal::ALCint* attributes) = nullptr;
    oal::ALCboolean (*alcMakeContextCurrent)(oal::ALCcontext* context) = nullptr;
    void (*alcDestroyContext)(oal::ALCcontext* context) = nullptr;
    oal::ALenum (*alGetError)() = nullptr;
    void (*alListenerfv)(oal::ALenum parameter, const oal::ALfloat* values) = nullptr;
    void (*alGenBuffers)(oal::ALsizei n, oal::ALuint* buffers) = nullptr;
    void (*alDeleteBuffers)(oal::ALsizei n, const oal::ALuint* buffers) = nullptr;
    void (*alBufferData)(oal::ALuint buffer, oal::ALenum format, const void* data, oal::ALsizei size,
                         oal::ALsizei frequency) = nullptr;
    void (*alGenSources)(oal::ALsizei n, oal::ALuint* sources) = nullptr;
    void (*alDeleteSources)(oal::ALsizei n, const oal::ALuint* sources) = nullptr;
    void (*alSourcei)(oal::ALuint source, oal::ALenum parameter, oal::ALint value) = nullptr;
    void (*alSourcef)(oal::ALuint source, oal::ALenum parameter, oal::ALfloat value) = nullptr;
    void (*alSourcefv)(oal::ALuint source, oal::ALenum parameter, const oal::ALfloat* values) = nullptr;
    void (*alSourcePlay)(oal::ALuint source) = nullptr;
    void (*alSourceStop)(oal::ALuint source) = nullptr;
};

inline constexpr char kOpenALLibraryName[] = "libopenal.so.1";

class C_OpenALLibrary {
public:
    // Opens the library (a file name the loader searches for, or a path) and binds the entry points.
    explicit C_OpenALLibrary(const QString& libraryName = QString::fromLatin1(kOpenALLibraryName));
    // Releases the library; nothing bound from it may be called afterwards.
    ~C_OpenALLibrary();
    C_OpenALLibrary(const C_OpenALLibrary&) = delete;
    C_OpenALLibrary& operator=(const C_OpenALLibrary&) = delete;

    // Whether the library was opened and every entry point was found.
    bool IsBound() const { return m_bBound; }
    // The bound table, or nullptr when the library is unusable.
    const TOpenALEntryPoints* EntryPoints() const { return m_bBound ? &m_oEntryPoints : nullptr; }

private:
    bool InitOpenAL(const QString& libraryName);

    void* m_pLibrary = nullptr;
    TOpenALEntryPoints m_oEntryPoints;
    bool m_bBound = false;
};
