// Scene plans: play-throughs written as text (tests/scenes/*.plan), run through the command
// driver one line at a time, once per language when the plan's save says lang=$LANG. A failing
// expectation names the plan, its line and what was seen instead.
//
// Beside the driver's own commands a plan has:
//   start            start on an empty data folder, as a first run
//   save k=v ...     write Save.json with these values over the defaults and start on it
//   stage            a point between two scenes: the staged run of the plan restarts the app here
//   snapshot         remember Save.json as it is on disk, for expect file=snapshot
//   next N           tap the panel's continue control N times
//   duel win|lose    play the sign duel on screen: every shown sign, or a wrong first one
//   carousel HERO    turn the hero carousel to HERO's card, as a player looks for it
//   expect k=v ...   screen, camera, video, advert, music, clip.N, speaker=@cast, line=scene.branch.K,
//                    image.FIELD.I (image.FIELD for a single image), button.NAME=enabled|disabled,
//                    any value field, sv.FIELD, file.FIELD, file=snapshot
// `$LANG` stands for the language of the run (rus, eng, portu) and `$LANGOP` for its button on
// the language screen (Lang_Rus, Lang_Eng, Lang_Portu). With CORVANE_TRANSCRIPTS=DIR set, every
// line a plan shows is written to DIR/<plan>.txt as the player read it, speaker first, under the
// name of the screen it shows on, and a last line sums the run up.
// Plans may also call the test-only scene "trial" (below), which exercises every kind of row.
#include "tests/fixture.h"

#include <cmath>
#include <filesystem>
#include <regex>
#include <set>

#include "frame/scene.h"

namespace {

namespace fs = std::filesystem;
using namespace scene;

// --- The trial: a scene that exists only here, on the meadow's panel. ---

constexpr Encounter kMarboTrial{&targets::kMarbo,  {"dare", 1}, {"refusal", 1}, {"won", 1},
                                {"lost", 1},      {"visit", 1},     "Meadow",       &Game::Gate, 1};

const Row kTrialRows[] = {
    // A first talk: lirra joins at the second line with a clip of her own; the end keeps a value.
    {.hero = ids::kVelko, .when = {at(&Game::quest_velko, 0)}, .shows = lines("first", 3), .clip = "Meadow",
     .slots = {hero(0), look(1, faces::kLirra).from(1)}, .cues = {{1, "Meadow2"}},
     .then = {keep(&Game::quest_velko, 1), go(&Game::Corvane_period)}},
    // A duel hand-off, its two videos, and a state that shows nothing.
    {.hero = ids::kVelko, .when = {at(&Game::quest_velko, 1)}, .shows = lines("challenge", 1), .clip = "Meadow",
     .slots = {hero(0), look(1, faces::kLirra)}, .then = {duel("hadrel", 3)}},
    {.hero = ids::kVelko, .when = {at(&Game::quest_velko, 5)}, .shows = video(&Game::velko_win_hadrel)},
    {.hero = ids::kVelko, .when = {at(&Game::quest_velko, 6)}, .shows = video(&Game::velko_lose_hadrel)},
    {.hero = ids::kVelko, .when = {at(&Game::quest_velko, 7), at(&Game::money, 0)}, .shows = nothing()},
    // After the duel: a memory-only change and a second pass into the next row in the same call.
    {.hero = ids::kVelko, .when = {at(&Game::quest_velko, 7)}, .shows = lines("won", 1), .clip = "Meadow",
     .slots = {hero(0), look(1, faces::kLirra)}, .then = {set(&Game::quest_velko, 8), again()}},
    {.hero = ids::kVelko, .when = {at(&Game::quest_velko, 8)}, .shows = lines("visit", 1), .clip = "Meadow2",
     .slots = {hero(0)}, .then = {pay(&Game::money, -100), keep(&Game::quest_velko, 9), go(&Game::Gate)}},
    // drenn's look follows his outfit; an outfit without a look leaves the slot alone.
    {.hero = ids::kDrenn, .when = {is(&Game::suit_drenn, {ids::kNone, ids::kBlack, "grey"})},
     .shows = lines("visit", 1), .clip = "Meadow", .slots = {hero(0)}, .then = {go(&Game::Corvane_period)}},
    // A wanted-list encounter.
    {.hero = ids::kTarvok, .shows = encounter(kMarboTrial), .clip = "Meadow2",
     .slots = {hero(0), look(1, faces::kMarbo)}},
};
const scene::Scene kTrial{"trial", &screens::kMeadowScene, &Game::image_meadow, kTrialRows};

// The real content with the trial's script added: speakers by cast id, lines that say where they are.
const LoadedContent& plan_content() {
    static const LoadedContent content = [] {
        LoadedContent c = real_content();
        const auto branch = [&](const std::string& id, std::vector<std::string> speakers) {
            auto& lines = c.words.branches["trial." + id];
            for (std::size_t k = 0; k < speakers.size(); ++k) {
                const std::string at = id + " " + std::to_string(k);
                lines.push_back({speakers[k], {"ru " + at, "en " + at, "pt " + at}});
            }
        };
        branch("first", {"velko", "lirra", "velko"});
        branch("challenge", {"lirra"});
        branch("dare", {"marbo"});
        branch("won", {"velko"});
        branch("visit", {"velko"});
        branch("refusal", {"marbo"});
        branch("lost", {"marbo"});
        return c;
    }();
    return content;
}

// --- Plans. ---

struct Plan {
    std::string file;
    std::string lang;  // empty: the plan names no language parameter
    bool staged = false;  // restart the app at every stage mark
};

void PrintTo(const Plan& plan, std::ostream* os) {
    *os << plan.file << (plan.lang.empty() ? "" : " in " + plan.lang) << (plan.staged ? ", staged" : "");
}

std::string plan_name(const ::testing::TestParamInfo<Plan>& info) {
    std::string name = fs::path(info.param.file).stem().string() + (info.param.lang.empty() ? "" : "_" + info.param.lang) +
                       (info.param.staged ? "_staged" : "");
    for (auto& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

std::vector<Plan> all_plans() {
    std::vector<Plan> plans;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(CORVANE_SCENES_DIR))
        if (e.path().extension() == ".plan") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        const std::string text = read_file(f.string());
        std::vector<std::string> langs = {""};
        if (text.find("$LANG") != std::string::npos) langs = {"rus", "eng", "portu"};
        const bool stages = std::regex_search(text, std::regex("(^|\\n)stage\\s*(#|\\n|$)"));
        for (const auto& lang : langs) {
            plans.push_back({f.string(), lang, false});
            if (stages) plans.push_back({f.string(), lang, true});
        }
    }
    return plans;
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

class Plans : public GameTest, public ::testing::WithParamInterface<Plan> {
protected:
    void SetUp() override { content_ = &plan_content(); }

    void play() {
        std::istringstream in(read_file(GetParam().file));
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
            substitute(line, "$LANGOP", language_button(GetParam().lang));
            substitute(line, "$LANG", GetParam().lang);
            const auto w = words(line);
            if (w.empty()) continue;
            where_ = fs::path(GetParam().file).filename().string() + ":" + std::to_string(number) + ": " + line;
            SCOPED_TRACE(where_);
            command(w, line);
            if (HasFatalFailure()) return;
        }
    }

    ~Plans() override {
        const char* dir = std::getenv("CORVANE_TRANSCRIPTS");
        if (!dir || transcript_.empty()) return;
        ::testing::TestParamInfo<Plan> info(GetParam(), 0);
        std::ofstream(std::string(dir) + "/" + plan_name(info) + ".txt")
            << transcript_ << "\n== " << lines_ << " lines on " << screens_.size() << " screens (" << visits_
            << " visits); duels won " << won_ << ", lost " << lost_ << "; coins earned " << earned_ << ", spent "
            << spent_ << "\n";
    }

private:
    static void substitute(std::string& line, const std::string& name, const std::string& value) {
        for (std::size_t at; (at = line.find(name)) != std::string::npos;) line.replace(at, name.size(), value);
    }
    static std::string language_button(const std::string& lang) {
        if (lang == "rus") return "Lang_Rus";
        if (lang == "eng") return "Lang_Eng";
        if (lang == "portu") return "Lang_Portu";
        return "$LANGOP";  // a plan without a language: the command fails on it
    }

    void command(const std::vector<std::string>& w, const std::string& line) {
        const std::string& verb = w[0];
        if (verb == "save") return save(w);
        if (verb == "start") {
            driver_.reset();
            app_.reset();
            std::filesystem::remove(save_path());
            start();
            money_ = game().money;
            record();
            return;
        }
        if (verb == "stage") {
            if (GetParam().staged) drive("restart");
            return;
        }
        if (verb == "snapshot") {
            drive("pause");
            snapshot_ = read_file(save_path());
            return;
        }
        if (verb == "expect") {
            for (std::size_t i = 1; i < w.size(); ++i) expect(w[i]);
            return;
        }
        ASSERT_TRUE(app_) << "a plan starts with save";
        if (verb == "next" && w.size() == 2) {
            for (int i = 0; i < std::stoi(w[1]); ++i) drive("next");
            return;
        }
        if (verb == "duel" && w.size() == 2) return duel(w[1] == "win");
        if (verb == "carousel" && w.size() == 2) return carousel(w[1]);
        if (verb == "call" && w.size() == 2 && w[1] == "trial") {
            scene::run(game(), kTrial);
            record();
            return;
        }
        drive(line);
    }

    void drive(const std::string& line) {
        const auto answer = run(line);
        if (app_->running()) record();
        ASSERT_FALSE(answer.contains("error")) << answer.dump();
    }

    void save(const std::vector<std::string>& w) {
        driver_.reset();
        app_.reset();
        auto record = nlohmann::ordered_json::parse(save_to_json(Save{}));
        for (std::size_t i = 1; i < w.size(); ++i) {
            const auto eq = w[i].find('=');
            ASSERT_NE(eq, std::string::npos) << w[i];
            const std::string key = w[i].substr(0, eq), value = w[i].substr(eq + 1);
            ASSERT_TRUE(record.contains(key)) << "no saved field " << key;
            if (record[key].is_number()) record[key] = std::stoi(value);
            else record[key] = value;
        }
        write_file(save_path(), record.dump());
        start();
        money_ = game().money;
        this->record();
    }

    // Plays the duel on the sign display as a player reads it off the screen.
    void duel(bool win) {
        ASSERT_EQ(screen(), "signs");
        drive("clips end");
        const int signs = game().combo;
        const int first = signs == 5 ? 0 : 1;
        for (int slot = first; slot < first + signs; ++slot) {
            const std::string shown = state()["images"]["image_combo" + std::to_string(slot)];
            int sign = std::stoi(shown.substr(shown.find('[') + 1));
            if (!win && slot == first) sign = (sign + 1) % 12;
            drive("tap Hand" + std::to_string(sign));
            drive("clips end");
        }
        ++(win ? won_ : lost_);
    }

    // Turns the carousel one card at a time until it shows the hero's face: where it starts
    // depends on the cards looked at since the app started, which a restart forgets.
    void carousel(const std::string& hero) {
        ASSERT_EQ(screen(), "carousel");
        for (int turns = 0; turns < 7; ++turns) {
            const std::string card = state()["images"].value("imagebutton_choice", std::string());
            if (card.starts_with(hero + "[")) return;
            drive("tap carousel_right");
        }
        FAIL() << "no card of " << hero << " on the carousel";
    }

    static std::string text_of(const nlohmann::ordered_json& v) {
        if (v.is_string()) return v.get<std::string>();
        if (v.is_null()) return "null";
        return v.dump();
    }

    void expect(const std::string& item) {
        const auto eq = item.find('=');
        ASSERT_NE(eq, std::string::npos) << item;
        const std::string key = item.substr(0, eq), want = item.substr(eq + 1);
        const auto s = state();
        const int l = lang_index(game().lang);
        std::string got;
        if (key == "screen") got = text_of(s["screen"]);
        else if (key == "video") got = text_of(s["video"]);
        else if (key == "advert") got = text_of(s["advert"]);
        else if (key == "camera") {
            const auto x = s["camera"][0].get<float>(), y = s["camera"][1].get<float>();
            got = std::to_string(std::lround(x)) + "," + std::to_string(std::lround(y));
        } else if (key == "music") {
            EXPECT_NEAR(s["music_volume"].get<float>(), std::stof(want), 1e-4) << item;
            return;
        } else if (key.starts_with("clip.")) got = text_of(s["clips"].value(key.substr(5), nlohmann::ordered_json()));
        else if (key == "speaker") {
            got = text_of(s["dialogue"]["speaker"]);
            ASSERT_TRUE(want.starts_with("@")) << item;
            ASSERT_GE(l, 0);
            const auto it = content_->words.cast.find(want.substr(1));
            ASSERT_NE(it, content_->words.cast.end()) << "no cast member " << want;
            EXPECT_EQ(got, it->second[l]) << item;
            return;
        } else if (key == "line") {
            got = text_of(s["dialogue"]["line"]);
            // scene.branch.K, where the branch id may hold dots of its own
            const auto first = want.find('.'), dot = want.rfind('.');
            ASSERT_LT(first, dot) << want;
            const auto* lines = content_->words.branch(want.substr(0, first), want.substr(first + 1, dot - first - 1));
            ASSERT_TRUE(lines) << "no branch " << want;
            const auto k = std::stoul(want.substr(dot + 1));
            ASSERT_LT(k, lines->size()) << want;
            ASSERT_GE(l, 0);
            EXPECT_EQ(got, (*lines)[k].text[l]) << item;
            return;
        } else if (key.starts_with("image.")) {
            // image.FIELD.I for a slot of an image array, image.FIELD for a single image
            const auto dot = key.rfind('.');
            const std::string slot = dot == 5 ? key.substr(6) : key.substr(6, dot - 6) + "[" + key.substr(dot + 1) + "]";
            ASSERT_TRUE(s["images"].contains(slot)) << slot << " is not on the screen in view";
            got = text_of(s["images"][slot]);
        } else if (key.starts_with("button.")) {
            ASSERT_TRUE(s["buttons"].contains(key.substr(7))) << key.substr(7) << " is not on the screen in view";
            got = s["buttons"][key.substr(7)].get<bool>() ? "enabled" : "disabled";
        } else if (key.starts_with("sv.")) {
            ASSERT_TRUE(s["sv"].contains(key.substr(3))) << item;
            got = text_of(s["sv"][key.substr(3)]);
        } else if (key == "file") {
            ASSERT_EQ(want, "snapshot") << item;
            drive("pause");
            EXPECT_EQ(read_file(save_path()), snapshot_) << "Save.json differs from the snapshot";
            return;
        } else if (key.starts_with("file.")) {
            const auto file = nlohmann::json::parse(read_file(save_path()), nullptr, false);
            ASSERT_FALSE(file.is_discarded()) << "Save.json is not JSON";
            ASSERT_TRUE(file.contains(key.substr(5))) << item;
            got = file[key.substr(5)].is_string() ? file[key.substr(5)].get<std::string>() : file[key.substr(5)].dump();
        } else {
            ASSERT_TRUE(s["fields"].contains(key)) << "no field " << key;
            got = text_of(s["fields"][key]);
        }
        EXPECT_EQ(got, want) << item;
    }

    // The line on the panel each time a step shows one (a new line, or the same line again at a
    // new step), under the name of its screen whenever the player has moved to another one; and
    // the coins as they come and go.
    void record() {
        const Game& g = game();
        if (g.money > money_) earned_ += g.money - money_;
        if (g.money < money_) spent_ += money_ - g.money;
        money_ = g.money;
        if (!g.nameCharacter || !g.textDialog) return;
        if (g.textDialog->text().empty()) return;
        // Only a line on the screen in view is read: a scene with nothing to show still points
        // the labels at its own panel, which keeps its last line out of sight.
        const auto labels = app_->labels_on(app_->screen_in_view());
        if (std::none_of(labels.begin(), labels.end(), [&](const auto& l) { return l.second == g.textDialog->text(); }))
            return;
        const std::string said = g.nameCharacter->text() + ": " + g.textDialog->text();
        const bool stepped = g.next != last_next_ && g.next != 0;
        last_next_ = g.next;
        if (said == last_said_ && !stepped) return;
        last_said_ = said;
        const std::string where = screen();
        if (g.next <= 1) ++visits_;  // a branch's first line, or a screen that keeps no step (the offers)
        if (where != last_screen_) transcript_ += "\n[" + where + "]\n";
        last_screen_ = where;
        screens_.insert(where);
        ++lines_;
        transcript_ += said + "\n";
    }

    std::string where_;
    std::string snapshot_, transcript_, last_said_, last_screen_;
    int last_next_ = 0;
    std::set<std::string> screens_;
    int lines_ = 0, visits_ = 0, won_ = 0, lost_ = 0, earned_ = 0, spent_ = 0, money_ = 0;
};

TEST_P(Plans, PlaysThrough) { play(); }

INSTANTIATE_TEST_SUITE_P(Scenes, Plans, ::testing::ValuesIn(all_plans()), plan_name);

// --- The tables themselves. ---

// Whether test t holds whenever test u does (t is the same test on the same field, or wider).
bool covers_test(const Test& t, const Test& u) {
    if (t.kind != u.kind || t.num != u.num || t.str != u.str) return false;
    const auto within = [](const auto& small, const auto& big) {
        return std::all_of(small.begin(), small.end(),
                           [&](const auto& x) { return std::find(big.begin(), big.end(), x) != big.end(); });
    };
    switch (t.kind) {
        case Test::Kind::Range: return t.lo <= u.lo && t.hi >= u.hi;
        case Test::Kind::Ints: return within(u.ints, t.ints);
        case Test::Kind::Strs: return within(u.strs, t.strs);
        case Test::Kind::SomeDiffer: return t.lo == u.lo && within(t.nums, u.nums);
    }
    return false;
}

// Every row's script exists in every language with the row's count (the loader also refuses
// this; here it names the row); one branch id has one count in a scene; no row hides behind an
// earlier one that matches whatever it matches; every line row ends in exactly one hand-over.
TEST(SceneTables, EveryRowIsReachableScriptedAndEndsInOneHandOver) {
    const auto& words = real_content().words;
    for (const auto* s : scene::all()) {
        SCOPED_TRACE(std::string(s->script));
        std::map<std::string_view, int> counts;
        for (std::size_t i = 0; i < s->rows.size(); ++i) {
            const Row& row = s->rows[i];
            SCOPED_TRACE("row " + std::to_string(i));
            std::vector<Branch> branches;
            if (row.shows.kind == Shows::Kind::Lines) branches.push_back(row.shows.branch);
            if (row.shows.kind == Shows::Kind::Encounter) {
                const auto& e = *row.shows.encounter;
                branches = {e.challenge, e.refusal, e.won, e.lost, e.visit};
            }
            for (const auto& b : branches) {
                const auto [it, fresh] = counts.emplace(b.id, b.steps);
                EXPECT_TRUE(fresh || it->second == b.steps) << b.id << " is run with two step counts";
                EXPECT_GE(b.steps, 1) << b.id;
                const auto* lines = words.branch(s->script, b.id);
                ASSERT_TRUE(lines) << b.id << " has no script";
                EXPECT_EQ(static_cast<int>(lines->size()), b.steps) << b.id;
            }
            if (row.shows.kind == Shows::Kind::Lines) {
                int handovers = 0;
                for (const auto& a : row.then) handovers += a.hands_over();
                EXPECT_EQ(handovers, 1) << "a line row hands over exactly once";
                ASSERT_FALSE(row.then.empty());
                EXPECT_TRUE(row.then[row.then.size() - 1].hands_over()) << "the hand-over comes last";
            }
            if (row.shows.kind == Shows::Kind::Video) {
                EXPECT_TRUE(row.shows.video);
                for (const auto& a : row.then)
                    EXPECT_TRUE(a.kind == Act::Kind::SetInt || a.kind == Act::Kind::SetStr) << "a video only sets memory";
            }
            // An earlier row with the same hero and a subset of these tests matches everything
            // this one does.
            for (std::size_t j = 0; j < i; ++j) {
                const Row& earlier = s->rows[j];
                if (!earlier.hero.empty() && earlier.hero != row.hero) continue;
                const bool covers = std::all_of(earlier.when.begin(), earlier.when.end(), [&](const scene::Test& t) {
                    return std::any_of(row.when.begin(), row.when.end(), [&](const scene::Test& u) { return covers_test(t, u); });
                });
                EXPECT_FALSE(covers) << "row " << i << " is unreachable behind row " << j;
            }
        }
    }
}

// A scene may give each level of a target a row of its own with lines of its own; the branch
// kinds still run the same speakers in the same order at every level, so that every level
// shows the same portraits speaking.
TEST(SceneTables, EveryLevelOfAnEncounterHasTheSameSpeakers) {
    const auto& words = real_content().words;
    const auto speakers = [&](const scene::Scene& s, const Branch& b) {
        std::vector<std::string> out;
        if (const auto* lines = words.branch(s.script, b.id))
            for (const auto& l : *lines) out.push_back(l.speaker);
        return out;
    };
    for (const auto* s : scene::all()) {
        std::map<const Target*, const Encounter*> first;
        for (const auto& row : s->rows) {
            if (row.shows.kind != Shows::Kind::Encounter) continue;
            const Encounter& e = *row.shows.encounter;
            const auto [it, fresh] = first.emplace(e.target, &e);
            if (fresh) continue;
            const Encounter& f = *it->second;
            const std::pair<const Branch*, const Branch*> kinds[] = {
                {&f.challenge, &e.challenge}, {&f.refusal, &e.refusal}, {&f.won, &e.won}, {&f.lost, &e.lost}};
            for (const auto& [a, b] : kinds)
                EXPECT_EQ(speakers(*s, *a), speakers(*s, *b)) << s->script << ": " << a->id << " and " << b->id;
        }
    }
}

// Every value the duel routing writes before it calls a scene back has a row there: the win
// and loss values, and the after-video values.
TEST(SceneTables, EveryValueTheDuelRoutingWritesHasARow) {
    struct Routed {
        const scene::Scene* scene;
        std::string_view hero;
        Int field;
        std::vector<int32_t> values;
        std::string_view condition = {};  // tarvok's condition, drenn's outfit where it matters
    };
    const Routed routed[] = {
        {&tables::kPlaza, ids::kVelko, &Game::quest_velko, {3, 4, 5, 6, 7}},
        {&tables::kDrakhal, ids::kDrenn, &Game::quest_drenn, {2, 3, 4}},
        {&tables::kMeadow, ids::kTamsa, &Game::quest_tamsa, {2, 3, 4, 5}},
        {&tables::kTraining, ids::kTrivex, &Game::quest_trivex, {1, 2, 3, 4}},
        {&tables::kOffice, ids::kTarvok, &Game::quest_tarvok, {3, 4, 5, 6}, ids::kChild},
        {&tables::kTraining, ids::kBelcor, &Game::quest_belcor, {1, 2, 3, 4, 6}},
    };
    const auto has_row = [](const scene::Scene& s, const Game& g) {
        return std::any_of(s.rows.begin(), s.rows.end(), [&](const Row& r) {
            return r.matches(g) && r.shows.kind != Shows::Kind::Nothing;
        });
    };
    for (const auto& r : routed) {
        if (r.scene->rows.size() == 1 && r.scene->rows[0].shows.kind == Shows::Kind::Nothing) continue;  // not written yet
        TempDir dir;
        ScriptedRandom random;
        AppOptions options{dir.path(), CORVANE_CONTENT_DIR, 7, false};
        options.random = &random;
        HeadlessApp app(options, real_content());
        app.start();
        for (const int v : r.values) {
            Game& g = app.game();
            g.lang = "eng";
            g.player = std::string(r.hero);
            g.suit_drenn = "none";
            if (!r.condition.empty()) g.tarvok_condition = std::string(r.condition);
            g.*r.field = v;
            EXPECT_TRUE(has_row(*r.scene, g)) << r.scene->script << ": " << r.hero << " at " << v;
        }
    }
    // The wanted-list results: every target's scene has a row for its hero at every level.
    for (const auto* t : targets::kPages) {
        const scene::Scene* s = nullptr;
        for (const auto* candidate : scene::all())
            for (const auto& row : candidate->rows)
                if (row.shows.kind == Shows::Kind::Encounter && row.shows.encounter->target == t) s = candidate;
        if (!s) continue;  // its scene is not written yet
        EXPECT_TRUE(std::any_of(s->rows.begin(), s->rows.end(), [&](const Row& row) {
            return row.hero == t->hero && row.shows.kind == Shows::Kind::Encounter;
        })) << t->id;
    }
}

}  // namespace
