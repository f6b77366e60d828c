// The Brothwick: velko's bell mission begins and ends at Lobbin's broth house; the other heroes
// drop in for a bowl. belcor lives in the past and has no branch here.
#include "frame/scene.h"

namespace {
using namespace scene;

constexpr Slot kLobbin = look(1, faces::kLobbin);

const Row kBrothwickRows[] = {
    // Lobbin's door bell is missing, and velko gets his first real job: the office.
    {.hero = ids::kVelko, .when = {at(&Game::quest_velko, 0)}, .shows = lines("velko_bell", 5), .clip = "Brothwick",
     .slots = {hero(0), kLobbin}, .then = {keep(&Game::quest_velko, 1), go(&Game::Corvane_period)}},
    // Hadrel brings the bell back and says sorry; the mission is done.
    {.hero = ids::kVelko, .when = {at(&Game::quest_velko, 7)}, .shows = lines("velko_bell_back", 11),
     .clip = "Brothwick", .slots = {hero(0), look(1, faces::kHadrel)},
     .then = {keep(&Game::quest_velko, 10), go(&Game::Corvane_period)}},
    // velko at any other point of his road.
    {.hero = ids::kVelko, .shows = lines("velko_visit", 3), .clip = "Brothwick", .slots = {hero(0), kLobbin},
     .then = {go(&Game::Corvane_period)}},

    // drenn, in his apron or in the keepers' coat.
    {.hero = ids::kDrenn, .when = {is(&Game::suit_drenn, ids::kNone)}, .shows = lines("drenn_visit", 2),
     .clip = "Brothwick", .slots = {hero(0), kLobbin}, .then = {go(&Game::Corvane_period)}},
    {.hero = ids::kDrenn, .when = {is(&Game::suit_drenn, ids::kBlack)}, .shows = lines("drenn_coat_visit", 2),
     .clip = "Brothwick", .slots = {hero(0), kLobbin}, .then = {go(&Game::Corvane_period)}},

    {.hero = ids::kTamsa, .shows = lines("tamsa_visit", 2), .clip = "Brothwick", .slots = {hero(0), kLobbin},
     .then = {go(&Game::Corvane_period)}},

    // tarvok keeps his grown face here, whatever his condition.
    {.hero = ids::kTarvok, .shows = lines("tarvok_visit", 2), .clip = "Brothwick",
     .slots = {look(0, faces::kTarvok), kLobbin}, .then = {go(&Game::Corvane_period)}},
};
}  // namespace

const scene::Scene tables::kBrothwick{"brothwick", &screens::kBrothwickScene, &Game::image_brothwick, kBrothwickRows};

void Game::Brothwick() { scene::run(*this, tables::kBrothwick); }
