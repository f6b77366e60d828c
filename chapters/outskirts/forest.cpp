// The forest: drenn hunts the trapper corran over three levels, belcor the bandit kobal over four
// in the past; everyone else, and both of them once the page is full, only walks through.
//
// Each level of a hunt is a row of its own so that the lines can rise with it; the branch kinds
// and their step counts stay the same at every level, and the encounter itself picks the power
// gate, the signs, the videos and the reward from the stars held. drenn's outfit picks both his
// pictures and his set of videos at each call.
#include "frame/scene.h"

namespace {
using namespace scene;

// The lines of one level against corran: challenge, refusal line, closing after a win, closing
// after a loss; the full page is drenn's plain visit.
constexpr Encounter corran(std::string_view challenge, std::string_view refusal, std::string_view won,
                           std::string_view lost) {
    return {&targets::kCorran, {challenge, 7}, {refusal, 1}, {won, 2},
            {lost, 4},          {"drenn.visit", 1}, "Forest", &Game::Gate, 1};
}
constexpr Encounter kCorran1 = corran("corran1.challenge", "corran1.refusal", "corran1.won", "corran1.lost");
constexpr Encounter kCorran2 = corran("corran2.challenge", "corran2.refusal", "corran2.won", "corran2.lost");
constexpr Encounter kCorran3 = corran("corran3.challenge", "corran3.refusal", "corran3.won", "corran3.lost");

constexpr Encounter kobal(std::string_view challenge, std::string_view refusal, std::string_view won,
                          std::string_view lost) {
    return {&targets::kKobal, {challenge, 5}, {refusal, 1}, {won, 2},
            {lost, 2},         {"belcor.visit", 1}, "Forest", &Game::Gate, 1};
}
constexpr Encounter kKobal1 = kobal("kobal1.challenge", "kobal1.refusal", "kobal1.won", "kobal1.lost");
constexpr Encounter kKobal2 = kobal("kobal2.challenge", "kobal2.refusal", "kobal2.won", "kobal2.lost");
constexpr Encounter kKobal3 = kobal("kobal3.challenge", "kobal3.refusal", "kobal3.won", "kobal3.lost");
constexpr Encounter kKobal4 = kobal("kobal4.challenge", "kobal4.refusal", "kobal4.won", "kobal4.lost");

// drenn's outfits that have pictures and videos; any other leaves the forest silent for him.
constexpr Test kDressed = is(&Game::suit_drenn, {ids::kNone, ids::kBlack});

constexpr Slots kAlone = {hero(0)};
constexpr Slots kDrennAndCorran = {hero(0), look(1, faces::kCorran)};
constexpr Slots kBelcorAndKobal = {hero(0), look(1, faces::kKobal)};

const Row kForestRows[] = {
    // velko finds nobody to duel among the pines.
    {.hero = ids::kVelko, .shows = lines("velko.visit", 1), .clip = "Forest", .slots = kAlone,
     .then = {go(&Game::Gate)}},

    // drenn and the trapper's snares, one level for each star he holds.
    {.hero = ids::kDrenn, .when = {kDressed, at(&Game::vendra_corran, 0)}, .shows = encounter(kCorran1),
     .clip = "Forest2", .slots = kDrennAndCorran},
    {.hero = ids::kDrenn, .when = {kDressed, at(&Game::vendra_corran, 1)}, .shows = encounter(kCorran2),
     .clip = "Forest2", .slots = kDrennAndCorran},
    {.hero = ids::kDrenn, .when = {kDressed, at(&Game::vendra_corran, 2)}, .shows = encounter(kCorran3),
     .clip = "Forest2", .slots = kDrennAndCorran},
    // corran's page is full (or holds a count no level has): the forest is quiet for drenn.
    {.hero = ids::kDrenn, .when = {kDressed}, .shows = lines("drenn.visit", 1), .clip = "Forest", .slots = kAlone,
     .then = {go(&Game::Gate)}},

    // tamsa gathers herbs and goes back.
    {.hero = ids::kTamsa, .shows = lines("tamsa.visit", 1), .clip = "Forest", .slots = kAlone,
     .then = {go(&Game::Gate)}},

    // tarvok, grown or a boy, passes under the old trees.
    {.hero = ids::kTarvok, .when = {is(&Game::tarvok_condition, {ids::kAdult, ids::kChild})},
     .shows = lines("tarvok.visit", 1), .clip = "Forest", .slots = kAlone, .then = {go(&Game::Gate)}},

    // belcor against kobal's band in the old forest, one level for each star.
    {.hero = ids::kBelcor, .when = {at(&Game::vendra_kobal, 0)}, .shows = encounter(kKobal1), .clip = "Forest2",
     .slots = kBelcorAndKobal},
    {.hero = ids::kBelcor, .when = {at(&Game::vendra_kobal, 1)}, .shows = encounter(kKobal2), .clip = "Forest2",
     .slots = kBelcorAndKobal},
    {.hero = ids::kBelcor, .when = {at(&Game::vendra_kobal, 2)}, .shows = encounter(kKobal3), .clip = "Forest2",
     .slots = kBelcorAndKobal},
    {.hero = ids::kBelcor, .when = {at(&Game::vendra_kobal, 3)}, .shows = encounter(kKobal4), .clip = "Forest2",
     .slots = kBelcorAndKobal},
    // kobal has left the forest (or the page holds a count no level has): belcor walks his cold camp.
    {.hero = ids::kBelcor, .shows = lines("belcor.visit", 1), .clip = "Forest", .slots = kAlone,
     .then = {go(&Game::Gate)}},
};
}  // namespace

const scene::Scene tables::kForest{"forest", &screens::kForestScene, &Game::image_forest, kForestRows};

void Game::Forest() { scene::run(*this, tables::kForest); }
