// The hand-sign duel: the draw and its display, the scoring of taps, the Hand and Print
// components, and whole duels played by reading the display and tapping the sign buttons.
#include "tests/fixture.h"

#include "frame/bindings.h"

namespace {

const std::deque<int> kDrawn = {4, 7, 7, 2, 9};

class Duel : public GameTest {
protected:
    void SetUp() override { start_playing("velko"); }

    // What a chapter's end step does to start a duel, with the draws scripted.
    void hand_off(const std::string& enemy, int combo, std::deque<int> signs = kDrawn) {
        random_.script = std::move(signs);
        game().next = 0;
        game().enemy = enemy;
        game().combo = combo;
        ASSERT_FALSE(run("call Print").contains("error"));
    }

    std::string picture(const std::string& image) {
        const auto p = state()["images"][image];
        return p.is_null() ? "" : p.get<std::string>();
    }

    // The sign a slot of the display shows, read off its picture "sprite_combo[k]".
    int shown_sign(int slot) {
        const std::string p = picture("image_combo" + std::to_string(slot));
        EXPECT_EQ(p.rfind("sprite_combo[", 0), 0u) << p;
        return std::stoi(p.substr(p.find('[') + 1));
    }

    headless::HAnimation& signs_fade() { return *stage().animations()[15]; }
};

}  // namespace

TEST(DuelBindings, ComponentNamesResolve) {
    for (const char* op : {"Hand::Hand_true", "Hand::Hand_false", "Print::Print0", "Print::Print18"})
        EXPECT_NE(find_operation(op), nullptr) << op;
    for (const char* op : {"Print::Print19", "Hand::hand0", "Hand_true", "Game::Print"})
        EXPECT_EQ(find_operation(op), nullptr) << op;
    for (const char* field : {"Hand::hand0", "Hand::hand11", "Print::image_print", "Print::printer"})
        EXPECT_NE(find_part_field(field), nullptr) << field;
    EXPECT_EQ(find_part_field("Hand::hand12"), nullptr);
    EXPECT_EQ(find_field("Hand::hand0"), nullptr);  // not one of Game's own fields
}

TEST_F(Duel, PrintDrawsFiveSignsInSlotOrderAndShowsTheDisplayByCount) {
    struct Case {
        int combo;
        std::deque<int> signs;
        int slots_shown;     // a sign outside 0..11 ends the display at its slot
        const char* scroll;  // empty: background, camera and clip untouched
        const char* clip;
    };
    const Case cases[] = {
        {3, kDrawn, 5, "sprite_scroll[0]", "Combo3"},
        {5, kDrawn, 5, "sprite_scroll[1]", "Combo5"},
        {5, {11, 0, 0, 11, 0}, 5, "sprite_scroll[1]", "Combo5"},
        {4, kDrawn, 5, "", ""},
        {5, {4, 12, 1, 1, 1}, 1, "", ""},
        {3, {-1, 1, 1, 1, 1}, 0, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("combo " + std::to_string(c.combo) + ", first sign " + std::to_string(c.signs[0]));
        // Fresh display objects for each case: earlier pictures would hide a missing one.
        for (auto* image : {game().image_scroll, game().image_combo0, game().image_combo1, game().image_combo2,
                            game().image_combo3, game().image_combo4})
            image->set_picture({});
        game().mainCamera->set_position({-9999, -9999, 0});
        random_.asked.clear();
        hand_off("hadrel", c.combo, c.signs);

        EXPECT_EQ(random_.asked, (std::vector<std::pair<int, int>>(5, {0, 12})));
        const int drawn[] = {game().combo0, game().combo1, game().combo2, game().combo3, game().combo4};
        Image* slots[] = {game().image_combo0, game().image_combo1, game().image_combo2, game().image_combo3,
                          game().image_combo4};
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(drawn[k], c.signs[k]) << k;
            const std::string expected = k < c.slots_shown ? "sprite_combo[" + std::to_string(c.signs[k]) + "]" : "";
            EXPECT_EQ(slots[k]->picture().name(), expected) << "slot " << k;
        }
        EXPECT_EQ(game().image_scroll->picture().name(), c.scroll);
        if (*c.clip) {
            EXPECT_EQ(screen(), "signs");
            EXPECT_EQ(clip(15), c.clip);
        } else {
            EXPECT_EQ(game().mainCamera->position().x, -9999);
        }
        EXPECT_EQ(game().next, 0);
    }
}

// Taps against the draw 4, 7, 7, 2, 9 with an opponent that has no result row, so that the
// counts stay readable after the last tap.
TEST_F(Duel, EachTapIsScoredAgainstItsOwnSlot) {
    struct Case {
        int combo;
        std::deque<int> signs;
        std::vector<int> taps;
        int right;
    };
    const Case cases[] = {
        {3, kDrawn, {7, 7, 2}, 3},           // the middle slots 1 to 3
        {3, kDrawn, {4, 7, 2}, 2},           // slot 0 is not asked for in a three-sign duel
        {3, kDrawn, {7, 2, 9}, 1},           // one slot late
        {5, kDrawn, {4, 7, 7, 2, 9}, 5},
        {5, kDrawn, {7, 7, 2, 9, 4}, 1},     // the right signs in the wrong places
        {5, {3, 3, 3, 3, 3}, {3, 3, 3, 3, 3}, 5},
        {5, {3, 3, 3, 3, 3}, {0, 1, 2, 4, 11}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("combo " + std::to_string(c.combo) + ", taps from " + std::to_string(c.taps[0]));
        game().click = 0;
        game().right = 0;
        hand_off("nobody", c.combo, c.signs);
        run("clips end");
        for (std::size_t i = 0; i < c.taps.size(); ++i) {
            ASSERT_FALSE(run("tap Hand" + std::to_string(c.taps[i])).contains("error"));
            EXPECT_EQ(game().hand, c.taps[i]);
            EXPECT_EQ(game().click, static_cast<int>(i) + 1);
            const bool last = i + 1 == c.taps.size();
            // Every tap but the last acknowledges itself with "Print"; the last one goes to Result.
            EXPECT_EQ(signs_fade().is_playing(), !last) << "tap " << i;
            run("clips end");
        }
        EXPECT_EQ(game().right, c.right);
    }
}

TEST_F(Duel, TapsBeyondTheCountOrWithAnUnknownCountScoreNothing) {
    for (int combo : {5, 4, 0}) {
        game().click = combo == 5 ? 5 : 0;
        game().right = 2;
        hand_off("nobody", combo);
        game().move_camera(screens::kSigns);  // an unknown count does not show the display itself
        run("clips end");
        const int click = game().click;
        run("tap Hand4");
        EXPECT_EQ(game().click, click + 1) << combo;
        EXPECT_EQ(game().hand, 4);
        EXPECT_EQ(game().right, 2) << combo;
        EXPECT_FALSE(signs_fade().is_playing()) << combo;
        EXPECT_EQ(screen(), "signs");
    }
}

TEST_F(Duel, DisplayClipsLockTheSignButtonsAndDrawTheStroke) {
    hand_off("nobody", 5);
    run("call Hand::Hand_false");
    for (int k = 0; k < 12; ++k) EXPECT_FALSE(stage().button("Hand" + std::to_string(k))->enabled()) << k;
    EXPECT_EQ(run("tap Hand4")["error"], "\"Hand4\" is disabled");
    EXPECT_EQ(game().click, 0);
    run("call Hand::Hand_true");
    for (int k = 0; k < 12; ++k) EXPECT_TRUE(stage().button("Hand" + std::to_string(k))->enabled()) << k;

    // The opening clip's events lock the buttons at its start, sweep the ink over the row (its
    // last frame for three signs or for five) and unlock the buttons at its end.
    for (const auto& [combo, ink] : {std::pair{3, "Print::printer[9]"}, {5, "Print::printer[18]"}}) {
        run("call Hand::Hand_false");
        game().parts().print.image_print->set_picture({});
        hand_off("nobody", combo);
        run("clips end");
        for (int k = 0; k < 12; ++k) EXPECT_TRUE(stage().button("Hand" + std::to_string(k))->enabled()) << k;
        EXPECT_EQ(picture("Print::image_print"), ink) << combo;
    }
}

TEST_F(Duel, PrintOperationsShowTheirEntryOfTheList) {
    for (int k = 0; k <= 18; ++k) {
        run("call Print::Print" + std::to_string(k));
        EXPECT_EQ(game().parts().print.image_print->picture().name(), "Print::printer[" + std::to_string(k) + "]");
    }
    // The placeholder list is one short of Print18: it shows nothing rather than read past its end.
    Print bare;
    headless::HImage image{platform::ImageSpec{}};
    bare.image_print = &image;
    bare.Print18();
    EXPECT_TRUE(image.picture().empty());
    bare.printer.resize(19, Picture{"ink", 4});
    bare.Print18();
    EXPECT_EQ(image.picture().name(), "ink[4]");
}

// A whole progress duel as the player sees it: the signs read off the display, the buttons
// tapped, the result routed, the chapter's video played and closed.
TEST_F(Duel, AWholeDuelReadOffTheDisplayIsWonOrLost) {
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win ? "win" : "loss");
        game().player = "tarvok";
        game().quest_tarvok = 2;
        hand_off("grusk", 3, {});  // the app's own draws
        ASSERT_EQ(screen(), "signs");
        run("clips end");
        for (int slot = 1; slot <= 3; ++slot) {
            int sign = shown_sign(slot);
            if (!win && slot == 2) sign = (sign + 1) % 12;
            ASSERT_FALSE(run("tap Hand" + std::to_string(sign)).contains("error"));
            run("clips end");
        }
        EXPECT_EQ(game().quest_tarvok, win ? 3 : 4);
        EXPECT_EQ(game().click, 0);
        EXPECT_EQ(game().right, 0);
        EXPECT_EQ(game().sv.quest_tarvok, 0);  // memory only until the chapter's end step

        // The office scene would now play the outcome video; stand in for it.
        VideoPlayer* video = win ? game().tarvok_win_grusk : game().tarvok_lose_grusk;
        game().music->set_volume(0.15f);
        video->play();
        EXPECT_EQ(state()["video"], win ? "tarvok_win_grusk" : "tarvok_lose_grusk");
        run("video end");
        EXPECT_EQ(game().quest_tarvok, win ? 5 : 6);
        EXPECT_FALSE(video->is_playing());
        EXPECT_FLOAT_EQ(stage().music()->volume(), 0.3f);
        EXPECT_EQ(game().sv.quest_tarvok, 0);
    }
}
