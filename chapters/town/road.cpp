// The road scene and the gorrun brothers.
// Not written yet: every operation here is a stub that changes nothing.
#include "frame/game.h"

void Game::Road() {}
void Game::Gorrun_brothers() {}
