// Duel results and the close of the outcome videos.
// Not written yet: every operation here is a stub that changes nothing.
#include "frame/game.h"

void Game::Result() {}
void Game::CloseVideo() {}
