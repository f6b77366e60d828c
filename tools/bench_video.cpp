// Plays one video the way the game's video screen does (pictures decoded off the main thread and
// taken at their time, scaled and converted straight into the window's pixels on SDL's software
// renderer, offscreen, checked 60 times a second; `--texture` converts into a streaming texture
// that is then copied, as on other renderers) and reports, as one JSON line: the CPU time the
// process spent per second of video, and how late pictures reached the screen.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "platform/ffmpeg/video_decoder.h"
#include "platform/sdl/window_pixels.h"

namespace {
double cpu_s() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}
double now_s() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: corvane_bench_video FILE.webm [--decode-only] [--texture] [--size WxH]\n");
        return 64;
    }
    // --decode-only: the decoder's share alone, without scaling, converting and drawing.
    bool draw = true, via_texture = false;
    int win_w = 1280, win_h = 720;  // the game's window as it first opens
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--decode-only") draw = false;
        else if (a == "--texture") via_texture = true;
        else if (a == "--size" && i + 1 < argc && std::sscanf(argv[i + 1], "%dx%d", &win_w, &win_h) == 2) ++i;
        else {
            std::fprintf(stderr, "unknown argument %s\n", a.c_str());
            return 64;
        }
    }
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // as the game scales
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, win_w, win_h, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    const double cpu0 = cpu_s();
    std::string error;
    auto video = platform::ffmpeg::VideoDecoder::open(argv[1], true, &error);
    if (!video) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const auto& info = video->info();
    // The window has the video's shape here: fitted, the picture fills it. The texture is made
    // where the window cannot be drawn into, as in the game.
    SDL_Texture* texture = nullptr;
    std::vector<double> late;
    std::vector<int16_t> sound(4096);
    const double start = now_s();
    double last_pts = 0;
    for (;;) {
        const double t = now_s() - start;
        // As the game does: a frame is drawn only when a new picture has come.
        if (auto p = video->picture_at(t)) {
            late.push_back(t - p->pts);
            last_pts = p->pts;
            if (draw) {
                const SDL_Rect all{0, 0, win_w, win_h};
                if (SDL_Surface* s = via_texture ? nullptr : sdl::window_pixels_for(renderer, all)) {
                    video->to_rgb(*p, static_cast<uint8_t*>(s->pixels), s->pitch, win_w, win_h);
                } else {
                    if (!texture) {
                        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                                    win_w, win_h);
                        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
                    }
                    void* pixels = nullptr;
                    int pitch = 0;
                    if (texture && SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
                        video->to_rgb(*p, static_cast<uint8_t*>(pixels), pitch, win_w, win_h);
                        SDL_UnlockTexture(texture);
                    }
                    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
                }
                SDL_RenderPresent(renderer);
            }
            video->recycle(std::move(p));
        }
        while (video->read_audio(sound.data(), sound.size()) == sound.size()) {
        }  // the sound device's share of the work
        if (video->finished(t)) break;
        SDL_Delay(16);
    }
    const double cpu = cpu_s() - cpu0;
    const double seconds = last_pts + info.frame_duration;
    std::sort(late.begin(), late.end());
    const auto pct = [&](double q) { return late.empty() ? 0.0 : late[std::min(late.size() - 1, std::size_t(q * late.size()))]; };
    std::printf("{\"file\":\"%s\",\"seconds\":%.3f,\"pictures\":%zu,\"cpu_per_video_second\":%.4f,"
                "\"late_p50_ms\":%.1f,\"late_p95_ms\":%.1f,\"late_max_ms\":%.1f,\"frame_ms\":%.1f}\n",
                argv[1], seconds, late.size(), cpu / seconds, pct(0.5) * 1e3, pct(0.95) * 1e3,
                late.empty() ? 0.0 : late.back() * 1e3, info.frame_duration * 1e3);
    if (texture) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
