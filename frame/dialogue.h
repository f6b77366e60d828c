// The dialogue step machine every scene shares. A scene opens its panel (which points the
// label pair at the panel's text boxes before anything is tested), chooses the language, selects
// its branch by hero and state, and runs it: a line step, the end step, or nothing past the end.
// A wanted-list encounter is one call: the chapter describes it once and the panel picks the
// level, the gate, the branch and the step.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "frame/game.h"
#include "frame/screens.h"
#include "frame/targets.h"

// One portrait slot of a panel: the image, the portrait set it shows and the cast member it
// belongs to. The speaker's slot shows the speaking face, every other slot the listening one.
struct Slot {
    Image* image;
    const Pictures* set;
    std::string_view cast;
    int listening = 1;
    int speaking = 2;
};

inline constexpr std::string_view kNoticeSpeaker = "developer";

// A wanted-list encounter as a chapter writes it. Every level runs the same branches; the level
// (stars held + 1) chooses only the power gate, the signs, the videos and, at the last level,
// the reward notice and the reward.
struct Encounter {
    const Target& target;
    BranchDecl challenge;  // before the duel; its end hands the duel off
    BranchDecl refusal;    // the hero is too weak: the challenge's lines, then these
    BranchDecl won;        // after the win video; the last level adds the reward notice
    BranchDecl lost;       // after the lose video
    BranchDecl visit;      // once the target is complete
    std::string_view clip;        // opening clip of the encounter's branches
    std::string_view visit_clip;  // opening clip of the visit
    void (Game::*leave_visit)();  // where the visit ends: the gate dispatcher or the hub
};

class Panel {
public:
    Panel(Game& game, const ScreenInfo& screen) : game_(game), screen_(screen) {
        game.nameCharacter = game.nameTextbox[screen.pair];
        game.textDialog = game.dialogTextbox[screen.pair];
    }

    // "rus", "eng", "portu" select a language; anything else ends the call.
    bool choose_language() {
        for (std::size_t i = 0; i < kLangIds.size(); ++i)
            if (game_.lang == kLangIds[i]) {
                lang_ = static_cast<Language>(i);
                return true;
            }
        return false;
    }

    Language language() const { return lang_; }

    // Performs the step that `next` selects. Steps 0..n-1 show a line; step n resets `next`
    // and runs `end`, which makes the state changes and the one hand-over; beyond n nothing.
    template <typename End>
    void run(const BranchDecl& branch, std::span<const Slot> slots, std::string_view opening_clip, End&& end) {
        steps(branch.line_steps, [&](int step) { return show_script(branch, step, slots); }, opening_clip, end);
    }

    // A video state: the outcome video on the video screen, the music turned down under it.
    // `next` stays as it is; the video's close calls the scene again.
    void play_video(VideoPlayer* video) { game_.play_outcome(video); }

    // Runs the hero's encounter with its target, by stars, then power, then `vendra_result`.
    // `slots` are the encounter's (hero and target), `visit_slots` the visit's.
    void encounter(const Encounter& e, std::span<const Slot> slots, std::span<const Slot> visit_slots) {
        const Target& target = e.target;
        const int stars = game_.*target.stars;
        if (stars < 0 || stars >= target.levels) {
            run(e.visit, visit_slots, e.visit_clip, [&] { (game_.*e.leave_visit)(); });
            return;
        }
        const int level = stars + 1;
        const auto& rules = targets::kLevels[stars];
        const auto to_hub = [&] { game_.Corvane_period(); };

        if (game_.*target.power < rules.power) {
            const int asked = e.challenge.line_steps;
            steps(asked + e.refusal.line_steps,
                  [&](int step) {
                      return step < asked ? show_script(e.challenge, step, slots)
                                          : show_script(e.refusal, step - asked, slots);
                  },
                  e.clip, to_hub);
            return;
        }

        const std::string& result = game_.vendra_result;
        if (result == "none") {
            run(e.challenge, slots, e.clip, [&] {
                game_.enemy = target.id;
                game_.combo = rules.signs;
                game_.Print();
            });
        } else if (result == "success" || result == "fail") {
            if (const auto video = targets::outcome_video(game_, target)) play_video(game_.*video);
        } else if (result == "success2") {
            const bool last = level == target.levels;
            const int said = e.won.line_steps;
            steps(said + (last ? 1 : 0),
                  [&](int step) {
                      if (step < said) return show_script(e.won, step, slots);
                      show_reward(target.reward, slots);
                      return true;
                  },
                  e.clip,
                  [&] {
                      game_.vendra_result = "none";
                      game_.keep(target.stars, target.saved_stars, level);
                      if (last) game_.keep(&Game::money, &Save::money, game_.money + target.reward);
                      game_.Corvane_period();
                  });
        } else if (result == "fail2") {
            run(e.lost, slots, e.clip, [&] {
                game_.vendra_result = "none";
                game_.Corvane_period();
            });
        }
    }

private:
    // Steps 0..count-1 show a line (`show` draws it, false when it has no script); step `count`
    // resets `next` and runs `end`; beyond it nothing.
    template <typename Show, typename End>
    void steps(int count, Show&& show, std::string_view opening_clip, End&& end) {
        const int step = game_.next;
        if (step < 0 || step > count) return;
        if (step == count) {
            game_.next = 0;
            end();
            return;
        }
        if (!show(step)) return;
        if (step == 0) game_.show(screen_, opening_clip);
        game_.next = step + 1;
    }

    bool show_script(const BranchDecl& branch, int step, std::span<const Slot> slots) {
        const auto* lines = game_.content().branch(branch.scene, branch.branch);
        if (!lines || static_cast<int>(lines->size()) != branch.line_steps) return false;  // refused at load
        show_line((*lines)[step], slots);
        return true;
    }

    // The notice of the last star's reward: no one on the panel speaks it.
    void show_reward(int reward, std::span<const Slot> slots) {
        static constexpr Caption kReceived{"Получено ", "Received ", "Recebeu "};
        static constexpr Caption kCoins{" Рё!", " Re!", " Re!"};
        const int l = static_cast<int>(lang_);
        show_line({std::string(kNoticeSpeaker), {}}, slots,
                  std::string(kReceived.in(l)) + std::to_string(reward) + std::string(kCoins.in(l)));
    }

    void show_line(const ScriptLine& line, std::span<const Slot> slots) {
        show_line(line, slots, line.text[static_cast<int>(lang_)]);
    }

    void show_line(const ScriptLine& line, std::span<const Slot> slots, std::string_view text) {
        for (const auto& slot : slots) {
            const int index = slot.cast == line.speaker ? slot.speaking : slot.listening;
            if (slot.image && index >= 0 && index < static_cast<int>(slot.set->size()))
                slot.image->set_picture((*slot.set)[index]);
        }
        game_.nameCharacter->set_text(game_.content().speaker_label(line.speaker, lang_));
        game_.textDialog->set_text(text);
    }

    Game& game_;
    const ScreenInfo& screen_;
    Language lang_ = Language::Rus;
};
