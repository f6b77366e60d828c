// What the game's own notice panels share with the dialogue scenes: the label pair is pointed
// at the panel's text boxes before anything is tested, then the language is chosen. The chapter
// scenes themselves run as tables (frame/scene.h).
#pragma once

#include "frame/game.h"
#include "frame/screens.h"

class Panel {
public:
    Panel(Game& game, const ScreenInfo& screen) : game_(game) {
        game.nameCharacter = game.nameTextbox[screen.pair];
        game.textDialog = game.dialogTextbox[screen.pair];
    }

    // "rus", "eng", "portu" select a language; anything else ends the call.
    bool choose_language() {
        const int l = lang_index(game_.lang);
        if (l < 0) return false;
        lang_ = static_cast<Language>(l);
        return true;
    }

    Language language() const { return lang_; }

private:
    Game& game_;
    Language lang_ = Language::Rus;
};
