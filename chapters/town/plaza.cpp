// The plaza: velko's warm-up with Ticco and his duel against Hadrel for Lobbin's bell, tamsa's
// errand for the herbalist Harrik, and tarvok against the cup cheat Marbo of the Book of Vendra.
// belcor and the group have no branch here.
#include "frame/scene.h"

namespace {
using namespace scene;

// Ticco's three faces: proud [1]/[2], sulky [3]/[4], startled [5]/[6].
constexpr Face kTicco = faces::kTicco;
constexpr Slot kHarrik = look(2, faces::kHarrik);

// Marbo's four levels: the challenge at the cups, tarvok's walking away when he has not
// trained enough, the talk after a won or a lost level, and a word once the page is full.
constexpr Encounter kMarbo{&targets::kMarbo,
                           {"marbo_challenge", 5},
                           {"marbo_refusal", 1},
                           {"marbo_won", 3},
                           {"marbo_lost", 2},
                           {"marbo_visit", 1},
                           "Plaza",
                           &Game::Corvane_period,
                           1};

const Row kPlazaRows[] = {
    // velko before his mission and after it: a word in passing.
    {.hero = ids::kVelko, .when = {one_of(&Game::quest_velko, {0, 1, 10})}, .shows = lines("velko_visit", 1),
     .clip = "Plaza", .slots = {hero(0)}, .then = {go(&Game::Corvane_period)}},
    // Ticco sets a warm-up row of signs before he lets velko near the case.
    {.hero = ids::kVelko, .when = {at(&Game::quest_velko, 2)}, .shows = lines("velko_warmup", 9), .clip = "Plaza2",
     .slots = {hero(0), look(2, kTicco)}, .then = {duel("none", 3)}},
    // The warm-up passed, Ticco startles at the sound of the missing bell: Hadrel rings it for
    // his show duels. Ticco steps aside to the middle, Hadrel takes the seat.
    {.hero = ids::kVelko, .when = {at(&Game::quest_velko, 3)}, .shows = lines("velko_hadrel", 10), .clip = "Plaza2",
     .slots = {hero(0), look(2, kTicco, 5, 6).until(2), look(1, kTicco).from(3), look(2, faces::kHadrel).from(3)},
     .cues = {{3, "Plaza_hadrel"}}, .then = {duel("hadrel", 3)}},
    // A missed warm-up: Ticco sulks until velko tries again.
    {.hero = ids::kVelko, .when = {at(&Game::quest_velko, 4)}, .shows = lines("velko_warmup_again", 2),
     .clip = "Plaza2", .slots = {hero(0), look(2, kTicco, 3, 4)}, .then = {duel("none", 3)}},
    {.hero = ids::kVelko, .when = {at(&Game::quest_velko, 5)}, .shows = video(&Game::velko_win_hadrel)},
    {.hero = ids::kVelko, .when = {at(&Game::quest_velko, 6)}, .shows = video(&Game::velko_lose_hadrel)},
    // Won or lost, Hadrel admires his nerve, owns up to "borrowing" the bell and comes along
    // to the Brothwick to give it back.
    {.hero = ids::kVelko, .when = {at(&Game::quest_velko, 7)}, .shows = lines("velko_bell_found", 6),
     .clip = "Plaza2", .slots = {hero(0), look(2, faces::kHadrel)}, .then = {go(&Game::Brothwick)}},

    // drenn passing through, in his apron or in the keepers' coat.
    {.hero = ids::kDrenn, .when = {is(&Game::suit_drenn, ids::kNone)}, .shows = lines("drenn_visit", 1),
     .clip = "Plaza", .slots = {hero(0)}, .then = {go(&Game::Corvane_period)}},
    {.hero = ids::kDrenn, .when = {is(&Game::suit_drenn, ids::kBlack)}, .shows = lines("drenn_coat_visit", 1),
     .clip = "Plaza", .slots = {hero(0)}, .then = {go(&Game::Corvane_period)}},

    // Harrik's cough mixture needs three moonbells from the meadow.
    {.hero = ids::kTamsa, .when = {at(&Game::quest_tamsa, 0)}, .shows = lines("tamsa_errand", 12), .clip = "Plaza2",
     .slots = {hero(0), kHarrik}, .then = {keep(&Game::quest_tamsa, 1), go(&Game::Corvane_period)}},
    // Harrik waits, coughing, while the flowers are still out in the meadow.
    {.hero = ids::kTamsa, .when = {at(&Game::quest_tamsa, 1)}, .shows = lines("tamsa_waiting", 5), .clip = "Plaza2",
     .slots = {hero(0), kHarrik}, .then = {go(&Game::Corvane_period)}},
    // The moonbells delivered: Harrik brews the mixture and tells the whole plaza.
    {.hero = ids::kTamsa, .when = {at(&Game::quest_tamsa, 7)}, .shows = lines("tamsa_mixture", 8), .clip = "Plaza2",
     .slots = {hero(0), kHarrik}, .then = {keep(&Game::quest_tamsa, 10), go(&Game::Corvane_period)}},
    {.hero = ids::kTamsa, .when = {at(&Game::quest_tamsa, 10)}, .shows = lines("tamsa_visit", 1), .clip = "Plaza",
     .slots = {hero(0)}, .then = {go(&Game::Corvane_period)}},

    // tarvok against Marbo, in his grown face whatever his condition.
    {.hero = ids::kTarvok, .shows = encounter(kMarbo), .clip = "Plaza2",
     .slots = {look(0, faces::kTarvok), look(2, faces::kMarbo)}},
};
}  // namespace

const scene::Scene tables::kPlaza{"plaza", &screens::kPlazaScene, &Game::image_plaza, kPlazaRows};

void Game::Plaza() { scene::run(*this, tables::kPlaza); }
