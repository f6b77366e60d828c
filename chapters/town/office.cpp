// The office: visits, velko's and belcor's progress steps, tarvok's duel against grusk in the past.
// Not written yet: the tables have no rows, so every call only points the label pair.
#include "frame/scene.h"

namespace {
using namespace scene;

const Row kOfficeRows[] = {
    {.shows = nothing()},
};
}  // namespace

const scene::Scene tables::kOffice{"office", &screens::kOfficeScene, &Game::image_eldrun_quest, kOfficeRows};

void Game::Eldrun_quest() { scene::run(*this, tables::kOffice); }
