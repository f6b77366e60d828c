// Coins from rewarded adverts, power from interstitials, the two 60-second waits the frame
// tick counts down, and the notice shown when there is no network.
#include <limits>

#include "frame/advert_units.h"
#include "frame/dialogue.h"
#include "frame/format.h"
#include "frame/powers.h"
#include "frame/saturating.h"
#include "frame/texts.h"


namespace {

constexpr float kAdvertWait = 60.0f;
constexpr int kCoinsPerAdvert = 100;


// Whole seconds, truncated toward zero. The timers keep falling while nobody watches, so
// saturate rather than overflow once a float leaves the integer range.
int32_t whole_seconds(float t) {
    constexpr float lo = static_cast<float>(std::numeric_limits<int32_t>::min());
    constexpr float hi = 2147483520.0f;  // the largest float below 2^31
    if (!(t >= lo)) return std::numeric_limits<int32_t>::min();
    if (t > hi) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(t);
}

// The tick runs every frame: touch a label or a button only when what it shows changes.
void set_text(Label* label, std::string_view text) {
    if (label->text() != text) label->set_text(text);
}

void set_enabled(Button* button, bool enabled) {
    if (button->enabled() != enabled) button->set_enabled(enabled);
}

bool reachable(const platform::Services& services) {
    return services.network.reachability() != platform::Reachability::NotReachable;
}

}  // namespace

void Game::Tick(float frame_seconds) {
    float_money_timer -= frame_seconds;
    int_money_timer = whole_seconds(float_money_timer);
    float_skilm_timer -= frame_seconds;
    int_skilm_timer = whole_seconds(float_skilm_timer);

    const int l = lang_index(lang);
    if (l < 0) return;
    NumberCaption caption;
    if (int_money_timer > 0) {
        set_text(text_gm, caption.fill(content().text(texts::kCoinsWaiting, l), int_money_timer));
        set_enabled(button_gm, false);
    } else {
        set_text(text_gm, content().text(texts::kCoinsReady, l));
        set_enabled(button_gm, true);
    }

    const auto* power = hero_power(player);
    if (!power) return;
    if (this->*power->level == power->cap) {
        set_text(text_gsk, content().text(texts::kPowerAtCap, l));
        set_enabled(button_gsk, false);
    } else if (int_skilm_timer > 0) {
        set_text(text_gsk, caption.fill(content().text(texts::kPowerWaiting, l), int_skilm_timer));
        set_enabled(button_gsk, false);
    } else {
        set_text(text_gsk, content().text(texts::kPowerReady, l));
        set_enabled(button_gsk, true);
    }
}

void Game::Get_money() {
    const int l = lang_index(lang);
    if (l < 0) return;
    text_gm_back->set_text(content().text(texts::kCoinsBack, l));
    show(screens::kCoins, "Get_money");
}

void Game::RekloMoneyShow() {
    if (!reachable(services())) {
        NotNet();
        return;
    }
    if (rewardedAd && rewardedAd->is_loaded()) rewardedAd->show();
}

void Game::RekloSkilmShow() {
    if (!reachable(services())) {
        NotNet();
        return;
    }
    if (interstitial && interstitial->is_loaded()) interstitial->show();
}

void Game::HandleUserEarnedReward() {
    keep(&Game::money, &Save::money, saturating_add(money, kCoinsPerAdvert));
    float_money_timer = kAdvertWait;
    RekloMoneyLoad();
}

void Game::RekloMoneyLoad() {
    rewardedAd = services().adverts.create_rewarded(kRewardedUnit);
    rewardedAd->load(platform::AdRequest{});
    rewardedAd->on_earned_reward([this] { HandleUserEarnedReward(); });
    Corvane_period();
}

void Game::HandleOnAdOpened() {
    // The group, or no hero at all, trains nothing and keeps its advert.
    const auto* power = hero_power(player);
    if (!power) return;
    // Two taps on the power button before the next tick has disabled it open two adverts; the
    // level stops at the hero's cap whatever order their openings come in.
    const int32_t level = this->*power->level;
    keep(power->level, power->saved, level < power->cap ? level + 1 : level);
    float_skilm_timer = kAdvertWait;
    RekloSkilmLoad();
}

void Game::RekloSkilmLoad() {
    interstitial = services().adverts.create_interstitial(kInterstitialUnit);
    interstitial->load(platform::AdRequest{});
    interstitial->on_opened([this] { HandleOnAdOpened(); });
    Power_skilm();
}

void Game::NotNet() {
    Panel panel(*this, screens::kNoInternet);
    if (!panel.choose_language()) return;
    const int l = static_cast<int>(panel.language());
    switch (next) {
        case 0:
            nameCharacter->set_text(content().speaker_label(kNoticeSpeaker, static_cast<Language>(l)));
            textDialog->set_text(content().text(texts::kNoNet1, l));
            show(screens::kNoInternet, "Internet");
            next = 1;
            break;
        case 1:
            nameCharacter->set_text(content().speaker_label(kNoticeSpeaker, static_cast<Language>(l)));
            textDialog->set_text(content().text(texts::kNoNet2, l));
            next = 2;
            break;
        case 2:
            next = 0;
            Corvane_period();
            break;
        default:
            break;
    }
}
