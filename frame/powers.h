// Each hero's power level, its saved twin and its cap.
#pragma once

#include <string_view>

#include "frame/game.h"
#include "frame/ids.h"

struct HeroPower {
    std::string_view hero;
    int32_t Game::*level;
    int32_t Save::*saved;
    int cap;  // 11 for heroes 1 to 3, 16 for 4 and 5
};

// Nothing for a player that is not one of the five heroes.
inline const HeroPower* hero_power(std::string_view player) {
    static const HeroPower kPowers[] = {
        {ids::kVelko, &Game::power_velko, &Save::power_velko, 11},
        {ids::kDrenn, &Game::power_drenn, &Save::power_drenn, 11},
        {ids::kTamsa, &Game::power_tamsa, &Save::power_tamsa, 11},
        {ids::kTarvok, &Game::power_tarvok, &Save::power_tarvok, 16},
        {ids::kBelcor, &Game::power_belcor, &Save::power_belcor, 16},
    };
    for (const auto& p : kPowers)
        if (p.hero == player) return &p;
    return nullptr;
}
