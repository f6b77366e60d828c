// corvane: the game. Until the desktop platform exists, it runs on the headless platform and
// reads driver commands on standard input.
//   corvane [--headless] [--data-dir DIR] [--content DIR] [--seed N]
//   corvane --check-content [--content DIR]
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/app.h"
#include "app/driver.h"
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
    std::cerr << "usage: corvane [--headless] [--data-dir DIR] [--content DIR] [--seed N]\n"
                 "       corvane --check-content [--content DIR]\n";
    return 64;
}

}  // namespace

int main(int argc, char** argv) {
    AppOptions options;
    options.content_dir = CORVANE_CONTENT_DIR;
    bool check_only = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--headless") continue;
        if (arg == "--check-content") check_only = true;
        else if (arg == "--data-dir") {
            const char* v = value();
            if (!v) return usage();
            options.data_dir = v;
        } else if (arg == "--content") {
            const char* v = value();
            if (!v) return usage();
            options.content_dir = v;
        } else if (arg == "--seed") {
            const char* v = value();
            if (!v) return usage();
            options.seed = static_cast<unsigned>(std::strtoul(v, nullptr, 10));
        } else return usage();
    }

    // The full check decodes every video and the music; a start only looks for the files, so
    // it does not wait on the decoder.
    const MediaProbe decode = [](const std::string& path, bool video, std::string* error) {
        return video ? platform::ffmpeg::probe(path, error) : platform::ffmpeg::probe_sound(path, error);
    };
    Problems problems;
    const auto content = load_content(options.content_dir, problems, check_only ? decode : MediaProbe{});
    if (!content) {
        for (const auto& line : problems.lines) std::cerr << line << '\n';
        std::cerr << problems.lines.size() << " problem(s) in the content; the game cannot start\n";
        return 2;
    }
    if (check_only) {
        std::cout << "content is complete: " << content->layout.screens.size() << " screens, "
                  << content->words.branches.size() << " script branches\n";
        return 0;
    }

    if (options.data_dir.empty()) options.data_dir = default_data_dir();
    HeadlessApp app(options, *content);
    app.start();
    Driver driver(app);
    return driver.run(std::cin, std::cout);
}
