// Files in the data folder as a failing machine meets them: no hard links, every earlier name
// taken, things planted where a temporary file might go, a file far larger than a save, and a
// second game on the same folder.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "tests/fixture.h"

namespace fs = std::filesystem;

namespace {

// A file system that refuses hard links, as FAT and some network shares do.
class NoHardLinks : public platform::FileStorage {
public:
    using FileStorage::FileStorage;

protected:
    int hard_link(const char*, const char*) override {
        errno = EPERM;
        return -1;
    }
};

// Everything in the folder but the given names.
std::vector<std::string> others(const TempDir& dir, std::set<std::string> known) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir.path()))
        if (!known.count(e.path().filename().string())) out.push_back(e.path().filename().string());
    return out;
}

}  // namespace

TEST(Storage, TheDamagedFileIsKeptWithOrWithoutHardLinksAndNeverOverAnEarlierOne) {
    for (const bool links : {true, false}) {
        SCOPED_TRACE(links ? "hard links" : "no hard links");
        TempDir dir;
        std::unique_ptr<platform::FileStorage> storage = links ? std::make_unique<platform::FileStorage>(dir.path())
                                                               : std::make_unique<NoHardLinks>(dir.path());
        const std::string save = dir.file("Save.json");
        // Every name up to .damaged.10000 is taken: the numbering goes on past them.
        write_file(save + ".damaged", "first");
        for (int n = 2; n <= 10000; ++n) write_file(save + ".damaged." + std::to_string(n), "");
        write_file(save, "{broken");
        const auto kept = storage->move_aside(save, ".damaged");
        ASSERT_TRUE(kept);
        EXPECT_EQ(*kept, save + ".damaged.10001");
        EXPECT_EQ(read_file(*kept), "{broken");
        EXPECT_EQ(read_file(save + ".damaged"), "first");
        EXPECT_FALSE(fs::exists(save));
        std::set<std::string> known = {"Save.json.damaged"};
        for (int n = 2; n <= 10001; ++n) known.insert("Save.json.damaged." + std::to_string(n));
        EXPECT_EQ(others(dir, known), std::vector<std::string>{}) << "a temporary copy was left behind";
    }
}

TEST(Storage, AFileThatCannotBeKeptSaysWhy) {
    TempDir dir;
    NoHardLinks storage(dir.path());
    std::string why;
    EXPECT_FALSE(storage.move_aside(dir.file("Save.json"), ".damaged", &why));
    EXPECT_NE(why.find("Save.json"), std::string::npos) << why;
}

// The temporary file is new and the game's own each time: nothing planted in the folder can
// redirect a save into another file or block it.
TEST(Storage, WritesGoThroughAFreshTemporaryFileWhateverIsPlantedBesideTheSave) {
    struct Case {
        const char* what;
        std::function<void(const TempDir&)> plant;
    };
    const Case cases[] = {
        {"a link to another file at the old temporary name",
         [](const TempDir& d) { fs::create_symlink(d.file("victim"), d.file("Save.json.tmp")); }},
        {"a directory at the old temporary name", [](const TempDir& d) { fs::create_directory(d.file("Save.json.tmp")); }},
        {"a link at the save's own name", [](const TempDir& d) { fs::create_symlink(d.file("victim"), d.file("Save.json")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        write_file(dir.file("victim"), "not yours");
        c.plant(dir);
        platform::FileStorage storage(dir.path());
        for (const char* text : {"{\"money\":1}", "{\"money\":2}"})
            EXPECT_EQ(storage.write_text(dir.file("Save.json"), text), "");
        EXPECT_EQ(read_file(dir.file("Save.json")), "{\"money\":2}");
        EXPECT_FALSE(fs::is_symlink(dir.file("Save.json")));
        EXPECT_EQ(read_file(dir.file("victim")), "not yours");
        EXPECT_EQ(others(dir, {"Save.json", "victim", "Save.json.tmp"}), std::vector<std::string>{});
    }
}

TEST(Storage, AWriteThatFailsSaysWhyAndLeavesNothingBehind) {
    TempDir dir;
    // A directory with something in it where the save goes: the rename over it must fail.
    fs::create_directories(dir.file("Save.json/inside"));
    platform::FileStorage storage(dir.path());
    const std::string why = storage.write_text(dir.file("Save.json"), "{}");
    EXPECT_NE(why.find("cannot replace"), std::string::npos) << why;
    EXPECT_EQ(others(dir, {"Save.json"}), std::vector<std::string>{});
}

TEST(Storage, ReadsStopJustPastTheLimit) {
    TempDir dir;
    const std::string huge = dir.file("huge");
    // Three gibibytes that take no room on disk.
    write_file(huge, "{");
    ASSERT_EQ(::truncate(huge.c_str(), 3ll << 30), 0);
    platform::FileStorage storage(dir.path());
    const auto text = storage.read_text(huge, 64 * 1024);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->size(), 64u * 1024 + 1);
    write_file(dir.file("small"), "abc");
    EXPECT_EQ(storage.read_text(dir.file("small"), 64 * 1024), "abc");
    EXPECT_EQ(storage.read_text(dir.file("small"), 2), "abc");  // one past the limit
    EXPECT_FALSE(storage.read_text(dir.file("absent"), 64));
}

TEST(FolderLock, OneHolderAtATimeAndLeftoversOfAKilledWriteAreCleared) {
    TempDir dir;
    write_file(dir.file("Save.json"), "{}");
    write_file(dir.file("Save.json.0123456789abcdef.tmp"), "half a sa");  // a write cut short
    write_file(dir.file("notes.tmp"), "mine");                             // not the game's
    fs::create_directory(dir.file("Save.json.fedcba9876543210.tmp"));
    {
        platform::FolderLock first(dir.path());
        ASSERT_TRUE(first.held()) << first.problem();
        EXPECT_FALSE(fs::exists(dir.file("Save.json.0123456789abcdef.tmp")));
        EXPECT_EQ(read_file(dir.file("notes.tmp")), "mine");
        EXPECT_TRUE(fs::is_directory(dir.file("Save.json.fedcba9876543210.tmp")));

        write_file(dir.file("Save.json.00000000000000aa.tmp"), "being written");
        platform::FolderLock second(dir.path());
        EXPECT_FALSE(second.held());
        EXPECT_TRUE(second.busy());
        EXPECT_NE(second.problem().find(dir.path()), std::string::npos);
        // The second game keeps its hands off the first one's files.
        EXPECT_TRUE(fs::exists(dir.file("Save.json.00000000000000aa.tmp")));
    }
    platform::FolderLock again(dir.path());
    EXPECT_TRUE(again.held());
    EXPECT_EQ(read_file(dir.file("Save.json")), "{}");
}
