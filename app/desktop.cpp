#include "app/desktop.h"

#include <fcntl.h>
#include <malloc.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <deque>
#include <fstream>
#include <future>
#include <iostream>
#include <random>

#include "app/app.h"
#include "app/driver.h"
#include "app/stop.h"

namespace {

std::uint64_t steady_ns() {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count());
}

// The main thread's CPU time: what a frame costs, without the pictures being drawn meanwhile
// on the workers.
double frame_cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Peak resident memory so far, in KiB (Linux); 0 where it cannot be read.
long peak_rss_kib() {
    std::ifstream in("/proc/self/status");
    std::string key;
    while (in >> key) {
        if (key == "VmHWM:") {
            long kib = 0;
            in >> kib;
            return kib;
        }
        in.ignore(4096, '\n');
    }
    return 0;
}

// The longest step one real frame may take: after a stall (dragging the window, loading) the
// game resumes where it was instead of skipping a fade.
constexpr float kLongestFrame = 0.25f;
constexpr std::uint64_t kFramePeriodNs = 16'666'667;

}  // namespace

DesktopApp::DesktopApp(DesktopOptions options)
    : options_(std::move(options)),
      adverts_(network_, ad_screen_, log_),
      desktop_(log_) {
    // CORVANE_NETWORK=none|carrier|lan plays as if the machine were so connected.
    if (const char* forced = std::getenv("CORVANE_NETWORK"))
        if (const auto value = platform::parse_reachability(forced)) network_.force(*value);
    // Rasterised pictures are kept in the user's cache folder; a game given its own data folder
    // (tests, benchmarks, a second player) keeps them there instead, beside its save.
    if (const char* forced = std::getenv("CORVANE_ART_CACHE"); forced && *forced) art_cache_dir_ = forced;
    else if (!options_.data_dir.empty()) art_cache_dir_ = options_.data_dir + "/cache/art";
    else if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) art_cache_dir_ = std::string(xdg) + "/corvane/art";
    else if (const char* home = std::getenv("HOME"); home && *home) art_cache_dir_ = std::string(home) + "/.cache/corvane/art";
    if (options_.data_dir.empty()) {
        // The platform's folder for the user's data (~/.local/share/corvane on Linux).
        if (char* pref = SDL_GetPrefPath("", "corvane")) {
            options_.data_dir = pref;
            SDL_free(pref);
        } else {
            options_.data_dir = ".";
        }
    }
    storage_ = std::make_unique<platform::FileStorage>(options_.data_dir);
    random_ = std::make_unique<platform::SeededRandom>(options_.seed ? *options_.seed : std::random_device{}());
    services_ = std::make_unique<platform::Services>(platform::Services{*storage_, network_, *random_, adverts_, log_});
}

DesktopApp::~DesktopApp() {
    game_.reset();
    stage_.reset();
    // Closed while SDL is still up (the window's end quits SDL).
    sound_.reset();
}

void DesktopApp::report(const char* what) {
    if (!options_.timing) return;
    const auto wall = std::chrono::duration_cast<std::chrono::nanoseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
    std::fprintf(stderr, "timing %s %lld rss_peak_kib %ld renderer %s\n", what, static_cast<long long>(wall),
                 peak_rss_kib(), desktop_.renderer_name().c_str());
}

int DesktopApp::run() {
    // Pictures are made and dropped in buffers of megabytes on several threads. Left to itself
    // the allocator raises its threshold for mapping such buffers to the largest one freed and
    // keeps one heap per thread, so freed pictures stay resident: buffers beyond a few hundred
    // kilobytes are mapped and unmapped, and two heaps serve every thread.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_ARENA_MAX, 2);
    // One game per data folder: a second one stops before it reads or writes anything there.
    platform::FolderLock lock(options_.data_dir);
    if (!lock_allows_play(lock)) return 1;
    // SIGTERM, SIGINT and SIGHUP are the app's own (they close the game as a quit does); SDL
    // would take only the first two.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

    // The window opens while the process has a single thread: SDL's video start reads the X
    // input method's compose table (half a megabyte) through stdio a character at a time, which
    // glibc does without locking only then, and it costs about twice as much beside busy threads.
    sdl::WindowOptions window;
    window.width = options_.width;
    window.height = options_.height;
    window.fullscreen = options_.fullscreen;
    window.art_dir = options_.content_dir + "/art";
    window.art_cache_dir = art_cache_dir_;
#ifdef CORVANE_BAKED_ART_DIR
    // The first screens' pictures at the usual window sizes, baked by the build.
    window.baked_art = {CORVANE_BAKED_ART_DIR};
#endif
    if (const auto failed = desktop_.open(window); !failed.empty()) {
        std::cerr << "corvane: " << failed << ".\nThe game needs a display (X11 or Wayland) to show its window; "
                     "to play without one, run corvane --headless.\n";
        return 1;
    }
    report("window");

    // The font lookup and the content are read beside the first frame (whose present mostly
    // waits on the display), not after it: the first screen then waits only for the slower.
    auto font = std::async(std::launch::async, sdl::Fonts::find_font_file);
    struct Read {
        Problems problems;
        std::optional<LoadedContent> content;
    };
    auto read = std::async(std::launch::async, [dir = options_.content_dir] {
        Read r;
        auto layout = load_layout(dir, r.problems);
        auto words = load_words(dir, r.problems);
        if (layout && words) check_content(*layout, *words, r.problems);
        if (layout && words && r.problems.ok()) r.content = LoadedContent{std::move(*layout), std::move(*words)};
        return r;
    });

    // The first frame: the loading screen, before the font or any content is at hand.
    loading_frame(0);
    report("first_frame");
    sound_ = std::make_unique<sdl::Sound>(log_);
    desktop_.open_fonts(font.get());
    loading_frame(0.3f);
    while (read.wait_for(std::chrono::milliseconds(15)) != std::future_status::ready) loading_frame(0.5f);
    Read done = read.get();
    if (!done.content) {
        for (const auto& line : done.problems.lines) std::cerr << line << '\n';
        std::cerr << done.problems.count() << " problem(s) in the content; the game cannot start\n";
        return 2;
    }
    content_ = std::move(done.content);
    report("content");
    ad_screen_.set_adverts(content_->layout.adverts);
    // An advert speaks the player's language, as the game holds it when the advert shows.
    ad_screen_.set_words([this](std::string_view id) {
        return game_ ? content_->words.text(id, lang_index(game_->lang)) : std::string();
    });
    loading_frame(0.8f);
    if (!start()) return 0;

    if (!options_.script.empty()) return run_script();
    while (alive_) frame();
    return 0;
}

bool DesktopApp::start() {
    loading_frame(1.0f);
    if (!alive_) return false;
    loading_ = std::make_unique<Loading>(*this);
    loading_->Begin();
    return true;
}

void DesktopApp::load_scene(int index) {
    if (index != 1) return;
    // Scene 1 replaces scene 0.
    loading_.reset();
    stage_ = std::make_unique<sdl::Stage>(content_->layout, log_, sound_.get());
    game_ = std::make_unique<Game>(*services_, content_->words);
    bind_scene(*game_, content_->layout, *stage_);
    suspended_ = false;
    first_screen_reported_ = false;
    first_complete_reported_ = false;
    game_->Begin();
    report("game");
}

void DesktopApp::loading_frame(float progress) {
    desktop_.pump(nullptr, *this);
    if (stop::requested()) on_close();
    // The bar moves a few times a second at most: each present of a large window costs the X
    // server several milliseconds that a quick start would rather spend on the game.
    if (frames_shown_loading_ > 0 && steady_ns() - last_frame_ns_ < 50'000'000) return;
    ++frames_shown_loading_;
    desktop_.begin_frame();
    desktop_.draw_loading(progress, desktop_.fonts_ready());
    desktop_.present();
    last_frame_ns_ = steady_ns();
}

void DesktopApp::frame(float seconds, const std::string& shot, std::string* shot_error, bool force) {
    const double cpu0 = frame_cpu_ms();
    const std::uint64_t now = steady_ns();
    if (seconds < 0) seconds = std::min(kLongestFrame, (now - last_frame_ns_) / 1e9f);
    last_frame_ns_ = now;

    desktop_.pump(stage_.get(), *this);
    // A stop from outside (a terminal closed, a session ending) closes the game as the window's
    // close does: saved first.
    if (stop::requested()) on_close();
    // Advert events reach the game here, between frames, whatever thread raised them.
    adverts_.pump();
    const int advert_seconds = ad_screen_.shown_seconds();
    ad_screen_.advance(seconds);
    if (game_) {
        game_->Tick(seconds);
        stage_->advance(seconds);
    }
    const sdl::Revision revision = stage_ ? stage_->revision() : 0;
    // A screen left behind leaves its pictures' buffers freed but still resident until the
    // allocator is told to give them back.
    if (const sdl::ScreenNode* view = stage_ ? stage_->in_view() : nullptr; view != last_view_) {
        last_view_ = view;
        malloc_trim(0);
    }
    const bool art_arrived = desktop_.art().collect();
    const bool advert_changed = ad_screen_.showing() != advert_shown_ || ad_screen_.shown_seconds() != advert_seconds;
    advert_shown_ = ad_screen_.showing();
    bool complete = false;
    const bool redraw = desktop_.take_redraw() || force || !desktop_.keeps_frame() || !shot.empty() ||
                        stage_.get() != drawn_stage_ || revision != drawn_revision_ || advert_changed || art_arrived;
    if (redraw) {
        desktop_.begin_frame();
        if (ad_screen_.showing()) ad_screen_.draw(desktop_.renderer(), desktop_.letterbox(), desktop_.art(), desktop_.fonts());
        else if (stage_) {
            desktop_.draw(*stage_);
            complete = stage_->drew_complete();
        }
        else sdl::Stage::fill_region(desktop_.renderer(), desktop_.letterbox());
        drawn_stage_ = stage_.get();
        drawn_revision_ = revision;
    }
    drew_last_frame_ = redraw;
    if (!shot.empty()) {
        auto failed = desktop_.save_png(shot);
        if (shot_error) *shot_error = std::move(failed);
    }
    desktop_.present();
    ++frames_;
    last_frame_cpu_ms_ = frame_cpu_ms() - cpu0;
    if (game_ && !first_screen_reported_) {
        first_screen_reported_ = true;
        report("first_screen");
    }
    if (game_ && complete && !first_complete_reported_) {
        first_complete_reported_ = true;
        report("first_complete");
    }

    // The sound opens once the first screen's pictures have all arrived: its libraries loaded
    // beside them cost the pictures' pages and the first frames a few milliseconds more.
    if (game_ && !desktop_.art().busy()) sound_->open_in_background();

    // Software rendering has no vertical sync to wait on: keep to 60 frames a second, but show
    // pictures being drawn as soon as they are all there rather than at the next tick.
    const std::uint64_t spent = steady_ns() - now;
    if (spent < kFramePeriodNs) {
        if (desktop_.art().busy()) desktop_.art().wait_for_pictures(std::chrono::nanoseconds(kFramePeriodNs - spent));
        else SDL_Delay(static_cast<Uint32>((kFramePeriodNs - spent) / 1'000'000));
    }
}

void DesktopApp::on_suspend(bool paused) {
    if (!game_ || paused == suspended_) return;
    suspended_ = paused;
    game_->OnSuspend(paused);
}

void DesktopApp::on_close() {
    // SDL tells of a closing window twice (the window, then the app).
    if (!alive_) return;
    report("exit");
    quit();
    alive_ = false;
}

std::string DesktopApp::pause() {
    on_suspend(true);
    return game_ ? game_->save_error() : std::string();
}

std::string DesktopApp::quit() {
    if (!game_) return {};
    game_->OnExit();
    std::string failed = game_->save_error();
    // An advert up for the closed game goes with it, and so do its undelivered events, whose
    // handlers belong to that game.
    ad_screen_.dismiss();
    adverts_.drop_pending();
    game_.reset();
    stage_.reset();
    return failed;
}

std::string DesktopApp::restart() {
    std::string failed = quit();
    // Scene 0 again: its loading screen is shown at least once.
    frames_shown_loading_ = 0;
    start();
    return failed;
}

std::vector<Drivable::Control> DesktopApp::controls() const {
    std::vector<Control> out;
    for (const auto& b : stage_->buttons()) out.push_back({&b->spec, b->screen.spec, b->enabled()});
    return out;
}

std::vector<std::pair<std::string, platform::Picture>> DesktopApp::images_on(const platform::ScreenSpec* screen) const {
    std::vector<std::pair<std::string, platform::Picture>> out;
    for (const auto& i : stage_->images())
        if (i->screen.spec == screen) out.emplace_back(i->spec.slot.display(), i->picture());
    return out;
}

std::vector<std::pair<std::string, std::string>> DesktopApp::labels_on(const platform::ScreenSpec* screen) const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& l : stage_->labels())
        if (l->screen.spec == screen) out.emplace_back(l->spec.display(), l->text());
    return out;
}

std::vector<std::pair<int, std::string>> DesktopApp::last_clips() const {
    std::vector<std::pair<int, std::string>> out;
    for (const auto& a : stage_->animations())
        if (!a->last_clip().empty()) out.emplace_back(a->spec().entry, a->last_clip());
    return out;
}

std::optional<std::string> DesktopApp::playing_video() const {
    std::optional<std::string> out;
    for (const auto& v : stage_->videos())
        if (v->is_playing()) out = v->spec.field;
    return out;
}

std::string DesktopApp::tap(const Control& control) {
    const sdl::SButton* button = nullptr;
    for (const auto& b : stage_->buttons())
        if (&b->spec == control.spec) button = b.get();
    if (!button) return "no control \"" + control.spec->name + "\"";
    const platform::Rect at = stage_->placed(*button);
    const Sint32 mark = next_mark_++;
    last_tapped_ = nullptr;
    desktop_.send_click(at.x + at.w / 2, at.y + at.h / 2, mark);
    while (alive_ && reached_mark_ != mark) frame();
    if (!alive_) return "the window closed";
    if (last_tapped_ != control.spec) {
        std::string reached = "no control";
        if (stage_)
            for (const auto& b : stage_->buttons())
                if (&b->spec == last_tapped_) reached = "\"" + b->spec.name + "\"";
        return "the click on \"" + control.spec->name + "\" reached " + reached;
    }
    return {};
}

std::string DesktopApp::end_video() {
    sdl::SVideo* playing = nullptr;
    for (const auto& v : stage_->videos())
        if (v->is_playing()) playing = v.get();
    if (!playing) return "no video is playing";
    playing->end();
    return {};
}

std::string DesktopApp::next_frame(bool redraw, std::vector<std::pair<std::string, double>>& answer) {
    frame(-1, {}, nullptr, redraw);
    answer.emplace_back("frame", static_cast<double>(frames_));
    answer.emplace_back("cpu_ms", last_frame_cpu_ms_);
    answer.emplace_back("drawn", drew_last_frame_ ? 1 : 0);
    return {};
}

std::string DesktopApp::screenshot(const std::string& file) {
    // A screenshot shows the screen finished: wait (a few seconds at most) for pictures that
    // are still being drawn, and draw once more with them.
    for (int i = 0; i < 300 && alive_; ++i) {
        frame();
        if (!desktop_.art().busy()) break;
    }
    frame();
    std::string failed;
    frame(-1, file, &failed);
    return failed;
}

int DesktopApp::run_script() {
    // Commands are read without blocking, so the window keeps drawing and answering its events
    // while a driver on the other end of a pipe thinks.
    const int fd = options_.script == "-" ? 0 : ::open(options_.script.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        std::cerr << "cannot read the script " << options_.script << '\n';
        on_close();
        return 64;
    }
    Driver driver(*this);
    std::string pending;
    std::deque<std::string> lines;
    bool eof = false;
    while (alive_) {
        while (!eof && lines.empty()) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 0) <= 0) break;
            char buf[4096];
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n <= 0) {
                eof = true;
                if (!pending.empty()) lines.push_back(std::move(pending));
                break;
            }
            pending.append(buf, static_cast<std::size_t>(n));
            for (std::size_t nl; (nl = pending.find('\n')) != std::string::npos; pending.erase(0, nl + 1))
                lines.push_back(pending.substr(0, nl));
        }
        if (!lines.empty()) {
            std::string line = std::move(lines.front());
            lines.pop_front();
            const auto first = line.find_first_not_of(" \t\r");
            if (first == std::string::npos || line[first] == '#') continue;
            std::cout << driver.handle(line).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n'
                      << std::flush;
            // Nobody reads the answers any more: the game closes as a quit closes it.
            if (!std::cout) on_close();
            if (!alive_) break;
        }
        if (eof && lines.empty()) break;
        frame();
    }
    if (fd != 0) ::close(fd);
    // The end of the script closes the window, as a player would.
    if (alive_) on_close();
    return 0;
}
