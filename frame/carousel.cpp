// The hero carousel and the two offers.
// Not written yet: every operation here is a stub that changes nothing.
#include "frame/game.h"

void Game::Choice_Character() {}
void Game::Choice_left() {}
void Game::Choice_right() {}
void Game::Character() {}
void Game::Buy_Character() {}
void Game::UnBlock_Character() {}
void Game::Buy_Suit() {}
void Game::UnBlock_Suit() {}
