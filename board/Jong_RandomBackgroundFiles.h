#pragma once
// The two files of the random rotation of favourite backgrounds, in the data folder: the favourites
// ("rnd_cfg.dat", written by the favourite-backgrounds window) and the rotation's state
// ("rnd_read.dat"). Writer and reader take the names from here.
#include "C_App_Config.h"

#include <QString>

inline QString fnRandomBackgroundConfigFile()
{
    const TApplication_Config* config = fnAppConfig();
    return (config ? config->m_sDataFolder : QString()) + QStringLiteral("rnd_cfg.dat");
}

inline QString fnRandomBackgroundStateFile()
{
    const TApplication_Config* config = fnAppConfig();
    return (config ? config->m_sDataFolder : QString()) + QStringLiteral("rnd_read.dat");
}
