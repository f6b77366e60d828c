// The floor for the desktop start-up figures: a bare SDL2 program that opens a window like the
// game's, presents one cleared frame and exits, reporting when that frame was presented and its
// peak memory in the game's own "timing" format.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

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

}  // namespace

int main(int argc, char** argv) {
    int w = 1280, h = 720, linger_ms = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::string(argv[i]) == "--window") std::sscanf(argv[i + 1], "%dx%d", &w, &h);
        // Watched from outside, the frame has to stay up long enough to be seen.
        if (std::string(argv[i]) == "--linger") linger_ms = std::atoi(argv[i + 1]);
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return 1;
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) return 1;
    SDL_SetRenderDrawColor(r, 16, 18, 26, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    const auto wall = std::chrono::duration_cast<std::chrono::nanoseconds>(
                          std::chrono::system_clock::now().time_since_epoch()).count();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    std::fprintf(stderr, "timing first_frame %lld rss_peak_kib %ld renderer %s\n", static_cast<long long>(wall),
                 peak_rss_kib(), info.name);
    for (const Uint32 until = SDL_GetTicks() + static_cast<Uint32>(linger_ms); SDL_GetTicks() < until;) {
        SDL_PumpEvents();
        SDL_Delay(5);
    }
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
