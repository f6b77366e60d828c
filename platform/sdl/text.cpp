// Font lookup and text rendering.
#include "platform/sdl/text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace sdl {

// An empty CORVANE_FONT counts as unset. Nothing here checks that the path exists; a wrong one
// only shows when at() first opens it.
std::string Fonts::find_font_file() {
    if (const char* env = std::getenv("CORVANE_FONT"); env && *env) return env;
    std::string found;
    // The format prints the path without a newline, so the output serves as the file name
    // untrimmed. Without fc-match, `found` stays empty and the fixed path is used.
    if (FILE* p = ::popen("fc-match -f '%{file}' 'DejaVu Sans' 2>/dev/null", "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, p)) found += buf;
        ::pclose(p);
    }
    if (!found.empty()) return found;
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

Fonts::Fonts(platform::Log& log, std::string file) : log_(log), file_(std::move(file)) {
    // TTF_Init counts its callers, so every Fonts pairs it with its own TTF_Quit.
    if (TTF_Init() != 0) {
        log_.line(std::string("text: SDL_ttf does not start: ") + TTF_GetError());
        failed_ = true;
    }
    if (file_.empty()) file_ = find_font_file();
}

Fonts::~Fonts() {
    // Fonts are closed before TTF_Quit, since they must not outlive the library.
    for (auto& [px, open] : fonts_) TTF_CloseFont(open.font);
    if (!failed_) TTF_Quit();
}

// failed_ is tested before the map, so after one failed open even sizes already open are no longer
// handed out.
TTF_Font* Fonts::at(int px) {
    if (failed_ || px <= 0) return nullptr;
    if (const auto it = fonts_.find(px); it != fonts_.end()) {
        it->second.used = ++uses_;
        return it->second.font;
    }
    TTF_Font* font = TTF_OpenFont(file_.c_str(), px);
    if (!font) {
        log_.line("text: cannot open the font " + file_ + ": " + TTF_GetError() + "; labels stay blank");
        failed_ = true;
        return nullptr;
    }
    // Evicting after the open but before the insert holds the map to kOpenSizes and keeps the new
    // font from being the one closed.
    if (fonts_.size() >= kOpenSizes) {
        const auto oldest = std::min_element(fonts_.begin(), fonts_.end(),
                                             [](const auto& a, const auto& b) { return a.second.used < b.second.used; });
        TTF_CloseFont(oldest->second.font);
        fonts_.erase(oldest);
    }
    fonts_[px] = {font, ++uses_};
    return font;
}

// The caller owns the surface and must free it.
SDL_Surface* Fonts::render(const std::string& text, int px, int box_w, int box_h, Align align, SDL_Color colour,
                           int* used_px) {
    if (text.empty() || box_w <= 0 || box_h <= 0) return nullptr;
    const bool multiline = text.find('\n') != std::string::npos;
    // Shrink in small steps down to half the size; below that the text is unreadable anyway, so
    // the smallest size is kept and clipped by the box.
    const int smallest = std::max(6, px / 2);
    // From px 40 the sizes run 40, 36, 32, 28, 25, 22, 20: the last step would give 19, which
    // max() lifts to `smallest`, where the loop ends.
    for (int size = px;; size = std::max(smallest, size * 9 / 10)) {
        TTF_Font* font = at(size);
        if (!font) return nullptr;
        SDL_Surface* s = nullptr;
        int w = 0, h = 0;
        if (!multiline && TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 && w <= box_w) {
            s = TTF_RenderUTF8_Blended(font, text.c_str(), colour);
        } else {
            // Text with a newline, or too wide for one line, is wrapped at the box's width;
            // alignment only matters here.
            TTF_SetFontWrappedAlign(font, align == Align::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                          : align == Align::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                                   : TTF_WRAPPED_ALIGN_RIGHT);
            s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), colour, static_cast<Uint32>(box_w));
        }
        if (!s) return nullptr;
        if ((s->h <= box_h && s->w <= box_w) || size == smallest) {
            if (used_px) *used_px = size;
            return s;
        }
        // A rejected try is freed before the next size is drawn.
        SDL_FreeSurface(s);
    }
}

}  // namespace sdl
