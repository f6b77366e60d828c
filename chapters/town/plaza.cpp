// The plaza: velko's trial and duel, tamsa's errand, tarvok against marbo.
// Not written yet: the tables have no rows, so every call only points the label pair.
#include "frame/scene.h"

namespace {
using namespace scene;

const Row kPlazaRows[] = {
    {.shows = nothing()},
};
}  // namespace

const scene::Scene tables::kPlaza{"plaza", &screens::kPlazaScene, &Game::image_plaza, kPlazaRows};

void Game::Plaza() { scene::run(*this, tables::kPlaza); }
