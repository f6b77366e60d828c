// The hero carousel and the two offers: change hero, unlock one for coins, buy drenn's coat.
#include <array>

#include "frame/dialogue.h"
#include "frame/ids.h"
#include "frame/format.h"
#include "frame/saturating.h"
#include "frame/texts.h"

namespace {

// Carousel entries 0 to 4; entries 5 and 6 are heroes still in development.
struct HeroEntry {
    std::string_view id;
    // The member pointers let one routine serve whichever hero is picked: this->*h->set reaches
    // his pictures, while status and saved_status name the live value and its twin in the save,
    // which have to change together.
    Pictures Game::*set;
    std::string Game::*status;
    std::string Save::*saved_status;
    int price;  // to unlock; belcor is never offered
};

// The row number is the value of opt. belcor has to stay at 4, because Character(),
// Buy_Character() and UnBlock_Character() look up with last = 3 to leave him out.
const std::array<HeroEntry, 5> kHeroes = {{
    {ids::kVelko, &Game::velko, &Game::status_velko, &Save::status_velko, 1000},
    {ids::kDrenn, &Game::drenn, &Game::status_drenn, &Save::status_drenn, 1000},
    {ids::kTamsa, &Game::tamsa, &Game::status_tamsa, &Save::status_tamsa, 1000},
    {ids::kTarvok, &Game::tarvok, &Game::status_tarvok, &Save::status_tarvok, 2000},
    {ids::kBelcor, &Game::belcor, &Game::status_belcor, &Save::status_belcor, 0},
}};

constexpr int kSuitPrice = 500;


// The caller sets with last how far the lookup reaches, and last must not exceed 4, the final
// index. With opt 4, last = 4 finds belcor and last = 3 gives null; opt 5 and 6 give null either
// way.
const HeroEntry* hero_at(int opt, int last) { return opt >= 0 && opt <= last ? &kHeroes[opt] : nullptr; }

}  // namespace

// Picks one picture for the current opt: 0 for a blocked hero, 1 for an open one, 2 for the hero
// in play, with 3 and 4 replacing 1 and 2 when drenn wears the coat.
void Game::Choice_Character() {
    const Picture* card = nullptr;
    if (const auto* h = hero_at(opt, 4)) {
        const Pictures& set = this->*h->set;
        const std::string& status = this->*h->status;
        const bool is_drenn = h->id == ids::kDrenn;
        // drenn's look follows his outfit: listening and speaking faces of the coat are 3 and 4.
        auto look = [&](int plain, int coat) -> const Picture* {
            // With drenn in play and suit_drenn at kBlack, look(2, 4) gives picture 4; with no
            // outfit it gives 2. An outfit value that is neither gives null, and then no card is
            // shown.
            if (!is_drenn || suit_drenn == ids::kNone) return &set[plain];
            if (suit_drenn == ids::kBlack) return &set[coat];
            return nullptr;
        };
        // Being the hero in play is tested before the status, so his card is the selected one
        // whatever his status holds.
        if (player == h->id) card = look(2, 4);
        else if (status == ids::kBlock) card = &set[0];
        else if (status == ids::kOpen) card = look(1, 3);
    } else if (opt == 5) {
        card = &skev[0];
    } else if (opt == 6) {
        card = &ulmar[0];
    }
    // An opt outside 0 to 6, or a status that is neither blocked nor open, ends here and leaves
    // the previous card and screen as they were.
    if (!card) return;
    imagebutton_choice->set_picture(*card);
    show(screens::kCarousel, "Choice");
}

void Game::Choice_left() {
    // The seven entries form a ring: a step left from 3 gives 2, and from 0 it wraps to 6.
    opt = opt == 0 ? 6 : saturating_add(opt, -1);
    Choice_Character();
}

void Game::Choice_right() {
    opt = opt == 6 ? 0 : saturating_add(opt, 1);
    Choice_Character();
}

void Game::Character() {
    // An open hero is selected at once and a blocked one leads to the offer; any other status does
    // nothing.
    if (const auto* h = hero_at(opt, 3)) {
        const std::string& status = this->*h->status;
        if (status == ids::kOpen) {
            keep(&Game::player, &Save::player, std::string(h->id));
            keep(&Game::period, &Save::period, ids::kPresent);
            Home();
        } else if (status == ids::kBlock) {
            Buy_Character();
        }
    } else if (opt == 4) {
        // belcor lives in the past, whatever his status says.
        keep(&Game::player, &Save::player, ids::kBelcor);
        keep(&Game::period, &Save::period, ids::kPast);
        Home();
    } else {
        // Entries 5 and 6 arrive here, and Buy_Character() answers them with the in-development
        // notice instead of a price.
        Buy_Character();
    }
}

void Game::Buy_Character() {
    Panel panel(*this, screens::kBuyCharacter);
    text_character_money->set_text(std::to_string(money));
    const int l = lang_index(lang);
    // The coin count above is already written by now, but without a known language there are no
    // words to show, so the offer screen is not opened.
    if (l < 0) return;
    std::string_view clip;
    if (const auto* h = hero_at(opt, 3)) {
        image_buy_character->set_picture((this->*h->set)[0]);
        nameCharacter->set_text(content().speaker_label(kNoticeSpeaker, static_cast<Language>(l)));
        // Having exactly the price is enough: 1000 coins buy a hero at 1000, while 999 bring the
        // refusal with the confirm button disabled.
        if (money >= h->price) {
            textDialog->set_text(content().text(texts::kHeroAsk, l) +
                                 content().speaker_label(h->id, static_cast<Language>(l)) +
                                 with_number(content().text(texts::kPriceTail, l), h->price));
            text_buy_character->set_text(content().text(texts::kYes, l));
            text_no_buy_character->set_text(content().text(texts::kNo, l));
            button_buy_character->set_enabled(true);
            clip = "Buy_character";
        } else {
            textDialog->set_text(with_number(content().text(texts::kHeroRefusal, l), h->price));
            text_no_buy_character->set_text(content().text(texts::kClearly, l));
            button_buy_character->set_enabled(false);
            clip = "No_buy_character";
        }
    } else if (opt == 5 || opt == 6) {
        image_buy_character->set_picture(opt == 5 ? skev[0] : ulmar[0]);
        nameCharacter->set_text(content().speaker_label(kNoticeSpeaker, static_cast<Language>(l)));
        textDialog->set_text(content().text(texts::kInDevelopment, l));
        text_no_buy_character->set_text(content().text(texts::kClearly, l));
        button_buy_character->set_enabled(false);
        clip = "No_buy_character";
    } else {
        return;
    }
    show(screens::kBuyCharacter, clip);
}

// The offer decided whether the coins suffice; the confirm button is enabled only then.
// An unlocked hero starts in the present, as selecting him does: heroes 1 to 4 have nothing in
// the past town, and a grown tarvok at the past gate would be handed the road and skip his chain.
void Game::UnBlock_Character() {
    // Works on the same opt the offer was drawn for. A null here means belcor or a hero in
    // development, and nothing is charged or changed.
    const auto* h = hero_at(opt, 3);
    if (!h) return;
    player = h->id;
    this->*h->status = ids::kOpen;
    // The price goes in as a negative amount: 2500 coins less tarvok's 2000 leave 500.
    money = saturating_add(money, -h->price);
    sv.player = player;
    sv.*h->saved_status = this->*h->status;
    sv.money = money;
    keep(&Game::period, &Save::period, "present");
    Home();
}

void Game::Buy_Suit() {
    Panel panel(*this, screens::kBuySuit);
    text_suit_money->set_text(std::to_string(money));
    const int l = lang_index(lang);
    if (l < 0 || player != ids::kDrenn) return;
    // Pictures 2 and 4 are the ones the carousel uses for drenn when he is in play, without and
    // with the coat, so the offer shows both looks side by side.
    image_suit[0]->set_picture(drenn[2]);
    image_suit[1]->set_picture(drenn[4]);
    nameCharacter->set_text(content().speaker_label(kNoticeSpeaker, static_cast<Language>(l)));
    std::string_view clip;
    if (money >= kSuitPrice) {
        textDialog->set_text(content().text(texts::kSuitAsk, l) + content().text(texts::kOutfitBlack, l) +
                             with_number(content().text(texts::kPriceTail, l), kSuitPrice));
        text_buy_suit->set_text(content().text(texts::kYes, l));
        text_no_buy_suit->set_text(content().text(texts::kNo, l));
        button_buy_suit->set_enabled(true);
        clip = "Buy_suit";
    } else {
        textDialog->set_text(with_number(content().text(texts::kSuitRefusal, l), kSuitPrice));
        text_no_buy_suit->set_text(content().text(texts::kClearly, l));
        button_buy_suit->set_enabled(false);
        clip = "No_buy_suit";
    }
    show(screens::kBuySuit, clip);
}

void Game::UnBlock_Suit() {
    if (player != ids::kDrenn) return;
    // Once this is kBlack, the shop's row for drenn in his apron no longer matches, so the shop
    // stops leading him to this offer.
    suit_drenn = ids::kBlack;
    money = saturating_add(money, -kSuitPrice);
    sv.suit_drenn = suit_drenn;
    sv.money = money;
    Corvane_period();
}
