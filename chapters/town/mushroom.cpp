// The mushroom grove: the past period's ending. Belcor, Quenn, boy Tarvok and Skev find the
// ring of glowing mushrooms breathing out the first wisps of the Long Fog; then the
// end-of-content notices, and the carousel.
#include "frame/scene.h"

namespace {
using namespace scene;

const Row kMushroomRows[] = {
    // Twenty lines in the grove; the two notices after them leave the four faces as they were.
    {.shows = lines("main", 22), .clip = "Mushroom",
     .slots = {alt(0, faces::kTarvok).until(19), alt(1, faces::kSkev).until(19), look(2, faces::kQuenn).until(19),
               look(3, faces::kBelcor).until(19)},
     .cues = {{20, "Developer"}}, .then = {keep(&Game::quest_belcor, 12), go(&Game::Choice_Character)}},
};
}  // namespace

const scene::Scene tables::kMushroom{"mushroom", &screens::kMushroomScene, &Game::image_mushroom, kMushroomRows};

void Game::Mushroom() { scene::run(*this, tables::kMushroom); }
