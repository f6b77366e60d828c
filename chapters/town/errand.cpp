// belcor's errand: his home scene and the errand stall.
// Not written yet: the tables have no rows, so every call only points the label pair.
#include "frame/scene.h"

namespace {
using namespace scene;

const Row kHomeQuestRows[] = {
    {.shows = nothing()},
};
const Row kDangoRows[] = {
    {.shows = nothing()},
};
}  // namespace

const scene::Scene tables::kHomeQuest{"home", &screens::kHomeScene, &Game::image_home_quest, kHomeQuestRows};
const scene::Scene tables::kDango{"dango", &screens::kDangoScene, &Game::image_dango, kDangoRows};

void Game::Home_quest() { scene::run(*this, tables::kHomeQuest); }
void Game::Dango() { scene::run(*this, tables::kDango); }
