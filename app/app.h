// The game on the headless platform: the two scenes, the app's life (start, pause, resume,
// quit, restart) and everything the command driver and the tests look at.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "frame/content_files.h"
#include "frame/game.h"
#include "frame/loading.h"
#include "platform/common/file_storage.h"
#include "platform/headless/headless.h"

struct AppOptions {
    std::string data_dir;
    std::string content_dir;
    unsigned seed = 1;
    bool echo_log = true;
    // Replaces the seeded random source when given (tests script the duel's draws with it).
    platform::Random* random = nullptr;
};

class HeadlessApp : public platform::SceneRuntime {
public:
    // The content must have passed the check.
    HeadlessApp(AppOptions options, const LoadedContent& content);
    ~HeadlessApp() override;

    // App start: scene 0, whose Loading component loads scene 1, whose Game begins.
    void start();
    void load_scene(int index) override;

    void pause();
    void resume();
    void quit();     // the app is closed; nothing runs until start() again
    void restart();  // quit if running, then start on the same data folder
    void tick(float seconds);
    // Runs after every outside event: advert events reach the game between frames.
    void settle() { adverts.deliver(); }

    bool running() const { return game_ != nullptr; }
    Game& game() { return *game_; }
    headless::Stage& stage() { return *stage_; }
    const platform::SceneLayout& layout() const { return content_.layout; }

    headless::FakeNetwork network;
    headless::FakeAdService adverts;
    headless::MemoryLog log;

private:
    AppOptions options_;
    const LoadedContent& content_;
    platform::FileStorage storage_;
    headless::SeededRandom random_;
    platform::Services services_;
    std::unique_ptr<Loading> loading_;
    std::unique_ptr<headless::Stage> stage_;
    std::unique_ptr<Game> game_;
};
