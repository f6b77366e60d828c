// What the command driver needs of a running app, whichever platform it runs on: the game, the
// scene layout, what the screen in view shows, a tap on a control, and the app's life. The
// headless app answers at once; the desktop app sends real input and waits for frames.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/camera.h"
#include "platform/layout.h"
#include "platform/network.h"
#include "platform/ui.h"

class Game;

class Drivable {
public:
    virtual ~Drivable() = default;

    virtual bool running() const = 0;
    virtual Game& game() = 0;
    virtual const platform::SceneLayout& layout() const = 0;

    // --- What is on view. ---
    virtual platform::Point3 camera_position() const = 0;
    const platform::ScreenSpec* screen_in_view() const {
        const auto p = camera_position();
        return layout().screen_at(p.x, p.y);
    }
    struct Control {
        const platform::ButtonSpec* spec = nullptr;
        const platform::ScreenSpec* screen = nullptr;
        bool enabled = false;
    };
    // Every control of the scene, in the scene's order.
    virtual std::vector<Control> controls() const = 0;
    // The images and labels of one screen, in the scene's order, by slot as the scene wrote it.
    virtual std::vector<std::pair<std::string, platform::Picture>> images_on(const platform::ScreenSpec* screen) const = 0;
    virtual std::vector<std::pair<std::string, std::string>> labels_on(const platform::ScreenSpec* screen) const = 0;
    // The last clip played on each fade entry that has played one, by entry.
    virtual std::vector<std::pair<int, std::string>> last_clips() const = 0;
    virtual std::optional<std::string> playing_video() const = 0;  // its field name
    virtual float music_volume() const = 0;
    virtual std::string advert_on_view() const = 0;  // "rewarded", "interstitial" or empty

    // --- What the driver does. An empty answer is success, else what went wrong. ---
    // Taps the control as a player would; the control is on the screen in view and enabled.
    // Returns once the tap has been handled.
    virtual std::string tap(const Control& control) = 0;
    virtual void tick(float seconds) = 0;
    // The app's life. Pause, quit and restart answer why the save could not be written, if it
    // could not; the app pauses, closes or starts again all the same.
    virtual std::string pause() = 0;
    virtual void resume() = 0;
    virtual std::string quit() = 0;
    virtual std::string restart() = 0;
    virtual void set_network(platform::Reachability value) = 0;
    virtual std::string set_advert_fill(bool fill) = 0;
    virtual std::string finish_advert() = 0;
    virtual std::string end_video() = 0;
    virtual void end_clips() = 0;
    // Desktop only: wait for the next presented frame (drawn whole when `redraw`, else only if
    // something changed); save the frame in view as PNG. `answer` receives figures for the reply.
    virtual std::string next_frame(bool redraw, std::vector<std::pair<std::string, double>>& answer) = 0;
    virtual std::string screenshot(const std::string& file) = 0;
    // Runs after every command: advert events reach the game between frames.
    virtual void settle() = 0;
};
