// Onboarding end to end through the driver: language, the whole introduction, the first hero,
// the save file and the restart on the hero's home.
#include "tests/fixture.h"

#include "frame/scene.h"

namespace {

// Drives a new game from the language screen through the introduction to the first hero, then
// checks what is saved and where a restart leads. The introduction is a script walked by one
// counter, next, which holds the number of lines already shown and goes back to 0 when the hero
// choice opens. The language tap shows the first line itself, and each later step shows one more.
// The smaller tests set that counter or the language directly to reach the edges. The order of
// this array is the order of the face slots on screen.
const char* const kIntroCast[] = {"velko", "drenn", "tamsa", "tarvok"};

// The parameter is a language index. It selects the id in kLangIds and also the column of each
// script line and of each speaker's name, so the three must share one order.
struct Onboarding : GameTest, ::testing::WithParamInterface<int> {};

}  // namespace

TEST_P(Onboarding, LanguageIntroductionFirstHeroSaveAndRestart) {
    const int l = GetParam();
    const std::string lang(kLangIds[l]);
    const std::string button = lang == "rus" ? "Lang_Rus" : lang == "eng" ? "Lang_Eng" : "Lang_Portu";
    start();
    ASSERT_EQ(run("tap " + button)["screen"], "intro");
    EXPECT_EQ(game().sv.lang, lang);  // mirrored at once

    const auto* script = game().content().branch("intro", "main");
    ASSERT_NE(script, nullptr);
    // The loop below indexes the script by step, so a shorter script must stop the test before it
    // starts.
    ASSERT_EQ(script->size(), 47u);
    for (int step = 0; step < 47; ++step) {
        // Step 0 is already on screen after the language tap; advancing here as well would skip
        // the first line.
        if (step > 0) {
            ASSERT_EQ(run("next")["screen"], "intro") << step;
        }
        const auto s = state();
        const auto& line = (*script)[step];
        EXPECT_EQ(s["dialogue"]["pair"], 0);
        EXPECT_EQ(s["dialogue"]["line"], line.text[l]) << step;
        EXPECT_EQ(s["dialogue"]["speaker"], game().content().cast.at(line.speaker)[l]) << step;
        // Exactly one face speaks, and it is the speaker's.
        int speaking = 0;
        // For a line spoken by tamsa the slots must read velko[1], drenn[1], tamsa[2], tarvok[1].
        for (int slot = 0; slot < 4; ++slot) {
            const std::string who = kIntroCast[slot];
            const auto shown = s["images"]["image_intro[" + std::to_string(slot) + "]"].get<std::string>();
            const bool speaks = who == line.speaker;
            speaking += speaks;
            EXPECT_EQ(shown, who + (speaks ? "[2]" : "[1]")) << "step " << step << " slot " << slot;
        }
        // A speaker outside the cast would leave all four faces at [1] and pass each slot check;
        // the count of 0 catches it here.
        EXPECT_EQ(speaking, 1) << "step " << step;
        EXPECT_EQ(game().next, step + 1);
    }
    EXPECT_EQ(clip(0), "Intro");

    EXPECT_EQ(run("next")["screen"], "first_choice");  // the 48th call
    EXPECT_EQ(game().next, 0);
    EXPECT_EQ(clip(1), "Firstchoice");
    EXPECT_EQ(game().sv.player, "none");  // the introduction saves nothing

    EXPECT_EQ(run("tap Firstchoice_Velko")["screen"], "present_town");
    EXPECT_EQ(clip(2), "Corvane4");
    run("pause");
    // The fields not set here keep their defaults, so the comparison also fails if onboarding
    // saves anything beyond the language, the hero and his status.
    Save expected;
    expected.lang = lang;
    expected.player = "velko";
    expected.status_velko = "open";
    EXPECT_EQ(read_file(save_path()), save_to_json(expected));

    run("restart");
    EXPECT_EQ(screen(), "home");
    EXPECT_EQ(state()["images"]["image_home"], "velko[2]");
}

// The values must be valid indexes into kLangIds, and the ids become part of the test names, where
// GoogleTest accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, Onboarding, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return std::string(kLangIds[info.param]); });

using Intro = GameTest;

TEST_F(Intro, AnUnknownLanguageShowsNothingButPointsTheLabelPair) {
    for (const char* lang : {"none", "", "ENG", "de"}) {
        start();
        game().lang = lang;
        // Cleared so that the check below proves Intro itself points the label, even when no
        // language matches. "ENG" shows that the match is case-sensitive.
        game().nameCharacter = nullptr;
        game().Intro();
        EXPECT_EQ(screen(), "language") << lang;
        EXPECT_EQ(game().next, 0);
        EXPECT_EQ(game().nameCharacter, game().nameTextbox[0]);
        EXPECT_EQ(game().textDialog, game().dialogTextbox[0]);
        app_.reset();
    }
}

TEST_F(Intro, ACallPastTheEndChangesNothingButTheLabelPair) {
    start();
    run("call Lang_Eng");
    // At 47 the call would still open the hero choice; 48 is the first value past that. The
    // language call has already selected label pair 0, so the whole state can be compared for
    // equality.
    game().next = 48;
    const auto before = state();
    game().Intro();
    EXPECT_EQ(state(), before);
    EXPECT_EQ(game().next, 48);
}

TEST_F(Intro, RestartingMidwayBeginsAgainAtTheFirstLine) {
    start();
    run("call Lang_Portu");
    for (int i = 0; i < 10; ++i) run("next");
    run("restart");
    EXPECT_EQ(screen(), "intro");
    // Ten steps had brought the counter to 11. After the restart the first line is shown afresh,
    // which makes it 1, and the text is still in the language chosen before.
    EXPECT_EQ(game().next, 1);
    EXPECT_EQ(state()["dialogue"]["line"], game().content().branch("intro", "main")->at(0).text[2]);
}

TEST_F(Intro, TheScriptSpeaksOnlyThroughTheFourOnScreen) {
    const auto* script = real_content().words.branch("intro", "main");
    ASSERT_NE(script, nullptr);
    for (const auto& line : *script)
        EXPECT_NE(std::find(std::begin(kIntroCast), std::end(kIntroCast), line.speaker), std::end(kIntroCast))
            << line.speaker;
}

using FirstChoice = GameTest;

// Also checks that the heroes not chosen stay blocked, in the live fields and in the save mirror
// alike.
TEST_F(FirstChoice, EachButtonOpensExactlyItsHeroAndShowsThePresentTown) {
    struct Case {
        const char* button;
        const char* hero;
    };
    for (const Case c : {Case{"Firstchoice_Velko", "velko"}, Case{"Firstchoice_Drenn", "drenn"},
                         Case{"Firstchoice_Tamsa", "tamsa"}}) {
        start();
        run("call Lang_Rus");
        // The language call has already shown a line and left the counter at 1, so it is put back
        // to 0, the value the introduction leaves when it ends.
        game().next = 0;
        // The "С" in this command is the Cyrillic letter, so retyping the name in Latin letters
        // gives a different command.
        run("call FirstСhoice");
        ASSERT_EQ(screen(), "first_choice");
        EXPECT_EQ(run(std::string("tap ") + c.button)["screen"], "present_town");
        EXPECT_EQ(game().player, c.hero);
        EXPECT_EQ(game().sv.player, c.hero);
        for (const char* h : {"velko", "drenn", "tamsa"}) {
            const std::string status = h == std::string(c.hero) ? "open" : "block";
            EXPECT_EQ(state()["fields"]["status_" + std::string(h)], status) << c.hero << " " << h;
            EXPECT_EQ(state()["sv"]["status_" + std::string(h)], status) << c.hero << " " << h;
        }
        EXPECT_EQ(game().status_tarvok, "block");
        app_.reset();
    }
}
