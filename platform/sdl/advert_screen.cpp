// The house advert's life: shown, counted down, closed. Its drawing shares the stage's painting
// helpers and lives beside them in stage.cpp.
#include "platform/sdl/advert_screen.h"

#include <cmath>

#include "platform/layout.h"

namespace sdl {

void AdvertScreen::set_adverts(std::vector<HouseAdvert> adverts) {
    // An empty list leaves the earlier one in place, because present() takes a remainder by its
    // size.
    if (adverts.empty()) return;
    adverts_ = std::move(adverts);
    next_ = 0;
}

void AdvertScreen::present(bool rewarded, std::function<void(bool)> closed) {
    // Adverts take turns: with two, next_ at 0, 1, 2 picks the first, the second, the first again.
    current_ = &adverts_[next_++ % adverts_.size()];
    rewarded_ = rewarded;
    left_ = current_->seconds;
    pressed_ = false;
    // showing() tests this callback, so an empty one would leave the advert off view.
    closed_ = std::move(closed);
    auto say = [this](std::string_view id) { return words_ && !id.empty() ? words_(id) : std::string(); };
    copy_ = say(current_->copy);
    counting_ = say(rewarded ? platform::kAdvertRewardIn : platform::kAdvertEndsIn);
    ready_ = rewarded ? say(platform::kAdvertRewardReady) : std::string();
}

std::string AdvertScreen::countdown_text() const {
    const int secs = shown_seconds();
    if (secs <= 0) return ready_;
    // Without words for it, the seconds alone.
    const auto at = counting_.find("{0}");
    if (at == std::string::npos) return std::to_string(secs);
    // Skips the three characters of the mark: "Reward in {0} s" at 5 gives "Reward in 5 s".
    return counting_.substr(0, at) + std::to_string(secs) + counting_.substr(at + 3);
}

void AdvertScreen::advance(float seconds) {
    if (showing()) left_ = std::max(0.0f, left_ - seconds);
}

// Rounds up, so 4.2 reads 5 and 0 appears only once the countdown has run out.
int AdvertScreen::shown_seconds() const { return showing() ? static_cast<int>(std::ceil(left_)) : -1; }

bool AdvertScreen::pointer(bool down, float ux, float uy) {
    if (!showing()) return false;
    const bool on_close = kClose.contains(ux, uy);
    // Closing takes a press and a release both on the control.
    if (down) pressed_ = on_close;
    else if (pressed_ && on_close) close();
    return true;
}

bool AdvertScreen::finish() {
    if (!showing()) return false;
    // close() reports watched only when nothing is left.
    left_ = 0;
    close();
    return true;
}

void AdvertScreen::dismiss() {
    closed_ = nullptr;
    current_ = nullptr;
    pressed_ = false;
}

void AdvertScreen::close() {
    // Cleared before the call, so the callback may present another advert without losing it.
    auto closed = std::move(closed_);
    closed_ = nullptr;
    current_ = nullptr;
    if (closed) closed(left_ <= 0);
}

}  // namespace sdl
