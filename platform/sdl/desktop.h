// The desktop window: one resizable SDL2 window whose renderer letterboxes the screen region at
// any size and pixel density, F11 for fullscreen, taps from the mouse and from touch, the
// loading screen, screenshots, and real clicks sent into the window's own event queue for the
// command driver.
//
// The renderer is the GPU's when there is one. Where OpenGL could only be Mesa's software
// rasteriser (no DRM device, an X server without direct rendering, or a renderer string naming
// llvmpipe or softpipe) it is SDL's own software renderer, which starts sooner, in a fraction of
// the memory, and draws no slower; SDL_RENDER_DRIVER set by the player is taken as it is.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/sdl/art.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/stage.h"
#include "platform/sdl/text.h"

namespace sdl {

struct WindowOptions {
    int width = 1280, height = 720;
    bool fullscreen = false;
    std::string art_dir;  // content/art
    std::string art_cache_dir;             // rasterised pictures kept between runs; empty: none
    std::vector<std::string> baked_art;    // read-only folders of pictures baked by the build
};

// What the window's events mean to the app.
class Host {
public:
    virtual ~Host() = default;
    virtual void on_suspend(bool paused) = 0;  // focus lost or minimised; focus back or restored
    virtual void on_close() = 0;
    virtual void on_tapped(const platform::ButtonSpec& control) = 0;  // its binding has just run
    virtual void on_marker(Sint32 code) = 0;   // a mark sent by send_click() was reached
    // A press or release at a point in screen units before the stage sees it; true when the
    // host took it (an advert over the game).
    virtual bool on_pointer(bool down, float ux, float uy) = 0;
};

class Desktop {
public:
    explicit Desktop(platform::Log& log);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Opens the window and its renderer. Only a video driver that shows a window will do (or
    // the one the player named in SDL_VIDEODRIVER): SDL's off-screen stand-ins would run the game
    // where nobody sees it. An empty answer is success, else why there is no window.
    std::string open(const WindowOptions& options);

    // Handles every queued event: taps reach the stage's buttons (when there is a stage).
    void pump(Stage* stage, Host& host);

    // Starts a frame: works out the letterbox for the current size and clears.
    const Letterbox& begin_frame();
    void draw_loading(float progress, bool with_title);
    void draw(Stage& stage) { stage.draw(renderer_, box_, *art_, *fonts_); }
    // Saves what has been drawn so far in this frame as PNG; an empty answer is success.
    std::string save_png(const std::string& file);
    void present();

    // A real left click at a point in screen units, then a mark that reaches on_marker() once
    // the click has been handled.
    void send_click(float ux, float uy, Sint32 mark);
    void toggle_fullscreen();

    Art& art() { return *art_; }
    Fonts& fonts() { return *fonts_; }
    const Letterbox& letterbox() const { return box_; }
    SDL_Renderer* renderer() const { return renderer_; }
    std::string renderer_name() const;
    // Whether what was drawn stays in place after a present (the software renderer draws into
    // the window's own surface), so an unchanged frame need not be drawn again.
    bool keeps_frame() const { return keeps_frame_; }
    // Whether the window asked to be drawn afresh (resized, uncovered) since the last call.
    bool take_redraw() {
        const bool r = redraw_;
        redraw_ = false;
        return r;
    }
    // Fonts are opened after the first frame so that it never waits for the font lookup.
    void open_fonts(std::string file = {});
    bool fonts_ready() const { return fonts_ != nullptr; }

private:
    void pointer(Stage* stage, Host& host, bool down, float px, float py);

    platform::Log& log_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    Uint32 mark_event_ = 0;
    bool video_up_ = false;
    bool keeps_frame_ = false;
    bool redraw_ = true;
    Letterbox box_;
    std::unique_ptr<ArtStore> store_;
    std::unique_ptr<Art> art_;
    std::unique_ptr<Fonts> fonts_;
    TextCache title_;
    SDL_FingerID finger_ = -1;  // the one finger that taps; others are ignored until it lifts
};

}  // namespace sdl
