// velko's whole first road played in the real window under Xvfb, from an empty data folder:
// the language, the introduction, the first hero, then the Brothwick, the office, the plaza's
// warm-up and its duel with Hadrel, the outcome video and the way back to the Brothwick, every
// step a real click on a control, and a screenshot of every scene on the way.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/desktop/game_process.h"
#include "tests/desktop/xvfb.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class PlayedRoad : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Xvfb::available()) GTEST_SKIP() << "Xvfb is not installed (tools/setup.sh installs it)";
        xvfb_ = std::make_unique<Xvfb>();
        ASSERT_TRUE(xvfb_->ok()) << "Xvfb did not start";
        dir_ = fs::temp_directory_path() / ("corvane-road-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data");
        fs::create_directories(dir_ / "shots");
        std::vector<std::string> env;
        std::istringstream vars(xvfb_->env());
        for (std::string v; vars >> v;) env.push_back(v);
        game_ = std::make_unique<GameProcess>(
            std::vector<std::string>{"--script", "-", "--data-dir", (dir_ / "data").string(), "--seed", "3", "--window",
                                     "1280x720"},
            env, dir_ / "log.txt");
    }
    void TearDown() override {
        game_.reset();
        std::error_code ec;
        if (!HasFailure()) fs::remove_all(dir_, ec);
    }

    // One command; any error fails the test there, with the game's log.
    json ask(const std::string& command) {
        const json answer = game_->ask(command);
        EXPECT_FALSE(answer.is_null()) << command << ": no answer\n" << read_all(dir_ / "log.txt");
        EXPECT_FALSE(answer.contains("error")) << command << ": " << answer.dump();
        return answer;
    }
    std::string screen() { return ask("state")["screen"].get<std::string>(); }
    void next(int taps) {
        for (int i = 0; i < taps; ++i) ask("next");
    }
    // The screen settled (its clips run to their end), then saved as a picture.
    void shot(const std::string& name) {
        ask("clips end");
        const fs::path file = dir_ / "shots" / (name + ".png");
        ask("shot " + file.string());
        shots_.push_back(file);
    }
    // Reads the signs off the display and clicks them back, as a player does.
    void duel() {
        ask("clips end");
        const json s = ask("state");
        const int signs = s["fields"]["combo"].get<int>();
        const int first = signs == 5 ? 0 : 1;
        for (int slot = first; slot < first + signs; ++slot) {
            const std::string shown = s["images"]["image_combo" + std::to_string(slot)].get<std::string>();
            ask("tap Hand" + std::to_string(std::stoi(shown.substr(shown.find('[') + 1))));
            ask("clips end");
        }
    }

    std::unique_ptr<Xvfb> xvfb_;
    fs::path dir_;
    std::unique_ptr<GameProcess> game_;
    std::vector<fs::path> shots_;
};

}  // namespace

TEST_F(PlayedRoad, VelkosBellFromTheBrothwickToThePlazaDuelAndBack) {
    EXPECT_EQ(screen(), "language");
    ask("tap Lang_Eng");
    shot("intro");
    next(47);
    EXPECT_EQ(screen(), "first_choice");
    ask("tap Firstchoice_Velko");
    shot("town");

    // Lobbin's bell is gone.
    ask("tap town4_brothwick");
    EXPECT_EQ(screen(), "brothwick_scene");
    shot("brothwick");
    next(5);
    EXPECT_EQ(ask("state")["sv"]["quest_velko"], 1);

    // Eldrun makes it his first mission.
    ask("tap town4_office");
    shot("office");
    ask("tap office_mission");
    EXPECT_EQ(screen(), "office_scene");
    shot("office_scene");
    next(23);
    EXPECT_EQ(ask("state")["sv"]["quest_velko"], 2);

    // The plaza: Ticco's warm-up, then Hadrel with the bell.
    ask("tap town4_plaza");
    EXPECT_EQ(screen(), "plaza_scene");
    shot("plaza_warmup");
    next(9);
    EXPECT_EQ(screen(), "signs");
    shot("signs");
    duel();
    EXPECT_EQ(ask("state")["fields"]["quest_velko"], 3);
    shot("plaza_hadrel");
    next(10);
    duel();
    const json won = ask("state");
    EXPECT_EQ(won["screen"], "video");
    EXPECT_EQ(won["video"], "velko_win_hadrel");
    for (int i = 0; i < 20; ++i) ask("frame");
    ask("shot " + (dir_ / "shots" / "video.png").string());
    shots_.push_back(dir_ / "shots" / "video.png");
    ask("tap video_close");

    // Hadrel owns up and walks the bell back to the Brothwick.
    const json found = ask("state");
    EXPECT_EQ(found["screen"], "plaza_scene");
    EXPECT_EQ(found["fields"]["quest_velko"], 7);
    shot("plaza_bell_found");
    next(6);
    EXPECT_EQ(screen(), "brothwick_scene");
    shot("brothwick_bell_back");
    next(11);
    const json home = ask("state");
    EXPECT_EQ(home["screen"], "present_town");
    EXPECT_EQ(home["fields"]["quest_velko"], 10);
    EXPECT_EQ(home["sv"]["quest_velko"], 10);
    shot("town_after");

    // The end of the commands closes the window and saves.
    game_->close_input();
    EXPECT_EQ(game_->wait(), 0) << read_all(dir_ / "log.txt");
    const json saved = json::parse(read_all(dir_ / "data" / "Save.json"), nullptr, false);
    ASSERT_FALSE(saved.is_discarded());
    EXPECT_EQ(saved["quest_velko"], 10);
    EXPECT_EQ(saved["player"], "velko");

    // Every screenshot is a real picture of the window.
    ASSERT_EQ(shots_.size(), 12u);
    for (const auto& file : shots_) {
        SCOPED_TRACE(file.string());
        ASSERT_TRUE(fs::exists(file));
        EXPECT_GT(fs::file_size(file), 1000u);
        EXPECT_EQ(read_all(file).substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
        SDL_Surface* picture = IMG_Load(file.c_str());
        ASSERT_TRUE(picture) << IMG_GetError();
        EXPECT_EQ(picture->w, 1280);
        EXPECT_EQ(picture->h, 720);
        SDL_FreeSurface(picture);
    }
}
