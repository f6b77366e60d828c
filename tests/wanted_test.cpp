// The wanted-list book: each page's picture, star bar, caption and clip, and the arrows.
#include <toml++/toml.h>

#include "frame/targets.h"
#include "tests/fixture.h"

namespace {

// Starts every test in a running game as velko. The helpers set star counts and read back the
// three objects a page changes: the target's picture, the star bar and the caption.
class Wanted : public GameTest {
protected:
    void SetUp() override { start_playing("velko"); }

    // Arguments follow the page order, 0 to 4. The first three targets are complete at three
    // stars, the last two at four.
    void stars(int brakko, int corran, int yandel, int marbo, int kobal) {
        game().vendra_brakko = brakko;
        game().vendra_corran = corran;
        game().vendra_yandel = yandel;
        game().vendra_marbo = marbo;
        game().vendra_kobal = kobal;
    }
    // Puts the camera at a spot of the test's own, so that a page which opens has to move it and
    // one that stops early leaves it there.
    void park() { game().mainCamera->set_position({-9999, -9999, 0}); }
    // Exact comparison works here because -9999 is stored in a float without rounding and is read
    // back unchanged.
    bool parked() { return game().mainCamera->position().x == -9999; }
    std::string goal() { return game().image_goal->picture().name(); }
    std::string bar() { return game().image_progress->picture().name(); }
    std::string caption() { return game().text_goal->text(); }
};

}  // namespace

TEST_F(Wanted, EachPageShowsItsTargetStarsAndReward) {
    struct Case {
        int page;
        const char* lang;
        int stars;
        const char* bar;  // empty: the bar keeps its old picture
        const char* caption;  // empty: the caption keeps its old text
        const char* clip;
    };
    // A target with all its stars writes no caption and plays Vendra2; an open one writes its
    // reward and plays Vendra. Three stars therefore complete page 2 but leave page 3 open, which
    // needs four.
    const Case cases[] = {
        {0, "eng", 0, "vendra_stars3[0]", "Brakko \n\n Reward: 500 Re", "Vendra"},
        {0, "rus", 2, "vendra_stars3[2]", "Бракко \n\n Награда: 500 Рё", "Vendra"},
        {0, "portu", 3, "vendra_stars3[3]", "", "Vendra2"},
        {1, "portu", 1, "vendra_stars3[1]", "Corran \n\n Recompensa: 500 Re", "Vendra"},
        {2, "rus", 3, "vendra_stars3[3]", "", "Vendra2"},
        {3, "eng", 3, "vendra_stars4[3]", "Marbo \n\n Reward: 1000 Re", "Vendra"},
        {3, "eng", 4, "vendra_stars4[4]", "", "Vendra2"},
        {4, "rus", 0, "vendra_stars4[0]", "Кобал \n\n Награда: 2000 Рё", "Vendra"},
        {4, "portu", 4, "vendra_stars4[4]", "", "Vendra2"},
        // Star counts outside the bar keep the old bar; the target is still open.
        {0, "eng", 4, "", "Brakko \n\n Reward: 500 Re", "Vendra"},
        {4, "eng", -1, "", "Kobal \n\n Reward: 2000 Re", "Vendra"},
        {3, "portu", 5, "", "Marbo \n\n Recompensa: 1000 Re", "Vendra"},
    };
    // Indexed by Case::page, so the order must stay that of the book.
    void (Game::*pages[])() = {&Game::Vendra_brakko, &Game::Vendra_corran, &Game::Vendra_yandel,
                               &Game::Vendra_marbo, &Game::Vendra_kobal};
    for (const auto& c : cases) {
        const std::string what = "page " + std::to_string(c.page) + ", " + c.lang + ", " + std::to_string(c.stars);
        game().lang = c.lang;
        // All five targets get the same count, so the bar alone cannot tell which one was read;
        // the picture, and the caption where there is one, identify the page.
        stars(c.stars, c.stars, c.stars, c.stars, c.stars);
        game().opt_vendra = c.page;
        // Seeding both with a marker shows whether the call wrote them at all; otherwise a value
        // left by the previous case could pass for a fresh one. Picture {"old", 0} reads back as
        // "old[0]".
        game().image_progress->set_picture({"old", 0});
        game().text_goal->set_text("old");
        // Without this the camera would still stand at the wanted list from the previous case, and
        // the screen check below would prove nothing.
        park();
        (game().*pages[c.page])();
        EXPECT_EQ(goal(), "vendra_characters[" + std::to_string(c.page) + "]") << what;
        // An empty expected string begins with the null character, so the test on its first
        // character selects the marker instead.
        EXPECT_EQ(bar(), *c.bar ? c.bar : "old[0]") << what;
        EXPECT_EQ(caption(), *c.caption ? c.caption : "old") << what;
        EXPECT_EQ(screen(), "wanted_list") << what;
        EXPECT_EQ(clip(22), c.clip) << what;
    }
}

TEST_F(Wanted, TheOfficeOpensTheFirstPageWhereverTheBookWasLeft) {
    game().opt_vendra = 3;
    // Only Brakko has a star, so bar picture 1 can come only from his count, not from that of page
    // 3.
    stars(1, 0, 0, 0, 0);
    game().Vendra_brakko();
    EXPECT_EQ(game().opt_vendra, 0);
    EXPECT_EQ(goal(), "vendra_characters[0]");
    EXPECT_EQ(bar(), "vendra_stars3[1]");
}

TEST_F(Wanted, AnOpenTargetInAnUnknownLanguageStopsBeforeTheCamera) {
    game().lang = "none";
    stars(0, 0, 0, 0, 4);
    park();
    game().opt_vendra = 1;
    // Corran has none of his three stars, so his page must write a caption, and "none" is not a
    // language it has words for.
    game().Vendra_corran();
    EXPECT_EQ(goal(), "vendra_characters[1]");  // picture and bar come first
    EXPECT_EQ(bar(), "vendra_stars3[0]");
    EXPECT_TRUE(parked());
    // A complete target writes no caption, so its page needs no language.
    game().opt_vendra = 4;
    // The camera is still parked from the failed page above, so reaching the wanted list is this
    // call's own doing.
    game().Vendra_kobal();
    EXPECT_EQ(screen(), "wanted_list");
    EXPECT_EQ(clip(22), "Vendra2");
}

TEST_F(Wanted, ArrowsWrapAroundAndShowTheNewPage) {
    struct Case {
        int from;
        bool left;
        int to;
    };
    // Covers both wraps, 0 to 4 going left and 4 to 0 going right, along with steps inside the
    // book.
    const Case cases[] = {{0, true, 4}, {4, false, 0}, {1, false, 2}, {3, true, 2}, {2, true, 1}, {3, false, 4}};
    // Distinct stars per target, so each page's bar says which page operation ran.
    stars(0, 1, 2, 3, 4);
    const char* bars[] = {"vendra_stars3[0]", "vendra_stars3[1]", "vendra_stars3[2]", "vendra_stars4[3]",
                          "vendra_stars4[4]"};
    for (const auto& c : cases) {
        const std::string what = std::to_string(c.from) + (c.left ? " left" : " right");
        game().opt_vendra = c.from;
        // The arrow both changes opt_vendra and shows the page; nothing else is called before the
        // checks.
        c.left ? game().Vendra_left() : game().Vendra_right();
        EXPECT_EQ(game().opt_vendra, c.to) << what;
        EXPECT_EQ(goal(), "vendra_characters[" + std::to_string(c.to) + "]") << what;
        EXPECT_EQ(bar(), bars[c.to]) << what;
        // With these counts only Kobal is complete, at 4 of 4; Marbo with 3 of 4 is still open.
        EXPECT_EQ(clip(22), c.to == 4 ? "Vendra2" : "Vendra") << what;
    }
}

TEST_F(Wanted, PagesOutsideTheBookShowNothing) {
    for (const int page : {5, 7, -1}) {
        game().opt_vendra = page;
        park();
        // Taken after parking, so the comparison covers everything state() reports, the camera
        // included.
        const auto before = state();
        game().Book_vendra();
        EXPECT_EQ(state(), before) << page;
    }
    game().opt_vendra = 7;
    // Left from 7 is a plain step down, not a wrap. Page 6 is outside the book too, so the camera
    // stays where the loop last parked it.
    game().Vendra_left();
    EXPECT_EQ(game().opt_vendra, 6);
    EXPECT_TRUE(parked());
}

TEST_F(Wanted, TheBookIsBrowsedFromTheOfficeAndLeftForIt) {
    run("call Eldrun");
    ASSERT_EQ(screen(), "office");
    run("tap office_book");
    EXPECT_EQ(screen(), "wanted_list");
    EXPECT_EQ(label("text_goal"), "Brakko \n\n Reward: 500 Re");
    run("tap book_left");
    EXPECT_EQ(label("text_goal"), "Kobal \n\n Reward: 2000 Re");
    // The book stands on page 4 after the left arrow: the first tap wraps to page 0, the second
    // reaches Corran on page 1.
    run("tap book_right");
    run("tap book_right");
    EXPECT_EQ(label("text_goal"), "Corran \n\n Reward: 500 Re");
    run("tap book_back");
    EXPECT_EQ(screen(), "office");
}

// The posters are drawn with the stars and the reward the book counts and pays: a change to the
// targets that the art does not follow shows a page promising the wrong thing.
TEST(WantedPosters, ShowTheStarsAndTheRewardTheBookPays) {
    const auto looks = toml::parse_file(std::string(CORVANE_CONTENT_DIR) + "/looks.toml");
    const auto* order = looks["wanted"]["order"].as_array();
    const auto* stars = looks["wanted"]["stars"].as_array();
    const auto* rewards = looks["wanted"]["rewards"].as_array();
    // as_array gives null for a key that is absent or not an array, so this must come before the
    // sizes are read.
    ASSERT_TRUE(order && stars && rewards);
    // Equal sizes make every index in the loop valid for all three arrays, and also catch a poster
    // with no target behind it.
    ASSERT_EQ(order->size(), targets::kPages.size());
    ASSERT_EQ(stars->size(), targets::kPages.size());
    ASSERT_EQ(rewards->size(), targets::kPages.size());
    for (std::size_t i = 0; i < targets::kPages.size(); ++i) {
        const Target& t = *targets::kPages[i];
        // Entries are matched by position, so the arrays must follow the order of kPages. One that
        // cannot be read as the wanted type is compared as an empty string or 0.
        EXPECT_EQ((*order)[i].value_or(std::string()), t.id) << i;
        EXPECT_EQ((*stars)[i].value_or(0), t.levels) << t.id;
        EXPECT_EQ((*rewards)[i].value_or(0), t.reward) << t.id;
    }
}
