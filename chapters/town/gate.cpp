// The gate scene: the friends' visits while they wait for Tarvok, boy Tarvok's first steps and
// his goodbye to the past, and the two long branches that lead on: the four to the old road,
// belcor's party to the mushroom grove.
#include "frame/scene.h"

namespace {
using namespace scene;

// The present group at the gate: drenn always wears the keepers' coat here. The visits seat
// the three alone; tarvok's own branch adds him, and Wendt takes his seat once he has slipped
// ahead to scout.
constexpr Slots kFriends = {look(0, faces::kVelko), alt(1, faces::kDrenn), look(2, faces::kTamsa)};
constexpr Slots kFour = {look(0, faces::kVelko), alt(1, faces::kDrenn), look(2, faces::kTamsa),
                         look(3, faces::kTarvok).until(10), look(3, faces::kWendt).from(11)};
// The old gate: boy Tarvok, Quenn and Belcor, with Skev when the party is complete.
constexpr Slots kPastFour = {alt(0, faces::kTarvok), alt(1, faces::kSkev), look(2, faces::kQuenn),
                             look(3, faces::kBelcor)};
constexpr Slots kPastThree = {alt(0, faces::kTarvok), look(1, faces::kQuenn), look(2, faces::kBelcor)};

const Row kGateRows[] = {
    // The three wait at the gate for Tarvok.
    {.hero = ids::kVelko, .shows = lines("velko", 4), .clip = "Gate_quest3", .slots = kFriends,
     .then = {go(&Game::Corvane_period)}},
    {.hero = ids::kDrenn, .shows = lines("drenn", 1), .clip = "Gate_quest3", .slots = kFriends,
     .then = {go(&Game::Corvane_period)}},
    {.hero = ids::kTamsa, .shows = lines("tamsa", 3), .clip = "Gate_quest3", .slots = kFriends,
     .then = {go(&Game::Corvane_period)}},

    // Grown Tarvok joins them, slips ahead; Wendt brings news of the Gorrun brothers: the road.
    {.hero = ids::kTarvok, .when = {is(&Game::tarvok_condition, ids::kAdult)}, .shows = lines("tarvok_road", 18),
     .clip = "Gate_quest4", .slots = kFour, .cues = {{10, "Gate_tarvok_hide"}, {11, "Gate_wendt_show"}},
     .then = {go(&Game::Road)}},
    // Boy Tarvok says a goodbye he cannot explain and wakes grown at the memorial.
    {.hero = ids::kTarvok, .when = {is(&Game::tarvok_condition, ids::kChild), at(&Game::quest_tarvok, 7)},
     .shows = lines("tarvok_farewell", 9), .clip = "Gate_quest4", .slots = kPastFour,
     .then = {keep(&Game::quest_tarvok, 10), keep(&Game::tarvok_condition, ids::kAdult),
              keep(&Game::period, ids::kPresent), go(&Game::Memorial_quest)}},
    // Quenn still waits for him to prove himself at the office.
    {.hero = ids::kTarvok, .when = {is(&Game::tarvok_condition, ids::kChild), at(&Game::quest_tarvok, 2)},
     .shows = lines("tarvok_waiting", 3), .clip = "Gate_quest3", .slots = kPastThree,
     .then = {go(&Game::Corvane_period)}},
    // His first morning in old Corvane: Quenn and Belcor meet him and send him to the office.
    {.hero = ids::kTarvok, .when = {is(&Game::tarvok_condition, ids::kChild), at(&Game::quest_tarvok, 1)},
     .shows = lines("tarvok_arrives", 5), .clip = "Gate_quest3", .slots = kPastThree,
     .then = {keep(&Game::quest_tarvok, 2), go(&Game::Corvane_period)}},

    // Tarvok has proved himself: the party sets out for the grove.
    {.hero = ids::kBelcor, .when = {at_least(&Game::quest_tarvok, 3)}, .shows = lines("belcor_grove", 14),
     .clip = "Gate_quest4", .slots = kPastFour, .then = {go(&Game::Mushroom)}},
    // Not yet: Quenn will not let the party go before the boy has proved himself.
    {.hero = ids::kBelcor, .shows = lines("belcor_waiting", 5), .clip = "Gate_quest3", .slots = kPastThree,
     .then = {go(&Game::Corvane_period)}},
};
}  // namespace

const scene::Scene tables::kGate{"gate", &screens::kGateScene, &Game::image_gate_quest, kGateRows};

void Game::Gate_quest() { scene::run(*this, tables::kGate); }
