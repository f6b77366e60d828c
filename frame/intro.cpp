// The introduction: the four friends meet the player; its last step opens the first hero choice.
#include "frame/branches.h"
#include "frame/dialogue.h"

void Game::Intro() {
    Panel panel(*this, screens::kIntro);
    if (!panel.choose_language()) return;
    const Slot cast[] = {
        {image_intro[0], &velko, "velko"},
        {image_intro[1], &drenn, "drenn"},
        {image_intro[2], &tamsa, "tamsa"},
        {image_intro[3], &tarvok, "tarvok"},
    };
    panel.run(branches::kIntro, cast, "Intro", [this] { FirstСhoice(); });
}
