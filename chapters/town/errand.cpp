// belcor's errand: his home scene and the errand stall.
// Not written yet: every operation here is a stub that changes nothing.
#include "frame/game.h"

void Game::Home_quest() {}
void Game::Dango() {}
