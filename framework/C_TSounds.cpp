#include "C_TSounds.h"

#include "TAppOpenAL.h"

C_TSounds::C_TSounds(const QString& openALLibrary)
    : m_oLibrary(std::make_unique<C_OpenALLibrary>(openALLibrary)),
      AppOpenAL(std::make_unique<TAppOpenAL>(m_oLibrary->EntryPoints()))
{
}

C_TSounds::~C_TSounds() = default;

void C_TSounds::PlaySound(const QString& sName)
{
    AppOpenAL->PlaySound(sName, false);
}

bool C_TSounds::IsAudible() const
{
    return AppOpenAL->IsAudible();
}
