// Construction, start-up, and the app's pause and quit: the game's life around its screens.
#include "frame/game.h"
#include "frame/ids.h"

#include "frame/advert_units.h"

#include "frame/bindings.h"
#include "frame/screens.h"


namespace {
constexpr const char* kSaveFileName = "Save.json";
// The largest record the game writes is well under 1 KiB; anything past this is not a save,
// and reading it whole could take the machine's memory.
constexpr std::size_t kLargestSave = 64 * 1024;
}

Game::Game(const platform::Services& services, const Content& content) : services_(services), content_(content) {
    // Placeholder lists until the scene's values replace them: the dialogue pairs and fade
    // entries start short of what the scene must supply; every other list at its listed size.
    for (const auto& f : field_bindings()) {
        std::visit(
            [&](auto member) {
                using M = std::remove_reference_t<decltype(this->*member)>;
                if constexpr (is_list<M>) (this->*member).resize(f.list_size);
            },
            f.member);
    }
    nameTextbox.resize(19);
    dialogTextbox.resize(19);
    fade.resize(23);
}

void Game::Begin() {
    auto& ads = services_.adverts;
    rewardedAd = ads.create_rewarded(kRewardedUnit);
    rewardedAd->on_earned_reward([this] { HandleUserEarnedReward(); });
    interstitial = ads.create_interstitial(kInterstitialUnit);
    interstitial->on_opened([this] { HandleOnAdOpened(); });
    const platform::AdRequest request;
    interstitial->load(request);
    rewardedAd->load(request);

    next = 0;
    bloom = 0;
    opt = 0;
    float_money_timer = 60.0f;
    float_skilm_timer = 60.0f;
    click = 0;
    right = 0;
    opt_vendra = 0;
    vendra_result = ids::kNone;

    auto& storage = services_.storage;
    path = storage.persistent_data_path() + "/" + kSaveFileName;

    std::optional<Save> loaded;
    keep_damaged_file_ = false;
    if (storage.exists(path)) {
        std::string why;
        const auto text = storage.read_text(path, kLargestSave);
        if (!text) why = "cannot be read";
        else if (text->size() > kLargestSave) why = "larger than any save";
        else loaded = save_from_json(*text, &why);
        if (!loaded) {
            // Keep the damaged file for whoever wants to look at it, and start as a first run;
            // the next pause writes a fresh save in its place. A file that cannot be kept aside
            // is never overwritten: the game plays on without saving.
            std::string not_kept;
            const auto kept = storage.move_aside(path, ".damaged", &not_kept);
            keep_damaged_file_ = !kept;
            services_.log.line("Save.json is damaged (" + why + "); starting a new game" +
                               (kept ? ", the old file is kept as " + *kept
                                     : "; the old file could not be kept aside (" + not_kept +
                                           "), so this game will not save over it"));
        }
    }

    if (loaded) {
        sv = std::move(*loaded);
        for (const auto& f : save_fields())
            std::visit(
                [&](auto member) {
                    using T = std::remove_reference_t<decltype(sv.*member)>;
                    const auto* binding = find_field(f.name);
                    this->*std::get<T Game::*>(binding->member) = sv.*member;
                },
                f.member);
        // A language the game does not know is one never chosen: the player picks one again.
        if (lang_index(lang) < 0) Lang();
        else if (player == ids::kNone) Intro();
        else Home();
        return;
    }

    // First run. lang and player stay as they are until the onboarding sets them.
    money = 0;
    vendra_brakko = vendra_corran = vendra_yandel = vendra_marbo = vendra_kobal = 0;
    quest_velko = quest_drenn = quest_tamsa = quest_tarvok = quest_trivex = quest_belcor = 0;
    status_velko = status_drenn = status_tamsa = status_tarvok = ids::kBlock;
    status_belcor = ids::kOpen;
    suit_drenn = ids::kNone;
    power_velko = power_drenn = power_tamsa = power_tarvok = power_belcor = 3;
    faelin_dango = ids::kNone;
    tarvok_condition = ids::kAdult;
    period = ids::kPresent;
    Lang();
}

void Game::OnSuspend(bool paused) {
    if (paused) write_save();
}

void Game::OnExit() { write_save(); }

void Game::write_save() {
    std::string failed;
    if (keep_damaged_file_) failed = "the damaged Save.json could not be kept aside, so it is not overwritten";
    else failed = services_.storage.write_text(path, save_to_json(sv));
    // The player hears nothing of it; the log hears of each new reason once, not every pause.
    if (!failed.empty() && failed != save_error_ && !keep_damaged_file_)
        services_.log.line("Save.json could not be written: " + failed);
    save_error_ = std::move(failed);
}

void Game::show(const ScreenInfo& screen, std::string_view clip) {
    move_camera(screen);
    play(screen, clip);
}

void Game::play_outcome(VideoPlayer* video) {
    move_camera(screens::kVideo);
    music->set_volume(0.15f);
    video->play();
}

void Game::move_camera(const ScreenInfo& screen) {
    mainCamera->set_position({screen.x, screen.y, 0});
    show_captions(screen);
}

void Game::add_caption(float x, float y, Label* label, std::string words, const Image* shows) {
    if (label && !words.empty()) captions_.push_back({x, y, label, std::move(words), shows});
}

// The scene's own captions are words, not state: they follow the language and change nothing
// else, and before a language is chosen they keep what they showed.
void Game::show_captions(const ScreenInfo& screen) {
    const int l = lang_index(lang);
    if (l < 0) return;
    for (const Caption& c : captions_) {
        if (c.x != screen.x || c.y != screen.y) continue;
        if (c.words[0] != '@') {
            c.label->set_text(content().text(c.words, l));
        } else if (c.shows) {
            // A portrait set is named after its cast member.
            const Picture& p = c.shows->picture();
            if (!p.empty()) c.label->set_text(content().speaker_label(p.list, static_cast<Language>(l)));
        } else {
            c.label->set_text(content().speaker_label(std::string_view(c.words).substr(1), static_cast<Language>(l)));
        }
    }
}

void Game::play(const ScreenInfo& screen, std::string_view clip) {
    if (screen.fade >= 0 && !clip.empty()) fade[screen.fade]->play(clip);
}

const Picture* Game::drenn_look() const {
    if (suit_drenn == ids::kNone) return &drenn[2];
    if (suit_drenn == ids::kBlack) return &drenn[4];
    return nullptr;
}
