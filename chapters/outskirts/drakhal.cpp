// Drakhal: drenn's beacon trial, tamsa against yandel.
// Not written yet: the tables have no rows, so every call only points the label pair.
#include "frame/scene.h"

namespace {
using namespace scene;

const Row kDrakhalRows[] = {
    {.shows = nothing()},
};
}  // namespace

const scene::Scene tables::kDrakhal{"drakhal", &screens::kDrakhalScene, &Game::image_drakhal, kDrakhalRows};

void Game::Drakhal() { scene::run(*this, tables::kDrakhal); }
