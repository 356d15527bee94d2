#pragma once
// One named sound: an OpenAL buffer holding its samples and a source that plays them. The buffer and
// source live as long as the item. OpenAL errors make the item silent; they never leave it.

#include "C_OpenALLibrary.h"
#include "C_ResLibrary.h"

#include <QString>

class TOpenALSoundItem {
public:
    // Creates the buffer and the source and sets the source's attributes.
    explicit TOpenALSoundItem(const TOpenALEntryPoints& al);
    // Stops the sound and deletes the source and the buffer.
    ~TOpenALSoundItem();
    TOpenALSoundItem(const TOpenALSoundItem&) = delete;
    TOpenALSoundItem& operator=(const TOpenALSoundItem&) = delete;

    // Whether OpenAL gave the item its buffer and source.
    bool IsCreated() const { return m_bCreated; }
    bool IsLoaded() const { return FWavLoaded; }

    // Fills the buffer with the WAVE resource `resourceName` of the library. False (the item stays
    // silent) when the library does not hold it, the WAVE is damaged or OpenAL refuses the samples.
    bool LoadFromStream(TLibHandle dllHandle, const QString& resourceName);
    // Pitch 1, gain 1, position, velocity and looping onto the source.
    void UpdateAttributes();
    // Starts the sound from its beginning, also when it is still playing.
    void Play();
    void Stop();

    QString FSoundName;
    bool FLooping = false;

private:
    bool GenBuffers();
    void DeleteBuffers();
    // Clears OpenAL's error flag and tells whether it was set.
    bool alFailed(const char* what) const;

    const TOpenALEntryPoints& m_oAL;
    oal::ALuint FBuffer = 0;
    oal::ALuint FSource = 0;
    oal::ALfloat FSourcePos[3] = {0, 0, 0};
    oal::ALfloat FSourceVel[3] = {0, 0, 0};
    bool FWavLoaded = false;
    bool m_bCreated = false;
};
