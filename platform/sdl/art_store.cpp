#include "platform/sdl/art_store.h"

#include <SDL_image.h>
#include <unistd.h>
#include <zstd.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace sdl {

namespace {

constexpr char kMagic[8] = {'C', 'V', 'R', 'A', 'R', 'T', '0', '3'};
// A large picture is packed in bands of rows, unpacked side by side on as many threads.
constexpr int kMaxBands = 4;
constexpr long kBandedFrom = 1'000'000;  // pixels
constexpr int kLargest = 16384;  // sides beyond this are damage, not pictures

// The header as it lies on disk, little-endian like every machine the game runs on.
struct Header {
    char magic[8];
    std::uint64_t source_hash;
    std::uint32_t rasteriser;
    std::int32_t asked_w, asked_h;
    std::uint32_t asked_on_black;
    std::int32_t w, h;
    std::uint32_t opaque;
    std::uint32_t bands;
    std::uint64_t band_bytes[kMaxBands];
    std::uint64_t band_check[kMaxBands];  // hash of each band as written (zstd checks what it unpacks to)
    std::uint64_t check;                  // hash of every field above
};

int bands_for(int w, int h) { return static_cast<long>(w) * h >= kBandedFrom ? kMaxBands : 1; }
int band_row(int band, int bands, int h) { return static_cast<int>(static_cast<long>(h) * band / bands); }

std::uint64_t header_check(const Header& h) {
    return hash_bytes(std::string_view(reinterpret_cast<const char*>(&h), offsetof(Header, check)));
}

std::uint32_t rasteriser_version() {
    const SDL_version* v = IMG_Linked_Version();
    return static_cast<std::uint32_t>(v->major) << 16 | static_cast<std::uint32_t>(v->minor) << 8 | v->patch;
}

bool read_file(const std::string& path, std::string& out) {
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!f) return false;
    out.clear();
    char buf[1 << 16];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f.get())) > 0;) out.append(buf, n);
    return !std::ferror(f.get());
}

// An ARGB surface whose pixels are not cleared first, as SDL clears a new surface's: that
// touches every page of a full-screen picture on one thread (3 ms at 1920x1080, half the time
// it takes to read it back), where unpacking the bands writes them all on several threads at
// once. SDL_FreeSurface frees the pixels as its own.
SDL_Surface* uncleared_surface(int w, int h) {
    void* pixels = SDL_malloc(static_cast<std::size_t>(w) * h * 4);
    if (!pixels) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        SDL_free(pixels);
        return nullptr;
    }
    s->flags &= ~SDL_PREALLOC;
    return s;
}

bool all_opaque(const SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        Uint32 all = 0xff000000u;
        for (int x = 0; x < s->w; ++x) all &= row[x];
        if ((all & 0xff000000u) != 0xff000000u) return false;
    }
    return true;
}

}  // namespace

std::uint64_t hash_bytes(std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

ArtStore::ArtStore(std::string dir, std::vector<std::string> baked) : dir_(std::move(dir)), baked_(std::move(baked)) {}

std::size_t ArtStore::header_bytes() { return sizeof(Header); }

std::string ArtStore::entry_name(const ArtRequest& r) {
    std::string name = r.name;
    for (char& c : name)
        if (c == '/') c = '~';
    name += r.w > 0 ? "@" + std::to_string(r.w) + "x" + std::to_string(r.h) : "@h" + std::to_string(r.h);
    return name + (r.on_black ? "-on-black.art" : ".art");
}

ArtPixels ArtStore::load(const ArtRequest& request, const ArtTarget* into) const {
    if (!dir_.empty())
        if (ArtPixels p = load_from(dir_, request, into); p.surface || p.in_target) return p;
    for (const auto& d : baked_)
        if (ArtPixels p = load_from(d, request, into); p.surface || p.in_target) return p;
    return {};
}

namespace {

// The header of an entry made for the request by this rasteriser, whole and sound; the
// source's hash is the caller's to check.
bool header_fits(const Header& h, const ArtRequest& request) {
    return std::memcmp(h.magic, kMagic, sizeof kMagic) == 0 && h.check == header_check(h) &&
           h.rasteriser == rasteriser_version() && h.asked_w == request.w && h.asked_h == request.h &&
           h.asked_on_black == (request.on_black ? 1u : 0u) && h.w > 0 && h.h > 0 && h.w <= kLargest &&
           h.h <= kLargest && h.bands == static_cast<std::uint32_t>(bands_for(h.w, h.h));
}

}  // namespace

std::optional<std::pair<int, int>> ArtStore::opaque_size(const ArtRequest& request) const {
    std::vector<const std::string*> dirs;
    if (!dir_.empty()) dirs.push_back(&dir_);
    for (const auto& d : baked_) dirs.push_back(&d);
    for (const std::string* dir : dirs) {
        std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen((*dir + "/" + entry_name(request)).c_str(), "rb"), &std::fclose);
        Header h;
        if (f && std::fread(&h, sizeof h, 1, f.get()) == 1 && header_fits(h, request))
            return h.opaque ? std::optional(std::pair(h.w, h.h)) : std::nullopt;
    }
    return std::nullopt;
}

ArtPixels ArtStore::load_from(const std::string& dir, const ArtRequest& request, const ArtTarget* into) const {
    std::string bytes;
    if (!read_file(dir + "/" + entry_name(request), bytes) || bytes.size() < sizeof(Header)) return {};
    Header h;
    std::memcpy(&h, bytes.data(), sizeof h);
    // Stale (another source, size or rasteriser) or damaged: either way not this picture.
    if (!header_fits(h, request) || h.source_hash != request.source_hash) return {};
    std::uint64_t total = 0;
    for (std::uint32_t b = 0; b < h.bands; ++b) total += h.band_bytes[b];
    if (total != bytes.size() - sizeof h) return {};
    // Straight into the target when it is this picture's size; else into a surface of its own.
    const bool to_target = into && into->pixels && into->w == h.w && into->h == h.h && h.opaque;
    SDL_Surface* s = to_target ? nullptr : uncleared_surface(h.w, h.h);
    if (!to_target && !s) return {};
    char* const pixels = static_cast<char*>(to_target ? into->pixels : s->pixels);
    const std::size_t pitch = static_cast<std::size_t>(h.w) * 4;
    // Each band is checked and unpacked on its own thread; zstd verifies each frame's checksum
    // as it unpacks it, so a flipped bit anywhere fails one of them.
    auto unpack = [&](std::uint32_t b, const char* packed) {
        const int row0 = band_row(static_cast<int>(b), static_cast<int>(h.bands), h.h);
        const int row1 = band_row(static_cast<int>(b) + 1, static_cast<int>(h.bands), h.h);
        const std::size_t size = static_cast<std::size_t>(row1 - row0) * pitch;
        if (hash_bytes(std::string_view(packed, h.band_bytes[b])) != h.band_check[b]) return false;
        if (ZSTD_getFrameContentSize(packed, h.band_bytes[b]) != size) return false;
        const std::size_t got = ZSTD_decompress(pixels + static_cast<std::size_t>(row0) * pitch, size, packed, h.band_bytes[b]);
        return !ZSTD_isError(got) && got == size;
    };
    std::vector<std::future<bool>> others;
    const char* at = bytes.data() + sizeof h;
    const char* first = at;
    for (std::uint32_t b = 0; b < h.bands; at += h.band_bytes[b], ++b)
        if (b > 0) others.push_back(std::async(std::launch::async, unpack, b, at));
    bool ok = unpack(0, first);
    for (auto& f : others) ok = f.get() && ok;
    if (!ok) {
        SDL_FreeSurface(s);
        return {};
    }
    return {s, h.opaque != 0, true, to_target};
}

void ArtStore::save(const ArtRequest& request, const ArtPixels& pixels) const {
    const SDL_Surface* s = pixels.surface;
    if (dir_.empty() || !s || s->format->format != SDL_PIXELFORMAT_ARGB8888 || s->pitch != s->w * 4) return;
    const std::size_t size = static_cast<std::size_t>(s->w) * s->h * 4;
    const int bands = bands_for(s->w, s->h);
    // Left unfilled: only the pages the packed picture lands on are ever touched.
    const std::size_t room = sizeof(Header) + ZSTD_compressBound(size) + static_cast<std::size_t>(bands) * 64;
    std::unique_ptr<char[]> out(new char[room]);
    std::unique_ptr<ZSTD_CCtx, std::size_t (*)(ZSTD_CCtx*)> ctx(ZSTD_createCCtx(), &ZSTD_freeCCtx);
    if (!ctx) return;
    // The fastest level: pictures are written once per size and read at every start.
    ZSTD_CCtx_setParameter(ctx.get(), ZSTD_c_compressionLevel, 1);
    ZSTD_CCtx_setParameter(ctx.get(), ZSTD_c_checksumFlag, 1);
    Header h{};
    std::size_t total = sizeof h;
    for (int b = 0; b < bands; ++b) {
        const int row0 = band_row(b, bands, s->h), row1 = band_row(b + 1, bands, s->h);
        const std::size_t packed =
            ZSTD_compress2(ctx.get(), out.get() + total, room - total,
                           static_cast<const char*>(s->pixels) + static_cast<std::size_t>(row0) * s->pitch,
                           static_cast<std::size_t>(row1 - row0) * s->pitch);
        if (ZSTD_isError(packed)) return;
        h.band_bytes[b] = packed;
        h.band_check[b] = hash_bytes(std::string_view(out.get() + total, packed));
        total += packed;
    }
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.source_hash = request.source_hash;
    h.rasteriser = rasteriser_version();
    h.asked_w = request.w;
    h.asked_h = request.h;
    h.asked_on_black = request.on_black ? 1 : 0;
    h.w = s->w;
    h.h = s->h;
    h.opaque = pixels.opaque ? 1 : 0;
    h.bands = static_cast<std::uint32_t>(bands);
    h.check = header_check(h);
    std::memcpy(out.get(), &h, sizeof h);

    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    const std::string final_path = dir_ + "/" + entry_name(request);
    const std::string temp = final_path + ".tmp" + std::to_string(::getpid()) + "-" +
                             std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return;
    const bool written = std::fwrite(out.get(), 1, total, f) == total;
    if (std::fclose(f) == 0 && written && std::rename(temp.c_str(), final_path.c_str()) == 0) return;
    std::remove(temp.c_str());
}

namespace {

// Every pixel over black: what the stage shows when it draws a background over the black it
// fills the region with first, now without blending.
void lay_on_black(ArtPixels& p) {
    if (p.opaque) return;
    SDL_Surface* s = p.surface;
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const Uint32 c = row[x], a = c >> 24;
            if (a == 255) continue;
            auto ch = [&](int shift) { return (((c >> shift) & 255) * a + 127) / 255 << shift; };
            row[x] = 0xff000000u | ch(16) | ch(8) | ch(0);
        }
    }
    p.opaque = true;
}

ArtPixels produce(const std::string& art_dir, const std::string& name, int w, int h, const ArtStore* store,
                  bool on_black, const ArtTarget* into);

}  // namespace

ArtPixels produce_art(const std::string& art_dir, const std::string& name, int w, int h, const ArtStore* store,
                      bool on_black, const ArtTarget* into) {
    return produce(art_dir, name, w, h, store, on_black, into);
}

namespace {

ArtPixels produce(const std::string& art_dir, const std::string& name, int w, int h, const ArtStore* store,
                  bool on_black, const ArtTarget* into) {
    std::string source;
    if (!read_file(art_dir + "/" + name, source)) return {};
    const ArtRequest request{name, hash_bytes(source), w, h, on_black};
    if (store)
        if (ArtPixels p = store->load(request, into); p.surface || p.in_target) return p;
    // Not an SVG at all: nothing to draw, and SDL2_image keeps a few bytes of every file it
    // fails to parse.
    if (source.find("<svg") == std::string::npos) return {};
    // A full-screen picture holds tens of megabytes while it is rasterised and converted: one at
    // a time, however many workers there are; smaller ones go on beside it.
    static std::mutex one_large;
    std::unique_lock<std::mutex> large(one_large, std::defer_lock);
    if (static_cast<long>(w) * h >= 1'000'000) large.lock();
    SDL_RWops* rw = SDL_RWFromConstMem(source.data(), static_cast<int>(source.size()));
    if (!rw) return {};
    // The sized loader leaves the stream open.
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (!s) return {};
    if (s->w <= 0 || s->h <= 0) {
        SDL_FreeSurface(s);
        return {};
    }
    // In the window's own pixel order a copy is a plain memory copy on the software renderer
    // instead of a per-pixel conversion; converted here, off the main thread.
    if (s->format->format == SDL_PIXELFORMAT_ABGR8888 && !SDL_MUSTLOCK(s)) {
        // The rasteriser's order differs only in where red and blue lie: swapped in place and
        // the surface relabelled, instead of a second full-size copy while both are held.
        for (int y = 0; y < s->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w; ++x) {
                const Uint32 c = row[x];
                row[x] = (c & 0xff00ff00u) | (c & 0xffu) << 16 | (c >> 16 & 0xffu);
            }
        }
        SDL_PixelFormat* argb = SDL_AllocFormat(SDL_PIXELFORMAT_ARGB8888);
        if (!argb) {
            SDL_FreeSurface(s);
            return {};
        }
        SDL_FreeFormat(s->format);
        s->format = argb;
    } else if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        if (!converted) return {};
        s = converted;
    }
    ArtPixels p{s, all_opaque(s), false};
    // Stored as shown, so that reading it back is the whole work.
    if (on_black) lay_on_black(p);
    if (store) store->save(request, p);
    // Into the target when it fits, over whatever an entry that failed its checks left there.
    if (into && into->pixels && into->w == s->w && into->h == s->h && p.opaque && s->pitch == s->w * 4) {
        std::memcpy(into->pixels, s->pixels, static_cast<std::size_t>(s->pitch) * s->h);
        SDL_FreeSurface(s);
        p.surface = nullptr;
        p.in_target = true;
    }
    return p;
}

}  // namespace

}  // namespace sdl
