// Bakes the pictures of the screens a start opens on, at the usual window sizes, into an art
// store folder the game reads beside the player's own: a first run then shows its first screen
// complete without waiting a tenth of a second or more for the rasteriser, and so does a saved
// game whose home was never shown at the player's window size. The game itself chooses what
// each start shows: it begins on each saved record below (and on none, a first run) on the
// game's own stage, its clips run to their end, and the screen in view is drawn on SDL's
// software renderer. Exactly the pictures and sizes a window of that size asks for are baked,
// by the same rasteriser.
//   corvane_bake_art CONTENT_DIR OUT_DIR WxH...
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frame/content_files.h"
#include "frame/game.h"
#include "frame/save.h"
#include "platform/headless/headless.h"
#include "platform/sdl/art.h"
#include "platform/sdl/art_store.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/stage.h"
#include "platform/sdl/text.h"

namespace {

struct Log : platform::Log {
    void line(std::string_view t) override { std::fprintf(stderr, "%.*s\n", static_cast<int>(t.size()), t.data()); }
};

// The saved record the game begins on, in memory; nothing written is kept.
class OneSave : public platform::Storage {
public:
    explicit OneSave(std::optional<std::string> text) : text_(std::move(text)) {}
    std::string persistent_data_path() const override { return "save"; }
    bool exists(const std::string&) const override { return text_.has_value(); }
    std::optional<std::string> read_text(const std::string&, std::size_t) const override { return text_; }
    std::string write_text(const std::string&, const std::string&) override { return {}; }
    std::optional<std::string> move_aside(const std::string&, const std::string&, std::string*) override {
        return std::nullopt;
    }

private:
    std::optional<std::string> text_;
};

// A start: a first run (no record), or a record whose fields differ from a fresh one's so.
struct Start {
    bool saved;
    std::vector<std::pair<const char*, const char*>> fields;
};

// Every screen a start can open on: the language screen of a first run, the introduction of a
// player who chose only a language, and each hero's home in each of the looks it can show there
// (or the scene that stands in for it).
const std::vector<Start>& starts() {
    static const std::vector<Start> all = {
        {false, {}},
        {true, {{"lang", "eng"}}},
        {true, {{"lang", "eng"}, {"player", "velko"}, {"status_velko", "open"}}},
        {true, {{"lang", "eng"}, {"player", "drenn"}, {"status_drenn", "open"}}},
        {true, {{"lang", "eng"}, {"player", "drenn"}, {"status_drenn", "open"}, {"suit_drenn", "black"}}},
        {true, {{"lang", "eng"}, {"player", "tamsa"}, {"status_tamsa", "open"}}},
        {true, {{"lang", "eng"}, {"player", "tarvok"}, {"status_tarvok", "open"}}},
        {true, {{"lang", "eng"}, {"player", "tarvok"}, {"status_tarvok", "open"}, {"period", "past"}}},
        {true, {{"lang", "eng"}, {"player", "belcor"}}},
        {true, {{"lang", "eng"}, {"player", "belcor"}, {"faelin_dango", "access"}}},
    };
    return all;
}

std::optional<std::string> record(const Start& start) {
    if (!start.saved) return std::nullopt;
    Save save;
    for (const auto& [name, value] : start.fields)
        for (const auto& f : save_fields())
            if (f.name == name) {
                if (const auto* text = std::get_if<std::string Save::*>(&f.member)) save.*(*text) = value;
                else save.*std::get<int32_t Save::*>(f.member) = std::stoi(value);
            }
    return save_to_json(save);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: corvane_bake_art CONTENT_DIR OUT_DIR WxH...\n");
        return 64;
    }
    const std::string content = argv[1], out = argv[2];
    Problems problems;
    auto layout = load_layout(content, problems);
    auto words = load_words(content, problems);
    if (!layout || !words) {
        for (const auto& l : problems.lines) std::fprintf(stderr, "%s\n", l.c_str());
        return 2;
    }
    std::vector<std::pair<int, int>> sizes;
    for (int i = 3; i < argc; ++i) {
        int w = 0, h = 0;
        if (std::sscanf(argv[i], "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) {
            std::fprintf(stderr, "not a size: %s\n", argv[i]);
            return 64;
        }
        sizes.emplace_back(w, h);
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Log log;
    sdl::Fonts fonts(log);
    const sdl::ArtStore store(out);
    headless::FakeNetwork network;
    headless::FakeAdService adverts;
    platform::SeededRandom random(1);
    for (const auto& [w, h] : sizes) {
        SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
        if (!renderer) {
            std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
            return 1;
        }
        {
            // Drawn in the foreground: every picture is rasterised (or found) before the draw
            // returns.
            sdl::Art art(renderer, content + "/art", log, sdl::Art::kDefaultBudget, &store);
            for (const Start& start : starts()) {
                OneSave storage(record(start));
                const platform::Services services{storage, network, random, adverts, log};
                sdl::Stage stage(*layout, log);
                Game game(services, *words);
                bind_scene(game, *layout, stage);
                game.Begin();
                stage.end_clips();
                stage.draw(renderer, sdl::Letterbox::fit(w, h, w, h), art, fonts);
                art.end_frame();
                adverts.reset();
            }
        }
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }
    IMG_Quit();
    return 0;
}
