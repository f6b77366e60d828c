// The one runner of every table-driven dialogue scene: dispatch, line steps, end steps, video
// states and wanted-list encounters.
#include "frame/scene.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "frame/texts.h"

namespace scene {

// Plays dialogue tables one step per call. A call picks the first row whose hero and tests fit the
// game's state, then draws the line that Game::next points at, or on the step after the last line
// resets next and runs the row's closing acts. Nothing but the game carries over between calls, so
// the state must keep selecting the same row until its lines are done. Encounters follow the same
// stepping but choose their lines from stars, power and vendra_result, which Game::Result and
// Game::CloseVideo move on between calls.
bool Test::holds(const Game& game) const {
    switch (kind) {
        case Kind::Range: return game.*num >= lo && game.*num <= hi;
        case Kind::Ints: return std::find(ints.begin(), ints.end(), game.*num) != ints.end();
        case Kind::Strs: return std::find(strs.begin(), strs.end(), game.*str) != strs.end();
        case Kind::SomeDiffer:
            return std::any_of(nums.begin(), nums.end(), [&](Int f) { return game.*f != lo; });
    }
    return false;
}

// An empty hero fits any player and an empty test list holds, so a row with neither, like the
// intro's, matches every time.
bool Row::matches(const Game& game) const {
    if (!hero.empty() && game.player != hero) return false;
    return std::all_of(when.begin(), when.end(), [&](const Test& t) { return t.holds(game); });
}

namespace {

constexpr Face kHeroes[] = {faces::kVelko, faces::kDrenn, faces::kTamsa, faces::kTarvok, faces::kBelcor};

// The sum must already be 64-bit when it gets here: 2147483600 + 100 then stops at 2147483647 and
// does not wrap to a negative number.
int32_t saturated(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                     std::numeric_limits<int32_t>::max()));
}

// A slot resolved for the current state: the face and the two pictures it may show.
struct Resolved {
    std::string_view cast;
    const Pictures* set = nullptr;
    int listening = 1, speaking = 2;
};

// A fixed slot brings its own face and picture numbers. A hero slot follows the player: drenn in
// black and tarvok as a child use pictures 3 and 4, other heroes and plain looks 1 and 2. An
// unknown look, or a player outside kHeroes such as trivex, gives nothing, and the slot keeps its
// old picture.
std::optional<Resolved> resolve(const Game& game, const Slot& slot) {
    if (!slot.hero) return Resolved{slot.face.cast, &(game.*slot.face.set), slot.listening, slot.speaking};
    for (const auto& face : kHeroes) {
        if (game.player != face.cast) continue;
        Resolved r{face.cast, &(game.*face.set)};
        const std::string* look = game.player == ids::kDrenn    ? &game.suit_drenn
                                  : game.player == ids::kTarvok ? &game.tarvok_condition
                                                                : nullptr;
        if (look) {
            const std::string_view plain = look == &game.suit_drenn ? ids::kNone : ids::kAdult;
            const std::string_view other = look == &game.suit_drenn ? ids::kBlack : ids::kChild;
            if (*look == other) r.listening = 3, r.speaking = 4;
            else if (*look != plain) return std::nullopt;
        }
        return r;
    }
    return std::nullopt;
}

class Runner {
public:
    Runner(Game& game, const Scene& scene) : game_(game), scene_(scene) {}

    void run() {
        // The label pair is pointed before anything is tested, even when nothing matches.
        game_.nameCharacter = game_.nameTextbox[scene_.screen->pair];
        game_.textDialog = game_.dialogTextbox[scene_.screen->pair];
        const int l = lang_index(game_.lang);
        if (l < 0) return;
        lang_ = static_cast<Language>(l);
        // The first match wins, so a narrow row must stand before a broader one in the table.
        const auto row = std::find_if(scene_.rows.begin(), scene_.rows.end(),
                                      [&](const Row& r) { return r.matches(game_); });
        if (row == scene_.rows.end()) return;
        switch (row->shows.kind) {
            case Shows::Kind::Nothing: return;
            case Shows::Kind::Lines:
                steps(row->shows.branch.steps, [&](int step) { return line(*row, row->shows.branch, step); },
                      *row, [&] { finish(row->then); });
                return;
            case Shows::Kind::Video:
                // A video row has no steps: its acts run and the video starts in the same call,
                // with next left alone.
                apply(row->then);
                game_.play_outcome(game_.*row->shows.video);
                return;
            case Shows::Kind::Encounter: encounter(*row, *row->shows.encounter); return;
        }
    }

private:
    // Steps 0..count-1 show a line (`show` draws it; false when it has no script); step `count`
    // resets `next` and runs `end`; any other step does nothing.
    template <typename Show, typename End>
    void steps(int count, Show&& show, const Row& row, End&& end, std::string_view clip = {}) {
        const int step = game_.next;
        // With a count of 47, values 0 to 46 draw lines and 47 ends the scene. A count of 0 ends
        // at once.
        if (step < 0 || step > count) return;
        if (step == count) {
            // Reset before end(), because end() may start another scene, or this one again, which
            // reads next at once.
            game_.next = 0;
            end();
            return;
        }
        // A line that can't be drawn leaves next as it is, so the scene stays on that step.
        if (!show(step)) return;
        if (step == 0) game_.show(*scene_.screen, clip.empty() ? row.clip : clip);
        // Step 0 has just started the opening clip, so a cue set for step 0 is ignored.
        for (const auto& cue : row.cues)
            if (cue.step == step && step > 0) game_.play(*scene_.screen, cue.clip);
        game_.next = step + 1;
    }

    bool line(const Row& row, const Branch& branch, int step, std::size_t slots = 0) {
        const auto* lines = game_.content().branch(scene_.script, branch.id);
        // The loader refuses a script whose count differs; this only guards a test's own content.
        if (!lines || static_cast<int>(lines->size()) != branch.steps) return false;
        const auto& l = (*lines)[step];
        show(row, step, l.speaker, l.text[static_cast<int>(lang_)], slots);
        return true;
    }

    void show(const Row& row, int step, std::string_view speaker, std::string_view text, std::size_t slots) {
        std::size_t n = 0;
        for (const auto& slot : row.slots) {
            // A limit of 0 means no limit. Slots are counted before the step test, so one that is
            // hidden in this step still uses up a place.
            if (slots && n++ >= slots) break;
            if (!slot.in_step(step) || !scene_.images) continue;
            const auto& images = game_.*scene_.images;
            const auto r = resolve(game_, slot);
            if (!r || slot.slot < 0 || slot.slot >= static_cast<int>(images.size())) continue;
            // When the speaker has no slot on the screen, all the faces shown use their listening
            // picture.
            const int index = r->cast == speaker ? r->speaking : r->listening;
            if (index >= 0 && index < static_cast<int>(r->set->size())) images[slot.slot]->set_picture((*r->set)[index]);
        }
        game_.nameCharacter->set_text(game_.content().speaker_label(speaker, lang_));
        game_.textDialog->set_text(text);
    }

    // Acts run in table order. Duel, Go and Again hand control on and return, so anything listed
    // after them is not reached; changes the next scene depends on must come before.
    void apply(const Acts& acts) {
        for (const auto& a : acts) {
            switch (a.kind) {
                case Act::Kind::KeepInt: game_.keep(a.num, a.saved_num, a.value); break;
                case Act::Kind::KeepStr: game_.keep(a.str, a.saved_str, std::string(a.text)); break;
                case Act::Kind::Pay:
                    // Widened before adding, so the sum can't overflow before it is clamped.
                    game_.keep(a.num, a.saved_num, saturated(int64_t{game_.*a.num} + a.value));
                    break;
                case Act::Kind::SetInt: game_.*a.num = a.value; break;
                case Act::Kind::SetStr: game_.*a.str = std::string(a.text); break;
                case Act::Kind::Duel:
                    // Result finds the duel by player and enemy, and a wanted-list duel is won
                    // when right equals combo, so both are set before Print.
                    game_.enemy = std::string(a.text);
                    game_.combo = a.value;
                    game_.Print();
                    return;
                case Act::Kind::Go: (game_.*a.op)(); return;
                // Rows are matched afresh, so the acts before this one decide which row comes
                // next.
                case Act::Kind::Again: run(); return;
            }
        }
    }

    // The end step: `next` is already 0; the changes in order, then the hand-over.
    void finish(const Acts& acts) { apply(acts); }

    // The encounter contract: stars choose the level (or the visit), then the power gate,
    // then the duel's result.
    void encounter(const Row& row, const Encounter& e) {
        const Target& target = *e.target;
        const int stars = game_.*target.stars;
        // Stars count the levels already won, so a full count, or a value below 0, leads to the
        // visit and not to a duel. This also keeps the kLevels index below target.levels.
        if (stars < 0 || stars >= target.levels) {
            steps(e.visit.steps, [&](int step) { return line(row, e.visit, step, e.visit_slots); }, row,
                  [&] { (game_.*e.leave_visit)(); }, e.visit_clip);
            return;
        }
        const int level = stars + 1;
        const auto& rules = targets::kLevels[stars];
        const auto to_hub = [&] { game_.Corvane_period(); };

        if (game_.*target.power < rules.power) {
            const int asked = e.challenge.steps;
            steps(asked + e.refusal.steps,
                  [&](int step) {
                      return step < asked ? line(row, e.challenge, step) : line(row, e.refusal, step - asked);
                  },
                  row, to_hub);
            return;
        }

        // The result goes from none through the duel to success or fail, through the video to
        // success2 or fail2, and back to none after the closing lines. Each stage ends with next
        // at 0, so the following one starts at its first line.
        const std::string& result = game_.vendra_result;
        if (result == ids::kNone) {
            steps(e.challenge.steps, [&](int step) { return line(row, e.challenge, step); }, row, [&] {
                game_.enemy = std::string(target.id);
                game_.combo = rules.signs;
                game_.Print();
            });
        } else if (result == ids::kSuccess || result == ids::kFail) {
            if (const auto video = targets::outcome_video(game_, target)) game_.play_outcome(game_.*video);
        } else if (result == ids::kSuccess2) {
            const bool last = level == target.levels;
            const int said = e.won.steps;
            // The last level adds one step for the reward notice: after 3 won lines, step 3 shows
            // the notice and step 4 ends.
            steps(said + (last ? 1 : 0),
                  [&](int step) {
                      if (step < said) return line(row, e.won, step);
                      show(row, step, kNoticeSpeaker, reward_notice(target.reward), 0);
                      return true;
                  },
                  row, [&] {
                      // Cleared before leaving, or the next encounter would open with this one's
                      // closing lines.
                      game_.vendra_result = std::string(ids::kNone);
                      game_.keep(target.stars, target.saved_stars, level);
                      // Paid once only: the stars saved above now equal target.levels, so later
                      // calls take the visit branch.
                      if (last) game_.keep(&Game::money, &Save::money, saturated(int64_t{game_.money} + target.reward));
                      game_.Corvane_period();
                  });
        } else if (result == ids::kFail2) {
            steps(e.lost.steps, [&](int step) { return line(row, e.lost, step); }, row, [&] {
                // The stars stay as they were, so the same level is offered again.
                game_.vendra_result = std::string(ids::kNone);
                game_.Corvane_period();
            });
        }
    }

    std::string reward_notice(int reward) const {
        return with_number(game_.content().text(texts::kRewardReceived, static_cast<int>(lang_)), reward);
    }

    Game& game_;
    const Scene& scene_;
    Language lang_ = Language::Rus;
};

}  // namespace

void run(Game& game, const Scene& scene) { Runner(game, scene).run(); }

std::vector<BranchDecl> branches_of(const Scene& scene) {
    std::vector<BranchDecl> out;
    const auto add = [&](const Branch& b) {
        const BranchDecl d{scene.script, b.id, b.steps};
        // Rows may share a branch. Comparing the id is enough because the whole scene uses one
        // script; the first step count found is kept.
        if (std::none_of(out.begin(), out.end(), [&](const BranchDecl& o) { return o.branch == d.branch; }))
            out.push_back(d);
    };
    for (const auto& row : scene.rows) {
        if (row.shows.kind == Shows::Kind::Lines) add(row.shows.branch);
        if (row.shows.kind == Shows::Kind::Encounter) {
            const auto& e = *row.shows.encounter;
            // All five are listed whatever the game's state, since any of them may be needed
            // later.
            for (const auto* b : {&e.challenge, &e.refusal, &e.won, &e.lost, &e.visit}) add(*b);
        }
    }
    return out;
}

std::span<const Scene* const> all() {
    // Static, so the returned span stays valid after the call. A new scene has to be added here by
    // hand to be part of it.
    static constexpr const Scene* kAll[] = {
        &tables::kIntro,     &tables::kOffice, &tables::kMemorial, &tables::kHomeQuest, &tables::kDango,
        &tables::kGate,      &tables::kBrothwick, &tables::kRoad,  &tables::kGorrun,    &tables::kMushroom,
        &tables::kPlaza,     &tables::kShop,   &tables::kTraining, &tables::kForest,    &tables::kMeadow,
        &tables::kDrakhal,
    };
    return kAll;
}

}  // namespace scene
