// The hand-sign duel: drawing the signs, showing them and checking the taps. A chapter hands a
// duel off by setting `enemy` and `combo` and calling Print; the last tap goes to Result.
#include "frame/game.h"
#include "frame/saturating.h"

namespace {

constexpr int kSigns = 12;

// Shows the sign drawn for one slot; false for a sign without a picture, which ends the display.
bool show_sign(Image* slot, const Pictures& signs, int sign) {
    if (sign < 0 || sign >= kSigns) return false;
    slot->set_picture(signs[sign]);
    return true;
}

}  // namespace

void Game::Print() {
    // All five are drawn for every duel, one statement each so the slots draw in order.
    auto& random = services().random;
    combo0 = random.range(0, kSigns);
    combo1 = random.range(0, kSigns);
    combo2 = random.range(0, kSigns);
    combo3 = random.range(0, kSigns);
    combo4 = random.range(0, kSigns);
    Print_combo0();
}

void Game::Print_combo0() {
    if (show_sign(image_combo0, sprite_combo, combo0)) Print_combo1();
}

void Game::Print_combo1() {
    if (show_sign(image_combo1, sprite_combo, combo1)) Print_combo2();
}

void Game::Print_combo2() {
    if (show_sign(image_combo2, sprite_combo, combo2)) Print_combo3();
}

void Game::Print_combo3() {
    if (show_sign(image_combo3, sprite_combo, combo3)) Print_combo4();
}

void Game::Print_combo4() {
    if (!show_sign(image_combo4, sprite_combo, combo4)) return;
    if (combo == 5) {
        image_scroll->set_picture(sprite_scroll[1]);
        show(screens::kSigns, "Combo5");
    } else if (combo == 3) {
        image_scroll->set_picture(sprite_scroll[0]);
        show(screens::kSigns, "Combo3");
    }
}

void Game::Hand0() { hand = 0; click = saturating_add(click, 1); Check(); }
void Game::Hand1() { hand = 1; click = saturating_add(click, 1); Check(); }
void Game::Hand2() { hand = 2; click = saturating_add(click, 1); Check(); }
void Game::Hand3() { hand = 3; click = saturating_add(click, 1); Check(); }
void Game::Hand4() { hand = 4; click = saturating_add(click, 1); Check(); }
void Game::Hand5() { hand = 5; click = saturating_add(click, 1); Check(); }
void Game::Hand6() { hand = 6; click = saturating_add(click, 1); Check(); }
void Game::Hand7() { hand = 7; click = saturating_add(click, 1); Check(); }
void Game::Hand8() { hand = 8; click = saturating_add(click, 1); Check(); }
void Game::Hand9() { hand = 9; click = saturating_add(click, 1); Check(); }
void Game::Hand10() { hand = 10; click = saturating_add(click, 1); Check(); }
void Game::Hand11() { hand = 11; click = saturating_add(click, 1); Check(); }

// Five signs are asked for in slot order; three signs are the middle slots 1 to 3. A tap beyond
// the duel's count, or a count other than 3 and 5, is not scored at all.
void Game::Check() {
    const int drawn[] = {combo0, combo1, combo2, combo3, combo4};
    int slot = 0;
    if (combo == 5 && click >= 1 && click <= 5) slot = click - 1;
    else if (combo == 3 && click >= 1 && click <= 3) slot = click;
    else return;
    if (hand == drawn[slot]) right = saturating_add(right, 1);
    if (click == combo) Result();
    else play(screens::kSigns, "Print");
}
