// The hand-sign duel: drawing the signs, showing them and checking the taps.
// Not written yet: every operation here is a stub that changes nothing.
#include "frame/game.h"

void Game::Print() {}
void Game::Print_combo0() {}
void Game::Print_combo1() {}
void Game::Print_combo2() {}
void Game::Print_combo3() {}
void Game::Print_combo4() {}
void Game::Hand0() {}
void Game::Hand1() {}
void Game::Hand2() {}
void Game::Hand3() {}
void Game::Hand4() {}
void Game::Hand5() {}
void Game::Hand6() {}
void Game::Hand7() {}
void Game::Hand8() {}
void Game::Hand9() {}
void Game::Hand10() {}
void Game::Hand11() {}
void Game::Check() {}
