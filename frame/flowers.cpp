// The flower minigame inside the meadow scene: three flowers, one live button each time, then
// tamsa's thread moves on. It runs once per run of the app, since only the launch resets `bloom`.
#include "frame/game.h"
#include "frame/saturating.h"

void Game::Flowers() {
    const int shown = bloom;
    bloom = saturating_add(shown, 1);
    if (shown == 3) {
        keep(&Game::quest_tamsa, &Save::quest_tamsa, 6);  // whoever plays; only tamsa's meadow comes here
        Meadow();
        return;
    }
    if (shown < 0 || shown > 2) return;
    image_flor->set_picture(sprite_flor[shown]);
    for (int i = 0; i < 3; ++i) button_flowers[i]->set_enabled(i == shown);
    if (shown == 0) move_camera(screens::kFlowers);
    play(screens::kFlowers, "Flowers");
}
