// The picture cache: SVG files through SDL2_image, placeholders drawn from a small SVG of our
// own so that both take the same path to the screen.
#include "platform/sdl/art.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace sdl {

namespace {

std::uint32_t fnv1a(std::string_view s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// hue in degrees, saturation and lightness 0..1, as "#rrggbb".
std::string hsl(float hue, float sat, float light) {
    const float c = (1 - std::fabs(2 * light - 1)) * sat;
    const float hp = std::fmod(hue, 360.0f) / 60.0f;
    const float x = c * (1 - std::fabs(std::fmod(hp, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    if (hp < 1) r = c, g = x;
    else if (hp < 2) r = x, g = c;
    else if (hp < 3) g = c, b = x;
    else if (hp < 4) g = x, b = c;
    else if (hp < 5) r = x, b = c;
    else r = c, b = x;
    const float m = light - c / 2;
    char out[8];
    std::snprintf(out, sizeof out, "#%02x%02x%02x", static_cast<int>(std::lround((r + m) * 255)),
                  static_cast<int>(std::lround((g + m) * 255)), static_cast<int>(std::lround((b + m) * 255)));
    return out;
}

bool all_opaque(SDL_Surface* s) {
    if (!s->format->Amask) return true;
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    bool opaque = true;
    const Uint32 mask = s->format->Amask;
    for (int y = 0; y < s->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & mask) != mask) {
                opaque = false;
                break;
            }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return opaque;
}

}  // namespace

Art::Art(SDL_Renderer* renderer, std::string art_dir, platform::Log& log, std::size_t budget_bytes)
    : renderer_(renderer), dir_(std::move(art_dir)), log_(log), budget_(budget_bytes) {}

Art::~Art() {
    for (auto& e : entries_) SDL_DestroyTexture(e.texture.texture);
}

bool Art::exists(std::string_view file) {
    const std::string key(file);
    const auto it = exists_.find(key);
    if (it != exists_.end()) return it->second;
    SDL_RWops* rw = SDL_RWFromFile((dir_ + "/" + key).c_str(), "rb");
    if (rw) SDL_RWclose(rw);
    return exists_[key] = rw != nullptr;
}

Texture Art::fit(std::string_view file, int w, int h, ArtKind kind) {
    std::string key;
    key.reserve(file.size() + 16);
    key.append(file).append("@").append(std::to_string(w)).append("x").append(std::to_string(h));
    key.push_back(static_cast<char>('a' + static_cast<int>(kind)));
    return lookup(key, file, w, h, kind, false);
}

Texture Art::strip(std::string_view file, int h) {
    if (!exists(file)) return {};
    std::string key(file);
    key.append("@h").append(std::to_string(h));
    return lookup(key, file, 0, h, ArtKind::Frame, true);
}

Texture Art::lookup(const std::string& key, std::string_view file, int w, int h, ArtKind kind, bool by_height) {
    if (h <= 0 || (!by_height && w <= 0)) return {};
    if (const auto it = index_.find(key); it != index_.end()) {
        entries_.splice(entries_.begin(), entries_, it->second);
        it->second->used = frame_;
        return it->second->texture;
    }
    SDL_Surface* surface = exists(file) ? load_file(file, w, h) : nullptr;
    bool is_placeholder = false;
    if (!surface) {
        if (reported_.insert(std::string(file)).second)
            log_.line("art: " + dir_ + "/" + std::string(file) + (exists(file) ? " cannot be drawn" : " is missing") +
                      "; a placeholder stands in");
        if (by_height) return {};
        surface = placeholder(file, w, h, kind);
        is_placeholder = true;
    }
    if (!surface) return {};
    ++rasterised_;
    Texture texture = upload(surface, is_placeholder);
    if (!texture) return {};
    const std::size_t bytes = static_cast<std::size_t>(texture.w) * texture.h * 4;
    entries_.push_front(Entry{key, texture, bytes, frame_, {}});
    entries_.front().self = entries_.begin();
    entries_.front().texture.entry = &entries_.front();
    texture.entry = &entries_.front();
    index_[key] = entries_.begin();
    bytes_ += bytes;
    return texture;
}

SDL_Surface* Art::load_file(std::string_view file, int w, int h) {
    SDL_RWops* rw = SDL_RWFromFile((dir_ + "/" + std::string(file)).c_str(), "rb");
    if (!rw) return nullptr;
    // The sized loader leaves the stream open.
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (s && (s->w <= 0 || s->h <= 0)) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

SDL_Surface* Art::placeholder(std::string_view name, int w, int h, ArtKind kind) {
    // Pictures of one list share a hue, so a portrait set reads as one person.
    const std::string_view family = name.substr(0, name.find('/') == std::string_view::npos ? name.size() : name.find('/'));
    const std::uint32_t hash = fnv1a(kind == ArtKind::Background ? name : family);
    const float hue = static_cast<float>(hash % 360);
    const float m = static_cast<float>(std::min(w, h));
    std::string top, bottom, stroke, fill_opacity = "1";
    float inset = std::max(1.0f, m * 0.02f), radius = m * 0.08f, stroke_w = std::max(1.0f, m * 0.012f);
    switch (kind) {
        case ArtKind::Picture:
            // Each index of a list a little lighter, so faces of one set tell apart.
            top = hsl(hue, 0.38f, 0.50f + 0.04f * static_cast<float>((fnv1a(name) >> 8) % 4));
            bottom = hsl(hue, 0.42f, 0.30f);
            stroke = hsl(hue, 0.45f, 0.72f);
            break;
        case ArtKind::Background:
            top = hsl(hue, 0.28f, 0.22f);
            bottom = hsl(hue + 24, 0.30f, 0.11f);
            stroke = hsl(hue, 0.25f, 0.30f);
            radius = m * 0.04f;
            inset = m * 0.012f;
            break;
        case ArtKind::Frame:
            top = "#3a4560";
            bottom = "#252c3e";
            stroke = "#9aa8cc";
            radius = std::min(m * 0.22f, 36.0f * m / 140.0f);
            stroke_w = std::max(1.5f, m * 0.02f);
            break;
        case ArtKind::FrameDisabled:
            top = "#34363b";
            bottom = "#2a2b2f";
            stroke = "#5a5d64";
            radius = std::min(m * 0.22f, 36.0f * m / 140.0f);
            stroke_w = std::max(1.5f, m * 0.02f);
            break;
        case ArtKind::TextBox:
            top = "#141824";
            bottom = "#0c0f17";
            stroke = "#c9b27c";
            fill_opacity = "1";
            radius = m * 0.08f;
            stroke_w = std::max(1.5f, m * 0.008f);
            break;
    }
    inset = std::max(inset, stroke_w);
    char svg[1400];
    if (kind == ArtKind::Background) {
        // Edge to edge and opaque, so it is copied, not blended; a soft inner line frames it.
        std::snprintf(svg, sizeof svg,
                      "<svg xmlns='http://www.w3.org/2000/svg' width='%d' height='%d' viewBox='0 0 %d %d'>"
                      "<defs><linearGradient id='g' x1='0%%' y1='0%%' x2='0%%' y2='100%%'>"
                      "<stop offset='0%%' stop-color='%s'/><stop offset='100%%' stop-color='%s'/></linearGradient></defs>"
                      "<rect x='0' y='0' width='%d' height='%d' fill='url(#g)'/>"
                      "<rect x='%.1f' y='%.1f' width='%.1f' height='%.1f' rx='%.1f' ry='%.1f' fill='none' "
                      "stroke='%s' stroke-width='%.1f'/></svg>",
                      w, h, w, h, top.c_str(), bottom.c_str(), w, h, inset * 2, inset * 2, w - 4 * inset,
                      h - 4 * inset, radius, radius, stroke.c_str(), stroke_w);
        SDL_RWops* rw = SDL_RWFromConstMem(svg, static_cast<int>(std::strlen(svg)));
        SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
        SDL_RWclose(rw);
        return s;
    }
    std::snprintf(svg, sizeof svg,
                  "<svg xmlns='http://www.w3.org/2000/svg' width='%d' height='%d' viewBox='0 0 %d %d'>"
                  "<defs><linearGradient id='g' x1='0%%' y1='0%%' x2='0%%' y2='100%%'>"
                  "<stop offset='0%%' stop-color='%s'/><stop offset='100%%' stop-color='%s'/></linearGradient></defs>"
                  "<rect x='%.1f' y='%.1f' width='%.1f' height='%.1f' rx='%.1f' ry='%.1f' fill='url(#g)' "
                  "fill-opacity='%s' stroke='%s' stroke-width='%.1f'/></svg>",
                  w, h, w, h, top.c_str(), bottom.c_str(), inset, inset, w - 2 * inset, h - 2 * inset, radius, radius,
                  fill_opacity.c_str(), stroke.c_str(), stroke_w);
    SDL_RWops* rw = SDL_RWFromConstMem(svg, static_cast<int>(std::strlen(svg)));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return s;
}

Texture Art::upload(SDL_Surface* surface, bool is_placeholder) {
    // In the window's own pixel order a copy is a plain memory copy on the software renderer
    // instead of a per-pixel conversion.
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0)) {
            SDL_FreeSurface(surface);
            surface = converted;
        }
    }
    Texture t;
    t.opaque = all_opaque(surface);
    t.placeholder = is_placeholder;
    t.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    t.w = surface->w;
    t.h = surface->h;
    SDL_FreeSurface(surface);
    if (!t.texture) {
        log_.line(std::string("art: cannot make a texture: ") + SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(t.texture, t.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return t;
}

void Art::touch(const Texture& t) {
    auto* e = static_cast<Entry*>(t.entry);
    if (!e) return;
    entries_.splice(entries_.begin(), entries_, e->self);
    e->used = frame_;
}

void Art::end_frame() {
    // Never evict what this frame drew: the screen in view stays whole however large it is.
    while (bytes_ > budget_ && !entries_.empty() && entries_.back().used != frame_) {
        auto& e = entries_.back();
        SDL_DestroyTexture(e.texture.texture);
        bytes_ -= e.bytes;
        index_.erase(e.key);
        entries_.pop_back();
        ++epoch_;
    }
    ++frame_;
}

}  // namespace sdl
