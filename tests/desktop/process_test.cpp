// The game as a process, headless and in a window under Xvfb: one game per data folder, a stop
// from outside (end of the commands, SIGTERM, SIGINT, SIGHUP, nobody reading the answers) saves
// as a quit does, no display is said plainly, a restart takes the advert on view with it, and
// the content check draws every picture as the desktop does.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/sdl/art.h"
#include "tests/desktop/game_process.h"
#include "tests/desktop/xvfb.h"

#ifndef CORVANE_CONTENT_DIR
#define CORVANE_CONTENT_DIR "content"
#endif

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class Process : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("corvane-process-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        if (!HasFailure()) fs::remove_all(dir_, ec);
    }
    // A game on its own data folder; `window` runs it in a window under Xvfb, driven by a script
    // on its standard input.
    std::unique_ptr<GameProcess> game(const std::string& data, bool window, std::vector<std::string> env = {}) {
        std::vector<std::string> args = {"--data-dir", (dir_ / data).string(), "--seed", "3"};
        if (window) {
            if (!xvfb_) xvfb_ = std::make_unique<Xvfb>();
            std::istringstream vars(xvfb_->env());
            for (std::string v; vars >> v;) env.push_back(v);
            args.insert(args.end(), {"--script", "-", "--window", "640x360"});
        } else {
            args.insert(args.begin(), "--headless");
        }
        return std::make_unique<GameProcess>(args, env, dir_ / (data + ".log"));
    }
    std::string log(const std::string& data) { return read_all(dir_ / (data + ".log")); }
    std::string save(const std::string& data) { return read_all(dir_ / data / "Save.json"); }

    fs::path dir_;
    std::unique_ptr<Xvfb> xvfb_;
};

bool window_tests_possible() { return Xvfb::available(); }

}  // namespace

TEST_F(Process, ASecondGameOnTheSameFolderSaysSoAndLeavesTheFileAlone) {
    for (const bool window : {false, true}) {
        SCOPED_TRACE(window ? "window" : "headless");
        if (window && !window_tests_possible()) GTEST_SKIP() << "Xvfb is not installed (tools/setup.sh installs it)";
        const std::string data = window ? "w" : "h";
        auto first = game(data, false);
        ASSERT_EQ(first->ask("call Lang_Eng")["ok"], true);
        ASSERT_EQ(first->ask("pause")["ok"], true);
        const std::string before = save(data);

        auto second = game(data, window);
        second->send("call Lang_Rus");
        second->send("pause");
        second->close_input();
        EXPECT_EQ(second->wait(), 1);
        EXPECT_NE(log(data).find("another game is running on " + (dir_ / data).string()), std::string::npos)
            << log(data);
        EXPECT_EQ(save(data), before);

        // The first game goes on as if nothing had happened, and the folder is free once it ends.
        EXPECT_EQ(first->ask("state")["sv"]["lang"], "eng");
        first->close_input();
        EXPECT_EQ(first->wait(), 0);
        auto third = game(data, false);
        EXPECT_EQ(third->ask("state")["sv"]["lang"], "eng");
    }
}

// However the game is stopped from outside, it saves as a quit does, headless and in a window.
TEST_F(Process, AStopFromOutsideSavesAsAQuitDoes) {
    struct Ending {
        const char* what;
        std::function<void(GameProcess&)> stop;
    };
    const Ending endings[] = {
        {"end of the commands", [](GameProcess& g) { g.close_input(); }},
        {"SIGTERM", [](GameProcess& g) { g.signal(SIGTERM); }},
        {"SIGINT", [](GameProcess& g) { g.signal(SIGINT); }},
        {"SIGHUP", [](GameProcess& g) { g.signal(SIGHUP); }},
        {"nobody reads the answers",
         [](GameProcess& g) {
             g.close_output();
             g.send("state");
         }},
    };
    for (const bool window : {false, true}) {
        if (window && !window_tests_possible()) GTEST_SKIP() << "Xvfb is not installed (tools/setup.sh installs it)";
        int n = 0;
        for (const auto& e : endings) {
            const std::string data = std::string(window ? "w" : "h") + std::to_string(n++);
            SCOPED_TRACE(std::string(window ? "window, " : "headless, ") + e.what);
            auto g = game(data, window);
            ASSERT_EQ(g->ask("call Lang_Eng")["screen"], "intro") << log(data);
            e.stop(*g);
            EXPECT_EQ(g->wait(), 0) << log(data);
            EXPECT_NE(save(data).find(R"("lang":"eng")"), std::string::npos) << log(data);
        }
    }
}

TEST_F(Process, WithoutADisplayTheGameSaysSoAndStops) {
    auto g = std::make_unique<GameProcess>(std::vector<std::string>{"--data-dir", (dir_ / "d").string()},
                                    std::vector<std::string>{"-u", "DISPLAY", "-u", "SDL_VIDEODRIVER"}, dir_ / "d.log");
    g->close_input();
    EXPECT_EQ(g->wait(), 1);
    const std::string said = log("d");
    EXPECT_NE(said.find("no display"), std::string::npos) << said;
    EXPECT_NE(said.find("corvane --headless"), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(dir_ / "d" / "Save.json"));

    // A driver the player names himself is his to choose, even one that shows nothing.
    auto named = std::make_unique<GameProcess>(
        std::vector<std::string>{"--data-dir", (dir_ / "n").string(), "--script", "-"},
        std::vector<std::string>{"-u", "DISPLAY", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                 "SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0"},
        dir_ / "n.log");
    EXPECT_EQ(named->ask("state")["screen"], "language") << log("n");
    named->close_input();
    EXPECT_EQ(named->wait(), 0) << log("n");
}

// A restart in the window takes the advert on view with it; nothing from it reaches the new game.
TEST_F(Process, ARestartInTheWindowClosesTheAdvertOnView) {
    if (!window_tests_possible()) GTEST_SKIP() << "Xvfb is not installed (tools/setup.sh installs it)";
    auto g = game("a", true, {"CORVANE_NETWORK=lan"});
    for (const char* c : {"call Lang_Eng", "call Firstchoice_Velko"}) ASSERT_FALSE(g->ask(c).contains("error"));
    // The house advert loads a moment after the start, network permitting (forced below).
    json shown;
    for (int i = 0; i < 200 && shown.is_null(); ++i) {
        g->ask("frame");
        g->ask("call RekloMoneyShow");
        if (const json s = g->ask("state"); !s["advert"].is_null()) shown = s["advert"];
    }
    ASSERT_EQ(shown, "rewarded") << log("a");
    EXPECT_EQ(g->ask("restart")["ok"], true);
    const json after = g->ask("state");
    EXPECT_TRUE(after["advert"].is_null());
    EXPECT_TRUE(g->ask("ads finish").contains("error"));
    for (int i = 0; i < 5; ++i) g->ask("frame");
    EXPECT_EQ(g->ask("state")["fields"]["money"], 0);
    g->close_input();
    EXPECT_EQ(g->wait(), 0) << log("a");
}

// The check draws every picture with the desktop's own loader: a file that is there but would
// show as a placeholder fails it, by name.
TEST_F(Process, TheContentCheckRefusesAPictureThatDoesNotDraw) {
    std::string error;
    EXPECT_TRUE(sdl::Art::probe(std::string(CORVANE_CONTENT_DIR) + "/art/printer/3.svg", &error)) << error;
    EXPECT_EQ(sdl::Art::picture_file({"Print::printer", 3}), "printer/3.svg");

    const fs::path content = dir_ / "content";
    fs::copy(CORVANE_CONTENT_DIR, content, fs::copy_options::recursive);
    std::ofstream(content / "art" / "velko" / "1.svg") << "this is no picture";

    auto check = std::make_unique<GameProcess>(std::vector<std::string>{"--check-content", "--content", content.string()},
                                        std::vector<std::string>{}, dir_ / "check.log");
    check->close_input();
    EXPECT_EQ(check->wait(60000), 2);
    const std::string said = log("check");
    EXPECT_NE(said.find("velko/1.svg: does not draw as a picture"), std::string::npos) << said;
    EXPECT_NE(said.find("1 problem(s)"), std::string::npos) << said;
}
