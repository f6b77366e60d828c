// Duel results and the close of the outcome videos. Both route by hero and opponent and hand
// back to the chapter scene that started the duel; every value they write is memory only, so
// the chapter's next end step makes it persistent (a restart in between replays the duel).
#include <optional>

#include "frame/game.h"
#include "frame/ids.h"
#include "frame/targets.h"

namespace {

using Scene = void (Game::*)();

// A duel of a hero's progress thread: a win (every sign right) and a loss are two values of
// the hero's counter.
struct ProgressDuel {
    std::string_view player, enemy;
    int signs;
    int32_t Game::*counter;
    int win, loss;
    Scene scene;
};

constexpr ProgressDuel kProgressDuels[] = {
    {ids::kVelko, ids::kNone, 3, &Game::quest_velko, 3, 4, &Game::Plaza},
    {ids::kVelko, "hadrel", 3, &Game::quest_velko, 5, 6, &Game::Plaza},
    {ids::kDrenn, ids::kNone, 3, &Game::quest_drenn, 2, 3, &Game::Drakhal},
    {ids::kTamsa, "lirra", 3, &Game::quest_tamsa, 2, 3, &Game::Meadow},
    {ids::kTrivex, ids::kTarvok, 5, &Game::quest_trivex, 1, 2, &Game::Training_quest},
    {ids::kTarvok, "grusk", 3, &Game::quest_tarvok, 3, 4, &Game::Eldrun_quest},
    {ids::kBelcor, "osgar", 5, &Game::quest_belcor, 1, 2, &Game::Training_quest},
};

// The video that follows a progress duel (or the one video-only branch) and what its close
// moves the counter to.
struct ProgressVideo {
    std::string_view player, enemy;
    int32_t Game::*counter;
    std::optional<int> when;  // the counter value that selects the row; nothing: any value
    std::string_view suit;    // drenn's outfit that selects the row; empty: any look
    targets::VideoField video;
    int after;
    Scene scene;
};

constexpr ProgressVideo kProgressVideos[] = {
    {ids::kVelko, "hadrel", &Game::quest_velko, 5, "", &Game::velko_win_hadrel, 7, &Game::Plaza},
    {ids::kVelko, "hadrel", &Game::quest_velko, 6, "", &Game::velko_lose_hadrel, 7, &Game::Plaza},
    {ids::kDrenn, ids::kNone, &Game::quest_drenn, std::nullopt, ids::kNone, &Game::drenn_fire, 4, &Game::Drakhal},
    {ids::kDrenn, ids::kNone, &Game::quest_drenn, std::nullopt, ids::kBlack, &Game::drenn2_fire, 4, &Game::Drakhal},
    {ids::kTamsa, "lirra", &Game::quest_tamsa, 2, "", &Game::tamsa_win_lirra, 4, &Game::Meadow},
    {ids::kTamsa, "lirra", &Game::quest_tamsa, 3, "", &Game::tamsa_lose_lirra, 5, &Game::Meadow},
    {ids::kTrivex, ids::kTarvok, &Game::quest_trivex, 1, "", &Game::trivex_win_tarvok, 3, &Game::Training_quest},
    {ids::kTrivex, ids::kTarvok, &Game::quest_trivex, 2, "", &Game::trivex_lose_tarvok, 4, &Game::Training_quest},
    {ids::kTarvok, "grusk", &Game::quest_tarvok, 3, "", &Game::tarvok_win_grusk, 5, &Game::Eldrun_quest},
    {ids::kTarvok, "grusk", &Game::quest_tarvok, 4, "", &Game::tarvok_lose_grusk, 6, &Game::Eldrun_quest},
    {ids::kBelcor, "osgar", &Game::quest_belcor, 1, "", &Game::belcor_win_osgar, 3, &Game::Training_quest},
    {ids::kBelcor, "osgar", &Game::quest_belcor, 2, "", &Game::belcor_lose_osgar, 4, &Game::Training_quest},
    {ids::kBelcor, "faelin", &Game::quest_belcor, std::nullopt, "", &Game::belcor_faelin, 6, &Game::Training_quest},
};

const ProgressDuel* progress_duel(const Game& game) {
    for (const auto& d : kProgressDuels)
        if (d.player == game.player && d.enemy == game.enemy) return &d;
    return nullptr;
}

const ProgressVideo* progress_video(const Game& game) {
    for (const auto& v : kProgressVideos)
        if (v.player == game.player && v.enemy == game.enemy && (!v.when || *v.when == game.*v.counter) &&
            (v.suit.empty() || v.suit == game.suit_drenn))
            return &v;
    return nullptr;
}

// The wanted-list target that this hero fights under this name, if any.
const Target* wanted(const Game& game) {
    for (const auto* t : targets::kPages)
        if (t->hero == game.player && t->id == game.enemy) return t;
    return nullptr;
}

}  // namespace

// A duel is won only with every sign right: a progress duel against its own sign count, a
// wanted-list duel against the signs it handed off.
void Game::Result() {
    Scene scene = nullptr;
    if (const auto* d = progress_duel(*this)) {
        this->*d->counter = right == d->signs ? d->win : d->loss;
        scene = d->scene;
    } else if (const auto* t = wanted(*this); t && (combo == 3 || combo == 5)) {
        vendra_result = right == combo ? ids::kSuccess : ids::kFail;
        scene = t->scene;
    } else {
        return;
    }
    click = 0;
    right = 0;
    (this->*scene)();
}

void Game::CloseVideo() {
    if (const auto* v = progress_video(*this)) {
        (this->*v->video)->stop();
        music->set_volume(0.3f);
        this->*v->counter = v->after;
        (this->*v->scene)();
        return;
    }
    const auto* t = wanted(*this);
    const auto video = t ? targets::outcome_video(*this, *t) : nullptr;
    if (!video) return;
    (this->*video)->stop();
    music->set_volume(0.3f);
    vendra_result = vendra_result == ids::kSuccess ? ids::kSuccess2 : ids::kFail2;
    (this->*t->scene)();
}
