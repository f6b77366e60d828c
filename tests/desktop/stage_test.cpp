// The desktop stage drawn by the software renderer into a plain surface: where the region lands
// in windows of any shape, which control a tap reaches, what disabled, pressed and missing art
// look like, how a screen fades, that text is made again only when it changes, and what a
// screen left behind lets go of.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <map>
#include <fstream>

#include "platform/sdl/advert_screen.h"
#include "platform/sdl/art.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/stage.h"
#include "platform/sdl/text.h"

namespace fs = std::filesystem;

namespace {

struct Log : platform::Log {
    void line(std::string_view t) override { lines.emplace_back(t); }
    std::vector<std::string> lines;
};

TEST(Letterbox, FitsTheRegionWholeAndMapsPointsBothWays) {
    struct Case {
        int out_w, out_h, win_w, win_h;
        float scale, left, top;
    };
    for (const Case c : {Case{1600, 900, 1600, 900, 1.0f, 0, 0}, Case{1920, 1080, 1920, 1080, 1.2f, 0, 0},
                         Case{1000, 900, 1000, 900, 0.625f, 0, 168.75f},    // taller: bars above and below
                         Case{2000, 900, 2000, 900, 1.0f, 200, 0},          // wider: bars left and right
                         Case{2560, 1440, 1280, 720, 1.6f, 0, 0}}) {        // two pixels per point
        const auto b = sdl::Letterbox::fit(c.out_w, c.out_h, c.win_w, c.win_h);
        EXPECT_FLOAT_EQ(b.scale, c.scale) << c.out_w << "x" << c.out_h;
        EXPECT_NEAR(b.left, c.left, 0.01);
        EXPECT_NEAR(b.top, c.top, 0.01);
        // A point of the region goes to the window and comes back where it was.
        const auto [wx, wy] = b.to_window(1234, 567);
        const auto back = b.from_window(wx, wy);
        ASSERT_TRUE(back);
        EXPECT_NEAR(back->first, 1234, 0.01);
        EXPECT_NEAR(back->second, 567, 0.01);
    }
    const auto tall = sdl::Letterbox::fit(1000, 900, 1000, 900);
    EXPECT_FALSE(tall.from_window(500, 100));  // on the bar above the region
    EXPECT_FALSE(tall.from_window(500, 800));  // on the bar below
}

class StageTest : public ::testing::Test {
protected:
    StageTest() {
        art_dir_ = fs::temp_directory_path() / ("corvane-art-" + std::to_string(::getpid()));
        fs::create_directories(art_dir_ / "seen");
        // A plain red square stands for the artist's picture.
        std::ofstream(art_dir_ / "seen" / "0.svg")
            << "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
               "<rect width='100' height='100' fill='#ff0000'/></svg>";
        // A smaller green square, clear around it.
        std::ofstream(art_dir_ / "seen" / "1.svg")
            << "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
               "<rect x='25' y='25' width='50' height='50' fill='#00ff00'/></svg>";

        platform::ScreenSpec menu;
        menu.name = "menu";
        menu.background = "menu";
        menu.fade = 0;
        menu.labels = {{{"title", -1}, {100, 600, 600, 80}, 40, "left", "#ffffff", "Hello"},
                       {{"shut_caption", -1}, {920, 220, 360, 70}, 40, "center", "#ffffff", "WWWWWW"}};
        // "pair" lies partly over "pic": its green square covers 950-1050 x 600-700.
        menu.images = {{{"pic", -1}, {800, 500, 200, 200}, "seen[0]"},
                       {{"pair", -1}, {900, 550, 200, 200}, "seen[1]"},
                       {{"ghost", -1}, {1100, 500, 200, 200}, "missing[2]"}};
        menu.buttons = {{"under", "Under", {}, {100, 100, 400, 200}, "Under", "", false},
                        {"over", "Over", {}, {300, 150, 400, 200}, "Over", "", false},
                        {"shut", "Shut", {}, {900, 100, 400, 200}, "Shut", "", false}};
        platform::ScreenSpec panel;
        panel.name = "panel";
        panel.y = -1000;
        panel.pair = 0;
        panel.fade = 1;
        panel.labels = {{{"nameTextbox", 0}, {60, 600, 700, 54}, 34, "left", "#ffd27f", ""},
                        {{"dialogTextbox", 0}, {60, 662, 1480, 214}, 30, "left", "#f4e9d0", ""}};
        panel.buttons = {{"panel_continue", "Next", {}, {0, 0, 1600, 900}, "", "", true}};
        layout_.screens = {menu, panel};
        // The menu, or the panel, held half faded; the menu's two pictures held at an opacity.
        auto hold = [](const char* target, float v) { return platform::TweenSpec{target, "opacity", v, v, 0, 1}; };
        layout_.fades = {{0,
                          {{"Half", 1, {hold("screen", 0.5f)}, {}},
                           {"Hidden", 1, {hold("pic", 0), hold("pair", 0)}, {}},
                           {"Pictures", 1, {hold("pic", 0.5f), hold("pair", 0.5f)}, {}},
                           {"HalfPictures", 1, {hold("screen", 0.5f), hold("pic", 0.5f), hold("pair", 0.5f)}, {}}}},
                         {1, {{"Half", 1, {hold("screen", 0.5f)}, {}}}}};

        target_ = SDL_CreateRGBSurfaceWithFormat(0, 1600, 900, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(target_);
        art_ = std::make_unique<sdl::Art>(renderer_, art_dir_.string(), log_);
        fonts_ = std::make_unique<sdl::Fonts>(log_);
        stage_ = std::make_unique<sdl::Stage>(layout_, log_);
        for (const auto& s : layout_.screens) {
            for (const auto& l : s.labels) labels_.push_back(stage_->add_label(s, l));
            for (const auto& i : s.images) stage_->add_image(s, i);
            for (const auto& b : s.buttons)
                buttons_.push_back(static_cast<sdl::SButton*>(stage_->add_button(s, b, [this, n = b.name] { taps_.push_back(n); })));
        }
        fade_ = stage_->add_animation(layout_.fades[0], [](std::string_view) {});
        panel_fade_ = stage_->add_animation(layout_.fades[1], [](std::string_view) {});
    }
    ~StageTest() override {
        stage_.reset();
        art_.reset();
        fonts_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(target_);
        fs::remove_all(art_dir_);
    }

    void draw(int w = 1600, int h = 900) {
        stage_->draw(renderer_, sdl::Letterbox::fit(w, h, w, h), *art_, *fonts_);
        SDL_RenderPresent(renderer_);
        art_->end_frame();
    }
    Uint32 pixel(int x, int y) const {
        return static_cast<const Uint32*>(target_->pixels)[y * target_->pitch / 4 + x] & 0xffffffu;
    }
    std::string hit(float x, float y) const {
        const auto* b = stage_->hit(x, y);
        return b ? b->spec.name : "";
    }
    sdl::SButton* button(const std::string& name) {
        for (auto* b : buttons_)
            if (b->spec.name == name) return b;
        return nullptr;
    }

    fs::path art_dir_;
    platform::SceneLayout layout_;
    Log log_;
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<sdl::Art> art_;
    std::unique_ptr<sdl::Fonts> fonts_;
    std::unique_ptr<sdl::Stage> stage_;
    std::vector<platform::Label*> labels_;
    std::vector<sdl::SButton*> buttons_;
    std::vector<std::string> taps_;
    platform::Animation* fade_ = nullptr;
    platform::Animation* panel_fade_ = nullptr;
};

TEST_F(StageTest, ATapReachesTheTopmostEnabledControlOfTheScreenInView) {
    button("shut")->set_enabled(false);
    struct Case {
        float x, y;
        const char* control;
    };
    for (const Case c : {Case{150, 150, "under"}, Case{400, 200, "over"},  // overlap: the later one is on top
                         Case{650, 330, "over"}, Case{1000, 200, ""},       // disabled: nothing
                         Case{1500, 800, ""}})
        EXPECT_EQ(hit(c.x, c.y), c.control) << c.x << "," << c.y;
    button("over")->set_enabled(false);
    EXPECT_EQ(hit(400, 200), "under");  // a disabled control lets the tap through to the one below

    // A dialogue panel: its continue control answers anywhere on it.
    stage_->camera()->set_position({0, -1000, 0});
    for (const auto& [x, y] : {std::pair{1.0f, 1.0f}, {800.0f, 450.0f}, {1599.0f, 899.0f}, {100.0f, 700.0f}})
        EXPECT_EQ(hit(x, y), "panel_continue");
}

TEST_F(StageTest, ADisabledButtonLooksDisabledCaptionLabelIncluded) {
    // The brightest pixel of a box of the target, by its green channel.
    auto brightest = [this](int x0, int y0, int x1, int y1) {
        int best = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) best = std::max(best, static_cast<int>((pixel(x, y) >> 8) & 255));
        return best;
    };
    draw();
    const Uint32 enabled_frame = pixel(1100, 130);
    const int enabled_caption = brightest(920, 220, 1280, 290);
    button("shut")->set_enabled(false);
    draw();
    EXPECT_NE(pixel(1100, 130), enabled_frame);
    // The label laid over the button as its caption greys out with it.
    EXPECT_LT(brightest(920, 220, 1280, 290), enabled_caption * 3 / 4);
}

TEST_F(StageTest, PicturesComeFromTheirFilesAndAMissingOneDrawsAPlaceholderLoggedOnce) {
    for (int i = 0; i < 5; ++i) draw();
    EXPECT_EQ(pixel(900, 600), 0xff0000u);  // seen[0] is red
    const Uint32 ghost = pixel(1200, 600), bare = pixel(1500, 880);
    EXPECT_NE(ghost, bare);  // something stands in for missing[2]
    EXPECT_NE(ghost, 0u);
    int mentions = 0;
    for (const auto& l : log_.lines) mentions += l.find("missing/2.svg") != std::string::npos;
    EXPECT_EQ(mentions, 1);
}

TEST_F(StageTest, TheScreenInViewKeepsItsPicturesThroughFramesThatDrawNothing) {
    // A budget smaller than the screen's pictures: only what the last drawn frame showed is safe.
    art_ = std::make_unique<sdl::Art>(renderer_, art_dir_.string(), log_, 1);
    draw();
    const int made = art_->rasterised();
    ASSERT_GT(made, 0);
    for (int i = 0; i < 5; ++i) art_->end_frame();  // frames where nothing changed are not drawn
    draw();
    EXPECT_EQ(art_->rasterised(), made);  // nothing was evicted and made again
    EXPECT_EQ(pixel(900, 600), 0xff0000u);
    // Another screen in view: what the menu showed may go now.
    stage_->camera()->set_position({0, -1000, 0});
    draw();
    draw();
    stage_->camera()->set_position({0, 0, 0});
    draw();
    EXPECT_GT(art_->rasterised(), made);
}

TEST_F(StageTest, AFrameThatShowsNoPictureKeepsNoneBeyondTheBudget) {
    // As while a video covers the screen: what the screen before it showed may go at once.
    art_ = std::make_unique<sdl::Art>(renderer_, art_dir_.string(), log_, 1);
    draw();
    ASSERT_GT(art_->bytes(), 0u);
    stage_->camera()->set_position({5000, 5000, 0});  // no screen there
    draw();
    EXPECT_EQ(art_->bytes(), 0u);
}

TEST_F(StageTest, AScreenLeftLetsGoOfItsTextAndShowsItTheSameOnReturn) {
    auto* title = static_cast<sdl::SLabel*>(labels_[0]);
    auto region = [this] {
        std::vector<Uint32> px;
        for (int y = 600; y < 680; ++y)
            for (int x = 100; x < 700; ++x) px.push_back(pixel(x, y));
        return px;
    };
    draw();
    ASSERT_NE(title->cache.texture, nullptr);
    ASSERT_NE(button("shut")->caption.texture, nullptr);
    const auto shown = region();
    stage_->camera()->set_position({0, -1000, 0});
    draw();
    EXPECT_EQ(title->cache.texture, nullptr);
    EXPECT_EQ(button("shut")->caption.texture, nullptr);
    stage_->camera()->set_position({0, 0, 0});
    draw();
    EXPECT_EQ(title->cache.renders, 2);
    EXPECT_EQ(region(), shown);
}

TEST_F(StageTest, TextIsMadeAgainOnlyWhenItOrItsSizeChanges) {
    auto* title = static_cast<sdl::SLabel*>(labels_[0]);
    draw();
    draw();
    EXPECT_EQ(title->cache.renders, 1);
    const auto before = stage_->revision();
    title->set_text("Hello");
    EXPECT_EQ(stage_->revision(), before);  // the same text changes nothing
    draw();
    EXPECT_EQ(title->cache.renders, 1);
    title->set_text("Hello again");
    EXPECT_NE(stage_->revision(), before);
    draw();
    draw();
    EXPECT_EQ(title->cache.renders, 2);
    draw(800, 450);  // the window shrank: the text is made at its new size
    EXPECT_EQ(title->cache.renders, 3);
}

TEST_F(StageTest, LongTextShrinksToFitItsBoxAndKeepsItsLineBreaks) {
    stage_->camera()->set_position({0, -1000, 0});
    auto* line = static_cast<sdl::SLabel*>(labels_[3]);
    std::string text;
    for (int i = 0; i < 60; ++i) text += "a rather long line of dialogue ";
    line->set_text(text);
    draw();
    ASSERT_NE(line->cache.texture, nullptr);
    EXPECT_LE(line->cache.h, 214);
    EXPECT_LE(line->cache.w, 1480);
    EXPECT_LT(line->cache.drawn_px, 30);  // shrunk from its size
    line->set_text("one\ntwo\nthree");
    draw();
    EXPECT_EQ(line->cache.drawn_px, 30);
    EXPECT_GT(line->cache.h, 3 * 30);  // three lines
}

TEST_F(StageTest, FewFontSizesStayOpenAndAClosedOneDrawsTheSameAgain) {
    auto pixels = [](SDL_Surface* s) {
        std::vector<Uint32> px;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) px.push_back(static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x]);
        SDL_FreeSurface(s);
        return px;
    };
    const SDL_Color ink{244, 233, 208, 255};
    const auto first = pixels(fonts_->render("Hello there", 40, 800, 200, sdl::Align::Left, ink));
    // A long text in a small box shrinks through a size at every step.
    std::string text;
    for (int i = 0; i < 40; ++i) text += "a rather long line ";
    SDL_FreeSurface(fonts_->render(text, 60, 300, 60, sdl::Align::Left, ink));
    EXPECT_LE(fonts_->open_sizes(), sdl::Fonts::kOpenSizes);
    EXPECT_EQ(pixels(fonts_->render("Hello there", 40, 800, 200, sdl::Align::Left, ink)), first);
}

TEST_F(StageTest, APressedButtonSinksAndStaysDownAMomentAfterItsRelease) {
    // The top edge of "shut" (900, 100 - 400 x 200) is frame at rest; pressed, the frame shrinks
    // and drops, and the background shows there.
    draw();
    const Uint32 rest = pixel(1100, 104);
    stage_->press(button("shut"));
    draw();
    const Uint32 down = pixel(1100, 104);
    EXPECT_NE(down, rest);
    stage_->press(nullptr);  // released: still drawn down for a moment
    stage_->advance(0.05f);
    draw();
    EXPECT_EQ(pixel(1100, 104), down);
    stage_->advance(0.2f);
    draw();
    EXPECT_EQ(pixel(1100, 104), rest);
}

TEST_F(StageTest, AFadeDarkensTheFinishedScreenNotEachLayer) {
    for (int i = 0; i < 3; ++i) draw();
    const Uint32 full = pixel(900, 600);
    ASSERT_EQ(full, 0xff0000u);
    fade_->play("Half");
    draw();
    // The red picture at half brightness, with nothing of the background behind it mixed in.
    const Uint32 half = pixel(900, 600);
    EXPECT_NEAR(static_cast<int>(half >> 16), 128, 2);
    EXPECT_EQ(half & 0xffffu, 0u);
}

// Pictures fading on their own, alone or as the screen fades too, mix with what lies under them
// as they would painted one over the other at their opacities, where they overlap too.
TEST_F(StageTest, FadingPicturesMixWithWhatLiesUnderThemAndWithEachOther) {
    fade_->play("Hidden");
    draw();
    draw();
    const Uint32 red_only = pixel(850, 560), both = pixel(975, 650), green_only = pixel(1025, 650);
    auto at = [](Uint32 p, int shift) { return static_cast<int>((p >> shift) & 255); };
    for (const auto& [clip, screen] : {std::pair{"Pictures", 1.0f}, std::pair{"HalfPictures", 0.5f}}) {
        fade_->play(clip);
        for (int frame = 0; frame < 2; ++frame) {  // painted, then laid in again
            draw();
            for (int shift : {16, 8, 0}) {
                const int red = shift == 16 ? 255 : 0, green = shift == 8 ? 255 : 0;
                EXPECT_NEAR(at(pixel(850, 560), shift), screen * (at(red_only, shift) + red) / 2, 3) << clip << shift;
                EXPECT_NEAR(at(pixel(1025, 650), shift), screen * (at(green_only, shift) + green) / 2, 3) << clip << shift;
                // Red over the ground at half, then green over that at half.
                EXPECT_NEAR(at(pixel(975, 650), shift), screen * ((at(both, shift) + red) / 2.0f + green) / 2, 3)
                    << clip << shift;
            }
        }
    }
}

TEST_F(StageTest, EachScreenThatFadesShowsItselfNotTheLastOneThatFaded) {
    fade_->play("Half");
    draw();
    draw();
    ASSERT_NEAR(static_cast<int>(pixel(900, 600) >> 16), 128, 2);  // the menu's red picture, half faded
    stage_->camera()->set_position({0, -1000, 0});
    panel_fade_->play("Half");
    draw();
    EXPECT_LT(static_cast<int>(pixel(900, 600) >> 16), 100);  // the panel has no red picture
    stage_->camera()->set_position({0, 0, 0});
    fade_->play("Half");
    draw();
    EXPECT_NEAR(static_cast<int>(pixel(900, 600) >> 16), 128, 2);
}

// Pictures drawn on worker threads, with a budget smaller than one picture: the last screen's
// picture stays until the next one of its size arrives, which then takes over its texture.
TEST_F(StageTest, APictureOnItsWayTakesOverTheTextureOfTheOneItReplaces) {
    std::ofstream(art_dir_ / "seen" / "2.svg")
        << "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
           "<rect width='100' height='100' fill='#00ff00'/></svg>";
    sdl::Art art(renderer_, art_dir_.string(), log_, 1);
    art.rasterise_in_background(true);
    auto arrive = [&art](const char* file) {
        for (int i = 0; i < 500 && art.busy(); ++i) {
            SDL_Delay(2);
            art.collect();
        }
        return art.fit(file, 200, 200, sdl::ArtKind::Picture);
    };
    // Each frame is drawn, as the stage draws them.
    art.drawing();
    EXPECT_FALSE(art.fit("seen/0.svg", 200, 200, sdl::ArtKind::Picture));  // on its way
    const sdl::Texture red = arrive("seen/0.svg");
    ASSERT_TRUE(red);
    art.end_frame();
    const std::size_t one = art.bytes();
    // The next screen asks for its picture: the red one is not evicted meanwhile.
    art.drawing();
    EXPECT_FALSE(art.fit("seen/2.svg", 200, 200, sdl::ArtKind::Picture));
    art.end_frame();
    EXPECT_EQ(art.bytes(), one);
    art.drawing();
    const sdl::Texture green = arrive("seen/2.svg");
    ASSERT_TRUE(green);
    EXPECT_EQ(green.texture, red.texture);
    EXPECT_EQ(art.bytes(), one);
    const SDL_Rect at{0, 0, 200, 200};
    SDL_RenderCopy(renderer_, green.texture, nullptr, &at);
    SDL_RenderPresent(renderer_);
    EXPECT_EQ(pixel(100, 100), 0x00ff00u);
    art.end_frame();
    EXPECT_FALSE(art.fit("seen/0.svg", 200, 200, sdl::ArtKind::Picture));  // gone: drawn again when asked for
}

TEST_F(StageTest, ADialoguePanelMarksThatATapGoesOn) {
    stage_->camera()->set_position({0, -1000, 0});
    draw();
    // The mark sits in the text box's bottom-right corner (a placeholder here: no art for it),
    // and the box is bare beside it.
    EXPECT_NE(pixel(1502, 846), pixel(1400, 846));
    int mentions = 0;
    for (const auto& l : log_.lines) mentions += l.find("ui/continue.svg") != std::string::npos;
    EXPECT_EQ(mentions, 1);
}

// The house advert says its line and counts down in words of the player's language; without
// words it still counts the seconds.
TEST(HouseAdvert, SaysItsLineAndCountsDownInWords) {
    const std::map<std::string, std::string, std::less<>> words = {
        {"advert.coats", "Coats for every weather"}, {"advert.reward_in", "Reward in {0} s"},
        {"advert.ends_in", "Advert: {0} s left"}, {"advert.reward_ready", "Reward earned: tap ✕"}};
    sdl::AdvertScreen screen;
    screen.set_adverts({{"backgrounds/shop.svg", "velko/2.svg", 5, "advert.coats"}});
    screen.set_words([&](std::string_view id) {
        const auto it = words.find(id);
        return it == words.end() ? std::string() : it->second;
    });
    struct Step {
        float advance;
        const char* says;
    };
    bool watched = false;
    screen.present(true, [&](bool w) { watched = w; });
    EXPECT_EQ(screen.copy(), "Coats for every weather");
    for (const Step step : {Step{0, "Reward in 5 s"}, {0.4f, "Reward in 5 s"}, {4.0f, "Reward in 1 s"},
                            {0.7f, "Reward earned: tap ✕"}}) {
        screen.advance(step.advance);
        EXPECT_EQ(screen.countdown_text(), step.says);
    }
    screen.finish();
    EXPECT_TRUE(watched);
    screen.present(false, [](bool) {});
    EXPECT_EQ(screen.countdown_text(), "Advert: 5 s left");
    screen.advance(5);
    EXPECT_EQ(screen.countdown_text(), "");  // nothing to wait for: the close is there
    screen.finish();
    screen.set_words(nullptr);
    screen.present(true, [](bool) {});
    EXPECT_EQ(screen.countdown_text(), "5");
    EXPECT_EQ(screen.copy(), "");
}

}  // namespace
