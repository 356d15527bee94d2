/*
 * Plays one sound through OpenAL, from creating its objects to deleting them. The constructor
 * creates the buffer and source, LoadFromStream fills and joins them, and Play does nothing until
 * that has worked. m_bCreated guards the OpenAL objects and FWavLoaded the samples. The
 * entry-point table is held by reference and has to outlive the item.
 */
#include "TOpenALSoundItem.h"

#include "LoadWavStream.h"

TOpenALSoundItem::TOpenALSoundItem(const TOpenALEntryPoints& al) : m_oAL(al)
{
    m_bCreated = GenBuffers();
    if (m_bCreated)
        UpdateAttributes();
}

TOpenALSoundItem::~TOpenALSoundItem()
{
    DeleteBuffers();
}

bool TOpenALSoundItem::alFailed(const char* what) const
{
    const oal::ALenum error = m_oAL.alGetError();
    if (error == oal::kNoError)
        return false;
    qWarning("OpenAL: %s failed (error 0x%x)", what, unsigned(error));
    return true;
}

bool TOpenALSoundItem::GenBuffers()
{
    m_oAL.alGetError(); // an error left by someone else is not ours
    m_oAL.alGenBuffers(1, &FBuffer);
    if (alFailed("creating a buffer"))
        return false;
    m_oAL.alGenSources(1, &FSource);
    if (alFailed("creating a source")) {
        // The destructor skips cleanup while m_bCreated is false, so the buffer made just before
        // has to be deleted here.
        m_oAL.alDeleteBuffers(1, &FBuffer);
        m_oAL.alGetError();
        return false;
    }
    return true;
}

void TOpenALSoundItem::DeleteBuffers()
{
    if (!m_bCreated)
        return;
    Stop();
    // OpenAL refuses to delete a buffer that is still attached to a source, so the source goes
    // first.
    m_oAL.alDeleteSources(1, &FSource);
    alFailed("deleting a source");
    m_oAL.alDeleteBuffers(1, &FBuffer);
    alFailed("deleting a buffer");
    m_bCreated = false;
    FWavLoaded = false;
}

bool TOpenALSoundItem::LoadFromStream(TLibHandle dllHandle, const QString& resourceName)
{
    // The samples are loaded once: a later call returns true without reading the resource. Without
    // a buffer and source the answer is false.
    if (!m_bCreated || FWavLoaded)
        return FWavLoaded;
    const std::optional<QByteArray> bytes = fnReadResource(dllHandle, resourceName);
    if (!bytes) {
        qWarning("Sound %s is not in the resource library", qPrintable(resourceName));
        return false;
    }
    TWavData wav;
    if (!LoadWavStream(*bytes, wav)) {
        qWarning("Sound %s is not a WAVE this program can play", qPrintable(resourceName));
        return false;
    }
    m_oAL.alGetError();
    // alBufferData copies the samples, so wav may go out of scope afterwards.
    m_oAL.alBufferData(FBuffer, wav.format, wav.data.constData(), oal::ALsizei(wav.data.size()), wav.frequency);
    if (alFailed("assigning wav data"))
        return false;
    m_oAL.alSourcei(FSource, oal::kBuffer, oal::ALint(FBuffer));
    if (alFailed("attaching the buffer"))
        return false;
    FWavLoaded = true;
    FLooping = false;
    return true;
}

void TOpenALSoundItem::UpdateAttributes()
{
    if (!m_bCreated)
        return;
    m_oAL.alSourcef(FSource, oal::kPitch, 1.0f);
    m_oAL.alSourcef(FSource, oal::kGain, 1.0f);
    m_oAL.alSourcefv(FSource, oal::kPosition, FSourcePos);
    m_oAL.alSourcefv(FSource, oal::kVelocity, FSourceVel);
    m_oAL.alSourcei(FSource, oal::kLooping, FLooping ? oal::kTrue : oal::kFalse);
    // One check covers the five calls, because OpenAL keeps the first error until it is read.
    alFailed("setting the source's attributes");
}

void TOpenALSoundItem::Play()
{
    if (FWavLoaded)
        m_oAL.alSourcePlay(FSource);
}

void TOpenALSoundItem::Stop()
{
    if (m_bCreated)
        m_oAL.alSourceStop(FSource);
}
