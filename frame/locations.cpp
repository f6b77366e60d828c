// The location screens of the town: the office, the training ground and the memorial.
#include "frame/game.h"
#include "frame/ids.h"
#include "frame/texts.h"

// Fills the labels in the current language, picks the hero's picture from the player and his look,
// and only then switches the screen. With an unknown language nothing changes. In the office and
// the training ground an unknown hero or look still gets the labels written, but the old screen
// stays. Those two hand the child tarvok to their quest scenes; the memorial hands over while
// quest_tarvok is 0.
void Game::Eldrun() {
    const int l = lang_index(lang);
    if (l < 0) return;
    text_eldrun_quest->set_text(content().text(texts::kOfficeMission, l));
    text_eldrun_vendra->set_text(content().text(texts::kBook, l));

    const Picture* hero = nullptr;
    if (player == ids::kVelko) hero = &velko[2];
    else if (player == ids::kTamsa) hero = &tamsa[2];
    else if (player == ids::kDrenn) hero = drenn_look();
    else if (player == ids::kTarvok) {
        if (tarvok_condition == ids::kChild) {
            Eldrun_quest();  // the boy from the past has business in the office
            return;
        }
        // A condition that is neither child nor adult leaves hero null, so the test below keeps
        // the old screen.
        if (tarvok_condition == ids::kAdult) hero = &tarvok[2];
    } else if (player == ids::kBelcor) hero = &belcor[2];
    if (!hero) return;
    image_eldrun[0]->set_picture(*hero);
    image_eldrun[1]->set_picture(eldrun[player == ids::kBelcor ? 3 : 1]);
    show(screens::kOffice, "Eldrun");
}

void Game::Training() {
    const int l = lang_index(lang);
    if (l < 0) return;
    text_training_quest->set_text(content().text(texts::kTrainingMission, l));
    text_training_skilm->set_text(content().text(texts::kTrain, l));

    std::string_view clip;
    if (player == ids::kVelko || player == ids::kDrenn || player == ids::kTamsa) {
        const Picture* hero = player == ids::kVelko ? &velko[2] : player == ids::kTamsa ? &tamsa[2] : drenn_look();
        if (!hero) return;
        image_training[0]->set_picture(*hero);
        image_training[1]->set_picture(tarvok[1]);
        // The branches that set the second picture use this clip; those with "Training" leave that
        // picture as it was.
        clip = "Training2";
    } else if (player == ids::kTarvok) {
        if (tarvok_condition == ids::kChild) {
            Training_quest();
            return;
        }
        if (tarvok_condition != ids::kAdult) return;
        image_training[0]->set_picture(tarvok[2]);
        clip = "Training";
    } else if (player == ids::kBelcor) {
        image_training[0]->set_picture(belcor[2]);
        if (quest_belcor == 0) {
            image_training[1]->set_picture(osgar[1]);  // the master waits for his new pupil
            clip = "Training2";
        } else {
            clip = "Training";
        }
    } else {
        return;
    }
    show(screens::kTraining, clip);
}

void Game::Memorial() {
    const int l = lang_index(lang);
    if (l < 0) return;
    // The player is not tested here: Corvane4 enables the memorial button for tarvok alone, and
    // the picture below is his in any case.
    if (quest_tarvok == 0) {
        Memorial_quest();
        return;
    }
    image_memorial->set_picture(tarvok[2]);
    text_past->set_text(content().text(texts::kToPast, l));
    text_leave_memorial->set_text(content().text(texts::kLeave, l));
    show(screens::kMemorial, "Memorial");
}
