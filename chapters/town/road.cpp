// The road and the gorrun brothers: the present period's ending.
// Not written yet: the tables have no rows, so every call only points the label pair.
#include "frame/scene.h"

namespace {
using namespace scene;

const Row kRoadRows[] = {
    {.shows = nothing()},
};
const Row kGorrunRows[] = {
    {.shows = nothing()},
};
}  // namespace

const scene::Scene tables::kRoad{"road", &screens::kRoadScene, &Game::image_road, kRoadRows};
const scene::Scene tables::kGorrun{"gorrun", &screens::kGorrunScene, nullptr, kGorrunRows};

void Game::Road() { scene::run(*this, tables::kRoad); }
void Game::Gorrun_brothers() { scene::run(*this, tables::kGorrun); }
