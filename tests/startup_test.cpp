// Start-up: the first screen by saved state, the per-launch values, and the save file's life
// across pause, resume, quit and damage.
#include <unistd.h>

#include "tests/fixture.h"

#include "frame/bindings.h"

namespace {

const std::string kDefaultFile =
    R"({"lang":"none","player":"none","money":0,"vendra_brakko":0,"vendra_corran":0,"vendra_yandel":0,)"
    R"("vendra_marbo":0,"vendra_kobal":0,"quest_velko":0,"quest_drenn":0,"quest_tamsa":0,"quest_tarvok":0,)"
    R"("quest_trivex":0,"quest_belcor":0,"status_velko":"block","status_drenn":"block","status_tamsa":"block",)"
    R"("status_tarvok":"block","status_belcor":"open","suit_drenn":"none","power_velko":3,"power_drenn":3,)"
    R"("power_tamsa":3,"power_tarvok":3,"power_belcor":3,"faelin_dango":"none","tarvok_condition":"adult",)"
    R"("period":"present"})";

}  // namespace

TEST(Bindings, ListEveryFieldOnceWithTheSavedMirrorsLast) {
    const auto fields = field_bindings();
    ASSERT_EQ(fields.size(), 215u);
    std::set<std::string_view> names;
    for (const auto& f : fields) EXPECT_TRUE(names.insert(f.name).second) << f.name;
    // The last 28 are the saved record's twins, in the record's order.
    const auto saved = save_fields();
    for (std::size_t i = 0; i < saved.size(); ++i) EXPECT_EQ(fields[fields.size() - 28 + i].name, saved[i].name);
    std::set<std::string_view> ops;
    for (const auto& o : operation_bindings()) EXPECT_TRUE(ops.insert(o.name).second) << o.name;
    EXPECT_NE(find_operation("FirstСhoice"), nullptr);  // Cyrillic Es
    EXPECT_EQ(find_operation("FirstChoice"), nullptr);  // Latin C is not the name
}

using Startup = GameTest;

TEST_F(Startup, FirstRunShowsTheLanguageScreenWithDefaultsAndWritesNothing) {
    start();
    const auto s = state();
    EXPECT_EQ(s["screen"], "language");
    EXPECT_EQ(s["camera"], nlohmann::ordered_json({4000.0, 0.0}));
    EXPECT_TRUE(s["clips"].empty());
    const auto& f = s["fields"];
    for (const char* k : {"money", "vendra_brakko", "vendra_kobal", "quest_velko", "quest_belcor"}) EXPECT_EQ(f[k], 0) << k;
    for (const char* k : {"status_velko", "status_drenn", "status_tamsa", "status_tarvok"}) EXPECT_EQ(f[k], "block") << k;
    EXPECT_EQ(f["status_belcor"], "open");
    for (const char* k : {"power_velko", "power_drenn", "power_tamsa", "power_tarvok", "power_belcor"}) EXPECT_EQ(f[k], 3);
    EXPECT_EQ(f["period"], "present");
    EXPECT_EQ(f["lang"], "none");
    EXPECT_EQ(f["player"], "none");
    EXPECT_FALSE(std::filesystem::exists(save_path()));
    // The adverts were created and asked to load, network or not.
    EXPECT_EQ(app_->adverts.loads, 2);
}

TEST_F(Startup, PausingBeforeAnyChoiceWritesTheDefaultFile) {
    start();
    run("pause");
    EXPECT_EQ(read_file(save_path()), kDefaultFile);
}

TEST_F(Startup, TheSavedStateChoosesTheFirstScreen) {
    struct Case {
        const char* lang;
        const char* player;
        const char* screen;
    };
    const Case cases[] = {
        {"none", "velko", "language"},  // a language never chosen wins over a hero
        {"eng", "none", "intro"},
        {"rus", "drenn", "home"},
        {"portu", "tamsa", "home"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        write_file(dir.file("Save.json"), std::string(R"({"lang":")") + c.lang + R"(","player":")" + c.player + "\"}");
        HeadlessApp app({dir.path(), CORVANE_CONTENT_DIR, 1, false}, real_content());
        app.start();
        Driver driver(app);
        EXPECT_EQ(driver.state()["screen"], c.screen) << c.lang << "/" << c.player;
        if (std::string(c.screen) == "intro") {
            EXPECT_EQ(app.game().next, 1);  // the first line is on screen
        }
    }
}

TEST_F(Startup, PerLaunchValuesAreResetWhateverWasSaved) {
    start_playing();
    game().opt = 4;
    game().float_money_timer = 3;
    game().vendra_result = "fail";
    game().next = 9;
    run("restart");
    EXPECT_EQ(game().opt, 0);
    EXPECT_EQ(game().float_money_timer, 60.0f);
    EXPECT_EQ(game().float_skilm_timer, 60.0f);
    EXPECT_EQ(game().vendra_result, "none");
    EXPECT_EQ(game().next, 0);
}

TEST_F(Startup, ALoadedRecordReplacesTheDefaultOne) {
    write_file(save_path(), R"({"lang":"eng","player":"none","money":75,"quest_tamsa":4})");
    start();
    EXPECT_EQ(game().money, 75);
    EXPECT_EQ(game().quest_tamsa, 4);
    run("call Firstchoice_Tamsa");
    // The change is mirrored into the loaded record, which still holds what the file had.
    EXPECT_EQ(game().sv.player, "tamsa");
    EXPECT_EQ(game().sv.money, 75);
    EXPECT_EQ(game().sv.quest_tamsa, 4);
}

TEST_F(Startup, PauseWritesResumeDoesNotQuitDoes) {
    start_playing();
    run("resume");
    EXPECT_FALSE(std::filesystem::exists(save_path()));
    run("pause");
    EXPECT_NE(read_file(save_path()).find(R"("player":"velko")"), std::string::npos);
    game().keep(&Game::money, &Save::money, 40);
    run("resume");
    EXPECT_EQ(read_file(save_path()).find(R"("money":40)"), std::string::npos);
    run("quit");
    EXPECT_NE(read_file(save_path()).find(R"("money":40)"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(save_path() + ".tmp"));
    EXPECT_TRUE(run("state").contains("error"));  // closed until restarted
}

TEST_F(Startup, ADamagedFileStartsAFirstRunAndIsKeptWithoutOverwritingAnEarlierOne) {
    for (const char* damage : {"{not json", R"({"money":"lots"})"}) {
        write_file(save_path(), damage);
        app_.reset();
        start();
        EXPECT_EQ(screen(), "language") << damage;
        EXPECT_EQ(game().money, 0);
        EXPECT_FALSE(std::filesystem::exists(save_path()));
        ASSERT_EQ(app_->log.lines.size(), 1u);
        EXPECT_NE(app_->log.lines[0].find("damaged"), std::string::npos);
    }
    EXPECT_EQ(read_file(save_path() + ".damaged"), "{not json");
    EXPECT_EQ(read_file(save_path() + ".damaged.2"), R"({"money":"lots"})");
    run("pause");  // the next pause writes a fresh save in its place
    EXPECT_EQ(read_file(save_path()), kDefaultFile);
}

// Damage of every shape starts a first run and is kept aside byte for byte, with one log line;
// a file larger than any save is damaged without being read whole.
TEST_F(Startup, EveryShapeOfDamageIsKeptAsideAndStartsAFirstRun) {
    struct Case {
        const char* what;
        std::string text;
        std::uintmax_t size = 0;  // stretched to this many bytes (a sparse file), when given
    };
    const Case cases[] = {
        {"empty", ""},
        {"not JSON", "{\"lang\":\"eng\""},
        {"binary", std::string("\x00\xff\xfe{\x01", 5)},
        {"a value of the wrong type", R"({"lang":"eng","money":"lots"})"},
        {"a number past 32 bits", R"({"money":2147483648})"},
        {"a save padded past 64 KiB", "{\"lang\":\"eng\"" + std::string(64 * 1024, ' ') + "}"},
        {"three gibibytes", "{\"lang\":", 3ull << 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write_file(save_path(), c.text);
        if (c.size) {
            ASSERT_EQ(::truncate(save_path().c_str(), static_cast<off_t>(c.size)), 0);
        }
        const auto size = std::filesystem::file_size(save_path());
        app_.reset();
        start();
        EXPECT_EQ(screen(), "language");
        EXPECT_EQ(game().lang, "none");
        EXPECT_FALSE(std::filesystem::exists(save_path()));
        ASSERT_EQ(app_->log.lines.size(), 1u);
        EXPECT_NE(app_->log.lines[0].find("damaged"), std::string::npos);
        const std::string kept = save_path() + ".damaged";
        ASSERT_TRUE(std::filesystem::exists(kept)) << app_->log.lines[0];
        EXPECT_EQ(std::filesystem::file_size(kept), size);
        if (!c.size) {
            EXPECT_EQ(read_file(kept), c.text);
        }
        std::filesystem::remove(kept);  // the numbering has its own test; this one keeps the disk free
    }
    // A save of exactly 64 KiB is still one.
    write_file(save_path(), "{\"money\":75" + std::string(64 * 1024 - 12, ' ') + "}");
    ASSERT_EQ(std::filesystem::file_size(save_path()), 64u * 1024);
    app_.reset();
    start();
    EXPECT_EQ(game().money, 75);
}

// A language the game does not know is one never chosen: the language screen, with everything
// else the file holds; choosing then goes on as a first choice does.
TEST_F(Startup, AnUnknownLanguageStartsOnTheLanguageScreenKeepingEveryOtherValue) {
    for (const std::string lang : {"klingon", "", "ENG", "Eng", "none"}) {
        SCOPED_TRACE(lang);
        write_file(save_path(), R"({"lang":")" + lang +
                                    R"(","player":"tamsa","money":75,"quest_tamsa":4,"status_tamsa":"open"})");
        app_.reset();
        start();
        EXPECT_EQ(screen(), "language");
        EXPECT_TRUE(app_->log.lines.empty());  // not damage
        EXPECT_EQ(game().player, "tamsa");
        EXPECT_EQ(game().money, 75);
        EXPECT_EQ(game().quest_tamsa, 4);
        run("pause");  // nothing chosen yet: the file keeps what it had
        EXPECT_NE(read_file(save_path()).find(R"("lang":")" + lang + "\""), std::string::npos);
        EXPECT_EQ(run("tap Lang_Portu")["screen"], "intro");
        EXPECT_EQ(game().sv.lang, "portu");
        EXPECT_EQ(game().sv.money, 75);
        EXPECT_EQ(game().sv.player, "tamsa");
    }
}

namespace {

// A disk where nothing can be kept aside (full, or read-only for new names).
class CannotKeepAside : public platform::FileStorage {
public:
    using FileStorage::FileStorage;
    std::optional<std::string> move_aside(const std::string&, const std::string&, std::string* why) override {
        if (why) *why = "No space left on device";
        return std::nullopt;
    }
};

}  // namespace

TEST_F(Startup, ADamagedFileThatCannotBeKeptAsideIsNeverOverwritten) {
    CannotKeepAside storage(dir_.path());
    storage_ = &storage;
    write_file(save_path(), "{damaged");
    start();
    EXPECT_EQ(screen(), "language");
    run("call Lang_Eng");
    for (const char* command : {"pause", "pause", "restart", "quit"}) {
        const auto answer = run(command);
        ASSERT_TRUE(answer.contains("error")) << command;
        EXPECT_NE(answer["error"].get<std::string>().find("not overwritten"), std::string::npos) << answer.dump();
        EXPECT_EQ(read_file(save_path()), "{damaged") << command;
    }
    // Said once at the start, and once more by the restart's own start: never per pause.
    ASSERT_EQ(app_->log.lines.size(), 2u);
    EXPECT_NE(app_->log.lines[0].find("No space left on device"), std::string::npos) << app_->log.lines[0];
    EXPECT_NE(app_->log.lines[0].find("will not save over it"), std::string::npos) << app_->log.lines[0];
}

TEST_F(Startup, ASaveThatCannotBeWrittenIsAnErrorToTheDriverAndOneLineInTheLog) {
    // Where the save goes stands a folder with something in it: no rename can replace it.
    std::filesystem::create_directories(save_path() + "/inside");
    start_playing();
    for (const char* command : {"pause", "pause"}) {
        const auto answer = run(command);
        ASSERT_TRUE(answer.contains("error")) << command;
        EXPECT_NE(answer["error"].get<std::string>().find("cannot replace"), std::string::npos) << answer.dump();
    }
    EXPECT_EQ(app_->log.lines.size(), 1u);
    EXPECT_TRUE(run("quit").contains("error"));
    EXPECT_FALSE(app_->running());  // closed all the same
    EXPECT_FALSE(run("restart").contains("error"));  // no game was running to save
    std::filesystem::remove_all(save_path());
    EXPECT_FALSE(run("pause").contains("error"));
    EXPECT_TRUE(std::filesystem::is_regular_file(save_path()));
}
