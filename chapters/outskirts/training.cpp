// The training ground: every hero's visits, the group's joint chapter, belcor's chain.
// Not written yet: the tables have no rows, so every call only points the label pair.
#include "frame/scene.h"

namespace {
using namespace scene;

const Row kTrainingRows[] = {
    {.shows = nothing()},
};
}  // namespace

const scene::Scene tables::kTraining{"training", &screens::kTrainingScene, &Game::image_training_quest, kTrainingRows};

void Game::Training_quest() { scene::run(*this, tables::kTraining); }
