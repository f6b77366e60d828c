// The gate scene: visits, tarvok's crossings and the long branches that lead on.
// Not written yet: the tables have no rows, so every call only points the label pair.
#include "frame/scene.h"

namespace {
using namespace scene;

const Row kGateRows[] = {
    {.shows = nothing()},
};
}  // namespace

const scene::Scene tables::kGate{"gate", &screens::kGateScene, &Game::image_gate_quest, kGateRows};

void Game::Gate_quest() { scene::run(*this, tables::kGate); }
