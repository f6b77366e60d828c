// A game on the headless platform with the real content, in a fresh data folder.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/app.h"
#include "app/driver.h"

#ifndef CORVANE_CONTENT_DIR
#define CORVANE_CONTENT_DIR "content"
#endif

// The real content, loaded and checked once for the whole test run.
inline const LoadedContent& real_content() {
    static const LoadedContent content = [] {
        Problems problems;
        auto loaded = load_content(CORVANE_CONTENT_DIR, problems);
        if (!loaded) {
            for (const auto& l : problems.lines) ADD_FAILURE() << l;
            std::abort();
        }
        return std::move(*loaded);
    }();
    return content;
}

class TempDir {
public:
    TempDir() {
        std::string templ = (std::filesystem::temp_directory_path() / "corvane-test-XXXXXX").string();
        path_ = mkdtemp(templ.data());
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void write_file(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Random draws for tests: the scripted values first, then a seeded source. Every request is
// recorded with its range.
class ScriptedRandom : public platform::Random {
public:
    int range(int min, int max_exclusive) override {
        asked.push_back({min, max_exclusive});
        if (script.empty()) return seeded_.range(min, max_exclusive);
        const int v = script.front();
        script.pop_front();
        return v;
    }
    std::deque<int> script;
    std::vector<std::pair<int, int>> asked;

private:
    headless::SeededRandom seeded_{7};
};

class GameTest : public ::testing::Test {
protected:
    // Starts the app; call after writing any save file the test needs.
    void start() {
        AppOptions options{dir_.path(), CORVANE_CONTENT_DIR, 7, false};
        options.random = &random_;
        options.storage = storage_;
        app_ = std::make_unique<HeadlessApp>(options, *content_);
        driver_ = std::make_unique<Driver>(*app_);
        app_->start();
    }

    // Starts a game that has chosen a language and a hero, on the present town.
    void start_playing(const std::string& hero = "velko", const std::string& lang = "eng") {
        start();
        game().keep(&Game::lang, &Save::lang, lang);
        game().keep(&Game::player, &Save::player, hero);
    }

    nlohmann::ordered_json run(const std::string& command) { return driver_->handle(command); }
    nlohmann::ordered_json state() { return driver_->state(); }
    std::string screen() {
        const auto s = state()["screen"];
        return s.is_null() ? "" : s.get<std::string>();
    }
    std::string clip(int entry) {
        const auto c = state()["clips"];
        return c.contains(std::to_string(entry)) ? c[std::to_string(entry)].get<std::string>() : "";
    }
    std::string label(const std::string& slot) { return state()["labels"].value(slot, std::string("<absent>")); }

    Game& game() { return app_->game(); }
    headless::Stage& stage() { return app_->stage(); }
    std::string save_path() const { return dir_.file("Save.json"); }

    TempDir dir_;
    ScriptedRandom random_;
    const LoadedContent* content_ = &real_content();  // a test may start on its own content
    platform::Storage* storage_ = nullptr;              // or on its own files
    std::unique_ptr<HeadlessApp> app_;
    std::unique_ptr<Driver> driver_;
};
