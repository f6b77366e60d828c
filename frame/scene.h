// Chapter scenes as tables. A scene is a constant list of rows and a one-line operation; one
// runner does what every dialogue scene shares: it points the label pair, chooses the language,
// takes the first row whose hero and tests match (none: nothing), and runs the step that `next`
// selects, a line step, the end step with its changes in order and its one hand-over, a video
// state or a wanted-list encounter.
//
// A row reads like a line of the scene's branch table:
//
//   {.hero = ids::kVelko, .when = {at(&Game::quest_velko, 1)}, .shows = lines("velko.ledger", 23),
//    .clip = "Eldrun_quest", .slots = {hero(0), look(1, faces::kTicco).from(7), look(2, faces::kEldrun)},
//    .cues = {{7, "Ticco_show"}}, .then = {keep(&Game::quest_velko, 2), go(&Game::Corvane_period)}},
//
// The step counts stay in the rows: they are facts of the rules, and the content check holds
// every script to them in all three languages.
#pragma once

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "frame/game.h"
#include "frame/ids.h"
#include "frame/screens.h"
#include "frame/targets.h"

namespace scene {

using Int = int32_t Game::*;
using Str = std::string Game::*;
using Op = void (Game::*)();
using Video = VideoPlayer* Game::*;

// A short list of fixed capacity, so that rows stay constant data.
template <typename T, std::size_t N>
struct List {
    std::array<T, N> items{};
    std::size_t count = 0;
    constexpr List() = default;
    constexpr List(std::initializer_list<T> list) {
        if (list.size() > N) throw "too many entries for this list";  // refused at compile time
        for (const auto& t : list) items[count++] = t;
    }
    constexpr const T* begin() const { return items.data(); }
    constexpr const T* end() const { return items.data() + count; }
    constexpr std::size_t size() const { return count; }
    constexpr bool empty() const { return count == 0; }
    constexpr const T& operator[](std::size_t i) const { return items[i]; }
};

// --- When a row applies: every test must hold. ---

struct Test {
    enum class Kind : uint8_t { Range, Ints, Strs, SomeDiffer };
    Kind kind = Kind::Range;
    Int num = nullptr;
    int32_t lo = 0, hi = 0;                 // Range: lo <= field <= hi
    List<int32_t, 4> ints;                  // Ints: the field is one of these
    Str str = nullptr;
    List<std::string_view, 4> strs;         // Strs: the field is one of these
    List<Int, 3> nums;                      // SomeDiffer: at least one field is not lo

    bool holds(const Game& game) const;
};

constexpr Test between(Int f, int32_t lo, int32_t hi) {
    Test t;
    t.num = f;
    t.lo = lo;
    t.hi = hi;
    return t;
}
constexpr Test at(Int f, int32_t v) { return between(f, v, v); }
constexpr Test at_most(Int f, int32_t v) { return between(f, INT32_MIN, v); }
constexpr Test at_least(Int f, int32_t v) { return between(f, v, INT32_MAX); }
constexpr Test one_of(Int f, std::initializer_list<int32_t> values) {
    Test t;
    t.kind = Test::Kind::Ints;
    t.num = f;
    t.ints = values;
    return t;
}
constexpr Test is(Str f, std::initializer_list<std::string_view> values) {
    Test t;
    t.kind = Test::Kind::Strs;
    t.str = f;
    t.strs = values;
    return t;
}
constexpr Test is(Str f, std::string_view value) { return is(f, {value}); }
// True when at least one of the fields is not `v` ("a != 10 or b != 10").
constexpr Test not_all(int32_t v, std::initializer_list<Int> fields) {
    Test t;
    t.kind = Test::Kind::SomeDiffer;
    t.lo = v;
    t.nums = fields;
    return t;
}
constexpr Test differs(Int f, int32_t v) { return not_all(v, {f}); }

// --- What a row shows. ---

struct Branch {
    std::string_view id;  // the script's branch id within the scene's script
    int steps = 0;        // line steps before the end step
};

// A wanted-list encounter: every level runs the same branches; the level (stars held + 1)
// chooses the power gate, the signs, the videos and, at the last level, the reward notice.
struct Encounter {
    const Target* target;
    Branch challenge;  // before the duel; its end hands the duel off
    Branch refusal;    // the hero is too weak: the challenge's lines, then these
    Branch won;        // after the win video; the last level adds the reward notice
    Branch lost;       // after the lose video
    Branch visit;      // once the target is complete
    std::string_view visit_clip;  // the row's clip opens every other branch
    Op leave_visit;               // where the visit ends: the gate dispatcher or the hub
    std::size_t visit_slots = 0;  // the visit sets the row's first so many slots (0: all)
};

struct Shows {
    enum class Kind : uint8_t { Nothing, Lines, Video, Encounter };
    Kind kind = Kind::Nothing;
    Branch branch;
    Video video = nullptr;
    const Encounter* encounter = nullptr;
};

constexpr Shows nothing() { return {}; }
constexpr Shows lines(std::string_view branch, int steps) { return {Shows::Kind::Lines, {branch, steps}}; }
// A video state: camera on the video screen, music down, the player plays; `next` untouched.
// The row's `then` runs first (only memory-only sets belong there).
constexpr Shows video(Video v) { return {Shows::Kind::Video, {}, v}; }
constexpr Shows encounter(const Encounter& e) { return {Shows::Kind::Encounter, {}, nullptr, &e}; }

// --- Portrait slots. ---

// A cast member's portrait set.
struct Face {
    std::string_view cast;
    Pictures Game::*set = nullptr;
};

// One slot of the scene's portrait array: whose face and which pair of pictures, over which steps.
struct Slot {
    int slot = 0;
    Face face;
    int listening = 1, speaking = 2;
    bool hero = false;  // the current hero, in his present look (drenn's outfit, tarvok's age)
    int first = 0, last = INT_MAX;

    constexpr Slot from(int step) const {
        Slot s = *this;
        s.first = step;
        return s;
    }
    constexpr Slot until(int step) const {
        Slot s = *this;
        s.last = step;
        return s;
    }
    constexpr bool in_step(int step) const { return step >= first && step <= last; }
};

constexpr Slot look(int slot, Face face, int listening = 1, int speaking = 2) {
    return {slot, face, listening, speaking};
}
// The alternate look: [3] listening, [4] speaking.
constexpr Slot alt(int slot, Face face) { return look(slot, face, 3, 4); }
// The current hero: [1]/[2], or [3]/[4] for drenn in "black" and tarvok as a child; nothing for
// an outfit or condition without a look.
constexpr Slot hero(int slot) {
    Slot s;
    s.slot = slot;
    s.hero = true;
    return s;
}

using Slots = List<Slot, 5>;

// A clip played at a later line step (a portrait group shown or hidden).
struct Cue {
    int step = 0;
    std::string_view clip;
};

// --- What the end step does, in order. The last action is the one hand-over. ---

struct Act {
    enum class Kind : uint8_t { KeepInt, KeepStr, Pay, SetInt, SetStr, Duel, Go, Again };
    Kind kind = Kind::Go;
    Int num = nullptr;
    int32_t Save::*saved_num = nullptr;
    Str str = nullptr;
    std::string Save::*saved_str = nullptr;
    int32_t value = 0;
    std::string_view text;
    Op op = nullptr;

    constexpr bool hands_over() const { return kind == Kind::Duel || kind == Kind::Go || kind == Kind::Again; }
};

// The saved twin of a Game field; a field without one cannot be kept (refused at compile time).
constexpr int32_t Save::*twin(Int f) {
    constexpr std::pair<Int, int32_t Save::*> kTwins[] = {
        {&Game::money, &Save::money},
        {&Game::vendra_brakko, &Save::vendra_brakko},
        {&Game::vendra_corran, &Save::vendra_corran},
        {&Game::vendra_yandel, &Save::vendra_yandel},
        {&Game::vendra_marbo, &Save::vendra_marbo},
        {&Game::vendra_kobal, &Save::vendra_kobal},
        {&Game::quest_velko, &Save::quest_velko},
        {&Game::quest_drenn, &Save::quest_drenn},
        {&Game::quest_tamsa, &Save::quest_tamsa},
        {&Game::quest_tarvok, &Save::quest_tarvok},
        {&Game::quest_trivex, &Save::quest_trivex},
        {&Game::quest_belcor, &Save::quest_belcor},
        {&Game::power_velko, &Save::power_velko},
        {&Game::power_drenn, &Save::power_drenn},
        {&Game::power_tamsa, &Save::power_tamsa},
        {&Game::power_tarvok, &Save::power_tarvok},
        {&Game::power_belcor, &Save::power_belcor},
    };
    for (const auto& [g, s] : kTwins)
        if (g == f) return s;
    throw "this field is not saved";
}
constexpr std::string Save::*twin(Str f) {
    constexpr std::pair<Str, std::string Save::*> kTwins[] = {
        {&Game::lang, &Save::lang},
        {&Game::player, &Save::player},
        {&Game::status_velko, &Save::status_velko},
        {&Game::status_drenn, &Save::status_drenn},
        {&Game::status_tamsa, &Save::status_tamsa},
        {&Game::status_tarvok, &Save::status_tarvok},
        {&Game::status_belcor, &Save::status_belcor},
        {&Game::suit_drenn, &Save::suit_drenn},
        {&Game::faelin_dango, &Save::faelin_dango},
        {&Game::tarvok_condition, &Save::tarvok_condition},
        {&Game::period, &Save::period},
    };
    for (const auto& [g, s] : kTwins)
        if (g == f) return s;
    throw "this field is not saved";
}

// A persistent change: the Game field, then at once its twin in sv.
constexpr Act keep(Int f, int32_t v) {
    Act a;
    a.kind = Act::Kind::KeepInt;
    a.num = f;
    a.saved_num = twin(f);
    a.value = v;
    return a;
}
constexpr Act keep(Str f, std::string_view v) {
    Act a;
    a.kind = Act::Kind::KeepStr;
    a.str = f;
    a.saved_str = twin(f);
    a.text = v;
    return a;
}
// A persistent change by an amount (money spent or earned), held within 32 bits.
constexpr Act pay(Int f, int32_t delta) {
    Act a = keep(f, delta);
    a.kind = Act::Kind::Pay;
    return a;
}
// Memory-only changes: `enemy`, `combo`, `vendra_result`, and the values the training ground
// sets for its second pass.
constexpr Act set(Int f, int32_t v) {
    Act a;
    a.kind = Act::Kind::SetInt;
    a.num = f;
    a.value = v;
    return a;
}
constexpr Act set(Str f, std::string_view v) {
    Act a;
    a.kind = Act::Kind::SetStr;
    a.str = f;
    a.text = v;
    return a;
}
// The duel hand-off: `enemy` and `combo`, then the duel start.
constexpr Act duel(std::string_view enemy, int signs) {
    Act a;
    a.kind = Act::Kind::Duel;
    a.text = enemy;
    a.value = signs;
    return a;
}
constexpr Act go(Op op) {
    Act a;
    a.kind = Act::Kind::Go;
    a.op = op;
    return a;
}
// Runs the scene's whole dispatch again within the same call (the training ground's second pass).
constexpr Act again() {
    Act a;
    a.kind = Act::Kind::Again;
    return a;
}

using Acts = List<Act, 6>;

// --- A row and a scene. ---

struct Row {
    std::string_view hero;  // empty: any hero (a scene that tests no hero)
    List<Test, 4> when;
    Shows shows;
    std::string_view clip;  // played on the scene's fade entry at step 0
    Slots slots;
    List<Cue, 3> cues;
    Acts then;

    bool matches(const Game& game) const;
};

struct Scene {
    std::string_view script;              // the script's scene id in content/scripts
    const ScreenInfo* screen;             // panel, camera point and fade entry
    std::vector<Image*> Game::*images;    // the panel's portrait slots; nullptr: none
    std::span<const Row> rows;
};

// One call of the scene: at most one step.
void run(Game& game, const Scene& scene);

// Every table of the game, for the content check and the table lint.
std::span<const Scene* const> all();

// The branches a scene runs, with their step counts (encounters contribute five each).
std::vector<BranchDecl> branches_of(const Scene& scene);

}  // namespace scene

// Every cast member's portrait set, by cast id.
namespace faces {
inline constexpr scene::Face kVelko{"velko", &Game::velko};
inline constexpr scene::Face kDrenn{"drenn", &Game::drenn};
inline constexpr scene::Face kTamsa{"tamsa", &Game::tamsa};
inline constexpr scene::Face kTarvok{"tarvok", &Game::tarvok};
inline constexpr scene::Face kEldrun{"eldrun", &Game::eldrun};
inline constexpr scene::Face kTicco{"ticco", &Game::ticco};
inline constexpr scene::Face kLobbin{"lobbin", &Game::lobbin};
inline constexpr scene::Face kHadrel{"hadrel", &Game::hadrel};
inline constexpr scene::Face kHarrik{"harrik", &Game::harrik};
inline constexpr scene::Face kShoper{"shoper", &Game::shoper};
inline constexpr scene::Face kLirra{"lirra", &Game::lirra};
inline constexpr scene::Face kWendt{"wendt", &Game::wendt};
inline constexpr scene::Face kSeller{"seller", &Game::seller};
inline constexpr scene::Face kQuenn{"quenn", &Game::quenn};
inline constexpr scene::Face kFaelin{"faelin", &Game::faelin};
inline constexpr scene::Face kOsgar{"osgar", &Game::osgar};
inline constexpr scene::Face kMarbo{"marbo", &Game::marbo};
inline constexpr scene::Face kCorran{"corran", &Game::corran};
inline constexpr scene::Face kBrakko{"brakko", &Game::brakko};
inline constexpr scene::Face kYandel{"yandel", &Game::yandel};
inline constexpr scene::Face kKobal{"kobal", &Game::kobal};
inline constexpr scene::Face kSkev{"skev", &Game::skev};
inline constexpr scene::Face kUlmar{"ulmar", &Game::ulmar};
inline constexpr scene::Face kBelcor{"belcor", &Game::belcor};
}  // namespace faces

// The scene tables, one per dialogue scene, defined beside their scene operations.
namespace tables {
extern const scene::Scene kIntro, kOffice, kMemorial, kHomeQuest, kDango, kGate, kBrothwick, kRoad, kGorrun,
    kMushroom, kPlaza, kShop, kTraining, kForest, kMeadow, kDrakhal;
}  // namespace tables
