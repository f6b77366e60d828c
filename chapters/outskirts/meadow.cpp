// The meadow scene.
// Not written yet: every operation here is a stub that changes nothing.
#include "frame/game.h"

void Game::Meadow() {}
