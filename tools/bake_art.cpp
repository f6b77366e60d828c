// Bakes the pictures of the screens a start opens on (the language screen of a first run, the
// introduction and home of a saved game) at the usual window sizes, into an art store folder the
// game reads beside the player's own: a first run then shows its first screen complete without
// waiting a tenth of a second or more for the rasteriser. The screens are drawn by the game's own
// stage on SDL's software renderer, so exactly the pictures and sizes a window of that size asks
// for are baked, by the same rasteriser.
//   corvane_bake_art CONTENT_DIR OUT_DIR WxH...
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <string>
#include <vector>

#include "frame/content_files.h"
#include "platform/sdl/art.h"
#include "platform/sdl/art_store.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/stage.h"
#include "platform/sdl/text.h"

namespace {

struct Log : platform::Log {
    void line(std::string_view t) override { std::fprintf(stderr, "%.*s\n", static_cast<int>(t.size()), t.data()); }
};

// The screens a start can open on.
constexpr const char* kFirstScreens[] = {"language", "intro", "home"};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: corvane_bake_art CONTENT_DIR OUT_DIR WxH...\n");
        return 64;
    }
    const std::string content = argv[1], out = argv[2];
    Problems problems;
    auto layout = load_layout(content, problems);
    if (!layout) {
        for (const auto& l : problems.lines) std::fprintf(stderr, "%s\n", l.c_str());
        return 2;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Log log;
    sdl::Fonts fonts(log);
    const sdl::ArtStore store(out);
    sdl::Stage stage(*layout, log);
    std::vector<const platform::ScreenSpec*> screens;
    for (const auto& s : layout->screens) {
        for (const auto& l : s.labels) stage.add_label(s, l);
        for (const auto& i : s.images) stage.add_image(s, i);
        for (const auto& b : s.buttons) stage.add_button(s, b, [] {});
        for (const char* name : kFirstScreens)
            if (s.name == name) screens.push_back(&s);
    }
    for (int i = 3; i < argc; ++i) {
        int w = 0, h = 0;
        if (std::sscanf(argv[i], "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) {
            std::fprintf(stderr, "not a size: %s\n", argv[i]);
            return 64;
        }
        SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
        if (!renderer) {
            std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
            return 1;
        }
        {
            // Drawn in the foreground: every picture is rasterised (or found) before the draw returns.
            sdl::Art art(renderer, content + "/art", log, sdl::Art::kDefaultBudget, &store);
            for (const auto* s : screens) {
                stage.camera()->set_position({s->x, s->y, 0});
                stage.draw(renderer, sdl::Letterbox::fit(w, h, w, h), art, fonts);
                art.end_frame();
            }
        }
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }
    IMG_Quit();
    return 0;
}
