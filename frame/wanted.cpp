// The wanted list: its five targets, stars and rewards.
// Not written yet: every operation here is a stub that changes nothing.
#include "frame/game.h"

void Game::Vendra_brakko() {}
void Game::Vendra_corran() {}
void Game::Vendra_yandel() {}
void Game::Vendra_marbo() {}
void Game::Vendra_kobal() {}
void Game::Vendra_left() {}
void Game::Vendra_right() {}
void Game::Book_vendra() {}
