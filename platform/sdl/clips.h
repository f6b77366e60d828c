// The clips engine: a fade entry's named clips played over real time. A clip tweens the opacity,
// position or scale of the whole screen or of one element on it, and calls bound operations at
// given times. Pure timing and arithmetic; drawing reads the Looks it writes. No SDL.
//
// Rules the scene relies on:
//  - a tweened value holds after its clip ends, until another clip sets it again;
//  - before a tween starts within its clip, its target already shows the tween's first value,
//    so a seat that fades in later is hidden from the clip's first frame;
//  - x and y are offsets from the element's place in screen units, scale is about its centre;
//  - events fire during advance(), in time order, never inside play(): an operation that plays
//    a clip is never re-entered from its own call.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clips.h"
#include "platform/layout.h"
#include "platform/log.h"
#include "platform/runtime.h"

namespace sdl {

// What clips may change on one element (or on a whole screen); drawing multiplies it in.
struct Look {
    float opacity = 1, x = 0, y = 0, scale = 1;
};

// Finds the Look a clip's target names on the clip's screen; nothing for an unknown name.
using TargetLookup = std::function<Look*(std::string_view target)>;

class ClipPlayer : public platform::Animation {
public:
    ClipPlayer(const platform::FadeSpec& spec, platform::Dispatch events, platform::Log& log, TargetLookup targets);
    ClipPlayer(const ClipPlayer&) = delete;
    ClipPlayer& operator=(const ClipPlayer&) = delete;

    void play(std::string_view clip) override;
    bool is_playing() const override { return running_ >= 0; }

    // Moves the running clip on by `seconds`: tweens take their values, due events fire.
    void advance(float seconds);
    // The running clip reaches its end at once: final values, then every event not yet fired.
    void finish();

    const std::string& last_clip() const { return last_; }
    float time() const { return time_; }
    const platform::FadeSpec& spec() const { return spec_; }

private:
    enum class Property { Opacity, X, Y, Scale };
    struct Track {  // every tween of one target property, by start time
        Look* look = nullptr;
        Property property = Property::Opacity;
        std::vector<const platform::TweenSpec*> tweens;
    };
    struct Prepared {
        bool ready = false;
        float length = 0;
        std::vector<Track> tracks;
        std::vector<const platform::ClipEventSpec*> events;  // by time, stable
    };

    void prepare(std::size_t clip);
    void apply(const Prepared& clip, float t);
    // Fires the events due by time t; false when one of them replaced the running clip.
    bool fire_until(const Prepared& clip, float t);

    platform::FadeSpec spec_;
    platform::Dispatch events_;
    platform::Log& log_;
    TargetLookup targets_;
    std::vector<Prepared> prepared_;
    std::string last_;
    int running_ = -1;        // index of the running clip
    float time_ = 0;
    std::size_t fired_ = 0;   // events of the running clip already fired
    std::uint64_t generation_ = 0;  // bumped by every play, so events can see a replaced clip
};

}  // namespace sdl
