// The game logic of one dialogue tap: a line step of the introduction on the headless platform.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/app.h"

#ifndef CORVANE_CONTENT_DIR
#define CORVANE_CONTENT_DIR "content"
#endif

static void DialogueTap(benchmark::State& state) {
    Problems problems;
    const auto content = load_content(CORVANE_CONTENT_DIR, problems);
    if (!content) {
        state.SkipWithError("content does not load");
        return;
    }
    const auto dir = std::filesystem::temp_directory_path() / "corvane-bench";
    HeadlessApp app({dir.string(), CORVANE_CONTENT_DIR, 1, false}, *content);
    app.start();
    Game& game = app.game();
    game.Lang_Eng();
    for (auto _ : state) {
        if (game.next >= 47) game.next = 1;  // stay on line steps
        game.Intro();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(DialogueTap);
