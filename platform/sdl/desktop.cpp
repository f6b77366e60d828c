// Window, renderer, input and screenshots.
#include "platform/sdl/desktop.h"

#include <SDL_image.h>

#include <cmath>

namespace sdl {

// Runs one SDL window from opening to shutdown: it draws frames inside a letterbox and turns
// queued events into calls on the Host and the stage. open() must succeed before frames are drawn
// or events pumped, since those use the renderer and the art without checking. begin_frame()
// stores the letterbox that drawing, pointer input and send_click() all share, so input is mapped
// by the frame last begun. Mouse and touch both end in pointer(), which offers a point to the host
// first and then to the stage.
Desktop::Desktop(platform::Log& log) : log_(log) {}

Desktop::~Desktop() {
    // Textures belong to the renderer, so what holds them goes first, then the renderer, its
    // window and finally SDL. The null checks let this run after an open() that stopped halfway.
    title_.release();
    art_.reset();
    fonts_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (video_up_) {
        IMG_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        SDL_Quit();
    }
}

std::string Desktop::open(const WindowOptions& options) {
    // Scaled textures (a clip's zoom, a frame's stretched middle) look smooth, not blocky.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Alt-tabbing away from fullscreen must not minimise the game behind the player's back.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return std::string("no video: ") + SDL_GetError();
    // Set at once, so the destructor shuts SDL down even when a later step here fails.
    video_up_ = true;
    const char* named = SDL_getenv("SDL_VIDEODRIVER");
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // An empty SDL_VIDEODRIVER counts as unset. A driver the player did name is accepted, even one
    // of these three.
    if ((!named || !*named) && (driver == "offscreen" || driver == "dummy" || driver == "evdev"))
        return "no display: neither X11 nor Wayland answered (SDL fell back to its \"" + driver + "\" driver)";
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Corvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (!window_) return std::string("cannot open a window: ") + SDL_GetError();
    SDL_SetWindowMinimumSize(window_, 320, 180);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return std::string("no renderer: ") + SDL_GetError();
    SDL_RendererInfo info{};
    // Stays false when the query fails, which merely costs redrawing unchanged frames.
    keeps_frame_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    mark_event_ = SDL_RegisterEvents(1);
    art_ = std::make_unique<Art>(renderer_, options.art_dir, log_);
    art_->rasterise_in_background(true);
    return {};
}

void Desktop::open_fonts(std::string file) {
    if (!fonts_) fonts_ = std::make_unique<Fonts>(log_, std::move(file));
}

std::string Desktop::renderer_name() const {
    SDL_RendererInfo info{};
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.name) return info.name;
    return "none";
}

void Desktop::toggle_fullscreen() {
    // The desktop flag contains the plain fullscreen bit, so either kind of fullscreen counts as
    // full and is left.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

const Letterbox& Desktop::begin_frame() {
    int ow = 0, oh = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    SDL_GetWindowSize(window_, &ww, &wh);
    box_ = Letterbox::fit(ow, oh, ww, wh);
    // Only the bars: the region itself is always painted whole by what is drawn on it.
    const PixelRect g = box_.region();
    // Edges are rounded, not sizes, so bars and region meet without a gap. A 1000 x 700 output has
    // scale 0.625 and a region from 68.75 to 631.25, giving t = 69 and b = 631.
    const int l = static_cast<int>(std::lround(g.x)), t = static_cast<int>(std::lround(g.y));
    const int r = static_cast<int>(std::lround(g.x + g.w)), b = static_cast<int>(std::lround(g.y + g.h));
    // Top and bottom span the full width; left and right fill just the rows between them, so no
    // pixel is painted twice.
    const SDL_Rect bars[4] = {{0, 0, ow, t}, {0, b, ow, oh - b}, {0, t, l, b - t}, {r, t, ow - r, b - t}};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    for (const auto& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
    return box_;
}

void Desktop::draw_loading(float progress, bool with_title) {
    const PixelRect region = box_.region();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 16, 18, 26, 255);
    // The same edge rounding as in begin_frame(). In its 1000 x 700 example the height is 631 - 69
    // = 562, where rounding 562.5 itself would give 563 and run into the bottom bar.
    const SDL_Rect bg{static_cast<int>(std::lround(region.x)), static_cast<int>(std::lround(region.y)),
                      static_cast<int>(std::lround(region.x + region.w)) - static_cast<int>(std::lround(region.x)),
                      static_cast<int>(std::lround(region.y + region.h)) - static_cast<int>(std::lround(region.y))};
    SDL_RenderFillRect(renderer_, &bg);

    const PixelRect track = box_.to_pixels({500, 560, 600, 16});
    SDL_SetRenderDrawColor(renderer_, 44, 50, 66, 255);
    const SDL_FRect t{track.x, track.y, track.w, track.h};
    SDL_RenderFillRectF(renderer_, &t);
    SDL_SetRenderDrawColor(renderer_, 255, 210, 127, 255);
    const SDL_FRect fill{track.x, track.y, track.w * std::clamp(progress, 0.0f, 1.0f), track.h};
    SDL_RenderFillRectF(renderer_, &fill);

    // Until open_fonts() has run, the bar is drawn without the title.
    if (with_title && fonts_) {
        const PixelRect title = box_.to_pixels({300, 340, 1000, 160});
        const int size = static_cast<int>(std::lround(110 * box_.scale));
        const int w = static_cast<int>(std::lround(title.w)), h = static_cast<int>(std::lround(title.h));
        // The title is rendered again only when the scale changes its size or box, or when there
        // is no texture yet; at scale 0.8 the size is 88.
        if (!title_.texture || title_.px != size || title_.box_w != w) {
            title_.release();
            title_.px = size;
            title_.box_w = w;
            if (SDL_Surface* s = fonts_->render("Corvane", size, w, h, Align::Center, {244, 233, 208, 255})) {
                title_.texture = SDL_CreateTextureFromSurface(renderer_, s);
                title_.w = s->w;
                title_.h = s->h;
                SDL_FreeSurface(s);
            }
        }
        if (title_.texture) {
            // Centred by the rendered picture's own size and copied one to one, so the text is not
            // resampled.
            const SDL_Rect dst{static_cast<int>(title.x + (title.w - title_.w) / 2),
                               static_cast<int>(title.y + (title.h - title_.h) / 2), title_.w, title_.h};
            SDL_RenderCopy(renderer_, title_.texture, nullptr, &dst);
        }
    }
}

std::string Desktop::save_png(const std::string& file) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return std::string("cannot make a surface: ") + SDL_GetError();
    std::string failed;
    // Must come before present(), after which the back buffer's contents are no longer defined.
    // The size is in output pixels, bars included.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0)
        failed = std::string("cannot read the frame: ") + SDL_GetError();
    else if (IMG_SavePNG(s, file.c_str()) != 0)
        failed = "cannot write " + file + ": " + IMG_GetError();
    SDL_FreeSurface(s);
    return failed;
}

void Desktop::present() {
    SDL_RenderPresent(renderer_);
    art_->end_frame();
}

void Desktop::send_click(float ux, float uy, Sint32 mark) {
    const auto [wx, wy] = box_.to_window(ux, uy);
    SDL_Event e{};
    e.button.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = SDL_GetWindowID(window_);
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.clicks = 1;
    // Mouse events carry whole window points, so the fraction is dropped: at scale 0.8 with no
    // bars, x = 801 becomes 640.8, then 640, which pointer() reads back as 800.
    e.button.x = static_cast<Sint32>(std::floor(wx));
    e.button.y = static_cast<Sint32>(std::floor(wy));
    // SDL copies the event into its queue, so the same struct can be changed and pushed again as
    // the release.
    SDL_PushEvent(&e);
    e.button.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    SDL_PushEvent(&e);
    SDL_Event m{};
    m.user.type = mark_event_;
    m.user.code = mark;
    // Queued last, so pump() has handled the press and the release by the time it reaches the
    // mark.
    SDL_PushEvent(&m);
}

void Desktop::pointer(Stage* stage, Host& host, bool down, float px, float py) {
    const auto at = box_.from_pixels(px, py);
    // A point on a bar is not offered to the host; for the stage it counts as hitting no button,
    // so a release there ends the press without a tap.
    if (at && host.on_pointer(down, at->first, at->second)) return;
    if (!stage) return;
    SButton* b = at ? stage->hit(at->first, at->second) : nullptr;
    if (down) {
        stage->press(b);
        return;
    }
    // A tap is a press and a release on the same enabled control, as on a phone.
    SButton* pressed = stage->pressed;
    stage->press(nullptr);
    if (b && b == pressed) {
        // The button is read again after its binding has run, so it must outlive its own on_tap().
        b->on_tap();
        host.on_tapped(b->spec);
    }
}

void Desktop::pump(Stage* stage, Host& host) {
    SDL_Event e;
    // The same stage pointer serves the whole queue, so the stage must stay alive until the loop
    // ends, whatever a tap does.
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: host.on_close(); break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    // Closing the last window also makes SDL queue SDL_QUIT, so on_close() can
                    // come twice for one close. Likewise, minimising can report both a lost focus
                    // and a minimise, so on_suspend() may repeat a value.
                    case SDL_WINDOWEVENT_CLOSE: host.on_close(); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED: host.on_suspend(true); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED: host.on_suspend(false); break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_EXPOSED: redraw_ = true; break;
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND: host.on_suspend(true); break;
            case SDL_APP_DIDENTERFOREGROUND: host.on_suspend(false); break;
            case SDL_APP_TERMINATING: host.on_close(); break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) toggle_fullscreen();
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touch arrives on its own below; SDL's mouse copy of it would tap twice.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                // Mouse positions are in window points: on a display with two pixels per point,
                // 400 becomes pixel 800.
                pointer(stage, host, e.type == SDL_MOUSEBUTTONDOWN, e.button.x * box_.pixels_per_point_x,
                        e.button.y * box_.pixels_per_point_y);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP: {
                const bool down = e.type == SDL_FINGERDOWN;
                // While one finger is down, others are ignored, and only the release of that same
                // finger ends its press.
                if (down && finger_ != -1) break;
                if (!down && e.tfinger.fingerId != finger_) break;
                finger_ = down ? e.tfinger.fingerId : -1;
                int ow = 0, oh = 0;
                SDL_GetRendererOutputSize(renderer_, &ow, &oh);
                // Touch positions run from 0 to 1 across the window, so 0.5 on an output 2560 wide
                // is pixel 1280.
                pointer(stage, host, down, e.tfinger.x * ow, e.tfinger.y * oh);
                break;
            }
            default:
                // The mark's type is registered at run time, so it cannot be a case label.
                if (e.type == mark_event_) host.on_marker(e.user.code);
                break;
        }
    }
}

}  // namespace sdl
