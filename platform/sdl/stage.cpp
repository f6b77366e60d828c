// Building, drawing and hit-testing the desktop scene.
#include "platform/sdl/stage.h"

#include <chrono>
#include <cstring>

#include "platform/ffmpeg/video_decoder.h"
#include "platform/sdl/advert_screen.h"
#include "platform/sdl/window_pixels.h"

#include <algorithm>
#include <cmath>

namespace sdl {

using platform::Rect;

namespace {

constexpr float kCentreX = platform::kScreenWidth / 2.0f, kCentreY = platform::kScreenHeight / 2.0f;

// A clip's offset and scale on one element, the scale about the element's own centre.
Rect moved(const Rect& r, const Look& l) {
    const float w = r.w * l.scale, h = r.h * l.scale;
    return {r.x + l.x + (r.w - w) / 2, r.y + l.y + (r.h - h) / 2, w, h};
}

// The whole screen's offset and scale, about the region's centre.
Rect through_screen(const Rect& r, const Look& s) {
    return {kCentreX + (r.x + s.x - kCentreX) * s.scale, kCentreY + (r.y + s.y - kCentreY) * s.scale, r.w * s.scale,
            r.h * s.scale};
}

SDL_Color parse_colour(const std::string& hex) {
    SDL_Color c{255, 255, 255, 255};
    if (hex.size() == 7 && hex[0] == '#') {
        const unsigned long v = std::strtoul(hex.c_str() + 1, nullptr, 16);
        c.r = static_cast<Uint8>(v >> 16);
        c.g = static_cast<Uint8>(v >> 8);
        c.b = static_cast<Uint8>(v);
    }
    return c;
}

SDL_FRect to_frect(const PixelRect& p) { return {p.x, p.y, p.w, p.h}; }

Uint8 alpha_of(float opacity) { return static_cast<Uint8>(std::lround(std::clamp(opacity, 0.0f, 1.0f) * 255)); }

int px(float units, float scale) { return static_cast<int>(std::lround(units * scale)); }

SDL_Rect snap(float x, float y, float w, float h) {
    const int l = static_cast<int>(std::lround(x)), t = static_cast<int>(std::lround(y));
    return {l, t, static_cast<int>(std::lround(x + w)) - l, static_cast<int>(std::lround(y + h)) - t};
}

// Copies a texture with an opacity and a tint; opaque pictures at full opacity skip blending,
// which is most of a frame's cost on the software renderer.
void blit(SDL_Renderer* r, SDL_Texture* t, bool opaque, const SDL_Rect* src, const SDL_Rect& dst, float opacity,
          SDL_Color tint = {255, 255, 255, 255}) {
    const Uint8 a = alpha_of(opacity);
    if (a == 0 || dst.w <= 0 || dst.h <= 0) return;
    SDL_SetTextureBlendMode(t, opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(t, a);
    SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
    SDL_RenderCopy(r, t, src, &dst);
}

// Whether a box drawn w pixels wide is its rest width (rasterised at rest_w whole pixels).
bool at_rest(float w, float rest_w) { return std::fabs(w - rest_w) < 1.0f; }

// A picture fitted in a box: rasterised for the box at rest, stretched only while a clip
// scales it.
void draw_fitted(SDL_Renderer* r, const Texture& tex, int rest_w, const PixelRect& box, float opacity,
                 SDL_Color tint = {255, 255, 255, 255}) {
    if (!tex || rest_w <= 0) return;
    const float s = box.w / static_cast<float>(rest_w);
    const float w = tex.w * s, h = tex.h * s;
    SDL_Rect dst = snap(box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h);
    // At rest a picture is copied at its own size: the box is a fraction of a pixel off the
    // whole pixels it was rasterised for, and a stretch by that fraction would send every
    // copy through the renderer's stretching path.
    if (at_rest(box.w, rest_w)) {
        dst.w = tex.w;
        dst.h = tex.h;
    }
    blit(r, tex.texture, tex.opaque, nullptr, dst, opacity, tint);
}

// A UI frame from the artist's SVG, drawn at the box's height and stretched in the middle
// only, so its rounded ends keep their shape on buttons of any width.
void draw_sliced(SDL_Renderer* r, const Texture& tex, const PixelRect& box, float opacity, SDL_Color tint) {
    const float s = box.h / static_cast<float>(tex.h);
    const int cap = std::min(std::min(tex.w, tex.h) * 35 / 100, static_cast<int>(box.w / (2 * s)));
    const float cap_px = cap * s;
    const SDL_Rect src_l{0, 0, cap, tex.h}, src_m{cap, 0, tex.w - 2 * cap, tex.h}, src_r{tex.w - cap, 0, cap, tex.h};
    blit(r, tex.texture, tex.opaque, &src_l, snap(box.x, box.y, cap_px, box.h), opacity, tint);
    blit(r, tex.texture, tex.opaque, &src_m, snap(box.x + cap_px, box.y, box.w - 2 * cap_px, box.h), opacity, tint);
    blit(r, tex.texture, tex.opaque, &src_r, snap(box.x + box.w - cap_px, box.y, cap_px, box.h), opacity, tint);
}

// The texture of a text for a box, re-made only when the text or the size changes.
bool refresh_text(TextCache& c, const std::string& text, int size_px, int box_w, int box_h, Align align,
                  SDL_Color colour, SDL_Renderer* r, Fonts& fonts) {
    const Uint32 packed = (Uint32{colour.r} << 16) | (Uint32{colour.g} << 8) | colour.b;
    if (c.renders > 0 && c.text == text && c.px == size_px && c.box_w == box_w && c.box_h == box_h &&
        c.colour == packed)
        return c.texture != nullptr;
    c.release();
    c.text = text;
    c.px = size_px;
    c.box_w = box_w;
    c.box_h = box_h;
    c.colour = packed;
    ++c.renders;
    SDL_Surface* s = fonts.render(text, size_px, box_w, box_h, align, colour, &c.drawn_px);
    if (!s) return false;
    c.texture = SDL_CreateTextureFromSurface(r, s);
    c.w = s->w;
    c.h = s->h;
    SDL_FreeSurface(s);
    return c.texture != nullptr;
}

// Text in its box: left-aligned text reads from the top, as dialogue does; centred and
// right-aligned text sits in the middle of its box, as captions and figures do.
void draw_text(SDL_Renderer* r, TextCache& c, const PixelRect& box, float rest_w, Align align, float opacity) {
    if (!c.texture || rest_w <= 0) return;
    const float s = box.w / rest_w;
    const float w = c.w * s, h = c.h * s;
    float x = box.x;
    if (align == Align::Center) x = box.x + (box.w - w) / 2;
    else if (align == Align::Right) x = box.x + box.w - w;
    const float y = align == Align::Left ? box.y : box.y + (box.h - h) / 2;
    SDL_Rect dst = snap(x, y, w, h);
    if (at_rest(box.w, rest_w)) {
        dst.w = c.w;
        dst.h = c.h;
    }
    blit(r, c.texture, false, nullptr, dst, opacity);
}

Align align_of(const std::string& a) { return a == "center" ? Align::Center : a == "right" ? Align::Right : Align::Left; }

// Gets a picture through the element's cache; Art is asked again only when the picture, its
// size or the cache's contents changed.
Texture art_for(ArtCache& cache, Art& art, const std::string& file, int w, int h, ArtKind kind) {
    if (file.empty() || w <= 0 || h <= 0) return {};
    if (cache.epoch == art.epoch() && cache.w == w && cache.h == h && cache.texture) {
        art.touch(cache.texture);
        return cache.texture;
    }
    cache.texture = art.fit(file, w, h, kind);
    cache.w = w;
    cache.h = h;
    cache.epoch = art.epoch();
    return cache.texture;
}

// A UI frame: the artist's file at the box's height when there is one (drawn sliced), else a
// placeholder of the box's exact size.
Texture frame_for(ArtCache& cache, Art& art, std::string_view file, int w, int h, ArtKind kind) {
    if (cache.epoch == art.epoch() && cache.w == w && cache.h == h && cache.texture) {
        art.touch(cache.texture);
        return cache.texture;
    }
    // (A frame still being drawn is not asked for again as a placeholder in the meantime.)
    Texture t = art.drawable(file) ? art.strip(file, h) : art.fit(file, w, h, kind);
    cache.texture = t;
    cache.w = w;
    cache.h = h;
    cache.epoch = art.epoch();
    return t;
}

// A UI frame: its slices laid out at the box's size at rest once, then copied whole.
void draw_frame(SDL_Renderer* r, LaidOutFrames& frames, std::string_view file, const Texture& t, int rest_w, int rest_h,
                const PixelRect& dst, float opacity, SDL_Color tint) {
    if (!t) return;
    if (t.placeholder) {
        draw_fitted(r, t, rest_w, dst, opacity, tint);
        return;
    }
    SDL_Texture* laid = frames.find(file, rest_w, rest_h);
    if (!laid) {
        laid = frames.make(r, file, rest_w, rest_h);
        if (!laid) {
            draw_sliced(r, t, dst, opacity, tint);
            return;
        }
        SDL_Texture* before = SDL_GetRenderTarget(r);
        SDL_SetRenderTarget(r, laid);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
        SDL_RenderClear(r);
        // The slices' own pixels, alpha and all; blended once, when the whole is drawn.
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureAlphaMod(t.texture, 255);
        SDL_SetTextureColorMod(t.texture, 255, 255, 255);
        const float s = rest_h / static_cast<float>(t.h);
        const int cap = std::min(std::min(t.w, t.h) * 35 / 100, static_cast<int>(rest_w / (2 * s)));
        const float cap_px = cap * s;
        const SDL_Rect src_l{0, 0, cap, t.h}, src_m{cap, 0, t.w - 2 * cap, t.h}, src_r{t.w - cap, 0, cap, t.h};
        const SDL_Rect l = snap(0, 0, cap_px, static_cast<float>(rest_h));
        const SDL_Rect m = snap(cap_px, 0, rest_w - 2 * cap_px, static_cast<float>(rest_h));
        const SDL_Rect rr = snap(rest_w - cap_px, 0, cap_px, static_cast<float>(rest_h));
        SDL_RenderCopy(r, t.texture, &src_l, &l);
        SDL_RenderCopy(r, t.texture, &src_m, &m);
        SDL_RenderCopy(r, t.texture, &src_r, &rr);
        SDL_SetRenderTarget(r, before);
    }
    Texture whole;
    whole.texture = laid;
    whole.w = rest_w;
    whole.h = rest_h;
    draw_fitted(r, whole, rest_w, dst, opacity, tint);
}

// "list[i]" as the scene writes a picture.
platform::Picture parse_picture(const std::string& s) {
    const auto open = s.find('[');
    if (open == std::string::npos || s.back() != ']') return {};
    return {s.substr(0, open), std::atoi(s.c_str() + open + 1)};
}

}  // namespace

void SLabel::set_text(std::string_view text) {
    if (text == text_) return;
    text_.assign(text);
    ++screen.content;
    ++*screen.revision;
}

void SImage::set_picture(const platform::Picture& p) {
    if (p == picture_) return;
    picture_ = p;
    file_ = p.empty() ? std::string() : Art::picture_file(p);
    art.invalidate();
    ++screen.content;
    ++*screen.revision;
}

void SButton::set_enabled(bool e) {
    if (e == enabled_) return;
    enabled_ = e;
    ++screen.content;
    ++*screen.revision;
}

SButton::SButton(const platform::ButtonSpec& s, ScreenNode& node, platform::Action tap)
    : spec(s), screen(node), on_tap(std::move(tap)) {
    if (!spec.picture.empty())
        if (const auto p = parse_picture(spec.picture); !p.empty()) picture_file = Art::picture_file(p);
}

Stage::Stage(const platform::SceneLayout& layout, platform::Log& log, Sound* sound)
    : layout_(layout), log_(log), sound_(sound) {
    for (const auto& s : layout_.screens) node(s);
}

Stage::~Stage() {
    release_fading();
    if (layer_) SDL_DestroyTexture(layer_);
}

void Stage::release_fading() {
    for (Fading& f : fading_)
        if (f.whole) SDL_DestroyTexture(f.whole);
    fading_.clear();
}

ScreenNode& Stage::node(const platform::ScreenSpec& screen) {
    if (const auto it = by_spec_.find(&screen); it != by_spec_.end()) return *it->second;
    auto n = std::make_unique<ScreenNode>();
    n->spec = &screen;
    n->revision = &revision_;
    n->targets["screen"] = &n->look;
    if (!screen.background.empty()) n->background_file = Art::background_file(screen.background);
    by_spec_[&screen] = n.get();
    nodes_.push_back(std::move(n));
    return *nodes_.back();
}

platform::Label* Stage::add_label(const platform::ScreenSpec& screen, const platform::LabelSpec& spec) {
    auto& n = node(screen);
    labels_.push_back(std::make_unique<SLabel>(spec, n));
    auto* l = labels_.back().get();
    l->color = parse_colour(spec.color);
    n.labels.push_back(l);
    n.targets[spec.display()] = &l->look;
    // The dialogue labels share one text box, drawn a little larger than the two of them.
    if (spec.slot.field == "nameTextbox" || spec.slot.field == "dialogTextbox") {
        const Rect pad{spec.rect.x - 24, spec.rect.y - 14, spec.rect.w + 48, spec.rect.h + 28};
        Rect& box = n.text_box_rect;
        if (box.w <= 0) box = pad;
        else {
            const float x1 = std::max(box.x + box.w, pad.x + pad.w), y1 = std::max(box.y + box.h, pad.y + pad.h);
            box.x = std::min(box.x, pad.x);
            box.y = std::min(box.y, pad.y);
            box.w = x1 - box.x;
            box.h = y1 - box.y;
        }
    }
    return l;
}

platform::Image* Stage::add_image(const platform::ScreenSpec& screen, const platform::ImageSpec& spec) {
    auto& n = node(screen);
    images_.push_back(std::make_unique<SImage>(spec, n));
    auto* i = images_.back().get();
    if (!spec.picture.empty()) i->set_picture(parse_picture(spec.picture));
    n.images.push_back(i);
    n.targets[spec.slot.display()] = &i->look;
    return i;
}

platform::Button* Stage::add_button(const platform::ScreenSpec& screen, const platform::ButtonSpec& spec,
                                    platform::Action on_tap) {
    auto& n = node(screen);
    buttons_.push_back(std::make_unique<SButton>(spec, n, std::move(on_tap)));
    auto* b = buttons_.back().get();
    n.buttons.push_back(b);
    n.has_continue = n.has_continue || spec.is_continue;
    n.targets[spec.name] = &b->look;
    if (!spec.slot.field.empty()) n.targets[spec.slot.display()] = &b->look;
    return b;
}

platform::Animation* Stage::add_animation(const platform::FadeSpec& spec, platform::Dispatch events) {
    ScreenNode* owner = nullptr;
    for (const auto& n : nodes_)
        if (n->spec->fade == spec.entry) owner = n.get();
    auto lookup = [owner](std::string_view target) -> Look* {
        if (!owner) return nullptr;
        const auto it = owner->targets.find(std::string(target));
        return it == owner->targets.end() ? nullptr : it->second;
    };
    animations_.push_back(std::make_unique<ClipPlayer>(spec, std::move(events), log_, std::move(lookup)));
    return animations_.back().get();
}

platform::VideoPlayer* Stage::add_video(const platform::VideoSpec& spec, platform::Action on_end) {
    videos_.push_back(std::make_unique<SVideo>(spec, std::move(on_end), revision_, layout_.content_dir + "/" + spec.file,
                                               sound_, log_));
    return videos_.back().get();
}

platform::AudioSource* Stage::add_music(const platform::MusicSpec& spec) {
    if (sound_) music_ = std::make_unique<Music>(*sound_, layout_.content_dir + "/" + spec.file, spec.volume);
    else music_ = std::make_unique<SAudio>(spec);
    return music_.get();
}

void Stage::advance(float seconds) {
    if (released_) {
        release_left_ -= seconds;
        if (release_left_ <= 0) {
            ++released_->screen.content;
            released_ = nullptr;
        }
        ++revision_;
    }
    // A video that reaches its end calls its end binding (the game's close) from here.
    for (const auto& v : videos_)
        if (v->is_playing()) v->advance();
    // A running clip changes some look in every frame it runs, its last one included.
    for (const auto& a : animations_)
        if (a->is_playing()) {
            ++revision_;
            a->advance(seconds);
        }
}

void Stage::end_clips() {
    for (const auto& a : animations_)
        if (a->is_playing()) {
            ++revision_;
            a->finish();
        }
}

ScreenNode* Stage::in_view() const {
    const auto p = camera_.position();
    for (const auto& n : nodes_)
        if (n->spec->x == p.x && n->spec->y == p.y) return n.get();
    return nullptr;
}

platform::Rect Stage::placed(const SButton& b) const { return through_screen(moved(b.spec.rect, b.look), b.screen.look); }

SButton* Stage::hit(float ux, float uy) const {
    const ScreenNode* n = in_view();
    if (!n) return nullptr;
    for (auto it = n->buttons.rbegin(); it != n->buttons.rend(); ++it)
        if ((*it)->enabled() && placed(**it).contains(ux, uy)) return *it;
    return nullptr;
}

void ScreenNode::forget_text() {
    for (SLabel* l : labels) l->cache.forget();
    for (SButton* b : buttons) b->caption.forget();
}

void Stage::draw(SDL_Renderer* r, const Letterbox& box, Art& art, Fonts& fonts) {
    art.drawing();
    complete_ = true;
    ScreenNode* n = in_view();
    // The UI frames laid out for the screen just left, or at the window's last size, are only
    // spares now.
    if ((drawn_node_ && drawn_node_ != n) || box.scale != drawn_scale_) frames_.leave();
    // Its text is made again when it is drawn next: every screen's text kept would hold
    // megabytes.
    if (drawn_node_ && drawn_node_ != n) drawn_node_->forget_text();
    drawn_node_ = n;
    drawn_scale_ = box.scale;
    if (n) draw_node(*n, r, box, art, fonts);
    else fill_region(r, box);
    complete_ = complete_ && n;
}

void Stage::fill_region(SDL_Renderer* r, const Letterbox& box) {
    const PixelRect region = box.region();
    const SDL_Rect all = snap(region.x, region.y, region.w, region.h);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderFillRect(r, &all);
}

namespace {

// What a screen's layer was made from: when any of it changes, the layer is made again.
std::uint64_t mix_in(std::uint64_t h, float v) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return (h ^ bits) * 1099511628211ull;
}
// A picture fading on its own counts by its place, not its opacity: the layer lays it in anew
// at each opacity without being painted again.
template <class Fadings>
std::uint64_t looks_of(const ScreenNode& n, const Fadings& fading) {
    std::uint64_t h = 14695981039346656037ull;
    auto add = [&h](const Look& l) {
        for (float v : {l.opacity, l.x, l.y, l.scale}) h = mix_in(h, v);
    };
    for (const SImage* i : n.images) {
        Look l = i->look;
        for (const auto& f : fading)
            if (f.image == i) l.opacity = -1;
        add(l);
    }
    for (const SButton* b : n.buttons) add(b->look);
    for (const SLabel* l : n.labels) add(l->look);
    return h;
}

}  // namespace

std::vector<Stage::Fading> Stage::fading_pictures(const ScreenNode& n, const Letterbox& inside, int lw, int lh) const {
    std::vector<Fading> out;
    for (const SImage* i : n.images) {
        const Look& l = i->look;
        if (i->file().empty() || !(l.opacity > 0 && l.opacity < 1)) continue;
        // Only a picture that stays in its place; one that moves or grows is painted with the rest.
        if (l.scale != 1) return {};
        const PixelRect p = inside.to_pixels(moved(i->spec.rect, l));
        // A pixel more on every side for the rounding of where it is copied.
        const int x0 = std::max(0, static_cast<int>(std::floor(p.x)) - 1);
        const int y0 = std::max(0, static_cast<int>(std::floor(p.y)) - 1);
        const int x1 = std::min(lw, static_cast<int>(std::ceil(p.x + p.w)) + 1);
        const int y1 = std::min(lh, static_cast<int>(std::ceil(p.y + p.h)) + 1);
        if (x1 <= x0 || y1 <= y0) continue;
        out.push_back({i, {x0, y0, x1 - x0, y1 - y0}, nullptr, -1});
    }
    return out;
}

// A screen's fade darkens the finished screen as one picture (an overlay over the region), so
// nothing behind a face or a card shows through while it fades.
//
// A picture fading on its own (a seat filled or emptied, the same fade as the screen's or its
// own on a screen at rest) is not blended with its opacity frame after frame: the software
// renderer blends a picture's own alpha with an opacity on a slow path, pixel by pixel, and the
// whole layer would be painted again each time. The layer is painted once with such pictures
// whole, and what it shows where each lies is kept as an opaque picture; each frame then paints
// that place alone without the picture and lays the kept one over it at the picture's opacity,
// an opaque blend on the renderer's fast path. Over a screen that does not change meanwhile the
// two are the same picture: blending a picture in, and then anything lying over it, is a mix
// of the place without it and the place with it whole, in proportion to its opacity. Where two
// fading pictures' places overlap that no longer holds, and those small strips are painted as
// they are, with both.
void Stage::draw_node(ScreenNode& n, SDL_Renderer* r, const Letterbox& box, Art& art, Fonts& fonts) {
    const float fade = std::clamp(n.look.opacity, 0.0f, 1.0f);
    if (fade <= 0) {
        // Faded out: none of its pictures is on view yet.
        complete_ = false;
        fill_region(r, box);
        return;
    }
    bool playing = false;
    for (const auto& v : videos_) playing = playing || v->is_playing();
    const PixelRect region = box.region();
    const int lw = static_cast<int>(std::lround(region.w)), lh = static_cast<int>(std::lround(region.h));
    Letterbox inside = box;
    inside.left = inside.top = 0;
    std::vector<Fading> fading = playing ? std::vector<Fading>{} : fading_pictures(n, inside, lw, lh);
    const bool still = fade >= 1 && n.look.x == 0 && n.look.y == 0 && n.look.scale == 1;
    const bool at_rest = still && fading.empty();
    // Pictures that arrive matter only to a layer painted without them.
    const bool same_screen = layer_key_.screen == &n;
    const Layer key{&n, n.content, looks_of(n, fading),
                    same_screen && layer_complete_ ? layer_key_.pictures : art.rasterised(), lw, lh};
    const bool layer_valid = layer_ && layer_key_ == key;
    // A video changes every frame, and a screen at rest is drawn as cheaply straight as through
    // the layer (and is drawn only when something on it changes): both are painted directly. A
    // screen that fades, slides or zooms as a whole is painted once into the layer at rest, and
    // the layer is then faded and moved frame after frame, on the software renderer's fast paths.
    if (playing || at_rest) {
        release_fading();
        frames_.release_spares();
        // A video's screen is at rest for as long as the video plays, with the video's own
        // pictures held meanwhile: the layer is let go for it.
        if (playing && layer_) {
            SDL_DestroyTexture(layer_);
            layer_ = nullptr;
            layer_key_ = {};
        }
        paint(n, r, box, n.look, fade, art, fonts);
        return;
    }
    SDL_Texture* before = SDL_GetRenderTarget(r);
    if (!layer_valid) {
        if (!layer_ || layer_key_.w != lw || layer_key_.h != lh) {
            if (layer_) SDL_DestroyTexture(layer_);
            layer_key_ = {};
            layer_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, lw, lh);
            if (!layer_) {
                release_fading();
                paint(n, r, box, n.look, fade, art, fonts);
                return;
            }
        }
        // The places of the last fading pictures are kept where this frame's lie in the same.
        for (Fading& f : fading)
            for (Fading& old : fading_)
                if (!f.whole && old.whole && old.at.w == f.at.w && old.at.h == f.at.h) std::swap(f.whole, old.whole);
        release_fading();
        fading_ = std::move(fading);
        SDL_SetRenderTarget(r, layer_);
        fading_whole_ = true;
        paint(n, r, inside, Look{}, 1, art, fonts);
        fading_whole_ = false;
        layer_complete_ = complete_;
        for (Fading& f : fading_) {
            if (!f.whole) f.whole = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, f.at.w, f.at.h);
            if (!f.whole) continue;
            SDL_SetRenderTarget(r, f.whole);
            SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
            SDL_SetTextureAlphaMod(layer_, 255);
            SDL_SetTextureColorMod(layer_, 255, 255, 255);
            SDL_RenderCopy(r, layer_, &f.at, nullptr);
        }
        layer_key_ = key;
    }
    // Each fading picture laid into its place at this frame's opacity.
    bool changed = false;
    for (const Fading& f : fading_) changed = changed || f.image->look.opacity != f.drawn;
    if (changed) {
        SDL_SetRenderTarget(r, layer_);
        for (Fading& f : fading_) {
            // (Without a picture of its place, the place is painted as it is.)
            SDL_RenderSetClipRect(r, &f.at);
            fading_left_out_ = f.whole != nullptr;
            paint(n, r, inside, Look{}, 1, art, fonts);
            fading_left_out_ = false;
            SDL_RenderSetClipRect(r, nullptr);
            if (f.whole) blit(r, f.whole, true, nullptr, f.at, f.image->look.opacity);
            f.drawn = f.image->look.opacity;
        }
        for (std::size_t a = 0; a < fading_.size(); ++a)
            for (std::size_t b = a + 1; b < fading_.size(); ++b) {
                SDL_Rect both;
                if (!SDL_IntersectRect(&fading_[a].at, &fading_[b].at, &both)) continue;
                SDL_RenderSetClipRect(r, &both);
                paint(n, r, inside, Look{}, 1, art, fonts);
                SDL_RenderSetClipRect(r, nullptr);
            }
    }
    SDL_SetRenderTarget(r, before);
    complete_ = layer_complete_;
    // The layer's pictures stay in use while it is shown: evicted, they would be missing the
    // moment the screen is painted again.
    auto keep = [&art](const ArtCache& c) {
        if (c.texture && c.epoch == art.epoch()) art.touch(c.texture);
    };
    keep(n.background);
    keep(n.text_box);
    keep(n.continue_mark);
    for (const SImage* i : n.images) keep(i->art);
    for (const SLabel* l : n.labels) {
        keep(l->plate);
        keep(l->icon);
    }
    for (const SButton* b : n.buttons) {
        keep(b->frame);
        keep(b->frame_disabled);
        keep(b->picture);
    }
    const Rect whole{0, 0, platform::kScreenWidth, platform::kScreenHeight};
    const PixelRect at = box.to_pixels(through_screen(whole, n.look));
    SDL_Rect dst = snap(at.x, at.y, at.w, at.h);
    if (n.look.scale == 1) {
        dst.w = lw;
        dst.h = lh;
    }
    if (!still) fill_region(r, box);
    blit(r, layer_, true, nullptr, dst, fade);
}

void Stage::paint(ScreenNode& n, SDL_Renderer* r, const Letterbox& box, const Look& screen, float fade, Art& art,
                  Fonts& fonts) {
    if (!n.captions_found) {
        // A label whose middle lies on a (visible) button is that button's caption: it greys
        // out with it.
        n.captions_found = true;
        for (SLabel* l : n.labels) {
            const auto& lr = l->spec.rect;
            for (const SButton* b : n.buttons)
                if (!b->spec.is_continue && b->spec.rect.contains(lr.x + lr.w / 2, lr.y + lr.h / 2)) l->caption_of = b;
        }
    }
    const float k = box.scale;
    auto on_screen = [&](const Rect& rest, const Look& look) { return box.to_pixels(through_screen(moved(rest, look), screen)); };
    auto rest_px = [&](const Rect& rest) { return std::pair{px(rest.w, k), px(rest.h, k)}; };

    const SVideo* playing = nullptr;
    for (const auto& v : videos_)
        if (v->is_playing()) playing = v.get();

    // Background, or the playing video in its place. Black goes under it only where it will
    // not cover the region whole: clearing costs as much as copying the background itself.
    const Rect whole{0, 0, platform::kScreenWidth, platform::kScreenHeight};
    const auto [bw, bh] = rest_px(whole);
    // Every picture asked for below is either at hand from its art or makes the frame incomplete.
    auto seen = [this](const Texture& t) {
        if (!t || t.placeholder) complete_ = false;
        return t;
    };
    const Texture background = playing || n.background_file.empty()
                                   ? Texture{}
                                   : seen(art_for(n.background, art, n.background_file, bw, bh, ArtKind::Background));
    // A playing video paints the region whole itself, its bars included.
    if (!playing && !(background.opaque && screen.x == 0 && screen.y == 0 && screen.scale == 1 &&
                      background.w >= bw && background.h >= bh))
        fill_region(r, box);
    draw_fitted(r, background, bw, on_screen(whole, Look{}), 1);

    auto fading = [this](const SImage* i) {
        for (const Fading& f : fading_)
            if (f.image == i) return true;
        return false;
    };
    for (SImage* i : n.images) {
        const bool left_out = fading_left_out_ && fading(i);
        const float o = left_out ? 0 : fading_whole_ && fading(i) ? 1 : i->look.opacity;
        if (i->file().empty() || o <= 0) continue;
        const auto [w, h] = rest_px(i->spec.rect);
        draw_fitted(r, seen(art_for(i->art, art, i->file(), w, h, ArtKind::Picture)), w, on_screen(i->spec.rect, i->look), o);
    }

    if (n.text_box_rect.w > 0) {
        const auto [w, h] = rest_px(n.text_box_rect);
        draw_frame(r, frames_, platform::kTextBoxArt,
                   seen(frame_for(n.text_box, art, platform::kTextBoxArt, w, h, ArtKind::TextBox)), w, h,
                   on_screen(n.text_box_rect, Look{}), 1, {255, 255, 255, 255});
        // A tap goes on: a small arrow in the box's bottom-right corner, on every panel that
        // has a continue control.
        if (n.has_continue) {
            const Rect& tb = n.text_box_rect;
            const Rect mark{tb.x + tb.w - 84, tb.y + tb.h - 66, 44, 44};
            const auto [mw, mh] = rest_px(mark);
            draw_fitted(r, seen(art_for(n.continue_mark, art, std::string(platform::kContinueArt), mw, mh, ArtKind::Picture)),
                        mw, on_screen(mark, Look{}), 1);
        }
    }

    if (playing) const_cast<SVideo*>(playing)->draw(r, on_screen(whole, Look{}), 1);

    for (SButton* b : n.buttons) {
        // The continue control is the whole panel: it has no look of its own.
        if (b->spec.is_continue) continue;
        const float o = b->look.opacity;
        if (o <= 0) continue;
        const bool on = b->enabled();
        const bool down = on && looks_pressed(b);
        // Pressed: pushed into the board, a little smaller, lower and darker.
        Look look = b->look;
        if (down) {
            look.scale *= 0.95f;
            look.y += b->spec.rect.h * 0.035f;
        }
        const PixelRect dst = on_screen(b->spec.rect, look);
        const auto [w, h] = rest_px(b->spec.rect);
        // Disabled: a grey frame and its content faded and dimmed.
        const SDL_Color tint = !on ? SDL_Color{150, 150, 150, 255}
                                   : (down ? SDL_Color{185, 180, 172, 255} : SDL_Color{255, 255, 255, 255});
        const float content = on ? o : o * 0.45f;
        // Each state keeps its own frame so toggling a button never re-rasterises it.
        ArtCache& frame = on ? b->frame : b->frame_disabled;
        draw_frame(r, frames_, on ? platform::kButtonArt : platform::kButtonDisabledArt,
                   seen(on ? frame_for(frame, art, platform::kButtonArt, w, h, ArtKind::Frame)
                           : frame_for(frame, art, platform::kButtonDisabledArt, w, h, ArtKind::FrameDisabled)),
                   w, h, dst, o, tint);
        if (!b->picture_file.empty()) {
            // Clear of the frame's rounded corners.
            const float inset = std::min(b->spec.rect.w, b->spec.rect.h) * 0.08f;
            const Rect in{b->spec.rect.x + inset, b->spec.rect.y + inset, b->spec.rect.w - 2 * inset,
                          b->spec.rect.h - 2 * inset};
            const auto [pw, ph] = rest_px(in);
            draw_fitted(r, seen(art_for(b->picture, art, b->picture_file, pw, ph, ArtKind::Picture)), pw,
                        on_screen(in, look), content, tint);
        }
        if (!b->spec.caption.empty()) {
            const float size = std::clamp(b->spec.rect.h * 0.42f, 20.0f, 96.0f);
            const Rect in{b->spec.rect.x + 12, b->spec.rect.y + 6, b->spec.rect.w - 24, b->spec.rect.h - 12};
            const auto [cw, ch] = rest_px(in);
            const SDL_Color ink = on ? SDL_Color{244, 233, 208, 255} : SDL_Color{120, 120, 124, 255};
            if (refresh_text(b->caption, b->spec.caption, px(size, k), cw, ch, Align::Center, ink, r, fonts))
                draw_text(r, b->caption, on_screen(in, look), static_cast<float>(cw), Align::Center, o);
        }
    }

    for (SLabel* l : n.labels) {
        const float o = l->look.opacity * (l->caption_of && !l->caption_of->enabled() ? 0.45f : 1.0f);
        const auto [w, h] = rest_px(l->spec.rect);
        const Align align = align_of(l->spec.align);
        if (!refresh_text(l->cache, l->text(), px(static_cast<float>(l->spec.size), k), w, h, align, l->color, r, fonts))
            continue;
        // A caption goes down with its button when that is pressed.
        Look look = l->look;
        if (l->caption_of && l->caption_of->enabled() && looks_pressed(l->caption_of))
            look.y += l->caption_of->spec.rect.h * 0.035f;
        if (o <= 0) continue;
        const Rect& lr = l->spec.rect;
        const Rect icon{lr.x + lr.w + 8, lr.y + lr.h * 0.1f, lr.h * 0.8f, lr.h * 0.8f};
        if (l->spec.plate) {
            // Under the words and the icon beside them, a little larger than both.
            const float right = l->icon_file.empty() ? lr.x + lr.w : icon.x + icon.w;
            const Rect plate{lr.x - 10, lr.y - 4, right - lr.x + 20, lr.h + 8};
            const auto [pw, ph] = rest_px(plate);
            draw_frame(r, frames_, platform::kPlateArt,
                       seen(frame_for(l->plate, art, platform::kPlateArt, pw, ph, ArtKind::Frame)), pw, ph,
                       on_screen(plate, look), o, {255, 255, 255, 255});
        }
        if (!l->icon_file.empty()) {
            const auto [iw, ih] = rest_px(icon);
            draw_fitted(r, seen(art_for(l->icon, art, l->icon_file, iw, ih, ArtKind::Picture)), iw,
                        on_screen(icon, look), o);
        }
        draw_text(r, l->cache, on_screen(lr, look), static_cast<float>(w), align, o);
    }

    if (fade < 1) {
        const PixelRect region = box.region();
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, 0, 0, 0, alpha_of(1 - fade));
        const SDL_FRect all{region.x, region.y, region.w, region.h};
        SDL_RenderFillRectF(r, &all);
    }
}

namespace {
std::uint64_t now_ns() {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count());
}
}  // namespace

SVideo::~SVideo() { release(); }

void SVideo::release() {
    if (sound_ && decoder_) sound_->detach(decoder_.get());
    // Both may hold one of the decoder's own pictures, whose code goes with it.
    pending_.reset();
    shown_.reset();
    decoder_.reset();
    // Up to a screen's worth of pixels, useless once the video is over.
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
}

void SVideo::play() {
    release();
    playing_ = true;
    ++revision_;
    std::string error;
    decoder_ = platform::ffmpeg::VideoDecoder::open(path_, sound_ && sound_->available(), &error);
    if (!decoder_) {
        if (!reported_) log_.line("video: " + error + "; the video screen stays dark until it is closed");
        reported_ = true;
        return;
    }
    if (sound_) sound_->attach(decoder_.get());
    started_ns_ = now_ns();
}

void SVideo::stop() {
    release();
    playing_ = false;
    ++revision_;
}

void SVideo::end() {
    if (!playing_) return;
    stop();
    on_end_();
}

void SVideo::advance() {
    if (!playing_ || !decoder_) return;
    const double t = (now_ns() - started_ns_) / 1e9;
    if (auto p = decoder_->picture_at(t)) {
        pending_ = std::move(p);
        ++revision_;
    }
    if (decoder_->finished(t)) {
        if (!decoder_->error().empty() && !reported_) {
            log_.line("video: " + path_ + ": " + decoder_->error());
            reported_ = true;
        }
        end();
    }
}

void SVideo::draw(SDL_Renderer* r, const PixelRect& box, float opacity) {
    // Fitted, keeping the video's aspect ratio, converted at the size shown: into the window's
    // own pixels where the renderer allows it, else into a texture that drawing then copies.
    const SDL_Rect area = snap(box.x, box.y, box.w, box.h);
    SDL_Rect dst = area;
    if (decoder_) {
        const auto& info = decoder_->info();
        const float vw = static_cast<float>(info.width), vh = static_cast<float>(info.height);
        const float k = std::min(box.w / vw, box.h / vh);
        dst = snap(box.x + (box.w - vw * k) / 2, box.y + (box.h - vh * k) / 2, vw * k, vh * k);
    }
    bool fresh = false;
    if (pending_ && decoder_) {
        // The picture on screen is kept until the next one: a frame drawn again between two
        // pictures (a button pressed over the video, a resized window) shows it once more.
        if (shown_) decoder_->recycle(std::move(shown_));
        shown_ = std::move(pending_);
        fresh = true;
    }
    pending_.reset();
    bool in_window = false, in_texture = false;
    if (shown_ && decoder_ && playing_ && dst.w > 0 && dst.h > 0) {
        SDL_Surface* s = opacity >= 1 ? window_pixels_for(r, dst) : nullptr;
        if (s && (!SDL_MUSTLOCK(s) || SDL_LockSurface(s) == 0)) {
            auto* at = static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(dst.y) * s->pitch + dst.x * 4;
            decoder_->to_rgb(*shown_, at, s->pitch, dst.w, dst.h);
            if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
            in_window = true;
            if (texture_) SDL_DestroyTexture(texture_);
            texture_ = nullptr;
        } else {
            if (!texture_ || tex_w_ != dst.w || tex_h_ != dst.h) {
                if (texture_) SDL_DestroyTexture(texture_);
                texture_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, dst.w, dst.h);
                tex_w_ = dst.w;
                tex_h_ = dst.h;
                fresh = true;
            }
            void* pixels = nullptr;
            int pitch = 0;
            if (texture_ && fresh && SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
                decoder_->to_rgb(*shown_, static_cast<std::uint8_t*>(pixels), pitch, dst.w, dst.h);
                SDL_UnlockTexture(texture_);
            }
            in_texture = texture_ != nullptr;
        }
    }
    // Dark where no picture covers the area: the bars beside a video of another shape, or all
    // of it before the first picture.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 8, 9, 12, 255);
    if (!in_window && !in_texture) dst = {area.x, area.y, 0, 0};
    const SDL_Rect bars[] = {{area.x, area.y, area.w, dst.y - area.y},
                             {area.x, dst.y + dst.h, area.w, area.y + area.h - dst.y - dst.h},
                             {area.x, dst.y, dst.x - area.x, dst.h},
                             {dst.x + dst.w, dst.y, area.x + area.w - dst.x - dst.w, dst.h}};
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(r, &bar);
    if (in_texture) blit(r, texture_, true, nullptr, dst, opacity);
}

void AdvertScreen::draw(SDL_Renderer* r, const Letterbox& box, Art& art, Fonts& fonts) {
    art.drawing();
    if (!showing() || !current_) return;
    const float k = box.scale;
    const Rect whole{0, 0, platform::kScreenWidth, platform::kScreenHeight};
    Stage::fill_region(r, box);
    if (!current_->background.empty())
        draw_fitted(r, art_for(background_, art, current_->background, px(whole.w, k), px(whole.h, k), ArtKind::Background),
                    px(whole.w, k), box.to_pixels(whole), 1);
    const Rect hero{120, 120, 560, 700};
    if (!current_->picture.empty())
        draw_fitted(r, art_for(picture_, art, current_->picture, px(hero.w, k), px(hero.h, k), ArtKind::Picture),
                    px(hero.w, k), box.to_pixels(hero), 1);
    const SDL_Color ink{244, 233, 208, 255};
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, 12, 14, 20, 170);
    // The advert's one line, on a dark band right of the hero.
    const Rect line{720, 330, 820, 220};
    if (!copy_.empty()) {
        const SDL_FRect band = to_frect(box.to_pixels({line.x - 20, line.y - 10, line.w + 40, line.h + 20}));
        SDL_RenderFillRectF(r, &band);
        if (refresh_text(line_, copy_, px(58, k), px(line.w, k), px(line.h, k), Align::Center, ink, r, fonts))
            draw_text(r, line_, box.to_pixels(line), static_cast<float>(px(line.w, k)), Align::Center, 1);
    }
    // The countdown in words beside the close control in the corner.
    const int secs = shown_seconds();
    const std::string counting = countdown_text();
    const Rect count{780, 30, 680, 90};
    const SDL_FRect cf = to_frect(box.to_pixels(kClose));
    SDL_RenderFillRectF(r, &cf);
    if (!counting.empty() &&
        refresh_text(countdown_, counting, px(44, k), px(count.w, k), px(count.h, k), Align::Right, ink, r, fonts)) {
        const SDL_FRect pill = to_frect(box.to_pixels(
            {count.x + count.w - countdown_.w / k - 24, count.y + 8, countdown_.w / k + 36, count.h - 16}));
        SDL_RenderFillRectF(r, &pill);
        draw_text(r, countdown_, box.to_pixels(count), static_cast<float>(px(count.w, k)), Align::Right, 1);
    }
    if (refresh_text(cross_, "✕", px(56, k), px(kClose.w, k), px(kClose.h, k), Align::Center,
                     secs > 0 && rewarded_ ? SDL_Color{150, 150, 150, 255} : ink, r, fonts))
        draw_text(r, cross_, box.to_pixels(kClose), static_cast<float>(px(kClose.w, k)), Align::Center, 1);
}

}  // namespace sdl
