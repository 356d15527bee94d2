/*
 * Holds one OpenAL device and context for the player's lifetime and plays sounds by name. The
 * constructor opens both and sets up the listener; from then on a null context is the sign of
 * silence that PlaySound checks first. PlaySound finds or creates the item for a name and starts
 * it.
 */
#include "TAppOpenAL.h"

#include "C_App_Config.h"

TAppOpenAL::TAppOpenAL(const TOpenALEntryPoints* al) : m_pAL(al)
{
    if (!m_pAL || !alutInit())
        return;
    const oal::ALfloat origin[3] = {0, 0, 0};
    // Looking along -Z with +Y up.
    const oal::ALfloat orientation[6] = {0, 0, -1, 0, 1, 0};
    m_pAL->alListenerfv(oal::kPosition, origin);
    m_pAL->alListenerfv(oal::kVelocity, origin);
    m_pAL->alListenerfv(oal::kOrientation, orientation);
}

TAppOpenAL::~TAppOpenAL()
{
    // The items have to go while the context is still open. Left to the member's own destruction,
    // they would be deleted after this body, when alutExit has already closed everything.
    SoundCollection.clear();
    alutExit();
}

bool TAppOpenAL::alutInit()
{
    m_pDevice = m_pAL->alcOpenDevice(nullptr);
    if (!m_pDevice) {
        qInfo("No audio device; sound is off");
        return false;
    }
    m_pContext = m_pAL->alcCreateContext(m_pDevice, nullptr);
    if (m_pContext && m_pAL->alcMakeContextCurrent(m_pContext))
        return true;
    qWarning("OpenAL context cannot be made; sound is off");
    if (m_pContext)
        m_pAL->alcDestroyContext(m_pContext);
    // Both pointers return to null, so IsAudible answers false and alutExit finds nothing to close
    // a second time.
    m_pContext = nullptr;
    m_pAL->alcCloseDevice(m_pDevice);
    m_pDevice = nullptr;
    return false;
}

void TAppOpenAL::alutExit()
{
    // The context is released as the current one before it is destroyed, and the device is closed
    // last because the context was made on it.
    if (m_pContext) {
        m_pAL->alcMakeContextCurrent(nullptr);
        m_pAL->alcDestroyContext(m_pContext);
        m_pContext = nullptr;
    }
    if (m_pDevice) {
        m_pAL->alcCloseDevice(m_pDevice);
        m_pDevice = nullptr;
    }
}

bool TAppOpenAL::PlaySound(const QString& sSoundName, bool bLooped)
{
    if (!IsAudible())
        return true;
    // Items are stored under the lower-case name, so "Beep" and "beep" share one.
    const QString name = sSoundName.toLower();
    TOpenALSoundItem* item = nullptr;
    for (const auto& sound : SoundCollection) {
        if (sound->FSoundName == name) {
            item = sound.get();
            break;
        }
    }
    if (!item) {
        const TApplication_Config* config = fnAppConfig();
        const TLibHandle library = config ? TLibHandle(config->m_hDllHandle) : 0;
        // Without the resource library there is nothing to read yet; try again next time.
        if (library == 0)
            return true;
        auto created = std::make_unique<TOpenALSoundItem>(*m_pAL);
        if (!created->IsCreated())
            return true;
        created->FSoundName = name;
        // A sound that fails to load stays in the collection, silent, so it is not read again.
        created->LoadFromStream(library, name);
        // The pointer outlives the move: the vector owns the item through a unique_ptr, so the
        // item itself stays where it is.
        item = created.get();
        SoundCollection.push_back(std::move(created));
    }
    item->FLooping = bLooped;
    item->Play();
    return true;
}
