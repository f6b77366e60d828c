// The in-memory platform: every object records what it shows, nothing is drawn. Tests and the
// command driver run the game on it; the driver controls the network, the advert fill and the
// ends of clips and videos.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/common/seeded_random.h"
#include "platform/runtime.h"

namespace headless {

using namespace platform;

struct Placed {
    const ScreenSpec* screen = nullptr;
};

class HLabel : public Label, public Placed {
public:
    explicit HLabel(const LabelSpec& s) : spec(s), text_(s.text) {}
    void set_text(std::string_view text) override { text_.assign(text); }
    const std::string& text() const override { return text_; }
    LabelSpec spec;

private:
    std::string text_;
};

class HImage : public Image, public Placed {
public:
    explicit HImage(const ImageSpec& s) : spec(s) {}
    void set_picture(const Picture& p) override { picture_ = p; }
    const Picture& picture() const override { return picture_; }
    ImageSpec spec;

private:
    Picture picture_;
};

class HButton : public Button, public Placed {
public:
    HButton(const ButtonSpec& s, Action tap) : spec(s), on_tap(std::move(tap)) {}
    void set_enabled(bool e) override { enabled_ = e; }
    bool enabled() const override { return enabled_; }
    ButtonSpec spec;
    Action on_tap;

private:
    bool enabled_ = true;
};

class HCamera : public Camera {
public:
    void set_position(Point3 p) override { p_ = p; }
    Point3 position() const override { return p_; }

private:
    Point3 p_;
};

class HAnimation : public Animation {
public:
    HAnimation(const FadeSpec& s, Dispatch events, Log& log) : spec(s), events_(std::move(events)), log_(log) {}
    void play(std::string_view clip) override;
    bool is_playing() const override { return running_ != nullptr; }
    // The running clip reaches its end; its events fire in time order.
    void finish();
    const std::string& last_clip() const { return last_; }
    FadeSpec spec;

private:
    Dispatch events_;
    Log& log_;
    std::string last_;
    const ClipSpec* running_ = nullptr;
};

class HVideo : public VideoPlayer {
public:
    HVideo(const VideoSpec& s, Action end) : spec(s), on_end_(std::move(end)) {}
    void play() override { playing_ = true; }
    void stop() override { playing_ = false; }
    bool is_playing() const override { return playing_; }
    // The video reaches its end and fires its end binding.
    void end();
    VideoSpec spec;

private:
    Action on_end_;
    bool playing_ = false;
};

class HAudio : public AudioSource {
public:
    explicit HAudio(const MusicSpec& s) : spec(s), volume_(s.volume) {}
    void set_volume(float v) override { volume_ = v; }
    float volume() const override { return volume_; }
    MusicSpec spec;

private:
    float volume_;
};

// Every object of the loaded game scene.
class Stage : public SceneBuilder {
public:
    explicit Stage(Log& log) : log_(log) {}

    Camera* camera() override { return &camera_; }
    Label* add_label(const ScreenSpec& screen, const LabelSpec& spec) override;
    Image* add_image(const ScreenSpec& screen, const ImageSpec& spec) override;
    Button* add_button(const ScreenSpec& screen, const ButtonSpec& spec, Action on_tap) override;
    Animation* add_animation(const FadeSpec& spec, Dispatch events) override;
    VideoPlayer* add_video(const VideoSpec& spec, Action on_end) override;
    AudioSource* add_music(const MusicSpec& spec) override;

    // The screen whose point the camera stands on, or nothing.
    const ScreenSpec* screen_in_view(const SceneLayout& layout) const;

    const HCamera& cam() const { return camera_; }
    const std::vector<std::unique_ptr<HLabel>>& labels() const { return labels_; }
    const std::vector<std::unique_ptr<HImage>>& images() const { return images_; }
    const std::vector<std::unique_ptr<HButton>>& buttons() const { return buttons_; }
    const std::vector<std::unique_ptr<HAnimation>>& animations() const { return animations_; }
    const std::vector<std::unique_ptr<HVideo>>& videos() const { return videos_; }
    HAudio* music() const { return music_.get(); }
    HButton* button(std::string_view name) const;

private:
    Log& log_;
    HCamera camera_;
    std::vector<std::unique_ptr<HLabel>> labels_;
    std::vector<std::unique_ptr<HImage>> images_;
    std::vector<std::unique_ptr<HButton>> buttons_;
    std::vector<std::unique_ptr<HAnimation>> animations_;
    std::vector<std::unique_ptr<HVideo>> videos_;
    std::unique_ptr<HAudio> music_;
};

class FakeNetwork : public Network {
public:
    Reachability reachability() const override { return value; }
    Reachability value = Reachability::LocalNetwork;
};

using platform::SeededRandom;

// Adverts that load at once when filled and run to their end when told. Events are queued and
// delivered by deliver(), which the app calls between frames, as a real service must.
class FakeAdService : public AdService {
public:
    std::unique_ptr<RewardedAd> create_rewarded(std::string_view unit_id) override;
    std::unique_ptr<InterstitialAd> create_interstitial(std::string_view unit_id) override;

    bool fill = true;
    // The advert on view runs to its end; false when none is on view.
    bool finish();
    void deliver();
    // Drops queued events and the advert on view: the app that would receive them is gone.
    void reset();
    std::string on_view() const;  // "rewarded", "interstitial" or empty
    int loads = 0;  // load requests seen, for tests

    struct Ad;
    void queue(std::function<void()> event) { pending_.push_back(std::move(event)); }
    Ad* showing = nullptr;

private:
    std::deque<std::function<void()>> pending_;
};

struct FakeAdService::Ad {
    explicit Ad(FakeAdService& s, bool r) : service(s), rewarded(r) {}
    ~Ad() {
        if (service.showing == this) service.showing = nullptr;
    }
    FakeAdService& service;
    bool rewarded;
    bool loaded = false;
    std::function<void()> handler;  // earned reward, or opened
};

class MemoryLog : public Log {
public:
    void line(std::string_view text) override;
    std::vector<std::string> lines;
    bool echo = true;  // to standard error
};

}  // namespace headless
