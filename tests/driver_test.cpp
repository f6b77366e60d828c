// The command driver: answers, refusals, and the observable state it prints.
#include "tests/fixture.h"

#include <unistd.h>

#include <map>
#include <random>
#include <set>

using Driving = GameTest;

TEST_F(Driving, BadCommandsAnswerAnErrorAndChangeNothing) {
    start();
    const auto before = state();
    for (const char* command : {"", "dance", "call", "call Nope", "call Game::Intro", "tap", "tap Nope",
                                "tap Firstchoice_Velko",  // not on the screen in view
                                "next",                   // no dialogue panel in view
                                "tick", "tick fast", "tick -1", "tick nan", "tick 1x", "net wifi", "ads maybe",
                                "ads finish", "video end", "video start", "video play nope", "video play mainCamera",
                                "set nope 1", "set money lots", "set money 99999999999", "set mainCamera 1",
                                "set path /tmp/elsewhere/Save.json",  // a script must not choose where the game writes
                                "clips stop", "frame", "shot x.png"}) {
        const auto answer = run(command);
        EXPECT_TRUE(answer.contains("error")) << command << " -> " << answer.dump();
    }
    EXPECT_EQ(state(), before);
}

TEST_F(Driving, TapRefusesADisabledControl) {
    start_playing("velko");
    run("call Corvane4");
    ASSERT_EQ(screen(), "present_town");
    ASSERT_FALSE(game().button_memorial->enabled());
    std::string name;
    for (const auto& b : stage().buttons())
        if (b->spec.slot.field == "button_memorial") name = b->spec.name;
    EXPECT_EQ(run("tap " + name)["error"], "\"" + name + "\" is disabled");
    EXPECT_EQ(screen(), "present_town");
}

TEST_F(Driving, StateShowsTheScreenInViewAndTheGamesValues) {
    start();
    run("call Lang_Eng");
    const auto s = state();
    for (const char* key : {"screen", "camera", "fields", "sv", "dialogue", "images", "labels", "buttons", "clips",
                            "video", "music_volume"})
        EXPECT_TRUE(s.contains(key)) << key;
    EXPECT_EQ(s["fields"]["next"], 1);
    EXPECT_EQ(s["fields"]["lang"], "eng");
    EXPECT_EQ(s["sv"]["lang"], "eng");
    EXPECT_FALSE(s["fields"].contains("mainCamera"));  // handles are not values
    EXPECT_EQ(s["sv"].size(), 28u);
    EXPECT_EQ(s["images"].size(), 4u);  // the introduction's four slots only
    EXPECT_TRUE(s["video"].is_null());
    EXPECT_FLOAT_EQ(s["music_volume"].get<float>(), 0.3f);
}

TEST_F(Driving, RunReadsLinesAndSkipsBlanksAndComments) {
    start();
    std::istringstream in("# a comment\n\ncall Lang_Rus\nnext\nstate\n");
    std::ostringstream out;
    EXPECT_EQ(driver_->run(in, out), 0);
    std::istringstream lines(out.str());
    std::string line;
    int n = 0;
    while (std::getline(lines, line)) {
        EXPECT_FALSE(nlohmann::json::parse(line).contains("error")) << line;
        ++n;
    }
    EXPECT_EQ(n, 3);
    EXPECT_EQ(game().next, 2);
}

// What the rules hold in memory only until a chapter's next end step: the group id of the
// three friends' joint chapter, and a progress counter's values between a duel's hand-off and
// the closing lines (the result, the video's close, belcor's video without a duel).
static bool interim(const std::string& key, const nlohmann::ordered_json& now) {
    static const std::map<std::string, std::set<int>> kDuelValues = {
        {"quest_velko", {3, 4, 5, 6, 7}}, {"quest_drenn", {2, 3, 4}},     {"quest_tamsa", {2, 3, 4, 5}},
        {"quest_trivex", {1, 2, 3, 4}},   {"quest_tarvok", {3, 4, 5, 6}}, {"quest_belcor", {1, 2, 3, 4, 5, 6}},
    };
    if (key == "player") return now["fields"]["player"] == "trivex";
    const auto it = kDuelValues.find(key);
    return it != kDuelValues.end() && it->second.contains(now["fields"][key].get<int>());
}

// A player tapping whatever is on screen, in any order, never breaks the game: every saved
// value stays mirrored in the record (but for what the rules keep in memory only, which never
// reaches it) and the record stays writable.
TEST_F(Driving, RandomTapsKeepTheSavedRecordInStep) {
    start();
    std::mt19937 rng(20270101);
    std::set<std::string> seen;
    for (int i = 0; i < 3000; ++i) {
        const auto* view = stage().screen_in_view(app_->layout());
        std::vector<std::string> choices;
        for (const auto& b : stage().buttons())
            if (b->screen == view && b->enabled()) choices.push_back(b->spec.name);
        if (i % 97 == 0 || choices.empty()) {
            run(i % 2 ? "restart" : "pause");
            continue;
        }
        const auto answer = run("tap " + choices[rng() % choices.size()]);
        ASSERT_FALSE(answer.contains("error")) << answer.dump();
        if (!answer["screen"].is_null()) seen.insert(answer["screen"].get<std::string>());
        // One state held by name: a range over a temporary's member would outlive the temporary.
        const auto now = state();
        for (const auto& [key, value] : now["sv"].items()) {
            if (interim(key, now)) continue;
            ASSERT_EQ(now["fields"][key], value) << key;
        }
        ASSERT_NE(now["sv"]["player"], "trivex");
    }
    EXPECT_GE(seen.size(), 6u);  // language, intro, first choice, towns, home, locations
    EXPECT_TRUE(save_from_json(read_file(save_path())));
}

TEST_F(Driving, ARestartClosesTheAdvertOnView) {
    start_playing();
    run("call RekloMoneyShow");
    ASSERT_EQ(state()["advert"], "rewarded");
    run("restart");
    EXPECT_TRUE(state()["advert"].is_null());
    EXPECT_TRUE(run("ads finish").contains("error"));  // nothing left to pay out
    EXPECT_EQ(game().money, 0);
}

// Over a pipe the driver stops at the end of the commands (a last line without its line break
// still counts), once nobody reads its answers, and when a stop signal wakes it; the game is
// left running for the app to close as a quit does.
TEST_F(Driving, ServingStopsAtTheEndOfInputAClosedOutputOrAWake) {
    start();
    struct Pipe {
        int fd[2] = {-1, -1};
        Pipe() { EXPECT_EQ(::pipe(fd), 0); }
        ~Pipe() {
            for (int f : fd)
                if (f >= 0) ::close(f);
        }
        void put(const std::string& text) { ASSERT_EQ(::write(fd[1], text.data(), text.size()), ssize_t(text.size())); }
        void close_writing() {
            ::close(fd[1]);
            fd[1] = -1;
        }
    };
    {
        Pipe in, wake;
        in.put("call Lang_Eng\n# a comment\n\nnext");
        in.close_writing();
        std::ostringstream out;
        EXPECT_EQ(driver_->serve(in.fd[0], out, wake.fd[0]), Driver::End::Input);
        const std::string answers = out.str();
        EXPECT_EQ(std::count(answers.begin(), answers.end(), '\n'), 2);
        EXPECT_EQ(game().next, 2);
    }
    {
        Pipe in, wake;
        in.put("next\nnext\n");
        std::ostringstream closed;
        closed.setstate(std::ios::badbit);
        EXPECT_EQ(driver_->serve(in.fd[0], closed, wake.fd[0]), Driver::End::Output);
        EXPECT_EQ(game().next, 3);  // the first command ran; nobody heard of it, so no second
    }
    {
        Pipe in, wake;
        wake.put("!");
        std::ostringstream out;
        EXPECT_EQ(driver_->serve(in.fd[0], out, wake.fd[0]), Driver::End::Woken);
        EXPECT_TRUE(app_->running());
    }
}
