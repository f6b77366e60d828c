// Coins from rewarded adverts, power from interstitials, the two 60-second waits the frame
// tick counts down, and the notice shown when there is no network.
#include <limits>

#include "frame/advert_units.h"
#include "frame/dialogue.h"
#include "frame/format.h"
#include "frame/powers.h"


namespace {

constexpr float kAdvertWait = 60.0f;
constexpr int kCoinsPerAdvert = 100;

constexpr Caption kCoinsWaiting{"Получить 100 Рё \n через {0} сек.", "Get 100 Re \n after {0} sec.",
                                "Obter 100 Re \n via {0} seg."};
constexpr Caption kCoinsReady{"Получить 100 Рё \n за рекламу", "Get 100 Re \n for advertising",
                              "Obter 100 Re \n por publicidade"};
constexpr Caption kPowerWaiting{"Тренировка \n через {0} сек.", "Training session \n after {0} sec.",
                                "Treino \n via {0} seg."};
constexpr Caption kPowerReady{"Тренировка \n за рекламу", "Training session \n for advertising",
                              "Treino \n por publicidade"};
constexpr Caption kPowerAtCap{"Тренировка завершена", "Training session \n is over", "Treino concluído"};
constexpr Caption kCoinsBack{"Назад", "Back", "De volta"};
constexpr Caption kNoNet1{"Для просмотра рекламы необходимо подключение к интернету.",
                          "To view ads, you need an internet connection.",
                          "É necessária uma conexão com a Internet para visualizar anúncios."};
constexpr Caption kNoNet2{"Включите интернет и перезагрузите игру!", "Turn on the internet and restart the game!",
                          "Ligue a Internet e reinicie o jogo!"};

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
        set_text(text_gm, caption.fill(kCoinsWaiting.in(l), int_money_timer));
        set_enabled(button_gm, false);
    } else {
        set_text(text_gm, kCoinsReady.in(l));
        set_enabled(button_gm, true);
    }

    const auto* power = hero_power(player);
    if (!power) return;
    if (this->*power->level == power->cap) {
        set_text(text_gsk, kPowerAtCap.in(l));
        set_enabled(button_gsk, false);
    } else if (int_skilm_timer > 0) {
        set_text(text_gsk, caption.fill(kPowerWaiting.in(l), int_skilm_timer));
        set_enabled(button_gsk, false);
    } else {
        set_text(text_gsk, kPowerReady.in(l));
        set_enabled(button_gsk, true);
    }
}

void Game::Get_money() {
    const int l = lang_index(lang);
    if (l < 0) return;
    text_gm_back->set_text(kCoinsBack.in(l));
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
    keep(&Game::money, &Save::money, money + kCoinsPerAdvert);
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
    keep(power->level, power->saved, this->*power->level + 1);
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
            nameCharacter->set_text(kNoticeSpeakerLabel.in(l));
            textDialog->set_text(kNoNet1.in(l));
            show(screens::kNoInternet, "Internet");
            next = 1;
            break;
        case 1:
            nameCharacter->set_text(kNoticeSpeakerLabel.in(l));
            textDialog->set_text(kNoNet2.in(l));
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
