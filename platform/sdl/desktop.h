// The desktop window: one resizable SDL2 window whose renderer letterboxes the screen region at
// any size and pixel density, F11 for fullscreen, taps from the mouse and from touch, the
// loading screen, screenshots, and real clicks sent into the window's own event queue for the
// command driver.
//
// The renderer is the first SDL offers (GPU when there is one) and falls back to software;
// SDL_RENDER_DRIVER=software picks software outright (as under Xvfb, together with
// SDL_FRAMEBUFFER_ACCELERATION=0 so that no GL is loaded at all).
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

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
    std::unique_ptr<Art> art_;
    std::unique_ptr<Fonts> fonts_;
    TextCache title_;
    SDL_FingerID finger_ = -1;  // the one finger that taps; others are ignored until it lifts
};

}  // namespace sdl
