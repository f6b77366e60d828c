// The hub towns, home, gates and location screens: what each shows for each hero and state,
// and where it hands over to a chapter scene instead.
#include "tests/fixture.h"

#include "frame/bindings.h"

namespace {

class Hub : public GameTest {
protected:
    // Starts with the fixture's defaults, velko and English; tests that need another hero or
    // language set the fields directly.
    void SetUp() override { start_playing(); }

    // Puts the camera somewhere no operation here ever moves it, to see whether a call moved it.
    void park() { game().mainCamera->set_position({-9999, -9999, 0}); }
    // Compares x alone, which is enough because park() puts the camera at an x that no screen here
    // uses.
    bool parked() { return game().mainCamera->position().x == -9999; }

    // Lets a table row name its counter as text. The name must be known to find_field, whose
    // result is dereferenced at once, and the field must be an int32_t, or std::get throws.
    void set(const std::string& field, int value) { game().*std::get<int32_t Game::*>(find_field(field)->member) = value; }
};

}  // namespace

// In the present, tarvok's gate reads quest_tarvok and everyone else's reads quest_trivex, with
// limits one lower: the scene comes at 11 for him and at 10 for them. In the past, tarvok and
// belcor each read their own counter, and any other player gets nothing.
TEST_F(Hub, GatesFollowTheirTables) {
    struct Case {
        const char* period;
        const char* player;
        const char* counter;
        int value;
        const char* outcome;  // plain, extra, scene (the gate scene) or stay (nothing at all)
    };
    // Counters are not reset between rows, which checks their independence too: velko's row with
    // quest_trivex 9 runs while quest_tarvok is still 13 from the row before, and still gives the
    // plain gate.
    const Case cases[] = {
        {"present", "tarvok", "quest_tarvok", 0, "plain"},
        {"present", "tarvok", "quest_tarvok", 10, "plain"},
        {"present", "tarvok", "quest_tarvok", 11, "scene"},
        {"present", "tarvok", "quest_tarvok", 12, "extra"},
        {"present", "tarvok", "quest_tarvok", 13, "stay"},
        {"present", "velko", "quest_trivex", 9, "plain"},
        {"present", "belcor", "quest_trivex", -5, "plain"},
        {"present", "tamsa", "quest_trivex", 10, "scene"},
        {"present", "drenn", "quest_trivex", 11, "extra"},
        {"present", "none", "quest_trivex", 11, "extra"},
        {"present", "velko", "quest_trivex", 12, "stay"},
        {"past", "tarvok", "quest_tarvok", 7, "scene"},
        {"past", "tarvok", "quest_tarvok", 8, "plain"},
        {"past", "tarvok", "quest_tarvok", 40, "plain"},
        {"past", "belcor", "quest_belcor", 10, "plain"},
        {"past", "belcor", "quest_belcor", 11, "scene"},
        {"past", "belcor", "quest_belcor", 12, "extra"},
        {"past", "belcor", "quest_belcor", 13, "stay"},
        {"past", "velko", "quest_belcor", 0, "stay"},
        {"past", "trivex", "quest_belcor", 12, "stay"},
    };
    for (const auto& c : cases) {
        const bool present = std::string(c.period) == "present";
        game().period = c.period;
        game().player = c.player;
        set(c.counter, c.value);
        // Parking before each call is what makes "stay" visible: a gate left over from an earlier
        // row would otherwise look the same as one shown now.
        park();
        game().Gate();
        const std::string what = std::string(c.period) + " " + c.player + " " + c.counter + "=" + std::to_string(c.value);
        if (std::string(c.outcome) == "stay") {
            EXPECT_TRUE(parked()) << what;
            continue;
        }
        if (std::string(c.outcome) == "scene") {
            EXPECT_EQ(screen(), "gate_scene") << what;
            // A step of 1 means the scene has begun. It is put back to 0 so that the next row's
            // scene starts from its beginning and does not continue this one.
            EXPECT_EQ(game().next, 1) << what;
            game().next = 0;
            continue;
        }
        const bool extra = std::string(c.outcome) == "extra";
        EXPECT_EQ(screen(), present ? "present_gate" : "past_gate") << what;
        // Entry 11 belongs to the present gate and 33 to the past one, and the extra form adds "2"
        // to the clip's name. For belcor in the past at 12 that gives "Gate_past2" on entry 33,
        // with the mushroom button enabled.
        EXPECT_EQ(clip(present ? 11 : 33), std::string(present ? "Gate_present" : "Gate_past") + (extra ? "2" : "")) << what;
        EXPECT_EQ((present ? game().button_road : game().button_mushroom)->enabled(), extra) << what;
    }
}

TEST_F(Hub, DispatchersFollowThePeriodAndIgnoreAnythingElse) {
    // "Past" is in the list because the match is exact, capitals included.
    for (const char* period : {"", "Past", "future"}) {
        game().period = period;
        park();
        game().Corvane_period();
        game().Gate();
        EXPECT_TRUE(parked()) << period;
    }
    // The hero has to be tarvok for this half: the past town does not open for velko, the
    // fixture's default, so the dispatcher would seem to do nothing.
    game().player = "tarvok";
    game().period = "past";
    game().Corvane_period();
    EXPECT_EQ(screen(), "past_town");
    game().period = "present";
    game().Corvane_period();
    EXPECT_EQ(screen(), "present_town");
}

TEST_F(Hub, PresentTownOpensTheMemorialForTarvokOnly) {
    // The order matters: belcor and "none" come after tarvok, so they also prove that the button
    // and the clip are set back and not just left alone.
    for (const char* hero : {"velko", "drenn", "tamsa", "tarvok", "belcor", "none"}) {
        game().player = hero;
        // A negative sum is shown as it is, with its sign.
        game().money = -30;
        game().Corvane4();
        const bool tarvok = std::string(hero) == "tarvok";
        EXPECT_EQ(screen(), "present_town");
        EXPECT_EQ(game().button_memorial->enabled(), tarvok) << hero;
        EXPECT_EQ(clip(2), tarvok ? "Corvane4_tarvok" : "Corvane4") << hero;
        EXPECT_EQ(game().text_corvane4_money->text(), "-30");
    }
}

TEST_F(Hub, PastTownLetsTarvokGoBackAndKeepsBelcorThere) {
    // A long sum is printed as plain digits, without separators.
    game().money = 1234567;
    game().player = "tarvok";
    game().Corvane3();
    EXPECT_EQ(screen(), "past_town");
    EXPECT_TRUE(game().button_present->enabled());
    EXPECT_EQ(game().text_present->text(), "At present");
    EXPECT_EQ(game().text_corvane3_money->text(), "1234567");
    EXPECT_EQ(clip(25), "Corvane3_past");

    game().player = "belcor";
    game().Corvane3();
    // The button was enabled for tarvok just above, so the town has to switch it off for belcor.
    EXPECT_FALSE(game().button_present->enabled());
    EXPECT_EQ(clip(25), "Corvane3");

    for (const char* hero : {"velko", "drenn", "tamsa"}) {
        game().player = hero;
        park();
        game().Corvane3();
        EXPECT_TRUE(parked()) << hero;
    }
    game().player = "tarvok";
    // tarvok is let in, as shown above, so here it is the unknown language alone that keeps the
    // town from opening.
    game().lang = "xx";
    park();
    game().Corvane3();
    EXPECT_TRUE(parked());
}

TEST_F(Hub, HomeShowsTheHeroesLookOrHandsBelcorToHisScene) {
    struct Case {
        const char* player;
        const char* suit;
        const char* period;
        const char* dango;
        const char* picture;  // empty: no picture and no clip
    };
    // An empty picture has two meanings. For belcor it means his errand scene took over, which
    // happens unless the dango state is "access" or "done". For the others the home screen still
    // opens, but no look matches, as with drenn's "red" suit or tarvok's "later" period.
    const Case cases[] = {
        {"velko", "none", "present", "none", "velko[2]"},
        {"drenn", "none", "present", "none", "drenn[2]"},
        {"drenn", "black", "present", "none", "drenn[4]"},
        {"drenn", "red", "present", "none", ""},
        {"tamsa", "black", "past", "none", "tamsa[2]"},
        {"tarvok", "none", "past", "none", "tarvok[4]"},
        {"tarvok", "none", "present", "none", "tarvok[2]"},
        {"tarvok", "none", "later", "none", ""},
        {"belcor", "none", "past", "access", "belcor[2]"},
        {"belcor", "none", "past", "done", "belcor[2]"},
        {"belcor", "none", "past", "none", ""},
        {"belcor", "none", "past", "success", ""},
        {"trivex", "none", "present", "none", ""},
    };
    for (const auto& c : cases) {
        game().player = c.player;
        game().suit_drenn = c.suit;
        game().period = c.period;
        game().faelin_dango = c.dango;
        game().image_home->set_picture({});
        // Entry 3 gets a marker clip and the picture is cleared before each call, so a row that
        // expects neither cannot pass or fail on what the row before it left behind.
        game().fade[3]->play("none");
        game().Home();
        const std::string what = std::string(c.player) + "/" + c.suit + "/" + c.period + "/" + c.dango;
        // Captions and camera come first; belcor's errand scene then takes the camera on.
        const bool errand = std::string(c.player) == "belcor" && !*c.picture;
        EXPECT_EQ(screen(), errand ? "home_scene" : "home") << what;
        // The errand scene may have advanced the step; without the reset belcor's next row would
        // enter it part way through.
        game().next = 0;
        EXPECT_EQ(game().image_home->picture().name(), c.picture) << what;
        EXPECT_EQ(clip(3), *c.picture ? "Home" : "none") << what;
    }
    // tarvok's look follows the period, not his condition.
    game().player = "tarvok";
    game().period = "present";
    // The two fields disagree on purpose: "child" with the present period must still give
    // tarvok[2], not the tarvok[4] of the past.
    game().tarvok_condition = "child";
    game().Home();
    EXPECT_EQ(game().image_home->picture().name(), "tarvok[2]");
}

TEST_F(Hub, LocalisedScreensUseTheirCaptionsAndStopOnAnUnknownLanguage) {
    struct Case {
        const char* lang;
        const char* home[3];
        const char* office[2];
        const char* training[2];
        const char* memorial[2];
    };
    const Case cases[] = {
        {"rus", {"Выбор персонажа", "Получить монеты", "Выйти"}, {"Миссия", "Книга Вендры"}, {"Миссия", "Тренировка"},
         {"В прошлое", "Уйти"}},
        {"eng", {"Change character", "Get coins", "Go out"}, {"Mission", "The Book of Vendra"},
         {"Mission", "Training session"}, {"Into the past", "To leave"}},
        {"portu", {"Mudar personagem", "Obter moedas", "Saída"}, {"Missão", "O Livro do Vendra"}, {"Missão", "Treino"},
         {"Para o passado", "Fugir"}},
    };
    // At 0 the memorial hands over to its scene before setting anything, so its captions could not
    // be checked.
    game().quest_tarvok = 1;
    for (const auto& c : cases) {
        game().lang = c.lang;
        game().Home();
        EXPECT_EQ(label("choice_character"), c.home[0]);
        EXPECT_EQ(label("get_money"), c.home[1]);
        EXPECT_EQ(label("leave_home"), c.home[2]);
        game().Eldrun();
        EXPECT_EQ(label("text_eldrun_quest"), c.office[0]);
        EXPECT_EQ(label("text_eldrun_vendra"), c.office[1]);
        game().Training();
        EXPECT_EQ(label("text_training_quest"), c.training[0]);
        EXPECT_EQ(label("text_training_skilm"), c.training[1]);
        game().Memorial();
        EXPECT_EQ(label("text_past"), c.memorial[0]);
        EXPECT_EQ(label("text_leave_memorial"), c.memorial[1]);
    }
    game().lang = "none";
    // The loop above left Portuguese captions behind. A text that no language uses shows whether
    // Home writes anything before it stops.
    game().choice_character->set_text("untouched");
    // All four operations are run through member pointers, and the camera is parked anew for each,
    // so one that moves it cannot hide behind another.
    for (auto op : {&Game::Home, &Game::Eldrun, &Game::Training, &Game::Memorial}) {
        park();
        (game().*op)();
        EXPECT_TRUE(parked());
    }
    EXPECT_EQ(game().choice_character->text(), "untouched");
}

// The scene's own captions: places on the town's cards, the heroes' names under the first
// choice's busts and the carousel's card, each in the player's language when its screen shows.
TEST_F(Hub, CaptionsFollowTheLanguageAndTheCardOnShow) {
    struct Case {
        const char* lang;
        const char* office;
        const char* prompt_starts;
        const char* cards[2];  // the carousel's first two cards
    };
    const Case cases[] = {{"rus", "Контора", "Выбери", {"Велко", "Дренн"}},
                          {"eng", "Office", "Choose", {"Velko", "Drenn"}},
                          {"portu", "Escritório", "Escolha", {"Velko", "Drenn"}}};
    for (const auto& c : cases) {
        game().lang = c.lang;
        game().Corvane4();
        EXPECT_EQ(label("place.office"), c.office) << c.lang;
        // The С in FirstСhoice is a Cyrillic letter that looks like the Latin one, so the name is
        // best copied: typed with a Latin C it is a different identifier.
        game().FirstСhoice();
        // Searching backwards from position 0 can match only at the start, so this checks how the
        // prompt begins and leaves the rest of its wording free.
        EXPECT_EQ(label("first_choice.prompt").rfind(c.prompt_starts, 0), 0u) << label("first_choice.prompt");
        EXPECT_EQ(label("@tamsa"), c.lang == std::string("rus") ? "Тамса" : "Tamsa");
        // Puts the carousel on its first card, since the previous language's round ended on the
        // second. Choice_right then has to bring up the second card with its own caption.
        game().opt = 0;
        game().Choice_Character();
        EXPECT_EQ(label("@imagebutton_choice"), c.cards[0]);
        game().Choice_right();
        EXPECT_EQ(label("@imagebutton_choice"), c.cards[1]);
    }
    // No language yet: the captions keep what they showed, and the screen shows as it would.
    game().lang = "none";
    // Unlike the home, office, training and memorial screens, the town does not stop without a
    // language. The office caption stays Portuguese because that was the last round of the loop.
    game().Corvane4();
    EXPECT_EQ(state()["screen"], "present_town");
    EXPECT_EQ(label("place.office"), "Escritório");
}

TEST_F(Hub, OfficeAndTrainingGroundShowTheHeroWithTheirCompany) {
    struct Case {
        const char* player;
        const char* suit;
        const char* office[2];
        const char* training[2];
        const char* training_clip;
        int quest_belcor;
    };
    // An empty second training picture means the hero is there alone, and the clip is then
    // "Training" and not "Training2". That is the case for tarvok, and for belcor once
    // quest_belcor is 1; at 0 he still has osgar with him.
    const Case cases[] = {
        {"velko", "none", {"velko[2]", "eldrun[1]"}, {"velko[2]", "tarvok[1]"}, "Training2", 0},
        {"drenn", "black", {"drenn[4]", "eldrun[1]"}, {"drenn[4]", "tarvok[1]"}, "Training2", 0},
        {"tamsa", "none", {"tamsa[2]", "eldrun[1]"}, {"tamsa[2]", "tarvok[1]"}, "Training2", 0},
        {"tarvok", "none", {"tarvok[2]", "eldrun[1]"}, {"tarvok[2]", ""}, "Training", 0},
        {"belcor", "none", {"belcor[2]", "eldrun[3]"}, {"belcor[2]", "osgar[1]"}, "Training2", 0},
        {"belcor", "none", {"belcor[2]", "eldrun[3]"}, {"belcor[2]", ""}, "Training", 1},
    };
    for (const auto& c : cases) {
        game().player = c.player;
        game().suit_drenn = c.suit;
        // Fixed to "adult" because tarvok as a child is handed to the scenes and would not reach
        // these screens.
        game().tarvok_condition = "adult";
        game().quest_belcor = c.quest_belcor;
        // Training is not expected to fill the second slot when the hero is alone. Without this,
        // belcor's last row would still hold osgar[1] from the row before.
        for (auto* i : game().image_training) i->set_picture({});
        game().Eldrun();
        EXPECT_EQ(screen(), "office") << c.player;
        EXPECT_EQ(clip(4), "Eldrun");
        EXPECT_EQ(game().image_eldrun[0]->picture().name(), c.office[0]) << c.player;
        EXPECT_EQ(game().image_eldrun[1]->picture().name(), c.office[1]) << c.player;
        game().Training();
        EXPECT_EQ(screen(), "training") << c.player;
        EXPECT_EQ(clip(6), c.training_clip) << c.player;
        EXPECT_EQ(game().image_training[0]->picture().name(), c.training[0]) << c.player;
        EXPECT_EQ(game().image_training[1]->picture().name(), c.training[1]) << c.player;
    }
}

TEST_F(Hub, LocationsHandOverToTheirScenesWhereTheStoryWaits) {
    // tarvok as a child has business in the office and on the training ground: captions are set,
    // then the scene takes over without the location showing itself (the scene may show its
    // own panel, or nothing where its table has no row yet).
    game().player = "tarvok";
    game().tarvok_condition = "child";
    game().lang = "eng";
    // Emptied first, so that finding "Mission" afterwards proves the captions were written before
    // the hand-over.
    game().text_eldrun_quest->set_text("");
    game().text_training_quest->set_text("");
    // (the scene may show its own panel; the location screen never shows)
    for (const auto& [op, location] : {std::pair{&Game::Eldrun, "office"}, std::pair{&Game::Training, "training"}}) {
        park();
        (game().*op)();
        EXPECT_NE(screen(), location);
        // Each location leads into a scene that may have moved the step, and the second must not
        // start from where the first stopped.
        game().next = 0;
    }
    EXPECT_EQ(game().text_eldrun_quest->text(), "Mission");
    EXPECT_EQ(game().text_training_quest->text(), "Mission");

    // Any other condition, hero or outfit stops before the screen.
    game().tarvok_condition = "old";
    park();
    game().Eldrun();
    game().Training();
    // One parking covers both calls, as neither may move the camera. It also serves the check for
    // drenn's unknown suit below, which expects the camera still in the same place.
    EXPECT_TRUE(parked());
    game().player = "drenn";
    game().suit_drenn = "gold";
    game().Eldrun();
    game().Training();
    EXPECT_TRUE(parked());

    // The memorial hands over at quest_tarvok 0 for anyone, before setting anything.
    game().player = "velko";
    game().quest_tarvok = 0;
    // The picture is cleared so that finding it empty after the call shows the hand-over came
    // before the memorial set it.
    game().image_memorial->set_picture({});
    game().Memorial();
    EXPECT_NE(screen(), "memorial");
    EXPECT_TRUE(game().image_memorial->picture().empty());
    game().next = 0;
    // The same hero with a counter other than 0 gets the memorial itself, so the counter decides
    // and not who is playing.
    game().quest_tarvok = 3;
    game().Memorial();
    EXPECT_EQ(screen(), "memorial");
    EXPECT_EQ(game().image_memorial->picture().name(), "tarvok[2]");
    EXPECT_EQ(clip(23), "Memorial");
}

// Going to the past makes tarvok a child and coming back makes him an adult. Both moves end at
// home, where his picture follows the new period, and the saved copies must change together with
// the period.
TEST_F(Hub, PeriodButtonsMoveTarvokBetweenTheTimesAndSaveIt) {
    game().player = "tarvok";
    run("call Memorial");
    run("call Past");
    EXPECT_EQ(screen(), "home");
    EXPECT_EQ(game().period, "past");
    EXPECT_EQ(game().sv.period, "past");
    EXPECT_EQ(game().sv.tarvok_condition, "child");
    EXPECT_EQ(game().image_home->picture().name(), "tarvok[4]");
    run("call Present");
    EXPECT_EQ(game().sv.period, "present");
    EXPECT_EQ(game().sv.tarvok_condition, "adult");
    EXPECT_EQ(game().tarvok_condition, "adult");
    EXPECT_EQ(game().image_home->picture().name(), "tarvok[2]");
}

// Works on the screen table alone and needs no running game. Each insert reports false for a value
// already present, so a clash is reported with the name of the second screen that uses it.
TEST(Registry, ScreensNeverShareAFadeEntryOrATextBoxPair) {
    std::set<int> fades, pairs;
    std::set<std::pair<float, float>> points;
    for (const auto& s : screens::kAll) {
        // A negative fade or pair means the screen has none; such screens are left out of these
        // sets, but their position is still checked.
        if (s.fade >= 0) {
            EXPECT_TRUE(fades.insert(s.fade).second) << s.name;
        }
        if (s.pair >= 0) {
            EXPECT_TRUE(pairs.insert(s.pair).second) << s.name;
            EXPECT_EQ(s.x, 0);
            // The position follows from the pair: x is 0 and each pair lies 1000 further down, so
            // pair 7 must be at y -7000.
            EXPECT_EQ(s.y, -1000.0f * s.pair) << s.name;
        }
        // This covers the screens without a pair too, whose coordinates follow no formula here and
        // could otherwise coincide with another screen's.
        EXPECT_TRUE(points.insert({s.x, s.y}).second) << s.name;
    }
    // The totals are exact, so adding or removing a screen with a pair or a fade entry means
    // changing them here as well.
    EXPECT_EQ(pairs.size(), 20u);
    EXPECT_EQ(fades.size(), 34u);  // entry 30 belongs to no screen
    EXPECT_FALSE(fades.count(30));
}
