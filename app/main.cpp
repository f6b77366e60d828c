// corvane: the game.
//   corvane [--data-dir DIR] [--content DIR] [--seed N] [--window WxH] [--fullscreen]
//           [--script FILE|-] [--timing]
//       the game in a window; with a script, driver commands from FILE (or standard input)
//   corvane --headless [--data-dir DIR] [--content DIR] [--seed N]
//       the game on the headless platform, driver commands on standard input
//   corvane --check-content [--content DIR]
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/app.h"
#include "app/desktop.h"
#include "app/driver.h"
#include "app/stop.h"
#include "platform/ffmpeg/video_decoder.h"

#ifndef CORVANE_CONTENT_DIR
#define CORVANE_CONTENT_DIR "content"
#endif

namespace {

std::string default_data_dir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/corvane";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/corvane";
    return ".";
}

int usage() {
    std::cerr << "usage: corvane [--data-dir DIR] [--content DIR] [--seed N] [--window WxH] [--fullscreen]\n"
                 "               [--script FILE|-] [--timing]\n"
                 "       corvane --headless [--data-dir DIR] [--content DIR] [--seed N]\n"
                 "       corvane --check-content [--content DIR]\n";
    return 64;
}

}  // namespace

int main(int argc, char** argv) {
    stop::install();
    std::string data_dir, content_dir = CORVANE_CONTENT_DIR, script;
    std::optional<unsigned> seed;
    bool check_only = false, headless = false, fullscreen = false, timing = false;
    int width = 1280, height = 720;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--headless") headless = true;
        else if (arg == "--check-content") check_only = true;
        else if (arg == "--fullscreen") fullscreen = true;
        else if (arg == "--timing") timing = true;
        else if (arg == "--data-dir" || arg == "--content" || arg == "--seed" || arg == "--script" || arg == "--window") {
            const char* v = value();
            if (!v) return usage();
            if (arg == "--data-dir") data_dir = v;
            else if (arg == "--content") content_dir = v;
            else if (arg == "--seed") seed = static_cast<unsigned>(std::strtoul(v, nullptr, 10));
            else if (arg == "--script") script = v;
            else if (std::sscanf(v, "%dx%d", &width, &height) != 2 || width < 1 || height < 1) return usage();
        } else return usage();
    }

    if (!headless && !check_only) {
        // The desktop game reads its own content behind its loading screen.
        DesktopOptions options;
        options.data_dir = data_dir;
        options.content_dir = content_dir;
        options.seed = seed;
        options.script = script;
        options.width = width;
        options.height = height;
        options.fullscreen = fullscreen;
        options.timing = timing;
        DesktopApp app(std::move(options));
        return app.run();
    }

    // One game per data folder: a second one stops before it reads or writes anything there.
    std::optional<platform::FolderLock> lock;
    if (headless) {
        if (data_dir.empty()) data_dir = default_data_dir();
        lock.emplace(data_dir);
        if (!lock_allows_play(*lock)) return 1;
    }

    // The full check decodes every video and the music and draws every picture; a start only
    // looks for the files, so it does not wait on the decoder.
    const MediaProbe decode = [](const std::string& path, bool video, std::string* error) {
        return video ? platform::ffmpeg::probe(path, error) : platform::ffmpeg::probe_sound(path, error);
    };
    const PictureProbe draw = [](const std::string& path, std::string* error) { return sdl::Art::probe(path, error); };
    Problems problems;
    const auto content = check_only ? load_content(content_dir, problems, decode, draw) : load_content(content_dir, problems);
    if (!content) {
        for (const auto& line : problems.lines) std::cerr << line << '\n';
        std::cerr << problems.count() << " problem(s) in the content; the game cannot start\n";
        return 2;
    }
    if (check_only) {
        std::cout << "content is complete: " << content->layout.screens.size() << " screens, "
                  << content->words.branches.size() << " script branches\n";
        return 0;
    }

    AppOptions options;
    options.data_dir = data_dir;
    options.content_dir = content_dir;
    options.seed = seed.value_or(1);
    HeadlessApp app(options, *content);
    app.start();
    Driver driver(app);
    driver.serve(0, std::cout, stop::wake_fd());
    // The end of the commands, a stop signal or nobody left to read the answers: the app closes
    // as a quit closes it, saving first (a failed save is in the log).
    app.quit();
    return 0;
}
