// The location screens of the town: the office, the training ground and the memorial.
#include "frame/game.h"
#include "frame/texts.h"

void Game::Eldrun() {
    const int l = lang_index(lang);
    if (l < 0) return;
    text_eldrun_quest->set_text(content().text(texts::kOfficeMission, l));
    text_eldrun_vendra->set_text(content().text(texts::kBook, l));

    const Picture* hero = nullptr;
    if (player == "velko") hero = &velko[2];
    else if (player == "tamsa") hero = &tamsa[2];
    else if (player == "drenn") hero = drenn_look();
    else if (player == "tarvok") {
        if (tarvok_condition == "child") {
            Eldrun_quest();  // the boy from the past has business in the office
            return;
        }
        if (tarvok_condition == "adult") hero = &tarvok[2];
    } else if (player == "belcor") hero = &belcor[2];
    if (!hero) return;
    image_eldrun[0]->set_picture(*hero);
    image_eldrun[1]->set_picture(eldrun[player == "belcor" ? 3 : 1]);
    show(screens::kOffice, "Eldrun");
}

void Game::Training() {
    const int l = lang_index(lang);
    if (l < 0) return;
    text_training_quest->set_text(content().text(texts::kTrainingMission, l));
    text_training_skilm->set_text(content().text(texts::kTrain, l));

    std::string_view clip;
    if (player == "velko" || player == "drenn" || player == "tamsa") {
        const Picture* hero = player == "velko" ? &velko[2] : player == "tamsa" ? &tamsa[2] : drenn_look();
        if (!hero) return;
        image_training[0]->set_picture(*hero);
        image_training[1]->set_picture(tarvok[1]);
        clip = "Training2";
    } else if (player == "tarvok") {
        if (tarvok_condition == "child") {
            Training_quest();
            return;
        }
        if (tarvok_condition != "adult") return;
        image_training[0]->set_picture(tarvok[2]);
        clip = "Training";
    } else if (player == "belcor") {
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
    if (quest_tarvok == 0) {
        Memorial_quest();
        return;
    }
    image_memorial->set_picture(tarvok[2]);
    text_past->set_text(content().text(texts::kToPast, l));
    text_leave_memorial->set_text(content().text(texts::kLeave, l));
    show(screens::kMemorial, "Memorial");
}
