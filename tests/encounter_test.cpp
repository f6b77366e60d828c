// The wanted-list encounter as every chapter runs it, through a scene that exists only here:
// it runs the encounter of whichever target the current hero fights, on the meadow's panel,
// with a short script of its own.
#include "tests/fixture.h"

#include "frame/bindings.h"
#include "frame/scene.h"

namespace {

// The real content with the trial's script in place of every scene's words: the chapter that
// the duel routing calls back then stays silent, and only the trial speaks.
const LoadedContent& trial_content() {
    static const LoadedContent content = [] {
        LoadedContent c = real_content();
        c.words.branches.clear();
        const auto line = [](const char* speaker, const std::string& what) {
            return ScriptLine{speaker, {"ru " + what, "en " + what, "pt " + what}};
        };
        c.words.branches["trial.challenge"] = {line("hero", "challenge 1"), line("target", "challenge 2")};
        c.words.branches["trial.refusal"] = {line("hero", "too weak")};
        c.words.branches["trial.won"] = {line("target", "won 1"), line("hero", "won 2")};
        c.words.branches["trial.lost"] = {line("target", "lost")};
        c.words.branches["trial.visit"] = {line("hero", "visit")};
        return c;
    }();
    return content;
}

const Target* target_of(const Game& game) {
    for (const auto* t : targets::kPages)
        if (t->hero == game.player) return t;
    return nullptr;
}

// The trial scene as a table: one encounter row per hero; the speakers "hero" and "target"
// stand for whoever the pair is.
using namespace scene;

constexpr Encounter trial_of(const Target& t) {
    return {&t, {"challenge", 2}, {"refusal", 1}, {"won", 2}, {"lost", 1}, {"visit", 1}, "Meadow", &Game::Gate, 1};
}
constexpr Encounter kBrakko = trial_of(targets::kBrakko), kCorran = trial_of(targets::kCorran),
                    kYandel = trial_of(targets::kYandel), kMarbo = trial_of(targets::kMarbo),
                    kKobal = trial_of(targets::kKobal);

constexpr Slots pair(Pictures Game::*hero, Pictures Game::*target, bool alternate = false) {
    return {look(0, {"hero", hero}, alternate ? 3 : 1, alternate ? 4 : 2), look(1, {"target", target})};
}

const Row kRows[] = {
    {.hero = "velko", .shows = encounter(kBrakko), .clip = "Meadow2", .slots = pair(&Game::velko, &Game::brakko)},
    {.hero = "drenn", .when = {is(&Game::suit_drenn, "black")}, .shows = encounter(kCorran), .clip = "Meadow2",
     .slots = pair(&Game::drenn, &Game::corran, true)},
    {.hero = "drenn", .shows = encounter(kCorran), .clip = "Meadow2", .slots = pair(&Game::drenn, &Game::corran)},
    {.hero = "tamsa", .shows = encounter(kYandel), .clip = "Meadow2", .slots = pair(&Game::tamsa, &Game::yandel)},
    {.hero = "tarvok", .shows = encounter(kMarbo), .clip = "Meadow2", .slots = pair(&Game::tarvok, &Game::marbo)},
    {.hero = "belcor", .shows = encounter(kKobal), .clip = "Meadow2", .slots = pair(&Game::belcor, &Game::kobal)},
};
const scene::Scene kTrial{"trial", &screens::kMeadowScene, &Game::image_meadow, kRows};

void trial(Game& game) { scene::run(game, kTrial); }

class Encounters : public GameTest {
protected:
    void SetUp() override {
        content_ = &trial_content();
        start_playing("velko");
    }

    void meet(const std::string& hero, int stars, int power) {
        game().player = hero;
        const Target* t = target_of(game());
        game().*t->stars = stars;
        game().*t->power = power;
    }
    // One call of the scene, as a continue tap or the routing makes it.
    void step() { trial(game()); }
    std::string line() { return game().textDialog->text(); }
    std::string speaker() { return game().nameCharacter->text(); }
    std::string slot(int k) { return game().image_meadow[k]->picture().name(); }
    const Target& target() { return *target_of(game()); }
    int stars() { return game().*target().stars; }
    int saved_stars() { return game().sv.*target().saved_stars; }
};

}  // namespace

// Which level the stars select, and whether the hero's power lets the challenge through.
TEST_F(Encounters, TheLevelsPowerGateDecidesBetweenRefusalAndDuel) {
    struct Case {
        const char* hero;
        int stars, power;
        int signs;  // 0: refused
    };
    const Case cases[] = {
        {"velko", 0, 3, 3},   {"velko", 0, 2, 0},   {"drenn", 1, 5, 0},  {"drenn", 1, 6, 3},
        {"tamsa", 2, 10, 0},  {"tamsa", 2, 11, 5},  {"tarvok", 3, 15, 0}, {"tarvok", 3, 16, 5},
        {"belcor", 3, 16, 5}, {"belcor", 2, 11, 5},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.hero) + " at " + std::to_string(c.stars) + " stars, power " +
                                 std::to_string(c.power);
        meet(c.hero, c.stars, c.power);
        game().enemy = "before";
        game().combo = 0;
        game().vendra_result = "none";
        std::vector<std::string> lines;
        for (int i = 0; i < 8 && game().next == static_cast<int>(lines.size()); ++i) {
            step();
            if (game().next) lines.push_back(line());
        }
        EXPECT_EQ(game().next, 0) << what;
        if (c.signs) {
            EXPECT_EQ(lines, (std::vector<std::string>{"en challenge 1", "en challenge 2"})) << what;
            EXPECT_EQ(game().enemy, target().id) << what;
            EXPECT_EQ(game().combo, c.signs) << what;
            EXPECT_EQ(screen(), "signs") << what;
        } else {
            EXPECT_EQ(lines, (std::vector<std::string>{"en challenge 1", "en challenge 2", "en too weak"})) << what;
            EXPECT_EQ(game().enemy, "before") << what;
            EXPECT_EQ(game().combo, 0) << what;
            EXPECT_EQ(screen(), "present_town") << what;
        }
        EXPECT_EQ(stars(), c.stars) << what;
    }
}

TEST_F(Encounters, TheGateComesBeforeTheDuelsOutcome) {
    meet("velko", 2, 10);
    game().vendra_result = "success";
    step();
    EXPECT_EQ(line(), "en challenge 1");
    EXPECT_EQ(screen(), "meadow_scene");
    EXPECT_EQ(clip(13), "Meadow2");
    EXPECT_FALSE(game().velko_win3_brakko->is_playing());
}

TEST_F(Encounters, ACompleteTargetOnlyVisits) {
    for (const int held : {3, 4, -1}) {
        meet("velko", held, 20);
        game().image_meadow[1]->set_picture({"kept", 1});
        step();
        EXPECT_EQ(line(), "en visit") << held;
        EXPECT_EQ(slot(0), "velko[2]");
        EXPECT_EQ(slot(1), "kept[1]");  // the visit sets the hero's slot only
        EXPECT_EQ(clip(13), "Meadow");
        step();
        EXPECT_EQ(screen(), "present_gate") << held;
        EXPECT_EQ(stars(), held);
    }
}

TEST_F(Encounters, OutcomeVideosPlayWithoutTouchingTheStep) {
    struct Case {
        const char* hero;
        const char* suit;
        int stars;
        const char* result;
        const char* video;
    };
    const Case cases[] = {
        {"velko", "none", 0, "success", "velko_win1_brakko"},
        {"drenn", "none", 2, "fail", "drenn_lose3_corran"},
        {"drenn", "black", 1, "success", "drenn2_win2_corran"},
        {"belcor", "none", 3, "fail", "belcor_lose4_kobal"},
    };
    for (const auto& c : cases) {
        meet(c.hero, c.stars, 20);
        game().suit_drenn = c.suit;
        game().enemy = target().id;  // as the duel's hand-off left it
        game().vendra_result = c.result;
        game().next = 5;
        step();
        EXPECT_EQ(state()["video"], c.video);
        EXPECT_EQ(screen(), "video");
        EXPECT_FLOAT_EQ(stage().music()->volume(), 0.15f);
        EXPECT_EQ(game().next, 5);
        run("video end");
        EXPECT_EQ(game().vendra_result, std::string(c.result) + "2");
    }
}

TEST_F(Encounters, AnyOtherOutcomeDoesNothing) {
    meet("velko", 0, 3);
    game().vendra_result = "success3";
    game().mainCamera->set_position({-9999, -9999, 0});
    const auto before = state();
    step();
    auto after = state();
    EXPECT_EQ(after["dialogue"]["pair"], 7);  // the panel is pointed all the same
    after["dialogue"] = before["dialogue"];
    EXPECT_EQ(after, before);
}

// A whole level as the player plays it: the challenge, the duel read off the display, the
// video, and the closing after it.
TEST_F(Encounters, AWonLastLevelStoresTheStarAndPaysOnceAfterTheNotice) {
    struct Case {
        const char* hero;
        const char* lang;
        const char* prefix;  // of the trial's lines in that language
        int stars;
        const char* notice;
        const char* speaker;
        const char* listening;
    };
    const Case cases[] = {
        {"velko", "eng", "en", 2, "Received 500 Re!", "Developer", "velko[1]"},
        {"drenn", "rus", "ru", 2, "Получено 500 Рё!", "Разработчик", "drenn[1]"},
        {"tarvok", "portu", "pt", 3, "Recebeu 1000 Re!", "Desenvolvedor", "tarvok[1]"},
        {"belcor", "eng", "en", 3, "Received 2000 Re!", "Developer", "belcor[1]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hero);
        game().keep(&Game::lang, &Save::lang, c.lang);
        game().keep(&Game::money, &Save::money, 40);
        meet(c.hero, c.stars, 16);
        game().vendra_result = "none";
        step();
        step();
        step();  // the challenge's end hands the duel off
        ASSERT_EQ(screen(), "signs");
        run("clips end");
        const int first = game().combo == 5 ? 0 : 1;
        for (int slot = first; slot < first + game().combo; ++slot) {
            const std::string shown = state()["images"]["image_combo" + std::to_string(slot)];
            ASSERT_FALSE(run("tap Hand" + shown.substr(shown.find('[') + 1, shown.size() - shown.find('[') - 2))
                             .contains("error"));
            run("clips end");
        }
        ASSERT_EQ(game().vendra_result, "success");
        step();  // the chapter, called back by the routing, plays the win video
        run("video end");
        ASSERT_EQ(game().vendra_result, "success2");
        game().next = 0;  // the close called the hero's real chapter, which may have shown a line

        step();
        step();
        EXPECT_EQ(line(), std::string(c.prefix) + " won 2");
        step();
        EXPECT_EQ(line(), c.notice);
        EXPECT_EQ(speaker(), c.speaker);
        EXPECT_EQ(slot(0), c.listening);
        EXPECT_EQ(slot(1), std::string(target().id) + "[1]");
        EXPECT_EQ(game().money, 40);  // paid only in the end step
        step();
        EXPECT_EQ(game().next, 0);
        EXPECT_EQ(game().vendra_result, "none");
        EXPECT_EQ(stars(), target().levels);
        EXPECT_EQ(saved_stars(), target().levels);
        EXPECT_EQ(game().money, 40 + target().reward);
        EXPECT_EQ(game().sv.money, 40 + target().reward);
        EXPECT_EQ(screen(), "present_town");

        step();  // the target is complete: the next call is the visit
        EXPECT_EQ(line().substr(3), "visit");
        step();
        EXPECT_EQ(game().money, 40 + target().reward);
    }
}

TEST_F(Encounters, AnEarlierWinStoresTheStarAndPaysNothing) {
    meet("tarvok", 2, 11);
    game().money = 40;
    game().vendra_result = "success2";
    for (int i = 0; i < 3; ++i) step();
    EXPECT_EQ(line(), "en won 2");
    EXPECT_EQ(game().next, 0);
    EXPECT_EQ(stars(), 3);
    EXPECT_EQ(saved_stars(), 3);
    EXPECT_EQ(game().money, 40);
    EXPECT_EQ(game().vendra_result, "none");
}

TEST_F(Encounters, ALostLevelKeepsTheStarsAndIsFoughtAgain) {
    meet("velko", 1, 6);
    step();
    step();
    step();
    ASSERT_EQ(game().combo, 3);
    run("clips end");
    for (int k = 0; k < 3; ++k) {
        run("tap Hand" + std::to_string((game().combo1 + 1) % 12));  // never the first sign asked for
        run("clips end");
    }
    ASSERT_EQ(game().vendra_result, "fail");
    step();
    EXPECT_EQ(state()["video"], "velko_lose2_brakko");
    run("video end");
    step();
    EXPECT_EQ(line(), "en lost");
    EXPECT_EQ(slot(0), "velko[1]");
    EXPECT_EQ(slot(1), "brakko[2]");
    step();
    EXPECT_EQ(game().vendra_result, "none");
    EXPECT_EQ(stars(), 1);
    EXPECT_EQ(saved_stars(), 0);  // never stored: the restart position is untouched
    EXPECT_EQ(screen(), "present_town");
    step();
    EXPECT_EQ(line(), "en challenge 1");
}

// The last star's reward on the largest sum stops at the 32-bit bound.
TEST_F(Encounters, TheRewardOnTheLargestSumStopsAtTheBound) {
    game().keep(&Game::money, &Save::money, INT32_MAX - 1);
    meet("velko", targets::kBrakko.levels - 1, 16);
    game().vendra_result = "success2";
    game().next = 3;  // two lines and the notice said: the end step pays
    step();
    EXPECT_EQ(game().next, 0);
    EXPECT_EQ(game().money, INT32_MAX);
    EXPECT_EQ(game().sv.money, INT32_MAX);
}
