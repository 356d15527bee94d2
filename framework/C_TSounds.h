#pragma once
// The sound facade the configuration object owns (TApplication_Config::Sounds): the game's one way to
// play a sound effect. It opens OpenAL at run time; without the library, an audio device or the
// sound's resource the game simply stays silent.
//
// Start-up: the game's start-up creates it, before any window and after the resource library is
// loaded, with `fnAppConfig()->Sounds = std::make_shared<C_TSounds>()`. The configuration object
// frees it first at shut-down, which closes the audio device.
//
// Opening the audio device asks every sound server in turn and takes tens of milliseconds: it runs on
// a worker while start-up goes on, and the first sound (or question) waits for it.

#include "C_OpenALLibrary.h"

#include <QString>

#include <future>
#include <memory>

class TAppOpenAL;

class C_TSounds {
public:
    // Opens OpenAL from `openALLibrary` (the system's library unless a test names another).
    explicit C_TSounds(const QString& openALLibrary = QString::fromLatin1(kOpenALLibraryName));
    ~C_TSounds();
    C_TSounds(const C_TSounds&) = delete;
    C_TSounds& operator=(const C_TSounds&) = delete;

    // Plays the sound resource of that name ("sound_won", any case), once, without waiting.
    void PlaySound(const QString& sName);
    // Whether sounds can be heard (library, device and context are open).
    bool IsAudible() const;

private:
    // The player, once the worker has opened it.
    TAppOpenAL& fl_Player() const;

    // Declared in this order so the player is freed before the library its entry points come from.
    std::unique_ptr<C_OpenALLibrary> m_oLibrary;
    std::unique_ptr<TAppOpenAL> AppOpenAL;
    // Ends when the library and the player above are set; declared last, so that it is waited for
    // before they are freed.
    std::shared_future<void> m_oOpened;
};
