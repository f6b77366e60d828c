// Money from rewarded adverts, the two advert timers and the no-internet notice.
// Not written yet: every operation here is a stub that changes nothing.
#include "frame/game.h"

void Game::Get_money() {}
void Game::RekloMoneyShow() {}
void Game::RekloSkilmShow() {}
void Game::HandleUserEarnedReward() {}
void Game::RekloMoneyLoad() {}
void Game::HandleOnAdOpened() {}
void Game::RekloSkilmLoad() {}
void Game::NotNet() {}
void Game::Tick(float) {}
