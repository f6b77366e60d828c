// The meadow: velko against brakko, tamsa's duel with lirra and the flowers.
// Not written yet: the tables have no rows, so every call only points the label pair.
#include "frame/scene.h"

namespace {
using namespace scene;

const Row kMeadowRows[] = {
    {.shows = nothing()},
};
}  // namespace

const scene::Scene tables::kMeadow{"meadow", &screens::kMeadowScene, &Game::image_meadow, kMeadowRows};

void Game::Meadow() { scene::run(*this, tables::kMeadow); }
