// A mobile advertising service: rewarded and interstitial adverts.
// Events may be raised on any thread by a real service; a backend must deliver them to the
// handlers on the main thread, between frames, so the game never sees another thread.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace platform {

struct AdRequest {};  // nothing to target: one empty request serves both adverts

class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    virtual void load(const AdRequest& request) = 0;
    virtual bool is_loaded() const = 0;
    virtual void show() = 0;
    virtual void on_earned_reward(std::function<void()> handler) = 0;
};

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual void load(const AdRequest& request) = 0;
    virtual bool is_loaded() const = 0;
    virtual void show() = 0;
    virtual void on_opened(std::function<void()> handler) = 0;
};

class AdService {
public:
    virtual ~AdService() = default;
    // The unit identifier selects the account's advert unit; it is a secret of the build and is
    // never logged or shown.
    virtual std::unique_ptr<RewardedAd> create_rewarded(std::string_view unit_id) = 0;
    virtual std::unique_ptr<InterstitialAd> create_interstitial(std::string_view unit_id) = 0;
};

}  // namespace platform
