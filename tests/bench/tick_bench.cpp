// Game::Tick per frame on the coins screen with the waiting captions counting down, and how
// many allocations a tick makes (reported as allocs_per_tick; the target is 0).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "app/app.h"

#ifndef CORVANE_CONTENT_DIR
#define CORVANE_CONTENT_DIR "content"
#endif

namespace {
std::atomic<long> g_allocations{0};
}

// Counting every allocation of the process: replace the global allocator with malloc's.
// GCC cannot see that both sides are replaced together, hence the pragma.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    ++g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

static void Tick(benchmark::State& state) {
    Problems problems;
    const auto content = load_content(CORVANE_CONTENT_DIR, problems);
    if (!content) {
        state.SkipWithError("content does not load");
        return;
    }
    const auto dir = std::filesystem::temp_directory_path() / "corvane-bench-tick";
    HeadlessApp app({dir.string(), CORVANE_CONTENT_DIR, 1, false}, *content);
    app.start();
    Game& game = app.game();
    game.lang = "eng";
    game.player = "velko";
    game.Get_money();
    long ticks = 0;
    const long before = g_allocations.load();
    for (auto _ : state) {
        // A frame of a 60 Hz game; wind the timers back before they run out so the captions
        // keep changing once a second, as they do in play.
        if (game.float_money_timer < 1.0f) game.float_money_timer = game.float_skilm_timer = 60.0f;
        game.Tick(1.0f / 60.0f);
        ++ticks;
    }
    state.counters["allocs_per_tick"] =
        benchmark::Counter(static_cast<double>(g_allocations.load() - before) / static_cast<double>(ticks ? ticks : 1));
    std::filesystem::remove_all(dir);
}
BENCHMARK(Tick);
