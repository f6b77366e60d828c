// The clips engine: tween values over time, holding before and after, events in time order and
// only while advancing, restarts, and a clip replaced by its own event.
#include <gtest/gtest.h>

#include <map>

#include "platform/sdl/clips.h"

namespace {

// Keeps every logged line, so a test can check both how many lines were written and what they say.
struct Log : platform::Log {
    void line(std::string_view t) override { lines.emplace_back(t); }
    std::vector<std::string> lines;
};

platform::TweenSpec tween(std::string target, std::string property, float from, float to, float start, float end) {
    return {std::move(target), std::move(property), from, to, start, end};
}

// Builds one player over four small clips. Its two callbacks work through this: one records each
// event's operation in calls_, the other finds a target's Look in looks_, so tests read results
// straight from those members.
class Clips : public ::testing::Test {
protected:
    Clips() {
        platform::ClipSpec fade{"Fade", 1.0f, {tween("screen", "opacity", 0, 1, 0.2f, 0.6f)}, {}};
        // The two scale tweens meet at 0.1, x runs across the whole clip, and "nobody" has no
        // entry in looks_.
        platform::ClipSpec pulse{"Pulse",
                                 0.2f,
                                 {tween("seat", "scale", 1, 1.04f, 0, 0.1f), tween("seat", "scale", 1.04f, 1, 0.1f, 0.2f),
                                  tween("nobody", "opacity", 0, 1, 0, 0.2f), tween("seat", "x", 0, 40, 0, 0.2f)},
                                 {}};
        // Listed out of time order, so the expected First, Second, Third can only come from
        // ordering by time.
        platform::ClipSpec talk{"Talk", 0.5f, {}, {{0.4f, "Third"}, {0.0f, "First"}, {0.2f, "Second"}}};
        platform::ClipSpec swap{"Swap", 1.0f, {}, {{0.1f, "PlayFade"}, {0.5f, "Late"}}};
        spec_ = {7, {fade, pulse, talk, swap}};
        player_ = std::make_unique<sdl::ClipPlayer>(
            spec_,
            [this](std::string_view op) {
                calls_.emplace_back(op);
                // Starts a clip from inside the running clip's own event, while advance or finish
                // is still on the stack.
                if (op == "PlayFade") player_->play("Fade");
            },
            log_, [this](std::string_view target) -> sdl::Look* {
                const auto it = looks_.find(std::string(target));
                // Null tells the player there is no such target. Pointers to map values stay valid
                // when other entries are added.
                return it == looks_.end() ? nullptr : &it->second;
            });
    }

    platform::FadeSpec spec_;
    std::map<std::string, sdl::Look> looks_{{"screen", {}}, {"seat", {}}};
    std::vector<std::string> calls_;
    Log log_;
    std::unique_ptr<sdl::ClipPlayer> player_;
};

TEST_F(Clips, ATweenHoldsItsFirstValueBeforeItStartsAndItsLastAfterItEnds) {
    struct Case {
        float at, opacity;
    };
    player_->play("Fade");
    EXPECT_FLOAT_EQ(looks_["screen"].opacity, 0.0f);  // at once, before any frame
    float now = 0;
    // The times are absolute while advance takes a step, hence the subtraction. The tween runs
    // from 0.2 to 0.6, so 0.4 gives 0.2 / 0.4 = 0.5 and 0.5 gives 0.3 / 0.4 = 0.75.
    for (const Case c : {Case{0.1f, 0.0f}, Case{0.4f, 0.5f}, Case{0.5f, 0.75f}, Case{0.9f, 1.0f}}) {
        player_->advance(c.at - now);
        now = c.at;
        EXPECT_NEAR(looks_["screen"].opacity, c.opacity, 1e-5) << "at " << c.at;
    }
    // At 0.9 the tween is over but the clip lasts until 1.0; the next step takes it to 1.1.
    EXPECT_TRUE(player_->is_playing());
    player_->advance(0.2f);
    EXPECT_FALSE(player_->is_playing());
    EXPECT_FLOAT_EQ(looks_["screen"].opacity, 1.0f);
}

TEST_F(Clips, TweensOfOnePropertyFollowEachOtherAndUnknownTargetsAreLoggedOnce) {
    player_->play("Pulse");
    player_->advance(0.05f);
    // A quarter of the way through the clip: scale is halfway from 1 to 1.04, and x is 40 * 0.05 /
    // 0.2 = 10.
    EXPECT_NEAR(looks_["seat"].scale, 1.02f, 1e-5);
    EXPECT_NEAR(looks_["seat"].x, 10.0f, 1e-4);
    // Now at 0.15, halfway back from 1.04 to 1. The finished first tween must not hold its 1.04
    // over the second.
    player_->advance(0.1f);
    EXPECT_NEAR(looks_["seat"].scale, 1.02f, 1e-5);
    player_->advance(1.0f);
    EXPECT_FLOAT_EQ(looks_["seat"].scale, 1.0f);
    EXPECT_FLOAT_EQ(looks_["seat"].x, 40.0f);
    player_->play("Pulse");
    player_->finish();
    // One line for two plays of the clip.
    ASSERT_EQ(log_.lines.size(), 1u);
    EXPECT_NE(log_.lines[0].find("nobody"), std::string::npos);
}

TEST_F(Clips, EventsFireInTimeOrderWhileAdvancingAndAgainAfterARestart) {
    player_->play("Talk");
    EXPECT_TRUE(calls_.empty());  // never from inside play
    // A step of zero is enough to fire an event placed at time 0.
    player_->advance(0.0f);
    EXPECT_EQ(calls_, (std::vector<std::string>{"First"}));
    player_->advance(0.3f);
    EXPECT_EQ(calls_, (std::vector<std::string>{"First", "Second"}));
    player_->play("Talk");  // playing a clip restarts it
    // One step past the clip's end crosses all three events, counted from the restart.
    player_->advance(1.0f);
    EXPECT_EQ(calls_, (std::vector<std::string>{"First", "Second", "First", "Second", "Third"}));
    EXPECT_FALSE(player_->is_playing());
}

TEST_F(Clips, FinishFiresWhatIsLeftInOrder) {
    player_->play("Talk");
    player_->advance(0.25f);
    player_->finish();
    EXPECT_EQ(calls_, (std::vector<std::string>{"First", "Second", "Third"}));
    EXPECT_FALSE(player_->is_playing());
    player_->finish();  // nothing running: nothing more
    EXPECT_EQ(calls_.size(), 3u);
}

TEST_F(Clips, AnEventThatPlaysAnotherClipEndsTheOldOne) {
    player_->play("Swap");
    // Passes PlayFade at 0.1 but not Late at 0.5.
    player_->advance(0.2f);
    EXPECT_EQ(calls_, (std::vector<std::string>{"PlayFade"}));
    EXPECT_EQ(player_->last_clip(), "Fade");
    player_->finish();
    EXPECT_EQ(calls_, (std::vector<std::string>{"PlayFade"}));  // "Late" belonged to the replaced clip
    EXPECT_FLOAT_EQ(looks_["screen"].opacity, 1.0f);
}

TEST_F(Clips, AnUnknownClipIsLoggedAndStopsTheRunningOne) {
    player_->play("Fade");
    player_->play("Nope");
    EXPECT_FALSE(player_->is_playing());
    // The requested name is kept even though no clip has it.
    EXPECT_EQ(player_->last_clip(), "Nope");
    ASSERT_EQ(log_.lines.size(), 1u);
    EXPECT_NE(log_.lines[0].find("fade entry 7 has no clip \"Nope\""), std::string::npos);
}

}  // namespace
