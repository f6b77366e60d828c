// Power training: the current hero's level as bars beside the names of his powers.
#include <algorithm>

#include "frame/game.h"
#include "frame/powers.h"
#include "frame/texts.h"

void Game::Power_skilm() {
    const auto* power = hero_power(player);
    if (!power) return;
    const int p = this->*power->level;
    if (p < 3 || p > power->cap) return;
    // The bars fill in the order of the wanted list's gates: 3, 6, 11 and 16.
    image_skilm1->set_picture(sprite_skilm3[3]);
    image_skilm2->set_picture(sprite_skilm3[std::min(p, 6) - 3]);
    image_skilm3->set_picture(sprite_skilm5[p <= 6 ? 0 : std::min(p, 11) - 6]);
    if (power->cap == 16) image_skilm4->set_picture(sprite_skilm5[p <= 11 ? 0 : p - 11]);
    Get_skilm();
}

void Game::Get_skilm() {
    const int l = lang_index(lang);
    if (l < 0) return;
    const auto* power = hero_power(player);
    if (!power) return;
    Label* const names[] = {text_skilm1, text_skilm2, text_skilm3, text_skilm4};
    const int count = power->cap == 16 ? 4 : 3;
    for (int i = 0; i < count; ++i) names[i]->set_text(content().text(texts::power(power->hero, i + 1), l));
    text_gsk_back->set_text(content().text(texts::kPowerBack, l));
    show(screens::kPower, count == 4 ? "Get_skilm4" : "Get_skilm3");
}
