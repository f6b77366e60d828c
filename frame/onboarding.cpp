// Onboarding: the language screen and the free first hero choice.
#include "frame/screens.h"
#include "frame/ids.h"
#include "frame/game.h"

void Game::Lang() { show(screens::kLanguage); }

void Game::Lang_Rus() {
    keep(&Game::lang, &Save::lang, ids::kRus);
    Intro();
}

void Game::Lang_Eng() {
    keep(&Game::lang, &Save::lang, ids::kEng);
    Intro();
}

void Game::Lang_Portu() {
    keep(&Game::lang, &Save::lang, ids::kPortu);
    Intro();
}

void Game::FirstСhoice() { show(screens::kFirstChoice, "Firstchoice"); }

// A first hero is free: he opens and becomes the player, whatever was open before.
void Game::Firstchoice_Velko() {
    keep(&Game::player, &Save::player, ids::kVelko);
    keep(&Game::status_velko, &Save::status_velko, ids::kOpen);
    Corvane_period();
}

void Game::Firstchoice_Drenn() {
    keep(&Game::player, &Save::player, ids::kDrenn);
    keep(&Game::status_drenn, &Save::status_drenn, ids::kOpen);
    Corvane_period();
}

void Game::Firstchoice_Tamsa() {
    keep(&Game::player, &Save::player, ids::kTamsa);
    keep(&Game::status_tamsa, &Save::status_tamsa, ids::kOpen);
    Corvane_period();
}
