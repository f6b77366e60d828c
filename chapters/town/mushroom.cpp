// The mushroom grove: the past period's ending.
// Not written yet: the tables have no rows, so every call only points the label pair.
#include "frame/scene.h"

namespace {
using namespace scene;

const Row kMushroomRows[] = {
    {.shows = nothing()},
};
}  // namespace

const scene::Scene tables::kMushroom{"mushroom", &screens::kMushroomScene, &Game::image_mushroom, kMushroomRows};

void Game::Mushroom() { scene::run(*this, tables::kMushroom); }
