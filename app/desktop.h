// The game on the desktop platform: the life of the app in a real window. Scene 0 is the loading
// screen, drawn before anything else so that the first frame comes at once; it shows a progress
// bar while the content loads, then its Loading component loads scene 1, the game. Focus loss
// or minimising pauses the game, focus back resumes it, closing the window quits it.
//
// With a script, the command driver runs inside the frame loop, one command a frame: taps are
// real mouse clicks sent into the window's event queue and answered once handled, and the game
// keeps running in real time between commands.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/drivable.h"
#include "frame/content_files.h"
#include "frame/game.h"
#include "frame/loading.h"
#include "platform/common/file_storage.h"
#include "platform/common/house_adverts.h"
#include "platform/common/linux_network.h"
#include "platform/common/seeded_random.h"
#include "platform/sdl/advert_screen.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/sound.h"
#include "platform/sdl/services.h"
#include "platform/sdl/stage.h"

struct DesktopOptions {
    std::string data_dir;     // empty: the platform's folder for the user's data
    std::string content_dir;
    std::optional<unsigned> seed;
    std::string script;       // empty: play; "-": standard input
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool timing = false;      // report start-up figures on standard error
};

class DesktopApp : public platform::SceneRuntime, public Drivable, private sdl::Host {
public:
    explicit DesktopApp(DesktopOptions options);
    ~DesktopApp() override;

    // Opens the window and runs until it closes (or the script ends, or a stop signal comes);
    // returns the exit status: 0, 1 without a display or with another game on the data folder,
    // 2 when the content is broken.
    int run();

    void load_scene(int index) override;

    // Drivable.
    bool running() const override { return game_ != nullptr; }
    Game& game() override { return *game_; }
    const platform::SceneLayout& layout() const override { return content_->layout; }
    platform::Point3 camera_position() const override { return stage_->cam().position(); }
    std::vector<Control> controls() const override;
    std::vector<std::pair<std::string, platform::Picture>> images_on(const platform::ScreenSpec* screen) const override;
    std::vector<std::pair<std::string, std::string>> labels_on(const platform::ScreenSpec* screen) const override;
    std::vector<std::pair<int, std::string>> last_clips() const override;
    std::optional<std::string> playing_video() const override;
    float music_volume() const override { return stage_ && stage_->music() ? stage_->music()->volume() : 0.0f; }
    std::string advert_on_view() const override {
        return ad_screen_.showing() ? (ad_screen_.rewarded() ? "rewarded" : "interstitial") : "";
    }
    std::string tap(const Control& control) override;
    void tick(float seconds) override { frame(seconds); }
    std::string pause() override;
    void resume() override { on_suspend(false); }
    std::string quit() override;
    std::string restart() override;
    void set_network(platform::Reachability value) override { network_.force(value); }
    std::string set_advert_fill(bool fill) override {
        adverts_.set_fill(fill);
        return {};
    }
    std::string finish_advert() override { return ad_screen_.finish() ? "" : "no advert on view"; }
    std::string end_video() override;
    void end_clips() override {
        if (stage_) stage_->end_clips();
    }
    std::string next_frame(bool redraw, std::vector<std::pair<std::string, double>>& answer) override;
    std::string screenshot(const std::string& file) override;
    void settle() override {}

private:
    // sdl::Host
    void on_suspend(bool paused) override;
    void on_close() override;
    void on_tapped(const platform::ButtonSpec& control) override { last_tapped_ = &control; }
    void on_marker(Sint32 code) override { reached_mark_ = code; }
    bool on_pointer(bool down, float ux, float uy) override { return ad_screen_.pointer(down, ux, uy); }

    // Scene 0: the loading screen while the content loads, then Loading::Begin.
    bool start();
    void loading_frame(float progress);
    // One frame: events, the game's tick and the clips, drawing, presenting. A negative time is
    // the real time since the last frame.
    void frame(float seconds = -1, const std::string& shot = {}, std::string* shot_error = nullptr, bool redraw = false);
    void report(const char* what);
    int run_script();

    DesktopOptions options_;
    sdl::StderrLog log_;
    platform::LinuxNetwork network_;
    sdl::AdvertScreen ad_screen_;
    platform::HouseAdService adverts_;
    std::unique_ptr<sdl::Sound> sound_;  // opened once the first screen is up
    std::unique_ptr<platform::FileStorage> storage_;
    std::unique_ptr<platform::SeededRandom> random_;
    std::unique_ptr<platform::Services> services_;
    std::optional<LoadedContent> content_;
    sdl::Desktop desktop_;
    std::unique_ptr<Loading> loading_;
    std::unique_ptr<sdl::Stage> stage_;
    std::unique_ptr<Game> game_;

    bool alive_ = true;        // the window is open
    bool suspended_ = false;
    bool first_screen_reported_ = false;
    bool first_complete_reported_ = false;  // the first frame with every picture from its art
    std::string art_cache_dir_;
    Sint32 next_mark_ = 1, reached_mark_ = 0;
    const void* last_tapped_ = nullptr;  // spec of the control the last tap reached
    std::uint64_t frames_ = 0;
    int frames_shown_loading_ = 0;
    double last_frame_cpu_ms_ = 0;
    std::uint64_t last_frame_ns_ = 0;  // steady clock, start of the last frame
    // What the last drawn frame showed, to skip drawing the same again.
    const sdl::Stage* drawn_stage_ = nullptr;
    const sdl::ScreenNode* last_view_ = nullptr;
    sdl::Revision drawn_revision_ = 0;
    bool drew_last_frame_ = false;
    bool advert_shown_ = false;
};
