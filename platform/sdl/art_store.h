// Rasterised pictures kept on disk between runs, so that a screen shown before (or baked by the
// build) comes back in milliseconds instead of the tenth of a second or more that rasterising a
// full-screen SVG costs.
//
// An entry is one file per picture and size: a small header (the hash of the SVG's bytes, the
// size asked for, the rasteriser's version, the picture's own size) and its ARGB pixels as zstd
// frames with checksums, one per band of rows for a large picture so that the bands are
// unpacked on several threads at once. Anything that does not match what is asked for now (another
// source, another size, another rasteriser) is stale; anything that cannot be read whole and
// checked is damaged. Both are ignored, never shown, and the picture is rasterised again and
// written over them. Writes go to a temporary file renamed into place, so a reader never sees
// half an entry. Every call is safe from any thread: nothing here touches the renderer.
//
// Depends on SDL2 (surfaces), SDL2_image (the rasteriser and its version) and zstd.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sdl {

// What a picture is asked for as: the source's bytes, and the box it is fitted in (w x h), or
// a height only (w = 0) for UI frames that keep their own aspect ratio.
struct ArtRequest {
    std::string name;  // relative to the art folder: "velko/2.svg"
    std::uint64_t source_hash = 0;
    int w = 0, h = 0;
    bool on_black = false;  // laid on black, as a background is always shown
};

// A rasterised picture ready for a texture: ARGB8888, and whether it has no transparent pixel.
// Drawn into an ArtTarget, it has no surface of its own.
struct ArtPixels {
    SDL_Surface* surface = nullptr;
    bool opaque = false;
    bool from_store = false;  // read back from disk rather than rasterised
    bool in_target = false;   // every pixel of it is in the target given
};

// Pixels of the caller's (a locked streaming texture's) that an opaque picture of exactly w x h
// is drawn straight into, in the same order, rows w * 4 bytes apart: the picture then needs no
// buffer of its own nor a copy into its texture. A picture of another size ignores it.
struct ArtTarget {
    void* pixels = nullptr;
    int w = 0, h = 0;
};

class ArtStore {
public:
    // Entries are read from `dir` and then from each of `baked` (read-only, made by the build),
    // and written to `dir`. An empty `dir` reads and writes nothing there.
    explicit ArtStore(std::string dir, std::vector<std::string> baked = {});

    // The entry for the request, or nothing when there is none or it is stale or damaged (a
    // target may then have been written in part).
    ArtPixels load(const ArtRequest& request, const ArtTarget* into = nullptr) const;
    // The size of the opaque picture an entry holds for the request, from its header alone (the
    // source is not read: load() still checks that the entry is this picture's), or nothing.
    std::optional<std::pair<int, int>> opaque_size(const ArtRequest& request) const;
    // Best effort: a full disk or a read-only folder only means the next run rasterises again.
    void save(const ArtRequest& request, const ArtPixels& pixels) const;

    // The file an entry lives in, below a store's folder.
    static std::string entry_name(const ArtRequest& request);
    // The bytes before the first band of pixels in an entry.
    static std::size_t header_bytes();
    const std::string& dir() const { return dir_; }

private:
    ArtPixels load_from(const std::string& dir, const ArtRequest& request, const ArtTarget* into) const;
    std::string dir_;
    std::vector<std::string> baked_;
};

// 64-bit FNV-1a of a file's bytes.
std::uint64_t hash_bytes(std::string_view bytes);

// Reads the source, then takes it from the store or rasterises it (and stores it): the whole
// work of one picture, done on a worker thread. `store` may be null. Nothing when the source
// cannot be read or drawn. A background (`on_black`) is laid on black, as it is always shown,
// so that its soft edge costs no blending. An opaque picture of the target's size is drawn into it.
ArtPixels produce_art(const std::string& art_dir, const std::string& name, int w, int h, const ArtStore* store,
                      bool on_black = false, const ArtTarget* into = nullptr);

}  // namespace sdl
