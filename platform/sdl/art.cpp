// The picture cache: SVG files through SDL2_image, placeholders drawn from a small SVG of our
// own so that both take the same path to the screen.
#include "platform/sdl/art.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace sdl {

namespace {

std::uint32_t fnv1a(std::string_view s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// hue in degrees, saturation and lightness 0..1.
SDL_Color hsl_rgb(float hue, float sat, float light) {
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
    return {static_cast<Uint8>(std::lround((r + m) * 255)), static_cast<Uint8>(std::lround((g + m) * 255)),
            static_cast<Uint8>(std::lround((b + m) * 255)), 255};
}

Uint32 mix(SDL_Color a, SDL_Color b, float k) {
    auto ch = [k](Uint8 x, Uint8 y) { return static_cast<Uint32>(std::lround(x + (y - x) * k)); };
    return 0xff000000u | ch(a.r, b.r) << 16 | ch(a.g, b.g) << 8 | ch(a.b, b.b);
}

// Paints a rounded rectangle over an ARGB surface, its colour a vertical gradient, its edges
// smoothed by how much of each edge pixel it covers. Drawn by hand, row by row: a placeholder
// the size of a portrait costs SDL2_image's rasteriser tens of milliseconds, this a couple.
void rounded_rect(SDL_Surface* s, float x, float y, float w, float h, float r, SDL_Color top, SDL_Color bottom) {
    if (w <= 0 || h <= 0) return;
    r = std::min(r, std::min(w, h) / 2);
    const int row0 = std::max(0, static_cast<int>(std::floor(y))), row1 = std::min(s->h, static_cast<int>(std::ceil(y + h)));
    for (int py = row0; py < row1; ++py) {
        // Vertical coverage of this row, and how far the corners pull it in at its middle.
        const float cover_y = std::clamp(std::min(py + 1.0f, y + h) - std::max(static_cast<float>(py), y), 0.0f, 1.0f);
        const float from_edge = std::min(py + 0.5f - y, y + h - (py + 0.5f));
        float pull = 0;
        if (from_edge < r) {
            const float d = r - std::max(0.0f, from_edge);
            pull = r - std::sqrt(std::max(0.0f, r * r - d * d));
        }
        const float left = x + pull, right = x + w - pull;
        if (right <= left) continue;
        const Uint32 colour = mix(top, bottom, h > 1 ? (py - y) / h : 0) & 0xffffffu;
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + py * s->pitch);
        const int px0 = std::max(0, static_cast<int>(std::floor(left))), px1 = std::min(s->w, static_cast<int>(std::ceil(right)));
        // Whole pixels of a whole row are simply painted; only the edges are blended.
        int inner0 = px1, inner1 = px1;
        if (cover_y >= 1) {
            inner0 = std::max(px0, static_cast<int>(std::ceil(left)));
            inner1 = std::max(inner0, std::min(px1, static_cast<int>(std::floor(right))));
            std::fill_n(row + inner0, inner1 - inner0, 0xff000000u | colour);
        }
        for (int px = px0; px < px1; ++px) {
            if (px == inner0) px = inner1;
            if (px >= px1) break;
            const float cover = cover_y * std::clamp(std::min(px + 1.0f, right) - std::max(static_cast<float>(px), left), 0.0f, 1.0f);
            if (cover <= 0) continue;
            const Uint32 under = row[px];
            const float ua = static_cast<float>(under >> 24) / 255;
            const float out_a = cover + ua * (1 - cover);
            auto channel = [&](int shift) {
                const float c = static_cast<float>((colour >> shift) & 255), u = static_cast<float>((under >> shift) & 255);
                return static_cast<Uint32>(std::lround((c * cover + u * ua * (1 - cover)) / out_a)) << shift;
            };
            row[px] = static_cast<Uint32>(std::lround(out_a * 255)) << 24 | channel(16) | channel(8) | channel(0);
        }
    }
}

// A screen-sized placeholder drawn row by row: rasterising a full-screen SVG costs a tenth of a
// second, which the first screen must not wait for. A lighter rounded panel on a darker ground,
// both in vertical gradients, opaque edge to edge so it is copied, not blended.
SDL_Surface* background_placeholder(float hue, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    const SDL_Color ground_top = hsl_rgb(hue, 0.26f, 0.13f), ground_bottom = hsl_rgb(hue + 24, 0.28f, 0.07f);
    const SDL_Color panel_top = hsl_rgb(hue, 0.28f, 0.22f), panel_bottom = hsl_rgb(hue + 24, 0.30f, 0.11f);
    const float m = static_cast<float>(std::min(w, h));
    const int inset = std::max(1, static_cast<int>(m * 0.02f));
    const float radius = m * 0.05f;
    for (int y = 0; y < h; ++y) {
        const float k = h > 1 ? static_cast<float>(y) / (h - 1) : 0;
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        std::fill_n(row, w, mix(ground_top, ground_bottom, k));
        if (y < inset || y >= h - inset) continue;
        // How far the rounded corners pull this row in.
        const float from_edge = std::min(y - inset + 0.5f, h - inset - y - 0.5f);
        float pull = 0;
        if (from_edge < radius) pull = radius - std::sqrt(radius * radius - (radius - from_edge) * (radius - from_edge));
        const int x0 = inset + static_cast<int>(std::lround(pull)), x1 = w - x0;
        if (x1 > x0) std::fill_n(row + x0, x1 - x0, mix(panel_top, panel_bottom, k));
    }
    return s;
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

// The workers' side: pictures asked for wait in a queue, oldest first, and come back through
// `done`; a worker that finds the queue empty sleeps until the next one is asked for.
struct Art::Work {
    std::string dir;
    const ArtStore* store;
    std::mutex mutex;
    std::condition_variable queued;   // a picture was asked for, or the workers are to stop
    std::condition_variable arrived;  // the queue has run dry and nothing is being drawn
    std::deque<std::shared_ptr<Job>> queue;
    std::vector<std::shared_ptr<Job>> done;
    int drawing = 0;
    bool stop = false;
    std::atomic<std::uint64_t> frame{0};
    std::vector<std::thread> threads;

    bool idle() const { return queue.empty() && drawing == 0; }
    void run() {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            queued.wait(lock, [this] { return stop || !queue.empty(); });
            if (stop) {
                // What SDL keeps for this thread (the last error a picture raised) goes with it.
                SDL_TLSCleanup();
                return;
            }
            std::shared_ptr<Job> job = std::move(queue.front());
            queue.pop_front();
            // A picture nobody asked for since the frame before last belongs to a screen left
            // behind: not worth drawing.
            if (job->wanted + 2 >= frame) {
                ++drawing;
                lock.unlock();
                job->pixels = produce_art(dir, job->file, job->by_height ? 0 : job->w, job->h, store,
                                          job->kind == ArtKind::Background, job->premade ? &job->target : nullptr);
                lock.lock();
                job->drawn = true;
                --drawing;
            }
            done.push_back(std::move(job));
            if (idle()) arrived.notify_all();
        }
    }
};

Art::Art(SDL_Renderer* renderer, std::string art_dir, platform::Log& log, std::size_t budget_bytes,
         const ArtStore* store)
    : renderer_(renderer), dir_(std::move(art_dir)), log_(log), budget_(budget_bytes), store_(store) {
    SDL_RendererInfo info{};
    software_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Art::~Art() {
    if (work_) {
        {
            std::lock_guard<std::mutex> lock(work_->mutex);
            work_->stop = true;
        }
        work_->queued.notify_all();
        for (auto& t : work_->threads) t.join();
        for (auto& job : work_->done) SDL_FreeSurface(job->pixels.surface);
        for (auto& [key, job] : pending_)
            if (job->premade) SDL_DestroyTexture(job->premade);
    }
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
    ArtPixels pixels;
    if (exists(file)) {
        if (background_) {
            // Not drawn yet: queue it (once) and show nothing of it this frame; collect() puts
            // it in the cache, where the next frame finds it.
            if (const auto it = pending_.find(key); it != pending_.end()) {
                it->second->wanted = frame_;
                return {};
            }
            auto job = std::make_shared<Job>();
            job->key = key;
            job->file = std::string(file);
            job->w = w;
            job->h = h;
            job->kind = kind;
            job->by_height = by_height;
            job->wanted = frame_;
            premake(*job);
            pending_.emplace(key, job);
            if (!work_) {
                work_ = std::make_shared<Work>();
                work_->dir = dir_;
                work_->store = store_;
                work_->frame = frame_;
                for (int i = 0; i < kWorkers; ++i) work_->threads.emplace_back([w = work_.get()] { w->run(); });
            }
            {
                std::lock_guard<std::mutex> lock(work_->mutex);
                work_->queue.push_back(std::move(job));
            }
            work_->queued.notify_one();
            return {};
        } else {
            pixels = produce_art(dir_, std::string(file), by_height ? 0 : w, h, store_, kind == ArtKind::Background);
        }
    }
    return insert(key, file, pixels, w, h, kind, by_height, frame_);
}

bool Art::collect() {
    std::erase_if(freeing_, [](const std::future<void>& f) { return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    if (!work_) return false;
    std::vector<std::shared_ptr<Job>> done;
    {
        std::lock_guard<std::mutex> lock(work_->mutex);
        done.swap(work_->done);
    }
    bool any = false;
    for (auto& job : done) {
        pending_.erase(job->key);
        if (job->premade) SDL_UnlockTexture(job->premade);
        // Dropped unmade, left behind with its screen: asked for again, it is queued again.
        if (!job->drawn) {
            if (job->premade) SDL_DestroyTexture(job->premade);
            continue;
        }
        insert(job->key, job->file, job->pixels, job->w, job->h, job->kind, job->by_height, job->wanted.load(),
               job->premade);
        any = true;
    }
    return any;
}

void Art::wait_for_pictures(std::chrono::nanoseconds most) {
    if (!work_ || pending_.empty()) {
        std::this_thread::sleep_for(most);
        return;
    }
    std::unique_lock<std::mutex> lock(work_->mutex);
    work_->arrived.wait_for(lock, most, [this] { return work_->idle(); });
}

// A background on the software renderer that the store holds is unpacked straight into its
// texture, made here at the size the entry's header gives: it then needs no buffer of its own,
// and its arrival no copy on this thread. (A full-screen picture's fresh memory costs some 3 ms
// to touch first, wherever that happens; this way it happens once, not twice.)
void Art::premake(Job& job) {
    if (!software_ || job.kind != ArtKind::Background || !store_) return;
    const auto size = store_->opaque_size({job.file, 0, job.w, job.h, true});
    if (!size) return;
    const auto [w, h] = *size;
    job.premade = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, w, h);
    void* pixels = nullptr;
    int pitch = 0;
    if (job.premade && SDL_LockTexture(job.premade, nullptr, &pixels, &pitch) == 0 && pitch == w * 4) {
        job.target = {pixels, w, h};
        return;
    }
    if (job.premade) SDL_DestroyTexture(job.premade);
    job.premade = nullptr;
}

Texture Art::insert(const std::string& key, std::string_view file, ArtPixels pixels, int w, int h, ArtKind kind,
                    bool by_height, std::uint64_t used, SDL_Texture* premade) {
    if (premade && pixels.in_target) {
        SDL_SetTextureBlendMode(premade, SDL_BLENDMODE_NONE);
        Texture made;
        made.texture = premade;
        SDL_QueryTexture(premade, nullptr, nullptr, &made.w, &made.h);
        made.opaque = true;
        return keep(key, made, pixels.from_store, used, by_height ? 0 : w, h, kind);
    }
    if (premade) SDL_DestroyTexture(premade);
    bool is_placeholder = false;
    if (!pixels.surface) {
        if (reported_.insert(std::string(file)).second)
            log_.line("art: " + dir_ + "/" + std::string(file) + (exists(file) ? " cannot be drawn" : " is missing") +
                      "; a placeholder stands in");
        if (by_height) return {};
        pixels.surface = placeholder(file, w, h, kind);
        if (pixels.surface) pixels.opaque = all_opaque(pixels.surface);
        is_placeholder = true;
    }
    if (!pixels.surface) return {};
    const std::size_t bytes = static_cast<std::size_t>(pixels.surface->w) * pixels.surface->h * 4;
    Texture texture = upload(pixels, is_placeholder, recycle(pixels, bytes));
    if (!texture) return {};
    return keep(key, texture, pixels.from_store, used, by_height ? 0 : w, h, kind);
}

Texture Art::keep(const std::string& key, Texture texture, bool from_store, std::uint64_t used, int want_w, int want_h,
                  ArtKind kind) {
    ++rasterised_;
    if (from_store) ++restored_;
    const std::size_t bytes = static_cast<std::size_t>(texture.w) * texture.h * 4;
    entries_.push_front(Entry{key, texture, bytes, used, {}, want_w, want_h, kind});
    entries_.front().self = entries_.begin();
    entries_.front().texture.entry = &entries_.front();
    texture.entry = &entries_.front();
    index_[key] = entries_.begin();
    bytes_ += bytes;
    return texture;
}

// Runs on worker threads too: nothing here touches the renderer or the cache.
SDL_Surface* Art::load_file(const std::string& path, int w, int h) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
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

bool Art::probe(const std::string& path, std::string* error) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        if (error) *error = path + ": cannot be read";
        return false;
    }
    SDL_RWclose(rw);
    SDL_Surface* s = load_file(path, 0, 64);
    if (!s) {
        if (error) *error = path + ": does not draw as a picture (" + IMG_GetError() + ")";
        return false;
    }
    SDL_FreeSurface(s);
    return true;
}

SDL_Surface* Art::placeholder(std::string_view name, int w, int h, ArtKind kind) {
    // Pictures of one list share a hue, so a portrait set reads as one person.
    const std::string_view family = name.substr(0, name.find('/') == std::string_view::npos ? name.size() : name.find('/'));
    const std::uint32_t hash = fnv1a(kind == ArtKind::Background ? name : family);
    const float hue = static_cast<float>(hash % 360);
    if (kind == ArtKind::Background) return background_placeholder(hue, w, h);

    const float m = static_cast<float>(std::min(w, h));
    SDL_Color top{}, bottom{}, stroke{};
    float radius = m * 0.08f, stroke_w = std::max(1.0f, m * 0.012f);
    switch (kind) {
        case ArtKind::Picture:
            // Each index of a list a little lighter, so faces of one set tell apart.
            top = hsl_rgb(hue, 0.38f, 0.50f + 0.04f * static_cast<float>((fnv1a(name) >> 8) % 4));
            bottom = hsl_rgb(hue, 0.42f, 0.30f);
            stroke = hsl_rgb(hue, 0.45f, 0.72f);
            break;
        case ArtKind::Frame:
        case ArtKind::FrameDisabled:
            top = kind == ArtKind::Frame ? SDL_Color{58, 69, 96, 255} : SDL_Color{52, 54, 59, 255};
            bottom = kind == ArtKind::Frame ? SDL_Color{37, 44, 62, 255} : SDL_Color{42, 43, 47, 255};
            stroke = kind == ArtKind::Frame ? SDL_Color{154, 168, 204, 255} : SDL_Color{90, 93, 100, 255};
            radius = m * 0.2f;
            stroke_w = std::max(1.5f, m * 0.02f);
            break;
        case ArtKind::TextBox:
            top = {20, 24, 36, 255};
            bottom = {12, 15, 23, 255};
            stroke = {201, 178, 124, 255};
            stroke_w = std::max(1.5f, m * 0.008f);
            break;
        case ArtKind::Background: break;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, 0);
    const float inset = std::max(1.0f, m * 0.01f);
    rounded_rect(s, inset, inset, w - 2 * inset, h - 2 * inset, radius, stroke, stroke);
    rounded_rect(s, inset + stroke_w, inset + stroke_w, w - 2 * (inset + stroke_w), h - 2 * (inset + stroke_w),
                 std::max(0.0f, radius - stroke_w), top, bottom);
    return s;
}

bool Art::awaited(const Entry& e) const {
    for (const auto& [key, p] : pending_)
        if (p->kind == e.kind && p->h == e.want_h && (p->by_height ? 0 : p->w) == e.want_w) return true;
    return false;
}

SDL_Texture* Art::recycle(const ArtPixels& pixels, std::size_t bytes) {
    if (bytes_ + bytes <= budget_) return nullptr;
    const Uint32 format = pixels.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    for (auto it = entries_.rbegin(); it != entries_.rend() && it->used < drawn_; ++it) {
        Uint32 f = 0;
        int w = 0, h = 0;
        if (SDL_QueryTexture(it->texture.texture, &f, nullptr, &w, &h) != 0 || f != format ||
            w != pixels.surface->w || h != pixels.surface->h)
            continue;
        SDL_Texture* t = it->texture.texture;
        it->texture.texture = nullptr;
        drop(std::next(it).base());
        return t;
    }
    return nullptr;
}

Texture Art::upload(const ArtPixels& pixels, bool is_placeholder, SDL_Texture* reuse) {
    SDL_Surface* surface = pixels.surface;
    Texture t;
    t.opaque = pixels.opaque;
    t.placeholder = is_placeholder;
    if (reuse) {
        // Memory already in use: a new texture of a screen's size would cost the frame
        // milliseconds of page faults before a byte of it is copied.
        if (SDL_UpdateTexture(reuse, nullptr, surface->pixels, surface->pitch) == 0) {
            t.texture = reuse;
            t.w = surface->w;
            t.h = surface->h;
            dispose(surface);
            SDL_SetTextureBlendMode(t.texture, t.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            return t;
        }
        SDL_DestroyTexture(reuse);
    }
    // An opaque picture becomes a texture without an alpha channel: the software renderer then
    // fades it (a screen's fade, a clip's opacity) on its fast path, many times quicker than
    // blending every pixel's own alpha.
    SDL_Surface* view = t.opaque ? SDL_CreateRGBSurfaceWithFormatFrom(surface->pixels, surface->w, surface->h, 32,
                                                                       surface->pitch, SDL_PIXELFORMAT_RGB888)
                                 : nullptr;
    t.texture = SDL_CreateTextureFromSurface(renderer_, view ? view : surface);
    if (view) SDL_FreeSurface(view);
    t.w = surface->w;
    t.h = surface->h;
    dispose(surface);
    if (!t.texture) {
        log_.line(std::string("art: cannot make a texture: ") + SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(t.texture, t.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return t;
}

void Art::dispose(SDL_Surface* surface) {
    // Giving back a large buffer that a worker filled costs the main thread a millisecond or more
    // (the pages are unmapped on every core that touched them): a thread of its own does it.
    if (static_cast<std::size_t>(surface->h) * surface->pitch < kFreedAside) {
        SDL_FreeSurface(surface);
        return;
    }
    freeing_.push_back(std::async(std::launch::async, SDL_FreeSurface, surface));
}

void Art::touch(const Texture& t) {
    auto* e = static_cast<Entry*>(t.entry);
    if (!e) return;
    entries_.splice(entries_.begin(), entries_, e->self);
    e->used = frame_;
}

void Art::drop(std::list<Entry>::iterator e) {
    if (e->texture.texture) SDL_DestroyTexture(e->texture.texture);
    bytes_ -= e->bytes;
    index_.erase(e->key);
    entries_.erase(e);
    ++epoch_;
}

void Art::end_frame() {
    // Never evict what the last drawn frame showed: the screen in view stays whole however
    // large it is. A drawn frame that showed no picture at all (a video) keeps none. A picture
    // the size of one on its way (the last screen's background, while the next one's is being
    // drawn) is left for that one to take over.
    for (auto it = entries_.end(); bytes_ > budget_ && it != entries_.begin();) {
        const auto e = std::prev(it);
        if (e->used == drawn_) break;
        if (awaited(*e)) it = e;
        else drop(e);
    }
    ++frame_;
    if (work_) work_->frame = frame_;
}

}  // namespace sdl
