// The introduction: the four friends meet the player; its last step opens the first hero choice.
#include "frame/scene.h"

namespace {
using namespace scene;
const Row kRows[] = {
    {.shows = lines("main", 47), .clip = "Intro",
     .slots = {look(0, faces::kVelko), look(1, faces::kDrenn), look(2, faces::kTamsa), look(3, faces::kTarvok)},
     .then = {go(&Game::FirstСhoice)}},
};
}  // namespace

const scene::Scene tables::kIntro{"intro", &screens::kIntro, &Game::image_intro, kRows};

void Game::Intro() { scene::run(*this, tables::kIntro); }
