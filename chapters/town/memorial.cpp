// The memorial: tarvok's way into the past and back. The scene tests no hero: whoever stands
// before the bell sees tarvok and velko.
#include "frame/scene.h"

namespace {
using namespace scene;

const Row kMemorialRows[] = {
    // Tarvok shows velko the sign row belcor once taught him; the bell hums and the way into
    // the past opens. The memorial screen then offers the step across.
    {.when = {at(&Game::quest_tarvok, 0)}, .shows = lines("crossing", 19), .clip = "Memorial_quest",
     .slots = {look(0, faces::kTarvok), look(1, faces::kVelko)},
     .then = {keep(&Game::quest_tarvok, 1), go(&Game::Memorial)}},
    // Back from the past, grown again, tarvok wakes by the bell alone: he speaks every line.
    {.when = {at(&Game::quest_tarvok, 10)}, .shows = lines("waking", 3), .clip = "Memorial_quest2",
     .slots = {look(0, faces::kTarvok, 2, 2)}, .then = {go(&Game::Corvane_period)}},
};
}  // namespace

const scene::Scene tables::kMemorial{"memorial", &screens::kMemorialScene, &Game::image_memorial_quest, kMemorialRows};

void Game::Memorial_quest() { scene::run(*this, tables::kMemorial); }
