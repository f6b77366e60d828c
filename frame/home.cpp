// The current hero's home: the way to the carousel, the coins screen and the town.
#include "frame/game.h"
#include "frame/texts.h"

void Game::Home() {
    const int l = lang_index(lang);
    if (l < 0) return;
    choice_character->set_text(content().text(texts::kChangeHero, l));
    get_money->set_text(content().text(texts::kGetCoins, l));
    leave_home->set_text(content().text(texts::kGoOut, l));
    move_camera(screens::kHome);

    const Picture* picture = nullptr;
    if (player == "velko") picture = &velko[2];
    else if (player == "drenn") picture = drenn_look();
    else if (player == "tamsa") picture = &tamsa[2];
    else if (player == "tarvok") picture = period == "past" ? &tarvok[4] : period == "present" ? &tarvok[2] : nullptr;
    else if (player == "belcor") {
        // Until his errand is under way, or once it succeeded, belcor's home is a scene of its own.
        if (faelin_dango == "none" || faelin_dango == "success") {
            Home_quest();
            return;
        }
        picture = &belcor[2];
    }
    if (!picture) return;
    image_home->set_picture(*picture);
    play(screens::kHome, "Home");
}
