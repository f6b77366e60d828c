// The dialogue step machine every scene shares. A scene opens its panel (which points the
// label pair at the panel's text boxes before anything is tested), chooses the language, selects
// its branch by hero and state, and runs it: a line step, the end step, or nothing past the end.
#pragma once

#include <span>
#include <string_view>

#include "frame/game.h"
#include "frame/screens.h"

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
        const int step = game_.next;
        if (step < 0 || step > branch.line_steps) return;
        if (step == branch.line_steps) {
            game_.next = 0;
            end();
            return;
        }
        const auto* lines = game_.content().branch(branch.scene, branch.branch);
        if (!lines || static_cast<int>(lines->size()) != branch.line_steps) return;  // refused at load
        show_line((*lines)[step], slots);
        if (step == 0) game_.show(screen_, opening_clip);
        game_.next = step + 1;
    }

private:
    void show_line(const ScriptLine& line, std::span<const Slot> slots) {
        for (const auto& slot : slots) {
            const int index = slot.cast == line.speaker ? slot.speaking : slot.listening;
            if (slot.image && index >= 0 && index < static_cast<int>(slot.set->size()))
                slot.image->set_picture((*slot.set)[index]);
        }
        game_.nameCharacter->set_text(game_.content().speaker_label(line.speaker, lang_));
        game_.textDialog->set_text(line.text[static_cast<int>(lang_)]);
    }

    Game& game_;
    const ScreenInfo& screen_;
    Language lang_ = Language::Rus;
};
