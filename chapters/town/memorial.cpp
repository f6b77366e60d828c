// The memorial: tarvok's way into the past and back.
// Not written yet: the tables have no rows, so every call only points the label pair.
#include "frame/scene.h"

namespace {
using namespace scene;

const Row kMemorialRows[] = {
    {.shows = nothing()},
};
}  // namespace

const scene::Scene tables::kMemorial{"memorial", &screens::kMemorialScene, &Game::image_memorial_quest, kMemorialRows};

void Game::Memorial_quest() { scene::run(*this, tables::kMemorial); }
