// The house advert on the desktop: a full-screen picture over the game with a countdown and a
// close control. While it is up, taps reach only its close control. A rewarded advert counts as
// watched when it is closed after its countdown has run out.
#pragma once

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/common/house_adverts.h"
#include "platform/sdl/art.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/stage.h"
#include "platform/sdl/text.h"

namespace sdl {

using HouseAdvert = platform::AdvertSpec;

class AdvertScreen : public platform::AdPresenter {
public:
    // The adverts as the content lists them (content/ads/adverts.toml, read with the scene);
    // until then, or when it lists none, one plain advert.
    void set_adverts(std::vector<HouseAdvert> adverts);

    void present(bool rewarded, std::function<void(bool watched)> closed) override;
    bool showing() const { return static_cast<bool>(closed_); }
    bool rewarded() const { return rewarded_; }
    float left() const { return left_; }

    void advance(float seconds);
    // Whole seconds of the countdown, for redrawing only when it changes.
    int shown_seconds() const;
    void draw(SDL_Renderer* r, const Letterbox& box, Art& art, Fonts& fonts);
    // Taps while the advert is up; true when the advert took it (always while it is up).
    bool pointer(bool down, float ux, float uy);
    // The advert runs to its end and closes, watched.
    bool finish();
    // The advert goes without a word to anyone: the game it was shown for is gone.
    void dismiss();

    static constexpr platform::Rect kClose{1480, 30, 90, 90};

private:
    void close();

    std::vector<HouseAdvert> adverts_ = {{"backgrounds/language.svg", "", 5}};
    std::size_t next_ = 0;
    const HouseAdvert* current_ = nullptr;
    bool rewarded_ = false;
    bool pressed_ = false;
    float left_ = 0;
    std::function<void(bool)> closed_;
    ArtCache background_, picture_;
    TextCache countdown_, cross_;
};

}  // namespace sdl
