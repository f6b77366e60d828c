// The meadow: velko against the goat rustler brakko over three levels; tamsa's duel with lirra
// for the moonbells, lost and fought again until won, then the flowers and back; everyone else
// only passes through.
//
// Each level against brakko is a row of its own so that the lines can rise with it; the branch
// kinds and their step counts stay the same at every level, and the encounter itself picks the
// power gate, the signs, the videos and the reward from the stars held.
#include "frame/scene.h"

namespace {
using namespace scene;

// The lines of one level against brakko: challenge, refusal line, closing after a win, closing
// after a loss; the full page is velko's plain visit.
constexpr Encounter brakko(std::string_view challenge, std::string_view refusal, std::string_view won,
                           std::string_view lost) {
    return {&targets::kBrakko, {challenge, 6}, {refusal, 1}, {won, 3},
            {lost, 2},          {"velko.visit", 1}, "Meadow", &Game::Gate, 1};
}
constexpr Encounter kBrakko1 = brakko("brakko1.challenge", "brakko1.refusal", "brakko1.won", "brakko1.lost");
constexpr Encounter kBrakko2 = brakko("brakko2.challenge", "brakko2.refusal", "brakko2.won", "brakko2.lost");
constexpr Encounter kBrakko3 = brakko("brakko3.challenge", "brakko3.refusal", "brakko3.won", "brakko3.lost");

constexpr Slots kAlone = {hero(0)};
constexpr Slots kVelkoAndBrakko = {hero(0), look(1, faces::kBrakko)};
constexpr Slots kTamsaAndLirra = {hero(0), look(1, faces::kLirra)};

const Row kMeadowRows[] = {
    // velko and brakko's stolen goats, one level for each star he holds.
    {.hero = ids::kVelko, .when = {at(&Game::vendra_brakko, 0)}, .shows = encounter(kBrakko1), .clip = "Meadow2",
     .slots = kVelkoAndBrakko},
    {.hero = ids::kVelko, .when = {at(&Game::vendra_brakko, 1)}, .shows = encounter(kBrakko2), .clip = "Meadow2",
     .slots = kVelkoAndBrakko},
    {.hero = ids::kVelko, .when = {at(&Game::vendra_brakko, 2)}, .shows = encounter(kBrakko3), .clip = "Meadow2",
     .slots = kVelkoAndBrakko},
    // brakko's page is full (or holds a count no level has): only bees are left.
    {.hero = ids::kVelko, .shows = lines("velko.visit", 1), .clip = "Meadow", .slots = kAlone,
     .then = {go(&Game::Gate)}},

    // drenn sits in the grass a while, in either of his looks.
    {.hero = ids::kDrenn, .when = {is(&Game::suit_drenn, {ids::kNone, ids::kBlack})},
     .shows = lines("drenn.visit", 1), .clip = "Meadow", .slots = kAlone, .then = {go(&Game::Gate)}},

    // tamsa comes for Harrik's moonbells: lirra lets only the one who beats her pick them.
    {.hero = ids::kTamsa, .when = {at(&Game::quest_tamsa, 1)}, .shows = lines("tamsa.duel", 8), .clip = "Meadow2",
     .slots = kTamsaAndLirra, .then = {duel("lirra", 3)}},
    {.hero = ids::kTamsa, .when = {at(&Game::quest_tamsa, 2)}, .shows = video(&Game::tamsa_win_lirra)},
    {.hero = ids::kTamsa, .when = {at(&Game::quest_tamsa, 3)}, .shows = video(&Game::tamsa_lose_lirra)},
    // She won: lirra shows her where the moonbells grow, and the picking begins.
    {.hero = ids::kTamsa, .when = {at(&Game::quest_tamsa, 4)}, .shows = lines("tamsa.won", 4), .clip = "Meadow2",
     .slots = kTamsaAndLirra, .then = {go(&Game::Flowers)}},
    // She lost: home to practise; the duel waits for her next visit.
    {.hero = ids::kTamsa, .when = {at(&Game::quest_tamsa, 5)}, .shows = lines("tamsa.lost", 3), .clip = "Meadow2",
     .slots = kTamsaAndLirra, .then = {keep(&Game::quest_tamsa, 1), go(&Game::Gate)}},
    // Three moonbells in the satchel: off to Harrik.
    {.hero = ids::kTamsa, .when = {at(&Game::quest_tamsa, 6)}, .shows = lines("tamsa.picked", 2), .clip = "Meadow",
     .slots = kAlone, .then = {keep(&Game::quest_tamsa, 7), go(&Game::Gate)}},
    // Before the errand and after it, the meadow is just a meadow.
    {.hero = ids::kTamsa, .when = {at(&Game::quest_tamsa, 0)}, .shows = lines("tamsa.visit", 1), .clip = "Meadow",
     .slots = kAlone, .then = {go(&Game::Gate)}},
    {.hero = ids::kTamsa, .when = {at_least(&Game::quest_tamsa, 7)}, .shows = lines("tamsa.visit", 1),
     .clip = "Meadow", .slots = kAlone, .then = {go(&Game::Gate)}},

    // tarvok, grown or a boy, stops in the wind on the grass.
    {.hero = ids::kTarvok, .when = {is(&Game::tarvok_condition, {ids::kAdult, ids::kChild})},
     .shows = lines("tarvok.visit", 1), .clip = "Meadow", .slots = kAlone, .then = {go(&Game::Gate)}},

    // belcor looks the meadow over for the gate's children.
    {.hero = ids::kBelcor, .shows = lines("belcor.visit", 1), .clip = "Meadow", .slots = kAlone,
     .then = {go(&Game::Gate)}},
};
}  // namespace

const scene::Scene tables::kMeadow{"meadow", &screens::kMeadowScene, &Game::image_meadow, kMeadowRows};

void Game::Meadow() { scene::run(*this, tables::kMeadow); }
