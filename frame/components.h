// The two small components that stand beside Game on the game scene: Hand locks and unlocks the
// twelve sign buttons of the duel display, Print flips one picture through a list. The scene
// fills their fields and calls their operations from clip events; no game logic depends on them.
// Game carries them as plumbing so that the scene binds them by name ("Hand::hand3",
// "Print::Print7") through the same table as its own fields.
#pragma once

#include <type_traits>
#include <vector>

#include "platform/ui.h"

class Hand {
public:
    platform::Button *hand0 = nullptr, *hand1 = nullptr, *hand2 = nullptr, *hand3 = nullptr, *hand4 = nullptr,
                     *hand5 = nullptr, *hand6 = nullptr, *hand7 = nullptr, *hand8 = nullptr, *hand9 = nullptr,
                     *hand10 = nullptr, *hand11 = nullptr;

    void Begin() {}
    void Hand_true() { set_all(true); }
    void Hand_false() { set_all(false); }

private:
    void set_all(bool enabled) {
        for (auto* b : {hand0, hand1, hand2, hand3, hand4, hand5, hand6, hand7, hand8, hand9, hand10, hand11})
            b->set_enabled(enabled);
    }
};

class Print {
public:
    // A placeholder one short of what Print18 shows: the scene's own list (19 or more) replaces it.
    Print() : printer(18) {}

    platform::Image* image_print = nullptr;
    std::vector<platform::Picture> printer;

    void Begin() {}
    void Print0() { show(0); }
    void Print1() { show(1); }
    void Print2() { show(2); }
    void Print3() { show(3); }
    void Print4() { show(4); }
    void Print5() { show(5); }
    void Print6() { show(6); }
    void Print7() { show(7); }
    void Print8() { show(8); }
    void Print9() { show(9); }
    void Print10() { show(10); }
    void Print11() { show(11); }
    void Print12() { show(12); }
    void Print13() { show(13); }
    void Print14() { show(14); }
    void Print15() { show(15); }
    void Print16() { show(16); }
    void Print17() { show(17); }
    void Print18() { show(18); }

private:
    // The content check asks for 19 pictures; a shorter list (the placeholder) shows nothing
    // rather than reading past its end.
    void show(std::size_t k) {
        if (k < printer.size()) image_print->set_picture(printer[k]);
    }
};

// The components of the game scene, reachable by their class.
struct Parts {
    Hand hand;
    Print print;

    template <typename C>
    C& get() {
        static_assert(std::is_same_v<C, Hand> || std::is_same_v<C, Print>);
        if constexpr (std::is_same_v<C, Hand>) return hand;
        else return print;
    }
};
