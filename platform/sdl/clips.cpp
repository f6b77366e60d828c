// Clip playback: tracks of tweens per target property, events in time order.
#include "platform/sdl/clips.h"

#include <algorithm>

namespace sdl {

// Turns a clip's tweens into values written straight into Looks, and its events into calls through
// the dispatch. play() picks a clip by name, builds its sorted tracks on first use and writes its
// starting values; advance() or finish() then moves the clock, writes the values and fires due
// events, in that order. The tracks point into the player's own copy of the spec and at Looks
// found once, so those Looks must stay at the same address for as long as the player is used.
ClipPlayer::ClipPlayer(const platform::FadeSpec& spec, platform::Dispatch events, platform::Log& log,
                       TargetLookup targets)
    : spec_(spec), events_(std::move(events)), log_(log), targets_(std::move(targets)), prepared_(spec_.clips.size()) {}

void ClipPlayer::prepare(std::size_t index) {
    Prepared& p = prepared_[index];
    if (p.ready) return;
    // Set before the lookups, so a clip is prepared once and a bad name in it is logged once, not
    // on every play.
    p.ready = true;
    const auto& clip = spec_.clips[index];
    p.length = clip.length;
    for (const auto& tw : clip.tweens) {
        // Taken before the checks below, so a skipped tween still counts towards the clip's
        // length.
        p.length = std::max(p.length, tw.end);
        Property property;
        if (tw.property == "opacity") property = Property::Opacity;
        else if (tw.property == "x") property = Property::X;
        else if (tw.property == "y") property = Property::Y;
        else if (tw.property == "scale") property = Property::Scale;
        else {
            log_.line("clip \"" + clip.name + "\" tweens an unknown property \"" + tw.property + "\"");
            continue;
        }
        Look* look = targets_(tw.target);
        if (!look) {
            log_.line("clip \"" + clip.name + "\" names \"" + tw.target + "\", which is not on its screen");
            continue;
        }
        // One track per Look and property, so two tweens of the same value are chosen between in
        // apply() instead of overwriting each other.
        auto track = std::find_if(p.tracks.begin(), p.tracks.end(),
                                  [&](const Track& t) { return t.look == look && t.property == property; });
        if (track == p.tracks.end()) track = p.tracks.insert(p.tracks.end(), Track{look, property, {}});
        track->tweens.push_back(&tw);
    }
    for (auto& t : p.tracks)
        std::stable_sort(t.tweens.begin(), t.tweens.end(), [](auto* a, auto* b) { return a->start < b->start; });
    for (const auto& ev : clip.events) {
        p.length = std::max(p.length, ev.at);
        p.events.push_back(&ev);
    }
    std::stable_sort(p.events.begin(), p.events.end(), [](auto* a, auto* b) { return a->at < b->at; });
}

void ClipPlayer::play(std::string_view name) {
    last_.assign(name);
    ++generation_;
    const auto it = std::find_if(spec_.clips.begin(), spec_.clips.end(), [&](const auto& c) { return c.name == name; });
    if (it == spec_.clips.end()) {
        running_ = -1;
        log_.line("fade entry " + std::to_string(spec_.entry) + " has no clip \"" + last_ + "\"");
        return;
    }
    running_ = static_cast<int>(it - spec_.clips.begin());
    prepare(running_);
    time_ = 0;
    fired_ = 0;
    // The first frame already shows the clip's starting values.
    apply(prepared_[running_], 0);
}

void ClipPlayer::apply(const Prepared& clip, float t) {
    for (const auto& track : clip.tracks) {
        // The last tween that has started holds the value; before the first, its start value.
        const platform::TweenSpec* tw = track.tweens.front();
        // Tweens are sorted by start, so the last match wins, and on equal starts the one listed
        // later. In a gap between two tweens the earlier one stays chosen and holds its end value.
        for (const auto* candidate : track.tweens)
            if (candidate->start <= t) tw = candidate;
        float value = tw->from;
        if (t >= tw->start) {
            const float span = tw->end - tw->start;
            // From 0 to 1 over 0.5 s to 1.5 s, t = 0.75 gives k = 0.25. A tween with no length
            // jumps to its end value, which also avoids dividing by zero.
            const float k = span <= 0 ? 1.0f : std::clamp((t - tw->start) / span, 0.0f, 1.0f);
            value = tw->from + (tw->to - tw->from) * k;
        }
        switch (track.property) {
            case Property::Opacity: track.look->opacity = std::clamp(value, 0.0f, 1.0f); break;
            case Property::X: track.look->x = value; break;
            case Property::Y: track.look->y = value; break;
            case Property::Scale: track.look->scale = value; break;
        }
    }
}

bool ClipPlayer::fire_until(const Prepared& clip, float t) {
    // An event may call play(), which resets time_ and fired_. The generation shows this even when
    // the same clip is started again, and the caller must then leave the new clip's state alone.
    const auto generation = generation_;
    while (fired_ < clip.events.size() && clip.events[fired_]->at <= t) {
        const auto* ev = clip.events[fired_++];
        events_(ev->call);
        if (generation_ != generation) return false;
    }
    return true;
}

void ClipPlayer::advance(float seconds) {
    if (running_ < 0) return;
    const Prepared& clip = prepared_[running_];
    time_ = std::min(time_ + seconds, clip.length);
    apply(clip, time_);
    if (!fire_until(clip, time_)) return;
    // Cleared after the events, so is_playing() is still true while the last ones fire.
    if (time_ >= clip.length) running_ = -1;
}

void ClipPlayer::finish() {
    if (running_ < 0) return;
    const Prepared& clip = prepared_[running_];
    time_ = clip.length;
    apply(clip, time_);
    if (!fire_until(clip, time_)) return;
    running_ = -1;
}

}  // namespace sdl
