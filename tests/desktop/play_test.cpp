// Runs played through the real window under Xvfb: real clicks on the controls, the whole
// introduction, the first hero, the town, home and back, a duel through its real clips; each
// answer, the game state and what each screenshot shows.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "frame/content_files.h"
#include "platform/sdl/letterbox.h"
#include "tests/desktop/game_process.h"
#include "tests/desktop/xvfb.h"

#ifndef CORVANE_BINARY
#define CORVANE_BINARY "corvane"
#endif
#ifndef CORVANE_LSAN_SUPPRESSIONS
#define CORVANE_LSAN_SUPPRESSIONS "/dev/null"
#endif
#ifndef CORVANE_CONTENT_DIR
#define CORVANE_CONTENT_DIR "content"
#endif

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const platform::SceneLayout& layout() {
    static const platform::SceneLayout l = [] {
        Problems problems;
        auto loaded = load_layout(CORVANE_CONTENT_DIR, problems);
        if (!loaded) std::abort();
        return std::move(*loaded);
    }();
    return l;
}

platform::Rect rect_of(const std::string& button) {
    for (const auto& s : layout().screens)
        for (const auto& b : s.buttons)
            if (b.name == button) return b.rect;
    ADD_FAILURE() << "no button " << button;
    return {};
}

struct Session {
    std::vector<json> answers;
    int status = -1;
    std::string log;
};

class Played : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Xvfb::available()) GTEST_SKIP() << "Xvfb is not installed (tools/setup.sh installs it)";
        xvfb_ = std::make_unique<Xvfb>();
        ASSERT_TRUE(xvfb_->ok()) << "Xvfb did not start";
        dir_ = fs::temp_directory_path() / ("corvane-play-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data");
    }
    void TearDown() override {
        std::error_code ec;
        if (!HasFailure()) fs::remove_all(dir_, ec);
    }

    Session play(const std::vector<std::string>& script, const std::string& window = "1280x720") {
        const auto file = dir_ / "script.txt";
        std::ofstream out(file);
        for (const auto& line : script) out << line << '\n';
        out.close();
        // Under the sanitizers, leaks inside the system's X and D-Bus libraries are not ours.
        const std::string command = "env " + xvfb_->env() + " LSAN_OPTIONS=suppressions=" CORVANE_LSAN_SUPPRESSIONS " " +
                                    CORVANE_BINARY + " --script " + file.string() +
                                    " --data-dir " + (dir_ / "data").string() + " --seed 3 --window " + window +
                                    " 2>" + (dir_ / "log.txt").string();
        Session run;
        FILE* p = ::popen(command.c_str(), "r");
        if (!p) return run;
        char buf[1 << 16];
        std::string line;
        while (std::fgets(buf, sizeof buf, p)) {
            line += buf;
            if (!line.empty() && line.back() == '\n') {
                run.answers.push_back(json::parse(line, nullptr, false));
                line.clear();
            }
        }
        const int status = ::pclose(p);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream log(dir_ / "log.txt");
        std::stringstream s;
        s << log.rdbuf();
        run.log = s.str();
        return run;
    }

    std::string shot(const std::string& name) const { return (dir_ / (name + ".png")).string(); }

    // The game on the other end of a pipe, answering one command at a time, so the next command
    // can depend on what the last answer said.
    std::unique_ptr<GameProcess> live(const std::string& window = "1280x720") {
        std::vector<std::string> env;
        std::istringstream vars(xvfb_->env());
        for (std::string v; vars >> v;) env.push_back(v);
        return std::make_unique<GameProcess>(
            std::vector<std::string>{"--script", "-", "--data-dir", (dir_ / "data").string(), "--window", window}, env,
            dir_ / "log.txt");
    }
    std::string log() const {
        std::ifstream in(dir_ / "log.txt");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::unique_ptr<Xvfb> xvfb_;
    fs::path dir_;
};

// A screenshot, read back as 32-bit pixels.
class Shot {
public:
    explicit Shot(const std::string& file) {
        if (SDL_Surface* s = IMG_Load(file.c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(s);
        }
    }
    ~Shot() { SDL_FreeSurface(surface_); }
    bool ok() const { return surface_ != nullptr; }
    int w() const { return surface_->w; }
    int h() const { return surface_->h; }

    // The pixel at a point in screen units.
    Uint32 at(float ux, float uy) const {
        const auto box = sdl::Letterbox::fit(w(), h(), w(), h());
        const int x = static_cast<int>(box.left + ux * box.scale), y = static_cast<int>(box.top + uy * box.scale);
        return static_cast<const Uint32*>(surface_->pixels)[y * surface_->pitch / 4 + x] & 0xffffffu;
    }
    Uint32 centre_of(const platform::Rect& r) const { return at(r.x + r.w / 2, r.y + r.h / 2); }
    Uint32 pixel(int x, int y) const { return static_cast<const Uint32*>(surface_->pixels)[y * surface_->pitch / 4 + x] & 0xffffffu; }

    // Spread of brightness over a grid of the whole frame: a blank frame has none.
    double variance() const {
        double sum = 0, sq = 0;
        int n = 0;
        for (int y = 0; y < h(); y += 7)
            for (int x = 0; x < w(); x += 7) {
                const Uint32 p = static_cast<const Uint32*>(surface_->pixels)[y * surface_->pitch / 4 + x];
                const double v = ((p >> 16) & 255) * 0.3 + ((p >> 8) & 255) * 0.59 + (p & 255) * 0.11;
                sum += v;
                sq += v * v;
                ++n;
            }
        const double mean = sum / n;
        return sq / n - mean * mean;
    }

private:
    SDL_Surface* surface_ = nullptr;
};

// The frame shows a screen: not blank, and the control drawn where the layout puts it stands
// out from the bare background.
void expect_screen(const std::string& file, const std::string& control, float bare_x, float bare_y) {
    Shot s(file);
    ASSERT_TRUE(s.ok()) << file;
    EXPECT_EQ(s.w(), 1280);
    EXPECT_EQ(s.h(), 720);
    EXPECT_GT(s.variance(), 20.0) << file << " looks blank";
    EXPECT_NE(s.centre_of(rect_of(control)), s.at(bare_x, bare_y)) << file << ": " << control << " is not drawn";
}

}  // namespace

TEST_F(Played, AFirstRunThroughTheWindowReachesHomeAndBack) {
    std::vector<std::string> script = {"state", "shot " + shot("language"), "tap Lang_Eng", "clips end",
                                       "shot " + shot("intro"), "state"};
    for (int i = 0; i < 47; ++i) script.push_back("next");
    script.insert(script.end(), {"state", "clips end", "shot " + shot("first_choice"), "tap Firstchoice_Velko",
                                 "clips end", "shot " + shot("town"), "tap town4_memorial", "tap town4_home",
                                 "clips end", "shot " + shot("home"), "state", "tap home_leave", "state"});
    const Session run = play(script);
    ASSERT_EQ(run.status, 0) << run.log;
    ASSERT_EQ(run.answers.size(), script.size()) << run.log;
    std::size_t i = 0;
    auto answer = [&](const std::string& command) {
        EXPECT_EQ(script[i], command);
        return run.answers[i++];
    };

    const json first = answer("state");
    EXPECT_EQ(first["screen"], "language");
    EXPECT_EQ(first["fields"]["lang"], "none");
    EXPECT_EQ(answer(script[i])["ok"], true);  // shot
    EXPECT_EQ(answer("tap Lang_Eng")["screen"], "intro");
    answer("clips end");
    EXPECT_EQ(answer(script[i])["ok"], true);
    const json intro = answer("state");
    EXPECT_EQ(intro["fields"]["lang"], "eng");
    EXPECT_EQ(intro["dialogue"]["pair"], 0);
    EXPECT_FALSE(intro["dialogue"]["line"].get<std::string>().empty());
    for (int n = 0; n < 47; ++n) {
        const json a = answer("next");
        ASSERT_FALSE(a.contains("error")) << "next " << n << ": " << a.dump();
        EXPECT_EQ(a["screen"], n < 46 ? "intro" : "first_choice") << "next " << n;
    }
    const json chosen = answer("state");
    EXPECT_EQ(chosen["screen"], "first_choice");
    EXPECT_EQ(chosen["fields"]["next"], 0);
    answer("clips end");
    answer(script[i]);
    EXPECT_EQ(answer("tap Firstchoice_Velko")["screen"], "present_town");
    answer("clips end");
    answer(script[i]);
    // The memorial way is shut for a new hero: a click on it is refused.
    EXPECT_EQ(answer("tap town4_memorial")["error"], "\"town4_memorial\" is disabled");
    EXPECT_EQ(answer("tap town4_home")["screen"], "home");
    answer("clips end");
    answer(script[i]);
    const json home = answer("state");
    EXPECT_EQ(home["fields"]["player"], "velko");
    EXPECT_EQ(home["sv"]["player"], "velko");
    EXPECT_EQ(home["images"]["image_home"], "velko[2]");
    EXPECT_EQ(answer("tap home_leave")["screen"], "present_town");
    EXPECT_EQ(answer("state")["screen"], "present_town");

    expect_screen(shot("language"), "Lang_Eng", 800, 860);
    expect_screen(shot("first_choice"), "Firstchoice_Velko", 800, 860);
    expect_screen(shot("town"), "town4_home", 800, 860);
    expect_screen(shot("home"), "home_leave", 800, 860);
    {
        // The introduction: portraits in their seats and the text box under the line.
        Shot s(shot("intro"));
        ASSERT_TRUE(s.ok());
        EXPECT_GT(s.variance(), 20.0);
        EXPECT_NE(s.at(250, 300), s.at(800, 20)) << "no portrait in the first seat";
        EXPECT_NE(s.at(1400, 850), s.at(800, 20)) << "no text box";
    }
    // Closing the window at the end of the script saved the game.
    EXPECT_TRUE(fs::exists(dir_ / "data" / "Save.json"));
}

// In a window of another shape the region is letterboxed, and clicks still land on the control
// they aim at.
TEST_F(Played, ClicksLandInALetterboxedWindow) {
    const Session run = play({"tap Lang_Portu", "clips end", "shot " + shot("tall"), "state"}, "900x900");
    ASSERT_EQ(run.status, 0) << run.log;
    ASSERT_EQ(run.answers.size(), 4u) << run.log;
    EXPECT_EQ(run.answers[0]["screen"], "intro") << run.answers[0].dump();
    EXPECT_EQ(run.answers[3]["fields"]["lang"], "portu");
    Shot s(shot("tall"));
    ASSERT_TRUE(s.ok());
    ASSERT_EQ(s.w(), 900);
    // A 900 x 506 region in the middle, black bars above and below it.
    for (int x : {0, 450, 899}) {
        EXPECT_EQ(s.pixel(x, 5), 0u);
        EXPECT_EQ(s.pixel(x, 894), 0u);
    }
    EXPECT_NE(s.pixel(450, 450), 0u);
}

// The app's life driven in the window: a pause writes the save, a restart loads scene 1 again
// from it, and a closed app refuses everything but a restart.
TEST_F(Played, PauseQuitAndRestartInTheWindowKeepTheSave) {
    const Session run = play({"tap Lang_Rus", "pause", "quit", "next", "restart", "state"});
    ASSERT_EQ(run.status, 0) << run.log;
    ASSERT_EQ(run.answers.size(), 6u) << run.log;
    EXPECT_EQ(run.answers[0]["screen"], "intro");
    EXPECT_TRUE(run.answers[3].contains("error"));
    const json& s = run.answers[5];
    EXPECT_EQ(s["sv"]["lang"], "rus");
    EXPECT_EQ(s["screen"], "intro");  // a language but no hero yet: the introduction again
    EXPECT_EQ(s["fields"]["next"], 1);
}

// An outcome video plays on the video screen under lowered music, runs to its end by itself,
// and its end binding (the close) restores the music and moves the duel's state on.
TEST_F(Played, AnOutcomeVideoPlaysToItsEndAndItsEndBindingRuns) {
    std::vector<std::string> script = {"call Lang_Eng", "call FirstСhoice", "tap Firstchoice_Velko",
                                       "set enemy hadrel", "set quest_velko 5", "video play velko_win_hadrel"};
    // A few frames into the four-second video, then long enough for it to finish.
    for (int i = 0; i < 30; ++i) script.push_back("frame");
    script.insert(script.end(), {"state", "shot " + shot("video")});
    for (int i = 0; i < 300; ++i) script.push_back("frame");
    script.push_back("state");
    const Session run = play(script);
    ASSERT_EQ(run.answers.size(), script.size()) << run.log;
    const json& during = run.answers[36];
    EXPECT_EQ(during["screen"], "video");
    EXPECT_EQ(during["video"], "velko_win_hadrel");
    EXPECT_FLOAT_EQ(during["music_volume"].get<float>(), 0.15f);
    Shot frame(shot("video"));
    ASSERT_TRUE(frame.ok());
    EXPECT_GT(frame.variance(), 20.0) << "the video screen shows no picture";

    const json& after = run.answers.back();
    EXPECT_TRUE(after["video"].is_null()) << run.log;
    EXPECT_FLOAT_EQ(after["music_volume"].get<float>(), 0.3f);
    EXPECT_EQ(after["fields"]["quest_velko"], 7);  // the close's row for a won duel
    EXPECT_EQ(run.log.find("video:"), std::string::npos) << run.log;
}

// A duel as a player meets it, with nothing hurried: the row comes up while the sign buttons
// are locked, the ink hides it before they come on, and the signs read off the screen earlier,
// tapped in order, win it.
TEST_F(Played, ADuelPlaysThroughItsRealClips) {
    auto game = live();
    for (const char* c : {"call Lang_Eng", "call FirstСhoice", "tap Firstchoice_Velko", "set enemy hadrel",
                          "set quest_velko 3", "set combo 3", "call Print"})
        ASSERT_FALSE(game->ask(c).contains("error")) << c;
    for (int i = 0; i < 30; ++i) game->ask("frame");
    // Half a second in: the three middle signs are up and nothing can be tapped yet.
    json shown = game->ask("state");
    ASSERT_EQ(shown["screen"], "signs") << log();
    EXPECT_EQ(shown["clips"]["15"], "Combo3");
    for (int k = 0; k < 12; ++k) EXPECT_FALSE(shown["buttons"]["Hand" + std::to_string(k)].get<bool>()) << k;
    std::vector<int> signs;
    for (int slot = 1; slot <= 3; ++slot) {
        const std::string picture = shown["images"]["image_combo" + std::to_string(slot)];
        signs.push_back(std::stoi(picture.substr(picture.find('[') + 1)));
    }
    ASSERT_EQ(game->ask("shot " + shot("shown"))["ok"], true);

    // The clip runs out by itself (some seconds of real time); then the buttons come on.
    json now;
    for (int i = 0; i < 1200; ++i) {
        now = game->ask("state");
        if (now["buttons"]["Hand0"].get<bool>()) break;
        game->ask("frame");
    }
    ASSERT_TRUE(now["buttons"]["Hand0"].get<bool>()) << "the sign buttons never came on";
    EXPECT_EQ(now["images"]["Print::image_print"], "Print::printer[9]");  // the ink's last frame
    ASSERT_EQ(game->ask("shot " + shot("hidden"))["ok"], true);

    for (int i = 0; i < 3; ++i) {
        const json tapped = game->ask("tap Hand" + std::to_string(signs[i]));
        ASSERT_FALSE(tapped.contains("error")) << tapped.dump();
        if (i < 2) {
            EXPECT_EQ(game->ask("state")["fields"]["click"], i + 1);
        }
    }
    const json after = game->ask("state");
    EXPECT_EQ(after["fields"]["quest_velko"], 5);  // the routing's value for a won duel
    EXPECT_EQ(after["fields"]["click"], 0);
    game->close_input();  // the script ends: the window closes
    EXPECT_EQ(game->wait(), 0) << log();

    // The middle slot shows its sign first and the ink over it later.
    Shot before(shot("shown")), later(shot("hidden"));
    ASSERT_TRUE(before.ok() && later.ok());
    const platform::Rect slot{705, 105, 190, 190};
    EXPECT_NE(before.at(slot.x + 40, slot.y + 40), later.at(slot.x + 40, slot.y + 40));
    EXPECT_EQ(log().find("art:"), std::string::npos) << log();
}
