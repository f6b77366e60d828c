// The road and the gorrun brothers: the present period's ending. The four take the old road
// together and meet the twins who have claimed it; the story stops there for now, and the
// carousel lets the player go on with another hero.
#include "frame/scene.h"

namespace {
using namespace scene;

// On the road drenn wears the keepers' coat, whatever the saved outfit.
const Row kRoadRows[] = {
    {.shows = lines("main", 8), .clip = "Road",
     .slots = {look(0, faces::kVelko), alt(1, faces::kDrenn), look(2, faces::kTamsa), look(3, faces::kTarvok)},
     .then = {keep(&Game::quest_trivex, 11), keep(&Game::quest_tarvok, 12), go(&Game::Gorrun_brothers)}},
};
// The brothers speak once, as silhouettes; then the end-of-content notices.
const Row kGorrunRows[] = {
    {.shows = lines("main", 3), .clip = "Gorrun_brothers", .then = {go(&Game::Choice_Character)}},
};
}  // namespace

const scene::Scene tables::kRoad{"road", &screens::kRoadScene, &Game::image_road, kRoadRows};
const scene::Scene tables::kGorrun{"gorrun", &screens::kGorrunScene, nullptr, kGorrunRows};

void Game::Road() { scene::run(*this, tables::kRoad); }
void Game::Gorrun_brothers() { scene::run(*this, tables::kGorrun); }
