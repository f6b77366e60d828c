// The house advert on the desktop: a full-screen picture over the game with its one line, a
// countdown in words ("Reward in 5 s") and a close control. While it is up, taps reach only its
// close control. A rewarded advert counts as watched when it is closed after its countdown has
// run out. Its words come from the game's texts, in the player's language, when it is shown.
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
    // The words of a text id in the player's language (empty when there are none).
    using Words = std::function<std::string(std::string_view id)>;
    void set_words(Words words) { words_ = std::move(words); }

    void present(bool rewarded, std::function<void(bool watched)> closed) override;
    bool showing() const { return static_cast<bool>(closed_); }
    bool rewarded() const { return rewarded_; }
    float left() const { return left_; }

    void advance(float seconds);
    // Whole seconds of the countdown, for redrawing only when it changes.
    int shown_seconds() const;
    // What the countdown says now, and the advert's line.
    std::string countdown_text() const;
    const std::string& copy() const { return copy_; }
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
    Words words_;
    std::string copy_, counting_, ready_;  // this showing's words: its line, the countdown, the end
    ArtCache background_, picture_;
    TextCache countdown_, cross_, line_;
};

}  // namespace sdl
