/*
 * Opens the audio library and player on a worker thread; each use of the player waits until that
 * has finished.
 */
#include "C_TSounds.h"

#include "TAppOpenAL.h"

C_TSounds::C_TSounds(const QString& openALLibrary)
{
    m_oOpened = std::async(std::launch::async, [this, openALLibrary] {
                    m_oLibrary = std::make_unique<C_OpenALLibrary>(openALLibrary);
                    AppOpenAL = std::make_unique<TAppOpenAL>(m_oLibrary->EntryPoints());
                }).share();
}

C_TSounds::~C_TSounds()
{
    // The worker writes to members of this object, so they must outlive it.
    m_oOpened.wait();
}

TAppOpenAL& C_TSounds::fl_Player() const
{
    m_oOpened.wait();
    return *AppOpenAL;
}

void C_TSounds::PlaySound(const QString& sName)
{
    fl_Player().PlaySound(sName, false);
}

bool C_TSounds::IsAudible() const
{
    return fl_Player().IsAudible();
}
