// The flower minigame: three flowers one after another, then tamsa's thread moves on, once a run.
#include "tests/fixture.h"

namespace {

class Flowers : public GameTest {
protected:
    void SetUp() override { start_playing("tamsa"); }

    // Reads the flags in the order of button_flowers, so one comparison shows both that the
    // current flower can be tapped and that the other two cannot.
    std::vector<bool> live() {
        std::vector<bool> on;
        for (auto* b : game().button_flowers) on.push_back(b->enabled());
        return on;
    }
};

}  // namespace

TEST_F(Flowers, ThreeTapsStoreTamsasProgressAndAFourthChangesNothing) {
    game().quest_tamsa = 4;  // held in memory by the video's close
    run("call Flowers");
    EXPECT_EQ(screen(), "flowers");
    for (int flower = 0; flower < 3; ++flower) {
        EXPECT_EQ(game().image_flor->picture().name(), "sprite_flor[" + std::to_string(flower) + "]");
        std::vector<bool> expected(3, false);
        expected[flower] = true;
        EXPECT_EQ(live(), expected) << flower;
        EXPECT_EQ(clip(16), "Flowers");
        EXPECT_TRUE(stage().animations()[16]->is_playing()) << flower;
        run("clips end");
        // The clip has ended but the tap has not come yet. As this holds in the last round too, it
        // is the third tap that moves the counter from 4 to 6.
        EXPECT_EQ(game().quest_tamsa, 4);
        ASSERT_FALSE(run("tap flower" + std::to_string(flower)).contains("error")) << flower;
    }
    EXPECT_EQ(game().quest_tamsa, 6);
    EXPECT_EQ(game().sv.quest_tamsa, 6);
    // One opening call and three taps make four counted calls. The direct call below is the fifth;
    // bloom is then put back to 4 in the snapshot, so the comparison covers everything else in the
    // state.
    EXPECT_EQ(game().bloom, 4);

    const auto before = state();
    game().Flowers();
    auto after = state();
    EXPECT_EQ(after["fields"]["bloom"], 5);
    after["fields"]["bloom"] = 4;
    EXPECT_EQ(after, before);
}

TEST_F(Flowers, OnlyTheFirstFlowerMovesTheCamera) {
    game().Flowers();
    EXPECT_EQ(screen(), "flowers");
    for (int call = 1; call < 3; ++call) {
        game().mainCamera->set_position({-9999, -9999, 0});
        // Ends the clip of the call before, so that finding entry 16 playing below proves this
        // call started it again.
        run("clips end");
        game().Flowers();
        EXPECT_EQ(game().mainCamera->position().x, -9999) << call;
        EXPECT_EQ(game().image_flor->picture().name(), "sprite_flor[" + std::to_string(call) + "]");
        EXPECT_TRUE(stage().animations()[16]->is_playing()) << call;
    }
}

TEST_F(Flowers, TamsasCounterMovesWhoeverPlaysAndARestartBeginsAgain) {
    game().player = "velko";
    game().quest_velko = 2;
    // Three calls show the flowers and the fourth stores the progress. No starting value is set
    // for quest_tamsa here, yet the result is the same 6.
    for (int i = 0; i < 4; ++i) game().Flowers();
    EXPECT_EQ(game().sv.quest_tamsa, 6);
    EXPECT_EQ(game().quest_velko, 2);

    // Closed before the third tap: the count starts over and the saved counter is untouched.
    game().keep(&Game::quest_tamsa, &Save::quest_tamsa, 1);
    game().Flowers();
    game().Flowers();
    run("restart");
    EXPECT_EQ(game().bloom, 0);
    EXPECT_EQ(game().quest_tamsa, 1);
    game().Flowers();
    EXPECT_EQ(game().image_flor->picture().name(), "sprite_flor[0]");
}
