// The hub towns of both periods, their gates, the two dispatchers and the period buttons.
#include <string>

#include "frame/game.h"
#include "frame/ids.h"
#include "frame/texts.h"

void Game::Corvane_period() {
    if (period == ids::kPast) Corvane3();
    else if (period == ids::kPresent) Corvane4();
}

void Game::Gate() {
    if (period == ids::kPast) Gate_past();
    else if (period == ids::kPresent) Gate_present();
}

// The present town has no caption of its own to translate, so no language test.
void Game::Corvane4() {
    const bool tarvok_here = player == ids::kTarvok;
    button_memorial->set_enabled(tarvok_here);
    text_corvane4_money->set_text(std::to_string(money));
    show(screens::kPresentTown, tarvok_here ? "Corvane4_tarvok" : "Corvane4");
}

void Game::Corvane3() {
    const int l = lang_index(lang);
    if (l < 0) return;
    if (player == ids::kTarvok) {
        text_corvane3_money->set_text(std::to_string(money));
        move_camera(screens::kPastTown);
        button_present->set_enabled(true);
        text_present->set_text(content().text(texts::kToPresent, l));
        play(screens::kPastTown, "Corvane3_past");
    } else if (player == ids::kBelcor) {
        text_corvane3_money->set_text(std::to_string(money));
        move_camera(screens::kPastTown);
        button_present->set_enabled(false);  // belcor belongs to the past
        play(screens::kPastTown, "Corvane3");
    }
}

namespace {

// Where a hero stands at a gate: up to `plain_to` the plain gate, then one value that runs the
// gate scene, then one that shows the extra way out; anything beyond has no gate at all.
GateOutcome gate_step(int value, int plain_to) {
    if (value <= plain_to) return GateOutcome::Plain;
    if (value == plain_to + 1) return GateOutcome::HandOver;
    if (value == plain_to + 2) return GateOutcome::Extra;
    return GateOutcome::Nothing;
}

}  // namespace

// A plain or extra gate shows itself with its way out disabled or enabled; the gate scene
// takes over without a screen change first.
void Game::show_gate(const ScreenInfo& gate, Button* extra_way, GateOutcome outcome, std::string_view plain_clip,
                     std::string_view extra_clip) {
    switch (outcome) {
        case GateOutcome::HandOver: Gate_quest(); return;
        case GateOutcome::Nothing: return;
        case GateOutcome::Plain:
        case GateOutcome::Extra: {
            const bool extra = outcome == GateOutcome::Extra;
            move_camera(gate);
            extra_way->set_enabled(extra);
            play(gate, extra ? extra_clip : plain_clip);
        }
    }
}

void Game::Gate_present() {
    const auto outcome = player == ids::kTarvok ? gate_step(quest_tarvok, 10) : gate_step(quest_trivex, 9);
    show_gate(screens::kPresentGate, button_road, outcome, "Gate_present", "Gate_present2");
}

void Game::Gate_past() {
    GateOutcome outcome = GateOutcome::Nothing;
    if (player == ids::kTarvok) outcome = quest_tarvok <= 7 ? GateOutcome::HandOver : GateOutcome::Plain;
    else if (player == ids::kBelcor) outcome = gate_step(quest_belcor, 10);
    show_gate(screens::kPastGate, button_mushroom, outcome, "Gate_past", "Gate_past2");
}

void Game::Past() {
    keep(&Game::period, &Save::period, ids::kPast);
    keep(&Game::tarvok_condition, &Save::tarvok_condition, ids::kChild);
    Home();
}

void Game::Present() {
    keep(&Game::period, &Save::period, ids::kPresent);
    keep(&Game::tarvok_condition, &Save::tarvok_condition, ids::kAdult);
    Home();
}
