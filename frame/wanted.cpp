// The wanted list: a book of five targets, one page each, with the stars held and the reward.
#include <string>

#include "frame/game.h"
#include "frame/saturating.h"
#include "frame/targets.h"
#include "frame/texts.h"

namespace {

// Entry s of the star bar that fits the target's length; a count outside it keeps the old bar.
void star_bar(Game& game, const Target& target) {
    const int stars = game.*target.stars;
    if (stars < 0 || stars > target.levels) return;
    const Pictures& bars = target.levels == 3 ? game.vendra_stars3 : game.vendra_stars4;
    game.image_progress->set_picture(bars[stars]);
}

constexpr void (Game::*kPageOperations[])() = {&Game::Vendra_brakko, &Game::Vendra_corran, &Game::Vendra_yandel,
                                               &Game::Vendra_marbo, &Game::Vendra_kobal};

void open_page(Game& game) {
    if (game.opt_vendra < 0 || game.opt_vendra >= 5) return;
    const auto page = kPageOperations[game.opt_vendra];
    (game.*page)();
}

}  // namespace

// The book's entry from the office: always the first page.
void Game::Vendra_brakko() {
    opt_vendra = 0;
    star_bar(*this, targets::kBrakko);
    Book_vendra();
}

// The other pages are reached by the arrows, which have set the page already.
void Game::Vendra_corran() {
    star_bar(*this, targets::kCorran);
    Book_vendra();
}

void Game::Vendra_yandel() {
    star_bar(*this, targets::kYandel);
    Book_vendra();
}

void Game::Vendra_marbo() {
    star_bar(*this, targets::kMarbo);
    Book_vendra();
}

void Game::Vendra_kobal() {
    star_bar(*this, targets::kKobal);
    Book_vendra();
}

void Game::Vendra_left() {
    opt_vendra = opt_vendra == 0 ? 4 : saturating_add(opt_vendra, -1);
    open_page(*this);
}

void Game::Vendra_right() {
    opt_vendra = opt_vendra == 4 ? 0 : saturating_add(opt_vendra, 1);
    open_page(*this);
}

// An open target shows its name and reward; a complete one leaves the caption alone (its clip
// covers it with the finished stamp instead).
void Game::Book_vendra() {
    if (opt_vendra < 0 || opt_vendra >= static_cast<int>(targets::kPages.size())) return;
    const Target& target = *targets::kPages[opt_vendra];
    image_goal->set_picture(vendra_characters[opt_vendra]);
    std::string_view clip = "Vendra2";
    if (this->*target.stars != target.levels) {
        const int l = lang_index(lang);
        if (l < 0) return;
        text_goal->set_text(content().speaker_label(target.id, static_cast<Language>(l)) +
                            texts::with_number(content().text(texts::kWantedReward, l), target.reward));
        clip = "Vendra";
    }
    show(screens::kWantedList, clip);
}
