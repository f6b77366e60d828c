// The house advert's life: shown, counted down, closed. Its drawing shares the stage's painting
// helpers and lives beside them in stage.cpp.
#include "platform/sdl/advert_screen.h"

#include <cmath>

namespace sdl {

void AdvertScreen::set_adverts(std::vector<HouseAdvert> adverts) {
    if (adverts.empty()) return;
    adverts_ = std::move(adverts);
    next_ = 0;
}

void AdvertScreen::present(bool rewarded, std::function<void(bool)> closed) {
    current_ = &adverts_[next_++ % adverts_.size()];
    rewarded_ = rewarded;
    left_ = current_->seconds;
    pressed_ = false;
    closed_ = std::move(closed);
}

void AdvertScreen::advance(float seconds) {
    if (showing()) left_ = std::max(0.0f, left_ - seconds);
}

int AdvertScreen::shown_seconds() const { return showing() ? static_cast<int>(std::ceil(left_)) : -1; }

bool AdvertScreen::pointer(bool down, float ux, float uy) {
    if (!showing()) return false;
    const bool on_close = kClose.contains(ux, uy);
    if (down) pressed_ = on_close;
    else if (pressed_ && on_close) close();
    return true;
}

bool AdvertScreen::finish() {
    if (!showing()) return false;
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
    auto closed = std::move(closed_);
    closed_ = nullptr;
    current_ = nullptr;
    if (closed) closed(left_ <= 0);
}

}  // namespace sdl
