#include "platform/common/house_adverts.h"

#include <algorithm>

namespace platform {

struct HouseAdService::Unit {
    Unit(HouseAdService& s, std::string id, bool r) : service(s), unit_id(std::move(id)), rewarded(r) {
        service.units_.push_back(this);
    }
    ~Unit() {
        auto& u = service.units_;
        u.erase(std::remove(u.begin(), u.end(), this), u.end());
    }

    void load() {
        // A load made without a network fails when it is due, as a real one would time out.
        loading = true;
        loaded = false;
        reachable_at_load = service.fill_ && service.network_.reachability() != Reachability::NotReachable;
        due = Clock::now() + service.load_delay_;
    }

    void show() {
        if (!loaded) return;
        loaded = false;
        auto handler_copy = handler;
        std::weak_ptr<const int> still_here = alive;
        if (!rewarded && handler_copy) service.post(handler_copy);  // it opens as it is shown
        service.presenter_.present(rewarded, [this, still_here, handler_copy](bool watched) {
            if (still_here.expired()) return;  // the advert was replaced while it was up
            if (rewarded && watched && handler_copy) service.post(handler_copy);
        });
    }

    HouseAdService& service;
    std::string unit_id;  // selects the unit; never logged
    bool rewarded;
    bool loading = false;
    bool loaded = false;
    bool reachable_at_load = false;
    Clock::time_point due{};
    std::function<void()> handler;
    // Lets a presenter's late close find out that its advert is gone.
    std::shared_ptr<const int> alive = std::make_shared<const int>(0);
};

namespace {

template <typename Base>
class HouseAd : public Base {
public:
    HouseAd(HouseAdService& s, std::string_view id, bool rewarded) : unit_(s, std::string(id), rewarded) {}
    void load(const AdRequest&) override { unit_.load(); }
    bool is_loaded() const override { return unit_.loaded; }
    void show() override { unit_.show(); }

protected:
    HouseAdService::Unit unit_;
};

class HouseRewarded : public HouseAd<RewardedAd> {
public:
    HouseRewarded(HouseAdService& s, std::string_view id) : HouseAd(s, id, true) {}
    void on_earned_reward(std::function<void()> h) override { unit_.handler = std::move(h); }
};

class HouseInterstitial : public HouseAd<InterstitialAd> {
public:
    HouseInterstitial(HouseAdService& s, std::string_view id) : HouseAd(s, id, false) {}
    void on_opened(std::function<void()> h) override { unit_.handler = std::move(h); }
};

}  // namespace

HouseAdService::HouseAdService(Network& network, AdPresenter& presenter, Log& log, Clock::duration load_delay)
    : network_(network), presenter_(presenter), log_(log), load_delay_(load_delay) {}

std::unique_ptr<RewardedAd> HouseAdService::create_rewarded(std::string_view unit_id) {
    return std::make_unique<HouseRewarded>(*this, unit_id);
}

std::unique_ptr<InterstitialAd> HouseAdService::create_interstitial(std::string_view unit_id) {
    return std::make_unique<HouseInterstitial>(*this, unit_id);
}

void HouseAdService::post(std::function<void()> event) {
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
}

void HouseAdService::drop_pending() {
    std::lock_guard lock(mutex_);
    events_.clear();
}

void HouseAdService::pump(Clock::time_point now) {
    for (Unit* u : units_) {
        if (!u->loading || now < u->due) continue;
        u->loading = false;
        u->loaded = u->reachable_at_load;
        if (!u->loaded) log_.line(std::string(u->rewarded ? "rewarded" : "interstitial") + " advert failed to load");
    }
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(mutex_);
        due.swap(events_);
    }
    // A handler may replace its advert (and so destroy the unit that posted it): each event
    // is a copy of the handler, independent of the unit.
    for (auto& e : due) e();
}

}  // namespace platform
