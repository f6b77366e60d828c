// Power training: the power screen and its bars.
// Not written yet: every operation here is a stub that changes nothing.
#include "frame/game.h"

void Game::Power_skilm() {}
void Game::Get_skilm() {}
