// The store of rasterised pictures: a picture comes back from disk as it was drawn, and an entry
// that is damaged in any way, or stale (another source, another size), is never shown: the
// picture is drawn again from its source and the entry written afresh.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "platform/sdl/art_store.h"

namespace fs = std::filesystem;

namespace {

std::string square(const char* colour) {
    return std::string("<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'><rect width='100' height='100' fill='") +
           colour + "'/></svg>";
}

std::string flip(std::string s, std::size_t at) {
    if (at < s.size()) s.replace(at, 1, 1, static_cast<char>(s[at] ^ 0x01));
    return s;
}

class ArtStoreTest : public ::testing::Test {
protected:
    ArtStoreTest() {
        root_ = fs::temp_directory_path() / ("corvane-store-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "art" / "seen");
        write_source(square("#ff0000"));
    }
    ~ArtStoreTest() override { fs::remove_all(root_); }

    void write_source(const std::string& svg) { std::ofstream(root_ / "art" / "seen" / "0.svg") << svg; }
    std::string art() const { return (root_ / "art").string(); }
    fs::path entry(const fs::path& dir, int w, int h) const {
        return dir / sdl::ArtStore::entry_name({"seen/0.svg", 0, w, h});
    }
    // The picture as the store hands it out: where it came from and its middle pixel.
    struct Got {
        bool from_store = false;
        Uint32 middle = 0;
        int w = 0;
    };
    Got produce(const sdl::ArtStore& store, int w = 40, int h = 40) {
        sdl::ArtPixels p = sdl::produce_art(art(), "seen/0.svg", w, h, &store);
        EXPECT_NE(p.surface, nullptr);
        if (!p.surface) return {};
        Got g{p.from_store, static_cast<const Uint32*>(p.surface->pixels)[p.surface->h / 2 * p.surface->w + p.surface->w / 2] & 0xffffffu,
              p.surface->w};
        EXPECT_EQ(p.surface->format->format, SDL_PIXELFORMAT_ARGB8888);
        SDL_FreeSurface(p.surface);
        return g;
    }
    static std::string read(const fs::path& f) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void write(const fs::path& f, const std::string& bytes) { std::ofstream(f, std::ios::binary) << bytes; }

    fs::path root_;
};

TEST_F(ArtStoreTest, APictureDrawnOnceComesBackFromDiskAtItsOwnSizeOnly) {
    const sdl::ArtStore store((root_ / "cache").string());
    const Got first = produce(store);
    EXPECT_FALSE(first.from_store);
    EXPECT_EQ(first.middle, 0xff0000u);
    ASSERT_TRUE(fs::exists(entry(root_ / "cache", 40, 40)));
    const Got again = produce(store);
    EXPECT_TRUE(again.from_store);
    EXPECT_EQ(again.middle, 0xff0000u);
    EXPECT_EQ(again.w, first.w);
    // Another size is another picture.
    const Got larger = produce(store, 60, 60);
    EXPECT_FALSE(larger.from_store);
    EXPECT_GT(larger.w, first.w);
    // Laid on black (a background) is another entry again, and opaque to its soft edges.
    sdl::ArtPixels black = sdl::produce_art(art(), "seen/0.svg", 40, 40, &store, true);
    ASSERT_NE(black.surface, nullptr);
    EXPECT_FALSE(black.from_store);
    EXPECT_TRUE(black.opaque);
    SDL_FreeSurface(black.surface);
    black = sdl::produce_art(art(), "seen/0.svg", 40, 40, &store, true);
    EXPECT_TRUE(black.from_store && black.opaque);
    SDL_FreeSurface(black.surface);
    // Nothing of a half-written entry is left beside them.
    for (const auto& e : fs::directory_iterator(root_ / "cache"))
        EXPECT_EQ(e.path().extension(), ".art") << e.path();
}

TEST_F(ArtStoreTest, ADamagedEntryIsNeverShownAndIsWrittenAfresh) {
    const sdl::ArtStore store((root_ / "cache").string());
    produce(store);
    const fs::path file = entry(root_ / "cache", 40, 40);
    const std::string good = read(file);
    ASSERT_GT(good.size(), 64u);
    struct Case {
        const char* what;
        std::function<std::string(std::string)> damage;
    };
    const Case cases[] = {
        {"empty", [](std::string) { return std::string(); }},
        {"header only", [](std::string s) { return s.substr(0, sdl::ArtStore::header_bytes()); }},
        {"cut short", [](std::string s) { return s.substr(0, s.size() - 7); }},
        {"a flipped bit in the pixels", [](std::string s) { return flip(s, sdl::ArtStore::header_bytes() + (s.size() - sdl::ArtStore::header_bytes()) / 2); }},
        {"a flipped bit in the checksum", [](std::string s) { return flip(s, s.size() - 1); }},
        {"a flipped bit in the header", [](std::string s) { return flip(s, 40); }},
        {"another magic", [](std::string s) { return flip(s, 0); }},
        {"a wrong width", [](std::string s) { return flip(s, 32); }},
        {"garbage", [](std::string s) { return std::string(s.size(), '\x5a'); }},
    };
    for (const auto& c : cases) {
        write(file, c.damage(good));
        const Got got = produce(store);
        EXPECT_FALSE(got.from_store) << c.what;
        EXPECT_EQ(got.middle, 0xff0000u) << c.what;
        // Drawn again and stored again: the next start finds it whole.
        EXPECT_TRUE(produce(store).from_store) << c.what;
    }
    // A large picture is packed in bands: damage in any one of them is caught.
    produce(store, 1200, 1000);
    const fs::path large = entry(root_ / "cache", 1200, 1000);
    const std::string whole = read(large);
    for (const double at : {0.1, 0.4, 0.7, 0.99}) {
        write(large, flip(whole, sdl::ArtStore::header_bytes() +
                                     static_cast<std::size_t>((whole.size() - sdl::ArtStore::header_bytes()) * at)));
        EXPECT_FALSE(produce(store, 1200, 1000).from_store) << at;
        EXPECT_TRUE(produce(store, 1200, 1000).from_store) << at;
    }
}

TEST_F(ArtStoreTest, AStaleEntryIsNeverShownBakedOrNot) {
    // The build's folder holds the red square; the player's own folder is empty.
    const fs::path baked = root_ / "baked", own = root_ / "cache";
    produce(sdl::ArtStore(baked.string()));
    const sdl::ArtStore store(own.string(), {baked.string()});
    EXPECT_TRUE(produce(store).from_store);
    EXPECT_FALSE(fs::exists(entry(own, 40, 40)));  // found baked: nothing to write

    // The artist changes the picture: neither entry is shown, the new one is drawn and kept.
    write_source(square("#0000ff"));
    const Got changed = produce(store);
    EXPECT_FALSE(changed.from_store);
    EXPECT_EQ(changed.middle, 0x0000ffu);
    const Got again = produce(store);
    EXPECT_TRUE(again.from_store);
    EXPECT_EQ(again.middle, 0x0000ffu);

    // An entry of another picture under this one's name (copied over it) is stale too.
    fs::copy_file(entry(baked, 40, 40), entry(own, 40, 40), fs::copy_options::overwrite_existing);
    EXPECT_EQ(produce(store).middle, 0x0000ffu);
}

TEST_F(ArtStoreTest, AnOpaquePictureIsDrawnStraightIntoATargetOfItsOwnSizeAndOnlyWhole) {
    const sdl::ArtStore store((root_ / "cache").string());
    auto fresh = [&] { return sdl::produce_art(art(), "seen/0.svg", 40, 40, &store, true); };
    sdl::ArtPixels first = fresh();
    ASSERT_NE(first.surface, nullptr);
    const int w = first.surface->w, h = first.surface->h;
    const std::string drawn(static_cast<const char*>(first.surface->pixels), static_cast<std::size_t>(w) * h * 4);
    SDL_FreeSurface(first.surface);
    // Its header tells its size; no entry tells none.
    EXPECT_EQ(store.opaque_size({"seen/0.svg", 0, 40, 40, true}), std::optional(std::pair(w, h)));
    EXPECT_EQ(store.opaque_size({"seen/0.svg", 0, 50, 50, true}), std::nullopt);

    struct Case {
        const char* what;
        std::function<void()> before;
        bool from_store;
    };
    const fs::path file = root_ / "cache" / sdl::ArtStore::entry_name({"seen/0.svg", 0, 40, 40, true});
    const std::string good = read(file);
    const Case cases[] = {
        {"read back", [] {}, true},
        // Unpacked in part before the flipped bit is found: drawn again, over all of it.
        {"damaged", [&] { write(file, flip(good, good.size() - 1)); }, false},
    };
    for (const auto& c : cases) {
        c.before();
        std::string target(drawn.size(), '\x5a');
        const sdl::ArtTarget into{target.data(), w, h};
        const sdl::ArtPixels p = sdl::produce_art(art(), "seen/0.svg", 40, 40, &store, true, &into);
        EXPECT_TRUE(p.in_target) << c.what;
        EXPECT_EQ(p.surface, nullptr) << c.what;
        EXPECT_EQ(p.from_store, c.from_store) << c.what;
        EXPECT_TRUE(target == drawn) << c.what;
    }
    // A target of another size is left alone.
    std::string other(static_cast<std::size_t>(w + 1) * h * 4, '\x5a');
    const sdl::ArtTarget wrong{other.data(), w + 1, h};
    const sdl::ArtPixels p = sdl::produce_art(art(), "seen/0.svg", 40, 40, &store, true, &wrong);
    EXPECT_FALSE(p.in_target);
    ASSERT_NE(p.surface, nullptr);
    EXPECT_EQ(other, std::string(other.size(), '\x5a'));
    SDL_FreeSurface(p.surface);
    // A picture with transparent pixels tells no size: it is never drawn into a target.
    write_source("<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'><circle cx='50' cy='50' r='40' fill='red'/></svg>");
    SDL_FreeSurface(sdl::produce_art(art(), "seen/0.svg", 40, 40, &store).surface);
    EXPECT_EQ(store.opaque_size({"seen/0.svg", 0, 40, 40, false}), std::nullopt);
}

TEST_F(ArtStoreTest, AMissingOrUndrawableSourceGivesNothingAndAFolderThatCannotBeWrittenOnlyCostsTime) {
    const sdl::ArtStore store((root_ / "file-in-the-way" / "cache").string());
    std::ofstream(root_ / "file-in-the-way") << "not a folder";
    EXPECT_FALSE(produce(store).from_store);
    EXPECT_FALSE(produce(store).from_store);
    EXPECT_EQ(sdl::produce_art(art(), "nowhere/1.svg", 40, 40, &store).surface, nullptr);
    write_source("this is not an svg");
    EXPECT_EQ(sdl::produce_art(art(), "seen/0.svg", 40, 40, &store).surface, nullptr);
}

}  // namespace
