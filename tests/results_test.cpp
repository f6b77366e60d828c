// Duel results and the close of outcome videos: every row of both routing tables, and the
// pairs without a row, which change nothing at all.
#include "tests/fixture.h"

#include "frame/bindings.h"

namespace {

// Checks the two steps that follow a duel. Result turns the count of right signs into a win or
// loss, written to a quest counter for story duels or to vendra_result for wanted targets, and
// CloseVideo later stops the matching outcome video, restores the music and moves that same state
// on. Both pick a row by player and enemy, and CloseVideo may also look at the counter, the outfit
// or the outcome. The tests set these fields directly, run one call and compare. One game serves
// all rows of a test, so each row must set every field its own result depends on.
class Results : public GameTest {
protected:
    void SetUp() override { start_playing("velko"); }

    // Finds an integer field by its bound name and returns a reference, so tests can set it as
    // well as read it. The name must be a bound field, because the lookup result is dereferenced
    // unchecked, and its type must be int32_t, or std::get throws.
    int32_t& counter(const std::string& name) { return game().*std::get<int32_t Game::*>(find_field(name)->member); }
    VideoPlayer* video(const std::string& name) {
        return game().*std::get<VideoPlayer* Game::*>(find_field(name)->member);
    }

    // Every video playing, the music turned down, as a chapter leaves it when it plays one.
    void play_every_video() {
        // With everything playing, whatever is silent afterwards was stopped by the call under
        // test. The lowered volume likewise differs from the 0.3 that a handled close restores.
        for (const auto& v : stage().videos()) v->play();
        game().music->set_volume(0.15f);
    }
    // Comparing this list with a single name proves two things at once: the expected video
    // stopped, and no other one did.
    std::vector<std::string> stopped_videos() {
        std::vector<std::string> names;
        for (const auto& v : stage().videos())
            if (!v->is_playing()) names.push_back(v->spec.field);
        return names;
    }
};

}  // namespace

// In these rows a loss writes the win's value plus one: velko against hadrel gets 5 for 3 right
// signs and 6 for 2. Against the same enemy 3 right still wins when the combo says 5, while trivex
// with 3 of 3 loses because that row asks for 5.
TEST_F(Results, ResultWritesTheProgressDuelsWinOrLoss) {
    struct Case {
        const char* player;
        const char* enemy;
        int combo, right;
        const char* counter;
        int value;
    };
    const Case cases[] = {
        {"velko", "none", 3, 3, "quest_velko", 3},    {"velko", "none", 3, 2, "quest_velko", 4},
        {"velko", "hadrel", 3, 3, "quest_velko", 5},  {"velko", "hadrel", 3, 2, "quest_velko", 6},
        {"drenn", "none", 3, 3, "quest_drenn", 2},    {"drenn", "none", 3, 0, "quest_drenn", 3},
        {"tamsa", "lirra", 3, 3, "quest_tamsa", 2},   {"tamsa", "lirra", 3, 1, "quest_tamsa", 3},
        {"trivex", "tarvok", 5, 5, "quest_trivex", 1}, {"trivex", "tarvok", 5, 4, "quest_trivex", 2},
        {"tarvok", "grusk", 3, 3, "quest_tarvok", 3}, {"tarvok", "grusk", 3, 2, "quest_tarvok", 4},
        {"belcor", "osgar", 5, 5, "quest_belcor", 1}, {"belcor", "osgar", 5, 3, "quest_belcor", 2},
        // The row's own sign count decides, not the count handed off.
        {"velko", "hadrel", 5, 3, "quest_velko", 5},  {"trivex", "tarvok", 3, 3, "quest_trivex", 2},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.player) + " vs " + c.enemy + ", " + std::to_string(c.right) + " right";
        game().player = c.player;
        game().enemy = c.enemy;
        game().combo = c.combo;
        game().click = c.combo;
        game().right = c.right;
        // No row expects -1, so a call that writes nothing cannot pass on a value left by the row
        // before.
        counter(c.counter) = -1;
        const std::string vendra = game().vendra_result;
        // A copy, not a reference, so it still holds the old values after the call.
        const Save saved = game().sv;
        game().Result();
        EXPECT_EQ(counter(c.counter), c.value) << what;
        EXPECT_EQ(game().click, 0) << what;
        EXPECT_EQ(game().right, 0) << what;
        EXPECT_EQ(game().vendra_result, vendra) << what;
        EXPECT_EQ(game().sv, saved) << what;  // nothing is saved here
    }
}

// Unlike the story duels, the combo handed off sets the goal here: 3 of 3 and 5 of 5 succeed,
// while 3 of 5 fails although three right signs would win a shorter duel. A combo other than 3 or
// 5, such as 4 or 0, is not handled.
TEST_F(Results, ResultWritesTheWantedListOutcome) {
    struct Case {
        const char* player;
        const char* enemy;
        int combo, right;
        const char* outcome;  // empty: the call does nothing at all
    };
    const Case cases[] = {
        {"velko", "brakko", 5, 4, "fail"},  {"velko", "brakko", 5, 5, "success"},
        {"drenn", "corran", 3, 3, "success"}, {"drenn", "corran", 3, 2, "fail"},
        {"tamsa", "yandel", 5, 5, "success"}, {"tamsa", "yandel", 3, 0, "fail"},
        {"tarvok", "marbo", 5, 5, "success"}, {"tarvok", "marbo", 5, 3, "fail"},
        {"belcor", "kobal", 3, 3, "success"}, {"belcor", "kobal", 5, 4, "fail"},
        {"velko", "brakko", 4, 4, ""},        {"belcor", "kobal", 0, 0, ""},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.player) + " vs " + c.enemy + ", " + std::to_string(c.right) + " of " +
                                 std::to_string(c.combo);
        game().player = c.player;
        game().enemy = c.enemy;
        game().combo = c.combo;
        game().click = c.combo;
        game().right = c.right;
        // Reset for each row, so that an outcome written by the row before cannot satisfy this
        // one.
        game().vendra_result = "none";
        game().Result();
        const bool handled = *c.outcome;
        EXPECT_EQ(game().vendra_result, handled ? c.outcome : "none") << what;
        // A handled duel clears both tallies for the next one. An unhandled one keeps them: 4 of 4
        // must still read 4 and 4 afterwards, even though every sign was right.
        EXPECT_EQ(game().click, handled ? 0 : c.combo) << what;
        EXPECT_EQ(game().right, handled ? 0 : c.right) << what;
    }
}

// For velko against hadrel the win at 5 and the loss at 6 play different videos but both lead to
// 7, whereas tamsa's 2 and 3 lead to 4 and 5, so her story keeps the result.
TEST_F(Results, CloseVideoStopsTheProgressRowsVideoAndMovesItsCounter) {
    struct Case {
        const char* player;
        const char* enemy;
        const char* counter;
        int before;
        const char* suit;
        const char* video;
        int after;
    };
    const Case cases[] = {
        {"velko", "hadrel", "quest_velko", 5, "none", "velko_win_hadrel", 7},
        {"velko", "hadrel", "quest_velko", 6, "none", "velko_lose_hadrel", 7},
        {"drenn", "none", "quest_drenn", 2, "none", "drenn_fire", 4},
        {"drenn", "none", "quest_drenn", 9, "none", "drenn_fire", 4},  // the counter is not tested
        {"drenn", "none", "quest_drenn", 2, "black", "drenn2_fire", 4},
        {"tamsa", "lirra", "quest_tamsa", 2, "none", "tamsa_win_lirra", 4},
        {"tamsa", "lirra", "quest_tamsa", 3, "none", "tamsa_lose_lirra", 5},
        {"trivex", "tarvok", "quest_trivex", 1, "none", "trivex_win_tarvok", 3},
        {"trivex", "tarvok", "quest_trivex", 2, "none", "trivex_lose_tarvok", 4},
        {"tarvok", "grusk", "quest_tarvok", 3, "none", "tarvok_win_grusk", 5},
        {"tarvok", "grusk", "quest_tarvok", 4, "none", "tarvok_lose_grusk", 6},
        {"belcor", "osgar", "quest_belcor", 1, "none", "belcor_win_osgar", 3},
        {"belcor", "osgar", "quest_belcor", 2, "none", "belcor_lose_osgar", 4},
        {"belcor", "faelin", "quest_belcor", 5, "none", "belcor_faelin", 6},
        {"belcor", "faelin", "quest_belcor", -3, "none", "belcor_faelin", 6},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.player) + " vs " + c.enemy + " at " + std::to_string(c.before);
        game().player = c.player;
        game().enemy = c.enemy;
        // Set for every row because the outfit outlives a row. It matters for drenn, whose black
        // outfit has its own video, drenn2_fire in place of drenn_fire.
        game().suit_drenn = c.suit;
        counter(c.counter) = c.before;
        game().next = 0;  // as the chapter's video state left it; the chapter called back shows its step 0
        play_every_video();
        const Save saved = game().sv;
        game().CloseVideo();
        EXPECT_EQ(stopped_videos(), std::vector<std::string>{c.video}) << what;
        EXPECT_FLOAT_EQ(stage().music()->volume(), 0.3f) << what;
        EXPECT_EQ(counter(c.counter), c.after) << what;
        // Closing a video moves the live counter only; the save mirror must stay as it was.
        EXPECT_EQ(game().sv, saved) << what;
    }
}

// Every level of every target, after a win and after a loss, and both of drenn's outfits.
TEST_F(Results, CloseVideoStopsTheWantedLevelsVideoAndMovesTheOutcomeOn) {
    struct Row {
        const char* player;
        const char* target;
        // Number of levels with videos. The star count runs from 0 to levels - 1; at levels itself
        // the target is complete and a close finds no row.
        int levels;
        const char* suit;
        const char* prefix;
    };
    const Row rows[] = {
        {"velko", "brakko", 3, "none", "velko"},  {"drenn", "corran", 3, "none", "drenn"},
        {"drenn", "corran", 3, "black", "drenn2"}, {"tamsa", "yandel", 3, "none", "tamsa"},
        {"tarvok", "marbo", 4, "none", "tarvok"}, {"belcor", "kobal", 4, "none", "belcor"},
    };
    for (const auto& r : rows)
        for (int stars = 0; stars < r.levels; ++stars)
            for (const bool won : {true, false}) {
                // Stars count from 0 but video names from 1: velko with 0 stars who wins expects
                // velko_win1_brakko, and drenn in black with 2 stars who loses expects
                // drenn2_lose3_corran.
                const std::string expected = std::string(r.prefix) + (won ? "_win" : "_lose") +
                                             std::to_string(stars + 1) + "_" + r.target;
                game().player = r.player;
                game().enemy = r.target;
                game().suit_drenn = r.suit;
                counter(std::string("vendra_") + r.target) = stars;
                game().vendra_result = won ? "success" : "fail";
                game().next = 0;  // as the chapter's video state left it
                play_every_video();
                game().CloseVideo();
                EXPECT_EQ(stopped_videos(), std::vector<std::string>{expected});
                EXPECT_FLOAT_EQ(stage().music()->volume(), 0.3f) << expected;
                // The suffix marks the outcome as already shown. CloseVideo has no row for
                // success2, so closing again does not replay this step.
                EXPECT_EQ(game().vendra_result, won ? "success2" : "fail2") << expected;
                // The star count selects the video but is not raised by closing it.
                EXPECT_EQ(counter(std::string("vendra_") + r.target), stars) << expected;
            }
}

// Covers the ways a lookup can miss: a wrong pair, a counter that has moved on, an unknown outfit,
// a star count just outside its range at either end, and an outcome that is absent or already
// shown.
TEST_F(Results, PairsWithoutARowChangeNothing) {
    struct Case {
        const char* player;
        const char* enemy;
        const char* counter;
        int value;
        const char* suit;
        const char* vendra;
        bool no_duel;  // Result has no row for the pair either
    };
    const Case cases[] = {
        {"none", "hadrel", "quest_velko", 5, "none", "none", true},
        {"velko", "lirra", "quest_velko", 5, "none", "none", true},
        {"tamsa", "brakko", "vendra_brakko", 0, "none", "success", true},  // someone else's target
        {"trivex", "osgar", "quest_belcor", 1, "none", "none", true},
        {"velko", "hadrel", "quest_velko", 7, "none", "none", false},  // the state has moved on
        {"drenn", "none", "quest_drenn", 3, "red", "none", false},     // an outfit without a video
        {"drenn", "corran", "vendra_corran", 0, "red", "success", false},
        {"velko", "brakko", "vendra_brakko", 3, "none", "success", false},  // the target is complete
        {"belcor", "kobal", "vendra_kobal", -1, "none", "fail", false},
        {"velko", "brakko", "vendra_brakko", 1, "none", "success2", false},
        {"tarvok", "marbo", "vendra_marbo", 2, "none", "none", false},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.player) + " vs " + c.enemy + " at " + std::to_string(c.value) + " " + c.vendra;
        game().player = c.player;
        game().enemy = c.enemy;
        game().suit_drenn = c.suit;
        game().vendra_result = c.vendra;
        counter(c.counter) = c.value;
        // Three right of three would be a win in a duel that has a row, so if Result wrongly
        // matched one of these pairs, the cleared tallies would show up in the comparison.
        game().combo = 3;
        game().click = 3;
        game().right = 3;
        play_every_video();
        // Taken after the videos start, so that starting them is not counted as a change.
        const auto before = state();
        game().CloseVideo();
        EXPECT_TRUE(stopped_videos().empty()) << what;
        EXPECT_EQ(state(), before) << what;
        // The remaining pairs do have a duel row, and Result would rightly change the state: velko
        // against hadrel, for one, would go from 7 back to 5. For the others the same snapshot
        // still serves, since CloseVideo has just been shown to leave it alone.
        if (!c.no_duel) continue;
        game().Result();
        EXPECT_EQ(state(), before) << what;
    }
}

// A second close after the state has moved on finds no row, except in the two rows that do not
// test the counter: they write the same value again.
TEST_F(Results, ASecondCloseRepeatsOnlyTheRowsWithoutACounterTest) {
    // velko against hadrel goes from 5 to 7, and no row matches 7, so the second close does
    // nothing. drenn without an enemy goes from 2 to 4, and his row matches again at 4 and writes
    // 4 once more.
    struct Case {
        const char* player;
        const char* enemy;
        const char* counter;
        int before, after;
        bool repeats;
    };
    const Case cases[] = {
        {"velko", "hadrel", "quest_velko", 5, 7, false},
        {"tamsa", "lirra", "quest_tamsa", 3, 5, false},
        {"drenn", "none", "quest_drenn", 2, 4, true},
        {"belcor", "faelin", "quest_belcor", 5, 6, true},
    };
    for (const auto& c : cases) {
        // Each close is made as the video screen makes it, with no scene part-way through.
        game().next = 0;
        game().player = c.player;
        game().enemy = c.enemy;
        counter(c.counter) = c.before;
        game().next = 0;  // as the chapter's video state left it
        play_every_video();
        game().CloseVideo();
        // The second close starts from this value, so going on after a mismatch would prove
        // nothing.
        ASSERT_EQ(counter(c.counter), c.after) << c.enemy;
        // The first close calls the chapter back, which may advance the step, so it is reset
        // before the next close.
        game().next = 0;
        // Restarts the video the first close stopped and lowers the music again; without this the
        // effects of the first close would be mistaken for those of the second.
        play_every_video();
        game().CloseVideo();
        EXPECT_EQ(stopped_videos().size(), c.repeats ? 1u : 0u) << c.enemy;
        // A repeated row restores the music to 0.3 again, while a close that finds no row leaves
        // the 0.15 set just before it.
        EXPECT_FLOAT_EQ(stage().music()->volume(), c.repeats ? 0.3f : 0.15f) << c.enemy;
        EXPECT_EQ(counter(c.counter), c.after) << c.enemy;
    }
}
