// Values at their limits: sums and tap counters stop at the 32-bit bounds instead of wrapping
// round (the sanitizer build aborts on any signed overflow), and the power never passes its cap.
#include <climits>

#include "tests/fixture.h"

namespace {

using Limits = GameTest;

}  // namespace

TEST_F(Limits, SumsAndTapCountersStopAtThe32BitBounds) {
    struct Case {
        const char* what;
        const char* hero;
        std::function<void(Game&)> set;
        const char* command;
        int32_t Game::*field;
        int32_t expected;
    };
    const Case cases[] = {
        {"a coin reward on the largest sum", "velko", [](Game& g) { g.keep(&Game::money, &Save::money, INT_MAX - 40); },
         "call HandleUserEarnedReward", &Game::money, INT_MAX},
        {"a hero bought on the smallest sum", "drenn",
         [](Game& g) {
             g.opt = 0;
             g.money = INT_MIN + 10;
         },
         "call UnBlock_Character", &Game::money, INT_MIN},
        {"an outfit bought on the smallest sum", "drenn", [](Game& g) { g.money = INT_MIN; }, "call UnBlock_Suit",
         &Game::money, INT_MIN},
        {"a sign tapped on the largest count", "velko", [](Game& g) { g.click = INT_MAX; }, "call Hand4", &Game::click,
         INT_MAX},
        {"a right sign on the largest score", "velko",
         [](Game& g) {
             g.combo = 5;
             g.click = 0;
             g.combo0 = 3;
             g.right = INT_MAX;
         },
         "call Hand3", &Game::right, INT_MAX},
        {"the carousel turned right from the largest entry", "velko", [](Game& g) { g.opt = INT_MAX; },
         "call Choice_right", &Game::opt, INT_MAX},
        {"the carousel turned left from the smallest entry", "velko", [](Game& g) { g.opt = INT_MIN; },
         "call Choice_left", &Game::opt, INT_MIN},
        {"the book turned right from the largest page", "velko", [](Game& g) { g.opt_vendra = INT_MAX; },
         "call Vendra_right", &Game::opt_vendra, INT_MAX},
        {"the book turned left from the smallest page", "velko", [](Game& g) { g.opt_vendra = INT_MIN; },
         "call Vendra_left", &Game::opt_vendra, INT_MIN},
        {"a flower tapped on the largest count", "tamsa", [](Game& g) { g.bloom = INT_MAX; }, "call Flowers",
         &Game::bloom, INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        start_playing(c.hero);
        c.set(game());
        EXPECT_FALSE(run(c.command).contains("error"));
        EXPECT_EQ(game().*c.field, c.expected);
        if (c.field == &Game::money) {
            EXPECT_EQ(game().sv.money, c.expected);  // mirrored as it is
        }
    }
}

// Two taps on the power advert before the next frame's tick has disabled its button open two
// adverts; the second opening finds the hero at his cap and leaves him there.
TEST_F(Limits, ADoubleTapOnThePowerAdvertStopsAtTheCap) {
    struct Case {
        const char* hero;
        int32_t Game::*power;
        int32_t Save::*saved;
        int cap;
    };
    const Case cases[] = {
        {"velko", &Game::power_velko, &Save::power_velko, 11},
        {"tamsa", &Game::power_tamsa, &Save::power_tamsa, 11},
        {"tarvok", &Game::power_tarvok, &Save::power_tarvok, 16},
        {"belcor", &Game::power_belcor, &Save::power_belcor, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hero);
        start_playing(c.hero);
        game().keep(c.power, c.saved, c.cap - 1);
        game().float_skilm_timer = 0;
        run("call Power_skilm");
        run("tick 0.1");
        ASSERT_TRUE(game().button_gsk->enabled());
        const int loads = app_->adverts.loads;
        EXPECT_FALSE(run("tap power_advert").contains("error"));
        EXPECT_FALSE(run("tap power_advert").contains("error"));
        EXPECT_EQ(app_->adverts.loads, loads + 2);  // both opened, and each was replaced
        EXPECT_EQ(game().*c.power, c.cap);
        EXPECT_EQ(game().sv.*c.saved, c.cap);
        EXPECT_EQ(screen(), "power");
    }
    // A level already past the cap (an old file) is not raised further.
    start_playing("drenn");
    game().keep(&Game::power_drenn, &Save::power_drenn, INT_MAX);
    game().HandleOnAdOpened();
    EXPECT_EQ(game().power_drenn, INT_MAX);
}
