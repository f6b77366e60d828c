// The game on the headless platform: the two scenes, the app's life (start, pause, resume,
// quit, restart) and everything the command driver and the tests look at.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/drivable.h"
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
    // Replace the seeded random source and the data folder's files when given (tests script the
    // duel's draws, and stand in for a failing disk).
    platform::Random* random = nullptr;
    platform::Storage* storage = nullptr;
};

// Whether the game may play on the data folder that `lock` guards; says why not on standard
// error when another game holds it. A folder that cannot be locked at all (a file system
// without locks) is played on, unguarded, with a word about it.
bool lock_allows_play(const platform::FolderLock& lock);

class HeadlessApp : public platform::SceneRuntime, public Drivable {
public:
    // The content must have passed the check.
    HeadlessApp(AppOptions options, const LoadedContent& content);
    ~HeadlessApp() override;

    // App start: scene 0, whose Loading component loads scene 1, whose Game begins.
    void start();
    void load_scene(int index) override;

    std::string pause() override;
    void resume() override;
    std::string quit() override;     // the app is closed; nothing runs until start() again
    std::string restart() override;  // quit if running, then start on the same data folder
    void tick(float seconds) override;
    // Runs after every outside event: advert events reach the game between frames.
    void settle() override { adverts.deliver(); }

    bool running() const override { return game_ != nullptr; }
    Game& game() override { return *game_; }
    headless::Stage& stage() { return *stage_; }
    const platform::SceneLayout& layout() const override { return content_.layout; }

    // What the driver sees and does; taps call the control's binding at once.
    platform::Point3 camera_position() const override { return stage_->cam().position(); }
    std::vector<Control> controls() const override;
    std::vector<std::pair<std::string, platform::Picture>> images_on(const platform::ScreenSpec* screen) const override;
    std::vector<std::pair<std::string, std::string>> labels_on(const platform::ScreenSpec* screen) const override;
    std::vector<std::pair<int, std::string>> last_clips() const override;
    std::optional<std::string> playing_video() const override;
    float music_volume() const override { return stage_->music() ? stage_->music()->volume() : 0.0f; }
    std::string advert_on_view() const override { return adverts.on_view(); }
    std::string tap(const Control& control) override;
    void set_network(platform::Reachability value) override { network.value = value; }
    std::string set_advert_fill(bool fill) override {
        adverts.fill = fill;
        return {};
    }
    std::string finish_advert() override { return adverts.finish() ? "" : "no advert on view"; }
    std::string end_video() override;
    void end_clips() override;
    std::string next_frame(bool, std::vector<std::pair<std::string, double>>&) override {
        return "frame needs the desktop game";
    }
    std::string screenshot(const std::string&) override { return "shot needs the desktop game"; }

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
