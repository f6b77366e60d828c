// belcor's errand: Faelin sends him to the sweet stall for a box of honey dango (his home scene),
// and the stall sells it for 500 Re. The errand flag moves "none" -> "access" at home, "access"
// -> "success" at the stall with the coins paid, "success" -> "done" at home again; the training
// ground may close it on its own path.
#include "frame/scene.h"

namespace {
using namespace scene;

constexpr Slots kAtHome = {look(0, faces::kBelcor), look(1, faces::kFaelin)};
// tarvok comes to the stall only as the boy of the past, so the stall always shows his child look.
constexpr Slots kBelcorAtStall = {look(0, faces::kBelcor), look(1, faces::kSeller)};
constexpr Slots kTarvokAtStall = {alt(0, faces::kTarvok), look(1, faces::kSeller)};

const Row kHomeQuestRows[] = {
    // Faelin gives him the errand and he goes out to town.
    {.hero = ids::kBelcor, .when = {is(&Game::faelin_dango, ids::kNone)}, .shows = lines("errand_opens", 10),
     .clip = "Home_quest", .slots = kAtHome,
     .then = {keep(&Game::faelin_dango, ids::kAccess), go(&Game::Corvane_period)}},
    // He brings the box home; then his home is plainly his home again.
    {.hero = ids::kBelcor, .when = {is(&Game::faelin_dango, ids::kSuccess)}, .shows = lines("errand_closes", 3),
     .clip = "Home_quest", .slots = kAtHome, .then = {keep(&Game::faelin_dango, ids::kDone), go(&Game::Home)}},
};

const Row kDangoRows[] = {
    // Little tarvok only wishes he had the coins.
    {.hero = ids::kTarvok, .shows = lines("tarvok", 2), .clip = "Dango", .slots = kTarvokAtStall,
     .then = {go(&Game::Corvane_period)}},
    // The errand: the same greeting and price either way; the coins decide how it ends.
    {.hero = ids::kBelcor, .when = {is(&Game::faelin_dango, ids::kAccess), at_least(&Game::money, 500)},
     .shows = lines("errand_bought", 6), .clip = "Dango", .slots = kBelcorAtStall,
     .then = {pay(&Game::money, -500), keep(&Game::faelin_dango, ids::kSuccess), go(&Game::Corvane_period)}},
    {.hero = ids::kBelcor, .when = {is(&Game::faelin_dango, ids::kAccess)}, .shows = lines("errand_short", 6),
     .clip = "Dango", .slots = kBelcorAtStall, .then = {go(&Game::Corvane_period)}},
    // Without an errand, or with the box already bought, he just passes the time of day.
    {.hero = ids::kBelcor, .shows = lines("belcor", 2), .clip = "Dango", .slots = kBelcorAtStall,
     .then = {go(&Game::Corvane_period)}},
};
}  // namespace

const scene::Scene tables::kHomeQuest{"home", &screens::kHomeScene, &Game::image_home_quest, kHomeQuestRows};
const scene::Scene tables::kDango{"dango", &screens::kDangoScene, &Game::image_dango, kDangoRows};

void Game::Home_quest() { scene::run(*this, tables::kHomeQuest); }
void Game::Dango() { scene::run(*this, tables::kDango); }
