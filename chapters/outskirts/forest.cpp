// The forest: drenn against corran, belcor against kobal.
// Not written yet: the tables have no rows, so every call only points the label pair.
#include "frame/scene.h"

namespace {
using namespace scene;

const Row kForestRows[] = {
    {.shows = nothing()},
};
}  // namespace

const scene::Scene tables::kForest{"forest", &screens::kForestScene, &Game::image_forest, kForestRows};

void Game::Forest() { scene::run(*this, tables::kForest); }
