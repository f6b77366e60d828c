// Adverts that never load.
#include "platform/sdl/services.h"

namespace sdl {

namespace {

// Loading is reported to the service and goes no further: is_loaded stays false and show does
// nothing.
class NoRewarded : public platform::RewardedAd {
public:
    explicit NoRewarded(NoAdverts& s) : service_(s) {}
    void load(const platform::AdRequest&) override { service_.loading(); }
    bool is_loaded() const override { return false; }
    void show() override {}
    // The callback is dropped, not stored, so nothing here can call it.
    void on_earned_reward(std::function<void()>) override {}

private:
    // Not owned: the NoAdverts that made this advert must outlive it.
    NoAdverts& service_;
};

class NoInterstitial : public platform::InterstitialAd {
public:
    explicit NoInterstitial(NoAdverts& s) : service_(s) {}
    void load(const platform::AdRequest&) override { service_.loading(); }
    bool is_loaded() const override { return false; }
    void show() override {}
    void on_opened(std::function<void()>) override {}

private:
    NoAdverts& service_;
};

}  // namespace

// The string is ignored; the caller owns the new object, which reports back to this service.
std::unique_ptr<platform::RewardedAd> NoAdverts::create_rewarded(std::string_view) {
    return std::make_unique<NoRewarded>(*this);
}

std::unique_ptr<platform::InterstitialAd> NoAdverts::create_interstitial(std::string_view) {
    return std::make_unique<NoInterstitial>(*this);
}

}  // namespace sdl
