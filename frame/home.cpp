// The current hero's home: the way to the carousel, the coins screen and the town.
#include "frame/game.h"
#include "frame/ids.h"
#include "frame/texts.h"

void Game::Home() {
    const int l = lang_index(lang);
    if (l < 0) return;
    choice_character->set_text(content().text(texts::kChangeHero, l));
    get_money->set_text(content().text(texts::kGetCoins, l));
    leave_home->set_text(content().text(texts::kGoOut, l));
    move_camera(screens::kHome);

    const Picture* picture = nullptr;
    if (player == ids::kVelko) picture = &velko[2];
    else if (player == ids::kDrenn) picture = drenn_look();
    else if (player == ids::kTamsa) picture = &tamsa[2];
    else if (player == ids::kTarvok) picture = period == ids::kPast ? &tarvok[4] : period == ids::kPresent ? &tarvok[2] : nullptr;
    else if (player == ids::kBelcor) {
        // Until his errand is under way, or once it succeeded, belcor's home is a scene of its own.
        if (faelin_dango == ids::kNone || faelin_dango == ids::kSuccess) {
            Home_quest();
            return;
        }
        picture = &belcor[2];
    }
    if (!picture) return;
    image_home->set_picture(*picture);
    play(screens::kHome, "Home");
}
