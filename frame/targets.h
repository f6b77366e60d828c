// The wanted list's five targets, their levels and their outcome videos: one table that the
// book, the duel routing and every chapter encounter read.
#pragma once

#include <array>
#include <string_view>

#include "frame/game.h"
#include "frame/ids.h"

struct Target {
    std::string_view id;    // cast id, and the duel's enemy
    std::string_view hero;  // the one hero who fights it
    int levels;             // stars to complete it
    int reward;             // coins paid with the last star
    int32_t Game::*stars;
    int32_t Save::*saved_stars;
    int32_t Game::*power;  // the hero's power, which gates each level
    void (Game::*scene)();  // the chapter scene of the encounter
};

namespace targets {
inline constexpr Target kBrakko{"brakko", ids::kVelko, 3, 500, &Game::vendra_brakko, &Save::vendra_brakko,
                                &Game::power_velko, &Game::Meadow};
inline constexpr Target kCorran{"corran", ids::kDrenn, 3, 500, &Game::vendra_corran, &Save::vendra_corran,
                                &Game::power_drenn, &Game::Forest};
inline constexpr Target kYandel{"yandel", ids::kTamsa, 3, 500, &Game::vendra_yandel, &Save::vendra_yandel,
                                &Game::power_tamsa, &Game::Drakhal};
inline constexpr Target kMarbo{"marbo", ids::kTarvok, 4, 1000, &Game::vendra_marbo, &Save::vendra_marbo,
                               &Game::power_tarvok, &Game::Plaza};
inline constexpr Target kKobal{"kobal", ids::kBelcor, 4, 2000, &Game::vendra_kobal, &Save::vendra_kobal,
                               &Game::power_belcor, &Game::Forest};

// In page order.
inline constexpr std::array<const Target*, 5> kPages = {&kBrakko, &kCorran, &kYandel, &kMarbo, &kKobal};

// Level k (k = stars held + 1) asks this much power of the hero and hands off this many signs.
struct Level {
    int power;
    int signs;
};
inline constexpr std::array<Level, 4> kLevels = {{{3, 3}, {6, 3}, {11, 5}, {16, 5}}};

using VideoField = VideoPlayer* Game::*;

// One set of outcome videos, by level - 1; a three-level target leaves the fourth empty.
struct Videos {
    const Target* target;
    std::string_view suit;  // drenn's outfit that selects the set; empty: any look
    std::array<VideoField, 4> win, lose;
};

inline constexpr std::array<Videos, 6> kVideos = {{
    {&kBrakko, "",
     {&Game::velko_win1_brakko, &Game::velko_win2_brakko, &Game::velko_win3_brakko, nullptr},
     {&Game::velko_lose1_brakko, &Game::velko_lose2_brakko, &Game::velko_lose3_brakko, nullptr}},
    {&kCorran, ids::kNone,
     {&Game::drenn_win1_corran, &Game::drenn_win2_corran, &Game::drenn_win3_corran, nullptr},
     {&Game::drenn_lose1_corran, &Game::drenn_lose2_corran, &Game::drenn_lose3_corran, nullptr}},
    {&kCorran, ids::kBlack,
     {&Game::drenn2_win1_corran, &Game::drenn2_win2_corran, &Game::drenn2_win3_corran, nullptr},
     {&Game::drenn2_lose1_corran, &Game::drenn2_lose2_corran, &Game::drenn2_lose3_corran, nullptr}},
    {&kYandel, "",
     {&Game::tamsa_win1_yandel, &Game::tamsa_win2_yandel, &Game::tamsa_win3_yandel, nullptr},
     {&Game::tamsa_lose1_yandel, &Game::tamsa_lose2_yandel, &Game::tamsa_lose3_yandel, nullptr}},
    {&kMarbo, "",
     {&Game::tarvok_win1_marbo, &Game::tarvok_win2_marbo, &Game::tarvok_win3_marbo, &Game::tarvok_win4_marbo},
     {&Game::tarvok_lose1_marbo, &Game::tarvok_lose2_marbo, &Game::tarvok_lose3_marbo, &Game::tarvok_lose4_marbo}},
    {&kKobal, "",
     {&Game::belcor_win1_kobal, &Game::belcor_win2_kobal, &Game::belcor_win3_kobal, &Game::belcor_win4_kobal},
     {&Game::belcor_lose1_kobal, &Game::belcor_lose2_kobal, &Game::belcor_lose3_kobal, &Game::belcor_lose4_kobal}},
}};

// The target's videos for the hero's present look; nothing when drenn wears an outfit that has
// no videos.
inline const Videos* videos_for(const Game& game, const Target& target) {
    for (const auto& v : kVideos)
        if (v.target == &target && (v.suit.empty() || v.suit == game.suit_drenn)) return &v;
    return nullptr;
}

// The video of the level just fought after ids::kSuccess or ids::kFail; nothing for any other state,
// a star count outside the target's levels, or an outfit without videos.
inline VideoField outcome_video(const Game& game, const Target& target) {
    const int stars = game.*target.stars;
    if (stars < 0 || stars >= target.levels) return nullptr;
    const auto* set = videos_for(game, target);
    if (!set) return nullptr;
    if (game.vendra_result == ids::kSuccess) return set->win[stars];
    if (game.vendra_result == ids::kFail) return set->lose[stars];
    return nullptr;
}
}  // namespace targets
