// Pictures from SVG files, rasterised by SDL2_image at the size they are shown and kept in a
// cache that forgets the least recently drawn ones once it outgrows its budget (pictures of
// screens left behind go first). With an ArtStore, a picture rasterised once at a size is read
// back from disk on later runs instead of being rasterised again. A missing or unreadable file draws a placeholder, a rounded
// rectangle in a colour hashed from its name, and is logged once; nothing here ever fails the
// game. Files are looked up only when first drawn, so start-up never waits for the art.
//
// Limits: SDL2_image draws paths, strokes, transforms and gradients, not <text>, <use>,
// clipPath or <image>; a picture keeps its aspect ratio and is centred in its box.
#pragma once

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/art_files.h"
#include "platform/log.h"
#include "platform/sdl/art_store.h"
#include "platform/ui.h"

namespace sdl {

// What a placeholder stands in for: it sets the placeholder's colours and shape.
enum class ArtKind { Picture, Background, Frame, FrameDisabled, TextBox };

struct Texture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    bool opaque = false;   // no transparent pixel: may be copied without blending
    bool placeholder = false;
    void* entry = nullptr;  // the cache's own record, for Art::touch
    explicit operator bool() const { return texture != nullptr; }
};

class Art {
public:
    // What the screen in view shows is never evicted however large it is; beside it, pictures
    // left behind are kept up to this: portraits and small frames that the next screen may show
    // again, not a background or a large frame, which come back from disk in milliseconds.
    static constexpr std::size_t kDefaultBudget = 2u << 20;

    // `store` (may be null) keeps rasterised pictures between runs; it outlives the Art.
    Art(SDL_Renderer* renderer, std::string art_dir, platform::Log& log, std::size_t budget_bytes = kDefaultBudget,
        const ArtStore* store = nullptr);

    // From now on pictures are rasterised on worker threads: a picture that is not ready yet
    // draws nothing for a frame or two instead of holding the frame up, so a screen shows and
    // takes taps at once while its background is still being drawn.
    void rasterise_in_background(bool on) { background_ = on; }
    // Takes the pictures finished since the last call; true when any arrived (draw again).
    bool collect();
    // Pictures still being drawn.
    bool busy() const { return !pending_.empty(); }
    // Sleeps until every picture asked for so far has been drawn, or for `most`, whichever
    // comes first: the frame that shows them need not wait for the next tick.
    void wait_for_pictures(std::chrono::nanoseconds most);
    ~Art();
    Art(const Art&) = delete;
    Art& operator=(const Art&) = delete;

    // The file ("velko/2.svg", relative to the art folder) drawn to fit inside w x h pixels.
    Texture fit(std::string_view file, int w, int h, ArtKind kind);
    // The file drawn at height h keeping its own aspect ratio (UI frames, sliced when drawn);
    // nothing when the file is missing.
    Texture strip(std::string_view file, int h);
    bool exists(std::string_view file);
    // The file is there and has not failed to draw.
    bool drawable(std::string_view file) { return exists(file) && !reported_.count(std::string(file)); }
    // Marks a texture handed out earlier as drawn in this frame, without looking it up again;
    // valid while epoch() has not changed since it was handed out.
    void touch(const Texture& t);

    // Anything handed out earlier may be gone once this changes.
    std::uint64_t epoch() const { return epoch_; }
    // The frame is being drawn: what it shows is what stays, whatever the budget.
    void drawing() { drawn_ = frame_; }
    // Ends a frame: evicts the least recently used pictures beyond the budget, except those the
    // last drawn frame showed (frames that change nothing draw nothing).
    void end_frame();
    std::size_t bytes() const { return bytes_; }
    int rasterised() const { return rasterised_; }  // pictures drawn from files or placeholders so far
    int restored() const { return restored_; }      // of those, read back from the store

    static std::string picture_file(const platform::Picture& p) { return platform::picture_file(p); }
    static std::string background_file(std::string_view name) { return platform::background_file(name); }
    // Whether the file draws here, through the same loader as play (at a small size): false,
    // and why, for a file that would show as a placeholder.
    static bool probe(const std::string& path, std::string* error);

private:
    struct Entry {
        std::string key;
        Texture texture;
        std::size_t bytes = 0;
        std::uint64_t used = 0;  // frame it was last drawn in
        std::list<Entry>::iterator self;
        int want_w = 0, want_h = 0;  // the box it was asked for (w 0: a height only)
        ArtKind kind = ArtKind::Picture;
    };
    Texture lookup(const std::string& key, std::string_view file, int w, int h, ArtKind kind, bool keep_aspect_by_height);
    static SDL_Surface* load_file(const std::string& path, int w, int h);
    static SDL_Surface* placeholder(std::string_view name, int w, int h, ArtKind kind);
    Texture upload(const ArtPixels& pixels, bool placeholder, SDL_Texture* reuse);
    // Whether a picture asked for in the same box is on its way, to take this one's texture over.
    bool awaited(const Entry& e) const;
    // Takes out of the cache a picture of a screen no longer in view whose texture is the size
    // and kind of `pixels`, when the cache is full: the new picture is copied into it.
    SDL_Texture* recycle(const ArtPixels& pixels, std::size_t bytes);
    void drop(std::list<Entry>::iterator e);
    // Frees a picture's pixels once they are in a texture.
    void dispose(SDL_Surface* surface);
    static constexpr std::size_t kFreedAside = 1u << 20;
    std::vector<std::future<void>> freeing_;  // large buffers being given back

    SDL_Renderer* renderer_;
    std::string dir_;
    platform::Log& log_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 1, epoch_ = 0;
    std::uint64_t drawn_ = 0;  // the last frame that was drawn
    int rasterised_ = 0, restored_ = 0;
    const ArtStore* store_;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    std::unordered_map<std::string, bool> exists_;
    std::unordered_set<std::string> reported_;
    bool background_ = false;
    // A picture being drawn in the background, and the queue the workers take them from.
    struct Job {
        std::string key, file;
        int w, h;
        ArtKind kind;
        bool by_height;
        std::atomic<std::uint64_t> wanted{0};  // the last frame that asked for it
        bool drawn = false;                    // by a worker; else dropped unmade
        ArtPixels pixels;
        SDL_Texture* premade = nullptr;  // its texture, locked, its pixels the target; or none
        ArtTarget target;
    };
    struct Work;
    std::unordered_map<std::string, std::shared_ptr<Job>> pending_;  // by cache key
    std::shared_ptr<Work> work_;
    // Few at a time: each full-screen picture being drawn holds its own buffers.
    static constexpr int kWorkers = 2;
    // `premade` (may be null) is the picture's own texture, which its pixels may be in already.
    Texture insert(const std::string& key, std::string_view file, ArtPixels pixels, int w, int h, ArtKind kind,
                   bool by_height, std::uint64_t used, SDL_Texture* premade = nullptr);
    // Puts a texture made for the key in the cache, marked as last wanted in frame `used`.
    Texture keep(const std::string& key, Texture texture, bool from_store, std::uint64_t used, int want_w, int want_h,
                 ArtKind kind);
    // A locked texture for a background the store holds, to be drawn straight into; or none.
    void premake(Job& job);
    bool software_ = false;  // the renderer is SDL's software one
};

}  // namespace sdl
