// The in-memory platform's objects.
#include "platform/headless/headless.h"

#include <algorithm>
#include <iostream>

namespace headless {

// The name is kept even when no clip matches, and running_ is then null, so a later finish() fires
// nothing. Otherwise running_ points into spec.clips, which must stay unchanged until finish().
void HAnimation::play(std::string_view clip) {
    last_.assign(clip);
    const auto it = std::find_if(spec.clips.begin(), spec.clips.end(), [&](const auto& c) { return c.name == clip; });
    running_ = it == spec.clips.end() ? nullptr : &*it;
    if (!running_) log_.line("fade entry " + std::to_string(spec.entry) + " has no clip \"" + last_ + "\"");
}

// running_ is cleared before the events go out, so a handler may call play() again without its new
// clip being lost.
void HAnimation::finish() {
    const ClipSpec* clip = running_;
    running_ = nullptr;
    if (!clip) return;
    auto events = clip->events;
    // Sorting a copy leaves the spec's order alone. Being stable, it keeps ties as written: events
    // at 0.5, 0 and 0.5 fire as the 0 one, then the two 0.5 ones in their listed order.
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
    for (const auto& ev : events) events_(ev.call);
}

void HVideo::end() {
    if (!playing_) return;
    // Cleared before the callback, so a repeated end() does nothing and on_end_ may start playback
    // again.
    playing_ = false;
    on_end_();
}

Label* Stage::add_label(const ScreenSpec& screen, const LabelSpec& spec) {
    labels_.push_back(std::make_unique<HLabel>(spec));
    // Only the address is kept: the screen must outlive the label.
    labels_.back()->screen = &screen;
    return labels_.back().get();
}

Image* Stage::add_image(const ScreenSpec& screen, const ImageSpec& spec) {
    images_.push_back(std::make_unique<HImage>(spec));
    auto& image = *images_.back();
    image.screen = &screen;
    if (!spec.picture.empty()) {
        // "list[i]" as the scene wrote it
        const auto open = spec.picture.find('[');
        // "coins[3]" gives the name "coins" and the index 3; stoi stops at the closing bracket.
        image.set_picture({spec.picture.substr(0, open), std::stoi(spec.picture.substr(open + 1))});
    }
    return &image;
}

Button* Stage::add_button(const ScreenSpec& screen, const ButtonSpec& spec, Action on_tap) {
    buttons_.push_back(std::make_unique<HButton>(spec, std::move(on_tap)));
    buttons_.back()->screen = &screen;
    return buttons_.back().get();
}

Animation* Stage::add_animation(const FadeSpec& spec, Dispatch events) {
    animations_.push_back(std::make_unique<HAnimation>(spec, std::move(events), log_));
    return animations_.back().get();
}

VideoPlayer* Stage::add_video(const VideoSpec& spec, Action on_end) {
    videos_.push_back(std::make_unique<HVideo>(spec, std::move(on_end)));
    return videos_.back().get();
}

// There is one music slot: a second call destroys the earlier source, and pointers to it go stale.
AudioSource* Stage::add_music(const MusicSpec& spec) {
    music_ = std::make_unique<HAudio>(spec);
    return music_.get();
}

const ScreenSpec* Stage::screen_in_view(const SceneLayout& layout) const {
    const auto p = camera_.position();
    return layout.screen_at(p.x, p.y);
}

// When names repeat, the button added first is found.
HButton* Stage::button(std::string_view name) const {
    for (const auto& b : buttons_)
        if (b->spec.name == name) return b.get();
    return nullptr;
}

namespace {

// Both kinds load and show alike; only the event differs: a rewarded advert pays when it has
// been watched to its end, an interstitial announces itself as it opens.
template <typename Base>
class FakeAd : public Base {
public:
    explicit FakeAd(FakeAdService& s) : ad_(s, std::is_same_v<Base, RewardedAd>) {}
    void load(const AdRequest&) override {
        ++ad_.service.loads;
        // Loading completes at once, and with fill false it also clears an advert loaded earlier.
        ad_.loaded = ad_.service.fill;
    }
    bool is_loaded() const override { return ad_.loaded; }
    void show() override {
        if (!ad_.loaded) return;
        // A load is good for one showing; another show() does nothing until load() succeeds again.
        ad_.loaded = false;
        ad_.service.showing = &ad_;
        if (!ad_.rewarded && ad_.handler) ad_.service.queue(ad_.handler);
    }

protected:
    FakeAdService::Ad ad_;
};

class FakeRewarded : public FakeAd<RewardedAd> {
public:
    using FakeAd::FakeAd;
    void on_earned_reward(std::function<void()> handler) override { ad_.handler = std::move(handler); }
};

class FakeInterstitial : public FakeAd<InterstitialAd> {
public:
    using FakeAd::FakeAd;
    void on_opened(std::function<void()> handler) override { ad_.handler = std::move(handler); }
};

}  // namespace

std::unique_ptr<RewardedAd> FakeAdService::create_rewarded(std::string_view) {
    return std::make_unique<FakeRewarded>(*this);
}

std::unique_ptr<InterstitialAd> FakeAdService::create_interstitial(std::string_view) {
    return std::make_unique<FakeInterstitial>(*this);
}

// Ends the advert on view, or returns false when there is none. A reward is only queued here and
// reaches its handler in deliver(); an interstitial queued its event in show().
bool FakeAdService::finish() {
    if (!showing) return false;
    Ad* ad = showing;
    showing = nullptr;
    if (ad->rewarded && ad->handler) queue(ad->handler);
    return true;
}

void FakeAdService::deliver() {
    while (!pending_.empty()) {
        // Taken off the queue before it runs, so an event may add others, which this same loop
        // then delivers.
        auto event = std::move(pending_.front());
        pending_.pop_front();
        event();
    }
}

// Events still waiting are dropped without being run.
void FakeAdService::reset() {
    pending_.clear();
    showing = nullptr;
}

std::string FakeAdService::on_view() const {
    if (!showing) return {};
    return showing->rewarded ? "rewarded" : "interstitial";
}

void MemoryLog::line(std::string_view text) {
    lines.emplace_back(text);
    if (echo) std::cerr << text << '\n';
}

}  // namespace headless
