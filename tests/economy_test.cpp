// The carousel and offers, coins and power from adverts, the two waits and the power bars.
#include "tests/fixture.h"

#include "frame/bindings.h"

namespace {

// Every test here begins as velko in English, so a row or call that needs another hero or language
// has to set it itself. Rows of a table share one running game, which is why each row writes the
// values it depends on before it calls anything.
class Economy : public GameTest {
protected:
    void SetUp() override { start_playing("velko", "eng"); }

    std::string card() { return game().imagebutton_choice->picture().name(); }
    // textDialog may be null, in which case the line reads as empty rather than crashing the test.
    // Otherwise it reads whichever label the game currently points at, so one helper serves the
    // hero offer and the outfit offer alike.
    std::string line() { return game().textDialog ? game().textDialog->text() : ""; }
    // Proves that an operation returns before it moves the camera: x is parked at -9999 first, so
    // a move to a screen would replace it. The operation is called directly on the game and not
    // through a driver command.
    void park_and_call(void (Game::*op)()) {
        game().mainCamera->set_position({-9999, -9999, 0});
        (game().*op)();
        EXPECT_EQ(game().mainCamera->position().x, -9999);
    }
};

}  // namespace

// The index in a card's name encodes the choice: 0 locked, 1 open, 2 being played, and for drenn
// in the black outfit 3 when open and 4 when played. With opt 1, player drenn, status open and
// outfit black the card is drenn[4]; the same row with velko playing gives drenn[3]. An unknown
// status, outfit or opt leaves the card alone.
TEST_F(Economy, CarouselCardsFollowCurrentHeroStatusAndOutfit) {
    struct Case {
        int opt;
        const char* player;
        const char* status;  // of the hero at opt
        const char* suit;
        const char* card;  // empty: the card does not change
    };
    const Case cases[] = {
        {0, "velko", "open", "none", "velko[2]"},   // current beats open
        {0, "drenn", "open", "none", "velko[1]"},
        {0, "drenn", "block", "none", "velko[0]"},
        {0, "drenn", "gone", "none", ""},
        {1, "drenn", "open", "none", "drenn[2]"},
        {1, "drenn", "open", "black", "drenn[4]"},
        {1, "drenn", "open", "gold", ""},
        {1, "velko", "open", "black", "drenn[3]"},
        {1, "velko", "block", "black", "drenn[0]"},  // locked comes before the outfit
        {3, "velko", "block", "none", "tarvok[0]"},
        {4, "velko", "open", "none", "belcor[1]"},
        {4, "belcor", "open", "none", "belcor[2]"},
        {5, "velko", "open", "none", "skev[0]"},
        {6, "none", "open", "none", "ulmar[0]"},
        {7, "velko", "open", "none", ""},
        {-1, "velko", "open", "none", ""},
    };
    const char* const status_fields[] = {"status_velko", "status_drenn", "status_tamsa", "status_tarvok", "status_belcor"};
    for (const auto& c : cases) {
        game().opt = c.opt;
        game().player = c.player;
        game().suit_drenn = c.suit;
        // The field is looked up by name and its binding holds a variant of member pointers, so
        // std::get must name the string kind. The range check keeps opt 5, 6, 7 and -1 from
        // indexing the five names; those rows ignore their status column.
        if (c.opt >= 0 && c.opt <= 4) game().*std::get<std::string Game::*>(find_field(status_fields[c.opt])->member) = c.status;
        // Clearing the card and going home first makes "nothing happened" visible: an untouched
        // card reads as an empty name and the camera is still on home, instead of both showing the
        // previous row's result.
        game().imagebutton_choice->set_picture({});
        game().Home();
        game().Choice_Character();
        const std::string what = std::to_string(c.opt) + " " + c.player + " " + c.status + " " + c.suit;
        EXPECT_EQ(card(), c.card) << what;
        EXPECT_EQ(screen(), *c.card ? "carousel" : "home") << what;
    }
}

// Index 6 is the last card and 0 the first, so these two calls cross the seam in both directions:
// left lands on 6, and right from 6 comes back to 0 rather than going on to 7.
TEST_F(Economy, ArrowsGoRoundTheSevenCards) {
    run("call Choice_left");
    EXPECT_EQ(game().opt, 6);
    EXPECT_EQ(card(), "ulmar[0]");
    EXPECT_EQ(clip(17), "Choice");
    run("call Choice_right");
    EXPECT_EQ(game().opt, 0);
    EXPECT_EQ(card(), "velko[2]");
}

// The price itself is enough: 1000 coins buy velko and 999 do not, and the same edge is tried for
// tarvok at 2000 and 1999. The offer screen opens either way; what differs is the confirm button,
// the wording and the clip.
TEST_F(Economy, HeroOfferComparesCoinsWithThePrice) {
    struct Case {
        int opt;
        int money;
        bool offered;
    };
    for (const Case c : {Case{0, 1000, true}, Case{0, 999, false}, Case{2, 5000, true}, Case{3, 1999, false},
                         Case{3, 2000, true}}) {
        game().opt = c.opt;
        game().money = c.money;
        game().status_tamsa = "block";
        game().Buy_Character();
        const std::string price = c.opt == 3 ? "2000" : "1000";
        EXPECT_EQ(screen(), "buy_character");
        EXPECT_EQ(game().button_buy_character->enabled(), c.offered) << c.opt << " " << c.money;
        EXPECT_EQ(game().text_character_money->text(), std::to_string(c.money));
        EXPECT_EQ(game().nameCharacter->text(), "Developer");
        if (c.offered) {
            // Indexed by opt, so an offered row must keep opt between 0 and 3; a new row for a
            // later hero needs its name added here.
            const char* name[] = {"Velko", "Drenn", "Tamsa", "Tarvok"};
            EXPECT_EQ(line(), std::string("Do you want to unlock the character ") + name[c.opt] + "? \n Price: " + price + " Re.");
            EXPECT_EQ(game().text_buy_character->text(), "Yes");
            EXPECT_EQ(game().text_no_buy_character->text(), "No");
            EXPECT_EQ(clip(18), "Buy_character");
        } else {
            EXPECT_EQ(line(), "You don't have enough money to buy a character! \n Price: " + price + " Re.");
            EXPECT_EQ(game().text_no_buy_character->text(), "Clearly...");
            EXPECT_EQ(clip(18), "No_buy_character");
        }
    }
    // With 99999 coins the refusal cannot come from the price: these two heroes are turned down
    // whatever the player owns.
    for (int opt : {5, 6}) {
        game().opt = opt;
        game().money = 99999;
        game().Buy_Character();
        EXPECT_EQ(line(), "The character is in development!");
        EXPECT_FALSE(game().button_buy_character->enabled());
        EXPECT_EQ(game().image_buy_character->picture().name(), opt == 5 ? "skev[0]" : "ulmar[0]");
    }
    // An unknown language stops after the money label.
    game().lang = "klingon";
    // 7 differs from the 99999 used just before, so the label can only show it if this call wrote
    // it.
    game().money = 7;
    park_and_call(&Game::Buy_Character);
    EXPECT_EQ(game().text_character_money->text(), "7");
}

// belcor plays in the past; a hero he unlocks there must not stay behind in it: the grown tarvok
// would meet the past gate's scene at his counter and be sent down the road, and the others
// would stand in a past town that has nothing for them.
TEST_F(Economy, UnlockingAHeroFromThePastBringsHimToThePresent) {
    struct Case {
        int opt;
        const char* hero;
        int price;
        const char* picture;  // on the home screen
    };
    const Case cases[] = {{3, "tarvok", 2000, "tarvok[2]"}, {0, "velko", 1000, "velko[2]"}};
    for (const auto& c : cases) {
        // Locking velko again is what makes the second row reach the offer instead of simply
        // selecting him. keep is given the Game member and the Save member together, so the live
        // value and the saved record start out equal and both can be checked after the purchase.
        game().keep(&Game::status_velko, &Save::status_velko, "block");
        game().keep(&Game::player, &Save::player, "belcor");
        game().keep(&Game::period, &Save::period, "past");
        game().keep(&Game::faelin_dango, &Save::faelin_dango, "done");
        game().keep(&Game::money, &Save::money, 2500);
        game().opt = c.opt;
        run("call Character");  // locked: the offer
        ASSERT_EQ(screen(), "buy_character") << c.hero;
        ASSERT_FALSE(run("tap buy_character_confirm").contains("error")) << c.hero;
        // tarvok leaves 2500 - 2000 = 500 coins and velko 2500 - 1000 = 1500. The balance is
        // checked in the live game and in the record, since a purchase must reach both.
        EXPECT_EQ(game().money, 2500 - c.price) << c.hero;
        EXPECT_EQ(game().sv.money, 2500 - c.price) << c.hero;
        EXPECT_EQ(game().sv.player, c.hero);
        EXPECT_EQ(game().period, "present") << c.hero;
        EXPECT_EQ(game().sv.period, "present") << c.hero;
        EXPECT_EQ(game().tarvok_condition, "adult") << c.hero;
        EXPECT_EQ(screen(), "home") << c.hero;
        EXPECT_EQ(game().image_home->picture().name(), c.picture) << c.hero;
        // Leaving home shows that the new period is acted on and not merely stored: the hero comes
        // out in the present town.
        run("tap home_leave");
        EXPECT_EQ(screen(), "present_town") << c.hero;
        // At their first counters both find the plain present gate, not the gate scene.
        run("call Gate");
        EXPECT_EQ(screen(), "present_gate") << c.hero;
    }
    // belcor himself still goes back to the past when chosen.
    game().opt = 4;
    run("call Character");
    EXPECT_EQ(game().sv.period, "past");
}

// One operation serves both outcomes: a hero who can be played is saved as the player along with
// his period, while one who cannot is passed on to the offer screen, as opt 5 shows at the end.
TEST_F(Economy, SelectingAHeroSetsHisPeriod) {
    game().keep(&Game::status_drenn, &Save::status_drenn, "open");
    game().opt = 1;
    run("call Character");
    EXPECT_EQ(game().sv.player, "drenn");
    EXPECT_EQ(game().sv.period, "present");
    game().opt = 4;
    game().status_belcor = "block";  // belcor comes along whatever his status
    run("call Character");
    EXPECT_EQ(game().sv.player, "belcor");
    EXPECT_EQ(game().sv.period, "past");
    game().opt = 5;
    run("call Character");
    EXPECT_EQ(screen(), "buy_character");
    EXPECT_EQ(line(), "The character is in development!");
}

TEST_F(Economy, OutfitOfferIsForDrennOnly) {
    game().money = 500;
    // The money label is written before the hero is looked at, so it reads 500 even though the
    // offer never opens for velko.
    game().Buy_Suit();  // velko: only the money label
    EXPECT_NE(screen(), "buy_suit");
    EXPECT_EQ(game().text_suit_money->text(), "500");

    game().keep(&Game::player, &Save::player, "drenn");
    game().money = 499;
    game().Buy_Suit();
    EXPECT_EQ(screen(), "buy_suit");
    EXPECT_FALSE(game().button_buy_suit->enabled());
    EXPECT_EQ(line(), "You don't have enough money to buy a suit! \n Price: 500 Re.");
    EXPECT_EQ(game().text_no_buy_suit->text(), "Clearly...");

    // Exactly the price: the button is enabled at equality, and the purchase below brings the
    // saved balance to 0.
    game().keep(&Game::money, &Save::money, 500);
    game().Buy_Suit();
    EXPECT_TRUE(game().button_buy_suit->enabled());
    EXPECT_EQ(line(), "Do you want to unlock the suit: Keeper's Black Coat? \n Price: 500 Re.");
    EXPECT_EQ(game().image_suit[1]->picture().name(), "drenn[4]");
    // Going through the driver also requires the confirm button to be enabled and on the screen in
    // view, which a direct call would not check.
    run("tap buy_suit_confirm");
    EXPECT_EQ(game().sv.suit_drenn, "black");
    EXPECT_EQ(game().sv.money, 0);
    EXPECT_EQ(screen(), "present_town");
}

// Both waits lose the frame time, and captions and buttons follow from the whole seconds left. A
// button is ready once that number is 0 or less, so 0.9 - 0.25 = 0.65 already counts as ready,
// while 1.5 - 0.4 = 1.1 still shows one second. A hero at his cap (11 for tamsa, 16 for belcor)
// gets the finished caption and a disabled button whatever the timer says; tarvok at 11 can still
// train.
TEST_F(Economy, TicksCountDownAndKeepTheAdvertButtonsCurrent) {
    struct Case {
        const char* player;
        const char* lang;
        int power;
        float money_timer, skilm_timer, frame;
        const char* coin_caption;  // "" : untouched
        bool coin_enabled;
        const char* power_caption;
        bool power_enabled;
    };
    const Case cases[] = {
        {"velko", "eng", 3, 0.9f, 30.0f, 0.25f, "Get 100 Re \n for advertising", true,
         "Training session \n after 29 sec.", false},
        {"velko", "eng", 3, 60.0f, 0.5f, 0.016f, "Get 100 Re \n after 59 sec.", false,
         "Training session \n for advertising", true},
        {"tamsa", "rus", 11, -40.0f, 10.0f, 0.1f, "Получить 100 Рё \n за рекламу", true, "Тренировка завершена", false},
        {"tarvok", "portu", 11, 1.5f, 0.0f, 0.4f, "Obter 100 Re \n via 1 seg.", false, "Treino \n por publicidade", true},
        {"belcor", "eng", 16, 5.0f, 5.0f, 0.0f, "Get 100 Re \n after 5 sec.", false, "Training session \n is over", false},
        {"trivex", "eng", 3, -1.0f, 30.0f, 1.0f, "Get 100 Re \n for advertising", true, "", true},
        {"velko", "none", 3, 10.0f, 10.0f, 1.0f, "", true, "", true},
    };
    for (const auto& c : cases) {
        game().player = c.player;
        game().lang = c.lang;
        // One value for all four heroes these rows need it for, so the row's power applies whoever
        // is playing.
        game().power_velko = game().power_tamsa = game().power_tarvok = game().power_belcor = c.power;
        game().float_money_timer = c.money_timer;
        game().float_skilm_timer = c.skilm_timer;
        // Empty labels and enabled buttons are the "untouched" state. The group's power caption
        // and both captions under an unknown language must still look like this after the tick.
        game().text_gm->set_text("");
        game().text_gsk->set_text("");
        game().button_gm->set_enabled(true);
        game().button_gsk->set_enabled(true);
        run("tick " + std::to_string(c.frame));
        const std::string what = std::string(c.player) + " " + c.lang;
        EXPECT_FLOAT_EQ(game().float_money_timer, c.money_timer - c.frame) << what;  // never clamped
        // The cast drops the fraction towards zero: 59.984 becomes 59, and -0.4 becomes 0 rather
        // than -1.
        EXPECT_EQ(game().int_money_timer, static_cast<int>(c.money_timer - c.frame)) << what;
        EXPECT_EQ(game().int_skilm_timer, static_cast<int>(c.skilm_timer - c.frame)) << what;
        EXPECT_EQ(game().text_gm->text(), c.coin_caption) << what;
        EXPECT_EQ(game().button_gm->enabled(), c.coin_enabled) << what;
        EXPECT_EQ(game().text_gsk->text(), c.power_caption) << what;
        EXPECT_EQ(game().button_gsk->enabled(), c.power_enabled) << what;
    }
}

// The reward is tied to the end of the advert, not to its opening. The 61-second tick runs out the
// 60-second wait so that the button can be tapped; finishing then pays 100, returns to town,
// requests another advert and starts the wait again.
TEST_F(Economy, AWatchedCoinAdvertPaysOnceAndTheButtonWaitsAgain) {
    game().keep(&Game::money, &Save::money, 40);
    run("call Get_money");
    run("tick 61");
    ASSERT_TRUE(game().button_gm->enabled());
    const int loads = app_->adverts.loads;
    ASSERT_FALSE(run("tap coins_advert").contains("error"));
    EXPECT_EQ(app_->adverts.on_view(), "rewarded");
    EXPECT_EQ(game().money, 40);  // nothing until it is watched to the end
    run("ads finish");
    EXPECT_EQ(game().money, 140);
    EXPECT_EQ(game().sv.money, 140);
    EXPECT_EQ(screen(), "present_town");
    EXPECT_EQ(app_->adverts.loads, loads + 1);  // a fresh advert is on its way
    // An exact comparison works because no tick has run since the timer was reset; the tick that
    // follows takes it to 59.984, shown as 59.
    EXPECT_EQ(game().float_money_timer, 60.0f);
    run("tick 0.016");
    EXPECT_EQ(game().text_gm->text(), "Get 100 Re \n after 59 sec.");
    EXPECT_FALSE(game().button_gm->enabled());
    // Pausing is what puts the record on disk here. The search is for the raw text, so it relies
    // on the file being written without a space after the colon.
    run("pause");
    EXPECT_NE(read_file(save_path()).find(R"("money":140)"), std::string::npos);
}

TEST_F(Economy, AnUnfilledAdvertDoesNothingAndNoNetworkShowsTheNotice) {
    run("ads nofill");
    run("restart");
    run("call Get_money");
    run("tick 61");
    run("tap coins_advert");
    EXPECT_EQ(screen(), "coins");
    EXPECT_EQ(app_->adverts.on_view(), "");

    // The same button with only the network changed now leads to the notice. Its two lines are
    // stepped through with "next", and the step after the second returns to town and sets the
    // counter back to 0.
    run("net none");
    run("tap coins_advert");
    EXPECT_EQ(screen(), "no_internet");
    EXPECT_EQ(state()["dialogue"]["speaker"], "Developer");
    EXPECT_EQ(state()["dialogue"]["line"], "To view ads, you need an internet connection.");
    EXPECT_EQ(clip(34), "Internet");
    run("next");
    EXPECT_EQ(state()["dialogue"]["line"], "Turn on the internet and restart the game!");
    run("next");
    EXPECT_EQ(screen(), "present_town");
    EXPECT_EQ(game().next, 0);
    // A counter beyond the notice's steps must not bring the notice back: the player is already in
    // town and has to stay there.
    game().next = 3;
    game().NotNet();
    EXPECT_EQ(screen(), "present_town");
}

// Unlike coins, power is granted when the advert opens, so no "ads finish" is needed. velko goes
// from 10 to his cap of 11, the third bar is redrawn full at once, and the next tick turns the
// button off.
TEST_F(Economy, AnOpenedPowerAdvertTrainsTheHeroUpToHisCap) {
    game().keep(&Game::power_velko, &Save::power_velko, 10);
    game().float_skilm_timer = 0;
    run("call Power_skilm");
    run("tick 0.1");
    ASSERT_TRUE(game().button_gsk->enabled());
    run("tap power_advert");
    EXPECT_EQ(game().power_velko, 11);  // it opens as it is shown
    EXPECT_EQ(game().sv.power_velko, 11);
    EXPECT_EQ(screen(), "power");
    EXPECT_EQ(game().image_skilm3->picture().name(), "sprite_skilm5[5]");
    run("tick 0.1");
    EXPECT_EQ(game().text_gsk->text(), "Training session \n is over");
    EXPECT_FALSE(game().button_gsk->enabled());

    // The group trains nothing and keeps its advert.
    game().player = "trivex";
    // Read again because the advert above may have changed the count; an equal number afterwards
    // means that no replacement was requested.
    const int loads = app_->adverts.loads;
    game().HandleOnAdOpened();
    EXPECT_EQ(app_->adverts.loads, loads);
    EXPECT_EQ(game().power_velko, 11);
}

// The bars hold 3, 3, 5 and 5 points and fill from the first, so their indexes add up to the
// power: 7 is 3 + 3 + 1, and 13 is 3 + 3 + 5 + 2. The fourth bar belongs to tarvok and belcor,
// which raises their top from 11 to 16. A power below 3 or above the hero's top shows no bars and
// plays no clip, and neither does the group.
TEST_F(Economy, PowerBarsFillInTheOrderOfTheGates) {
    struct Case {
        const char* hero;
        int power;
        const char* bars[4];  // bar 4 "-" when untouched; all empty strings: nothing shown
        const char* clip;
    };
    const Case cases[] = {
        {"velko", 3, {"sprite_skilm3[3]", "sprite_skilm3[0]", "sprite_skilm5[0]", "-"}, "Get_skilm3"},
        {"tamsa", 7, {"sprite_skilm3[3]", "sprite_skilm3[3]", "sprite_skilm5[1]", "-"}, "Get_skilm3"},
        {"drenn", 11, {"sprite_skilm3[3]", "sprite_skilm3[3]", "sprite_skilm5[5]", "-"}, "Get_skilm3"},
        {"tarvok", 11, {"sprite_skilm3[3]", "sprite_skilm3[3]", "sprite_skilm5[5]", "sprite_skilm5[0]"}, "Get_skilm4"},
        {"belcor", 13, {"sprite_skilm3[3]", "sprite_skilm3[3]", "sprite_skilm5[5]", "sprite_skilm5[2]"}, "Get_skilm4"},
        {"belcor", 16, {"sprite_skilm3[3]", "sprite_skilm3[3]", "sprite_skilm5[5]", "sprite_skilm5[5]"}, "Get_skilm4"},
        {"drenn", 12, {"", "", "", "-"}, ""},
        {"velko", 2, {"", "", "", "-"}, ""},
        {"trivex", 5, {"", "", "", "-"}, ""},
    };
    for (const auto& c : cases) {
        game().player = c.hero;
        game().power_velko = game().power_drenn = game().power_tamsa = game().power_tarvok = game().power_belcor = c.power;
        Image* bars[] = {game().image_skilm1, game().image_skilm2, game().image_skilm3, game().image_skilm4};
        for (auto* b : bars) b->set_picture({});
        // Bar 4 gets a recognisable picture instead of an empty one, so a hero with three bars can
        // be shown to leave it alone rather than clear it.
        game().image_skilm4->set_picture({"marker", 0});
        // Replaces the clip left by the previous row; otherwise a row that should play nothing
        // would still report the old name.
        game().fade[21]->play("none");
        game().Power_skilm();
        const std::string what = std::string(c.hero) + " " + std::to_string(c.power);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(bars[i]->picture().name(), c.bars[i]) << what << " bar " << i + 1;
        // The std::string is needed for the comparison with "-": two plain character pointers
        // would be compared by address and not by text.
        EXPECT_EQ(bars[3]->picture().name(), std::string(c.bars[3]) == "-" ? "marker[0]" : c.bars[3]) << what;
        EXPECT_EQ(clip(21), *c.clip ? c.clip : "none") << what;
    }
    // tarvok is used because his rows fill the fourth bar, whose label is checked here in
    // Portuguese together with the back button's.
    game().player = "tarvok";
    game().power_tarvok = 5;
    game().lang = "portu";
    game().Power_skilm();
    EXPECT_EQ(label("text_skilm4"), "Sentido do tempo");
    EXPECT_EQ(label("text_gsk_back"), "Atrás");
}
