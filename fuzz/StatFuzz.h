#pragma once
// The statistics targets' engine: a game in progress on the fuzz data folder, posted by the current player.
#include "C_App_Config.h"
#include "TMahJong_Base.h"
#include "TMahJong_Statistics.h"
#include "Stat_Hooks.h"
#include "TApplicationPlayers.h"

#include <memory>

namespace fuzz {

inline TMahJong_Base& fnStatEngine()
{
    static TMahJong_Base* engine = nullptr;
    if (!engine) {
        engine = new TMahJong_Base;
        engine->m_iGameNum = 7;
        engine->m_sLayoutFileName = QStringLiteral("Fuzz Game");
        engine->m_sShuffleNumber = QStringLiteral("1234567890123");
        engine->m_sScoreType = kMahJongScoring;
        engine->m_iTilesTotal = 144;
        engine->m_iTilesLeft = 0;
        engine->m_iTotalScore = 1500;
        engine->m_iUserMoves = 1;
        fnAppConfig()->Player = std::make_shared<TApplicationPlayers>();
        fnAppConfig()->Player->fUsername = QStringLiteral("Ann");
        // A damaged file is found at every other input: no pause after its message.
        fnStatHooks().Pause = [](int) {};
    }
    return *engine;
}

} // namespace fuzz
