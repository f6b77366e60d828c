// The Brothwick: velko's bell mission begins and ends here.
// Not written yet: the tables have no rows, so every call only points the label pair.
#include "frame/scene.h"

namespace {
using namespace scene;

const Row kBrothwickRows[] = {
    {.shows = nothing()},
};
}  // namespace

const scene::Scene tables::kBrothwick{"brothwick", &screens::kBrothwickScene, &Game::image_brothwick, kBrothwickRows};

void Game::Brothwick() { scene::run(*this, tables::kBrothwick); }
