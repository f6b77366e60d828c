// A local advert service with the contract of a mobile advertising network, for platforms that
// have none: adverts are our own house adverts. A load succeeds after a short delay when the
// network is reachable and fails otherwise; showing hands the advert to a presenter (a
// full-screen picture with a countdown and a close control); a rewarded advert earns its
// reward when watched to its end, an interstitial reports that it opened as it opens.
//
// Events may be posted from any thread; they reach the game's handlers only in pump(), which
// the app calls on the main thread between frames. The unit identifiers are kept to select the
// units but never logged or shown.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/adverts.h"
#include "platform/log.h"
#include "platform/network.h"

namespace platform {

// Draws an advert over the game until it is closed; `closed(true)` when it was watched to its
// end, `closed(false)` when the player left early.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    virtual void present(bool rewarded, std::function<void(bool watched)> closed) = 0;
};

class HouseAdService : public AdService {
public:
    using Clock = std::chrono::steady_clock;

    HouseAdService(Network& network, AdPresenter& presenter, Log& log,
                   Clock::duration load_delay = std::chrono::milliseconds(800));

    std::unique_ptr<RewardedAd> create_rewarded(std::string_view unit_id) override;
    std::unique_ptr<InterstitialAd> create_interstitial(std::string_view unit_id) override;

    // Main thread, between frames: finishes loads that are due and delivers posted events.
    void pump(Clock::time_point now = Clock::now());
    // Any thread.
    void post(std::function<void()> event);
    // Drops the events posted and not delivered yet: the game they were meant for has closed.
    void drop_pending();
    // Whether loads succeed from now on, network permitting (a switch for tests and scripts).
    void set_fill(bool fill) { fill_ = fill; }

    struct Unit;

private:
    friend struct Unit;
    Network& network_;
    AdPresenter& presenter_;
    Log& log_;
    Clock::duration load_delay_;
    bool fill_ = true;
    std::vector<Unit*> units_;  // alive adverts, for the loads to finish
    std::mutex mutex_;
    std::vector<std::function<void()>> events_;
};

}  // namespace platform
