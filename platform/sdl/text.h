// Text with SDL2_ttf in DejaVu Sans, which covers Russian and Portuguese. The font file comes
// from CORVANE_FONT when set, else from fontconfig (fc-match), else Debian's usual path; it is
// opened once per pixel size, and the sizes used least lately are closed beyond a few. Text is
// wrapped to its box, keeps "\n", and shrinks until it fits the box, so a long translation never
// spills out of its frame.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/log.h"

namespace sdl {

enum class Align { Left, Center, Right };

class Fonts {
public:
    explicit Fonts(platform::Log& log, std::string file = {});
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // The font at px pixels; nothing when no font could be opened (logged once). Valid until
    // the next call.
    TTF_Font* at(int px);
    // Sizes open at once: each holds a couple of hundred kilobytes of glyphs and tables, and
    // shrinking a long text opens a size at every step.
    static constexpr std::size_t kOpenSizes = 6;
    std::size_t open_sizes() const { return fonts_.size(); }
    // The text drawn in its colour to fit inside box_w x box_h pixels, at px pixels or smaller.
    // Nothing for empty text or without a font. (Drawn in colour rather than tinted later: a
    // tinted copy takes the software renderer's slow path.)
    // `used_px` receives the size it was drawn at.
    SDL_Surface* render(const std::string& text, int px, int box_w, int box_h, Align align, SDL_Color colour,
                        int* used_px = nullptr);
    const std::string& file() const { return file_; }

    static std::string find_font_file();

private:
    platform::Log& log_;
    std::string file_;
    bool failed_ = false;
    struct Open {
        TTF_Font* font;
        std::uint64_t used;
    };
    std::map<int, Open> fonts_;
    std::uint64_t uses_ = 0;
};

}  // namespace sdl
