// The desktop's own advert service: loads, shows, events between frames, and no network.
#include <gtest/gtest.h>

#include <thread>

#include "platform/common/house_adverts.h"
#include "platform/headless/headless.h"

using namespace std::chrono_literals;
using platform::HouseAdService;

namespace {

// Stands in for the screen: it records whether each shown advert was a rewarded one and keeps the
// closing callback, so the test decides when the advert closes and whether it was watched to the
// end.
struct Presenter : platform::AdPresenter {
    void present(bool rewarded, std::function<void(bool)> closed) override {
        shown.push_back(rewarded);
        close = std::move(closed);
    }
    std::vector<bool> shown;
    std::function<void(bool)> close;
};

struct HouseAdverts : ::testing::Test {
    headless::FakeNetwork network;
    Presenter presenter;
    headless::MemoryLog log;
    // Declared after the network, presenter and log because members are built in order and the
    // service is given all three. The 100ms is its load delay.
    HouseAdService service{network, presenter, log, 100ms};
    HouseAdverts() { log.echo = false; }
    // Pumps with a time ahead of the clock instead of sleeping: 200ms is past the 100ms delay, so
    // a pending load is due at once.
    void later(std::chrono::milliseconds by) { service.pump(HouseAdService::Clock::now() + by); }
};

}  // namespace

TEST_F(HouseAdverts, ARewardedAdvertLoadsAfterADelayAndPaysOnlyWhenWatchedToTheEnd) {
    int rewards = 0;
    auto ad = service.create_rewarded("ca-secret-unit");
    ad->on_earned_reward([&] { ++rewards; });
    ad->load({});
    service.pump();
    EXPECT_FALSE(ad->is_loaded());
    later(200ms);
    ASSERT_TRUE(ad->is_loaded());
    ad->show();
    EXPECT_FALSE(ad->is_loaded());  // one show per load
    ASSERT_EQ(presenter.shown, std::vector<bool>{true});
    presenter.close(true);
    EXPECT_EQ(rewards, 0);  // not on the presenter's call stack: between frames
    service.pump();
    EXPECT_EQ(rewards, 1);

    ad->load({});
    later(200ms);
    ad->show();
    presenter.close(false);  // left early
    service.pump();
    EXPECT_EQ(rewards, 1);
    // The log of the whole test is searched: the unit id must not appear in any line.
    for (const auto& line : log.lines) EXPECT_EQ(line.find("ca-secret-unit"), std::string::npos);
}

TEST_F(HouseAdverts, AnInterstitialReportsItsOpeningAndEventsMayComeFromAnyThread) {
    int opened = 0;
    auto ad = service.create_interstitial("unit");
    ad->on_opened([&] { ++opened; });
    ad->load({});
    later(200ms);
    ad->show();
    EXPECT_EQ(opened, 0);
    service.pump();
    EXPECT_EQ(opened, 1);
    // Joining first makes sure the event has been posted before the pump that is expected to
    // deliver it.
    std::thread([&] { service.post([&] { ++opened; }); }).join();
    service.pump();
    EXPECT_EQ(opened, 2);
}

TEST_F(HouseAdverts, WithoutNetworkALoadFailsAndShowingDoesNothing) {
    network.value = platform::Reachability::NotReachable;
    auto ad = service.create_rewarded("unit");
    ad->load({});
    later(200ms);
    EXPECT_FALSE(ad->is_loaded());
    ad->show();
    EXPECT_TRUE(presenter.shown.empty());
    // The failed load and the show that did nothing leave one log line between them.
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(HouseAdverts, AHandlerMayReplaceTheAdvertThatCalledIt) {
    std::unique_ptr<platform::RewardedAd> ad = service.create_rewarded("unit");
    int rewards = 0;
    ad->on_earned_reward([&] {
        ++rewards;
        // The assignment destroys the advert whose handler is still running, and the handler then
        // goes on to use its captured ad. Delivery of the event has to survive both.
        ad = service.create_rewarded("unit");  // as the game reloads after a reward
        ad->load({});
    });
    ad->load({});
    later(200ms);
    ad->show();
    auto close = presenter.close;
    close(true);
    service.pump();
    EXPECT_EQ(rewards, 1);
    later(200ms);
    EXPECT_TRUE(ad->is_loaded());
}
