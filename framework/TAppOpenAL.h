#pragma once
// The OpenAL player: one device and one context for the whole program, and one sound item (buffer
// and source) per sound name played so far. A sound's resource is read on its first use; later uses
// replay the same buffer. Without entry points or without a device the player is silent.

#include "C_OpenALLibrary.h"
#include "TOpenALSoundItem.h"

#include <QString>

#include <memory>
#include <vector>

class TAppOpenAL {
public:
    // Opens the default device and a context on it; `al` may be null (no usable library). The table
    // must outlive the player.
    explicit TAppOpenAL(const TOpenALEntryPoints* al);
    // Deletes every item, then closes the context and the device.
    ~TAppOpenAL();
    TAppOpenAL(const TAppOpenAL&) = delete;
    TAppOpenAL& operator=(const TAppOpenAL&) = delete;

    // Whether a device and context are open, so sounds can be heard.
    bool IsAudible() const { return m_pContext != nullptr; }

    // Plays the sound resource of that name (any case) from the configuration object's resource
    // library, restarting it when it still sounds. Always true: a sound that cannot play is silent.
    bool PlaySound(const QString& sSoundName, bool bLooped);
    // The number of sound names tried so far.
    std::size_t SoundCount() const { return SoundCollection.size(); }

private:
    bool alutInit();
    void alutExit();

    const TOpenALEntryPoints* m_pAL = nullptr;
    oal::ALCdevice* m_pDevice = nullptr;
    oal::ALCcontext* m_pContext = nullptr;
    std::vector<std::unique_ptr<TOpenALSoundItem>> SoundCollection;
};
