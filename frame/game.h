// The game object: every piece of state, every handle into the scene and every screen and
// scene operation. Operations are defined across frame/*.cpp and chapters/**/*.cpp, one file
// per screen or scene. The platform calls Begin once, Tick every frame, OnSuspend and OnExit;
// the scene calls the rest from taps, clip events and video ends, through the binding table.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/components.h"
#include "frame/content.h"
#include "frame/save.h"
#include "frame/screens.h"
#include "platform/runtime.h"

using platform::Animation;
using platform::AudioSource;
using platform::Button;
using platform::Camera;
using platform::Image;
using platform::Label;
using platform::Picture;
using platform::VideoPlayer;

using Pictures = std::vector<Picture>;

// What a gate does for the hero's progress: show itself plainly, show its extra way out, hand
// over to the gate scene, or nothing at all.
enum class GateOutcome { Plain, Extra, HandOver, Nothing };

class Game {
public:
    Game(const platform::Services& services, const Content& content);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // --- Fields, in their declaration order (the binding table lists the same order). ---

    // Platform handles and the saved record.
    std::unique_ptr<platform::InterstitialAd> interstitial;
    std::unique_ptr<platform::RewardedAd> rewardedAd;
    Save sv;
    std::string path;  // full path of Save.json

    // Canvas and dialogue panel.
    Camera* mainCamera = nullptr;
    Label* nameCharacter = nullptr;  // speaker label of the panel in use
    Label* textDialog = nullptr;     // line label of the panel in use
    std::vector<Label*> nameTextbox;
    std::vector<Label*> dialogTextbox;
    int32_t next = 0;  // step of the running dialogue scene; never saved
    std::vector<Animation*> fade;

    // Portrait sets.
    Pictures velko, drenn, tamsa, tarvok, eldrun, ticco, lobbin, hadrel, harrik, shoper, lirra, wendt,
        seller, quenn, faelin, osgar, marbo, corran, brakko, yandel, kobal, skev, ulmar, belcor;

    // Screen elements.
    Label *text_corvane4_money = nullptr, *text_corvane3_money = nullptr, *text_character_money = nullptr,
          *text_suit_money = nullptr;
    std::vector<Image*> image_intro;
    Button* button_memorial = nullptr;
    Button* button_present = nullptr;
    Label* text_present = nullptr;
    Button* button_road = nullptr;
    Button* button_mushroom = nullptr;
    Image* image_home = nullptr;
    Label *choice_character = nullptr, *get_money = nullptr, *leave_home = nullptr;
    std::vector<Image*> image_home_quest, image_eldrun, image_eldrun_quest;
    Label *text_eldrun_quest = nullptr, *text_eldrun_vendra = nullptr;
    std::vector<Image*> image_training, image_training_quest;
    Label *text_training_quest = nullptr, *text_training_skilm = nullptr;
    std::vector<Image*> image_brothwick, image_plaza, image_shop, image_drakhal, image_meadow, image_gate_quest;
    Label *text_past = nullptr, *text_leave_memorial = nullptr;
    Image* image_memorial = nullptr;
    std::vector<Image*> image_memorial_quest, image_dango, image_forest, image_road, image_mushroom;

    // Duel, music and videos.
    std::string enemy;
    int32_t hand = 0, combo = 0, click = 0, right = 0, combo0 = 0, combo1 = 0, combo2 = 0, combo3 = 0, combo4 = 0;
    Image *image_scroll = nullptr, *image_combo0 = nullptr, *image_combo1 = nullptr, *image_combo2 = nullptr,
          *image_combo3 = nullptr, *image_combo4 = nullptr;
    Pictures sprite_scroll, sprite_combo;
    AudioSource* music = nullptr;
    VideoPlayer *velko_win_hadrel = nullptr, *velko_lose_hadrel = nullptr, *drenn_fire = nullptr,
                *drenn2_fire = nullptr, *tamsa_win_lirra = nullptr, *tamsa_lose_lirra = nullptr,
                *trivex_win_tarvok = nullptr, *trivex_lose_tarvok = nullptr, *tarvok_win_grusk = nullptr,
                *tarvok_lose_grusk = nullptr, *belcor_win_osgar = nullptr, *belcor_lose_osgar = nullptr,
                *belcor_faelin = nullptr;
    VideoPlayer *velko_win1_brakko = nullptr, *velko_win2_brakko = nullptr, *velko_win3_brakko = nullptr,
                *velko_lose1_brakko = nullptr, *velko_lose2_brakko = nullptr, *velko_lose3_brakko = nullptr;
    VideoPlayer *drenn_win1_corran = nullptr, *drenn_win2_corran = nullptr, *drenn_win3_corran = nullptr,
                *drenn_lose1_corran = nullptr, *drenn_lose2_corran = nullptr, *drenn_lose3_corran = nullptr;
    VideoPlayer *drenn2_win1_corran = nullptr, *drenn2_win2_corran = nullptr, *drenn2_win3_corran = nullptr,
                *drenn2_lose1_corran = nullptr, *drenn2_lose2_corran = nullptr, *drenn2_lose3_corran = nullptr;
    VideoPlayer *tamsa_win1_yandel = nullptr, *tamsa_win2_yandel = nullptr, *tamsa_win3_yandel = nullptr,
                *tamsa_lose1_yandel = nullptr, *tamsa_lose2_yandel = nullptr, *tamsa_lose3_yandel = nullptr;
    VideoPlayer *tarvok_win1_marbo = nullptr, *tarvok_win2_marbo = nullptr, *tarvok_win3_marbo = nullptr,
                *tarvok_win4_marbo = nullptr, *tarvok_lose1_marbo = nullptr, *tarvok_lose2_marbo = nullptr,
                *tarvok_lose3_marbo = nullptr, *tarvok_lose4_marbo = nullptr;
    VideoPlayer *belcor_win1_kobal = nullptr, *belcor_win2_kobal = nullptr, *belcor_win3_kobal = nullptr,
                *belcor_win4_kobal = nullptr, *belcor_lose1_kobal = nullptr, *belcor_lose2_kobal = nullptr,
                *belcor_lose3_kobal = nullptr, *belcor_lose4_kobal = nullptr;

    // Flower minigame.
    int32_t bloom = 0;
    Image* image_flor = nullptr;
    Pictures sprite_flor;
    std::vector<Button*> button_flowers;

    // Carousel and offers.
    Image* imagebutton_choice = nullptr;
    int32_t opt = 0;
    Label *text_no_buy_character = nullptr, *text_buy_character = nullptr;
    Button* button_buy_character = nullptr;
    Image* image_buy_character = nullptr;
    Label *text_no_buy_suit = nullptr, *text_buy_suit = nullptr;
    Button* button_buy_suit = nullptr;
    std::vector<Image*> image_suit;

    // Timers and advert screens.
    float float_money_timer = 0;
    int32_t int_money_timer = 0;
    float float_skilm_timer = 0;
    int32_t int_skilm_timer = 0;
    Label *text_gm = nullptr, *text_gm_back = nullptr, *text_gsk = nullptr, *text_gsk_back = nullptr;
    Button *button_gm = nullptr, *button_gsk = nullptr;

    // Power screen.
    Label *text_skilm1 = nullptr, *text_skilm2 = nullptr, *text_skilm3 = nullptr, *text_skilm4 = nullptr;
    Image *image_skilm1 = nullptr, *image_skilm2 = nullptr, *image_skilm3 = nullptr, *image_skilm4 = nullptr;
    Pictures sprite_skilm3, sprite_skilm5;

    // Wanted list.
    int32_t opt_vendra = 0;
    Label* text_goal = nullptr;
    Image *image_goal = nullptr, *image_progress = nullptr, *image_success = nullptr;
    Pictures vendra_stars3, vendra_stars4, vendra_characters;
    std::string vendra_result;

    // Saved-state mirrors: the same names, types and order as Save.
    std::string lang = "none";
    std::string player = "none";
    int32_t money = 0;
    int32_t vendra_brakko = 0, vendra_corran = 0, vendra_yandel = 0, vendra_marbo = 0, vendra_kobal = 0;
    int32_t quest_velko = 0, quest_drenn = 0, quest_tamsa = 0, quest_tarvok = 0, quest_trivex = 0,
            quest_belcor = 0;
    std::string status_velko = "block", status_drenn = "block", status_tamsa = "block",
                status_tarvok = "block", status_belcor = "open";
    std::string suit_drenn = "none";
    int32_t power_velko = 3, power_drenn = 3, power_tamsa = 3, power_tarvok = 3, power_belcor = 3;
    std::string faelin_dango = "none";
    std::string tarvok_condition = "adult";
    std::string period = "present";

    // --- Operations. ---

    // Start-up and the app's life.
    void Begin();
    void Tick(float frame_seconds);
    void OnSuspend(bool paused);
    void OnExit();

    // Dispatchers.
    void Corvane_period();
    void Gate();

    // Onboarding.
    void Lang();
    void Lang_Rus();
    void Lang_Eng();
    void Lang_Portu();
    void Intro();
    void FirstСhoice();  // the sixth letter is the Cyrillic capital Es
    void Firstchoice_Velko();
    void Firstchoice_Drenn();
    void Firstchoice_Tamsa();

    // Hub, home, gates and locations.
    void Home();
    void Corvane4();
    void Corvane3();
    void Gate_present();
    void Gate_past();
    void Eldrun();
    void Training();
    void Memorial();
    void Past();
    void Present();

    // Carousel and offers.
    void Choice_Character();
    void Choice_left();
    void Choice_right();
    void Character();
    void Buy_Character();
    void UnBlock_Character();
    void Buy_Suit();
    void UnBlock_Suit();

    // Money, adverts and power.
    void Get_money();
    void RekloMoneyShow();
    void RekloSkilmShow();
    void HandleUserEarnedReward();
    void RekloMoneyLoad();
    void HandleOnAdOpened();
    void RekloSkilmLoad();
    void NotNet();
    void Power_skilm();
    void Get_skilm();

    // Hand-sign duel and its results.
    void Print();
    void Print_combo0();
    void Print_combo1();
    void Print_combo2();
    void Print_combo3();
    void Print_combo4();
    void Hand0();
    void Hand1();
    void Hand2();
    void Hand3();
    void Hand4();
    void Hand5();
    void Hand6();
    void Hand7();
    void Hand8();
    void Hand9();
    void Hand10();
    void Hand11();
    void Check();
    void Result();
    void CloseVideo();

    // Wanted list and flowers.
    void Vendra_brakko();
    void Vendra_corran();
    void Vendra_yandel();
    void Vendra_marbo();
    void Vendra_kobal();
    void Vendra_left();
    void Vendra_right();
    void Book_vendra();
    void Flowers();

    // Chapter scenes of the town and its gate.
    void Eldrun_quest();
    void Memorial_quest();
    void Home_quest();
    void Dango();
    void Gate_quest();
    void Brothwick();
    void Road();
    void Gorrun_brothers();
    void Mushroom();
    void Plaza();
    void Shop();

    // Chapter scenes of the training ground and the outskirts.
    void Training_quest();
    void Forest();
    void Meadow();
    void Drakhal();

    // --- Plumbing, not part of the game's state. ---

    const platform::Services& services() const { return services_; }
    const Content& content() const { return content_; }
    // The scene's Hand and Print components, which live and die with the game.
    Parts& parts() { return parts_; }

    // A persistent change: the Game field and its twin in sv, together.
    template <typename T, typename V>
    void keep(T Game::*field, T Save::*saved, V&& value) {
        this->*field = std::forward<V>(value);
        sv.*saved = this->*field;
    }

    // Moves the camera to a screen's point and plays one of its clips (none for a screen
    // without a fade entry).
    void show(const ScreenInfo& screen, std::string_view clip = {});
    void move_camera(const ScreenInfo& screen);
    void play(const ScreenInfo& screen, std::string_view clip);
    // The picture of the current hero's look on home and location screens: drenn by his outfit,
    // everyone else at index 2. Nothing for an outfit without a look.
    const Picture* drenn_look() const;
    void show_gate(const ScreenInfo& gate, Button* extra_way, GateOutcome outcome, std::string_view plain_clip,
                   std::string_view extra_clip);
    // A video state: the outcome video on the video screen, the music turned down under it.
    void play_outcome(VideoPlayer* video);
    // Writes sv to the save file; used by the pause and quit callbacks.
    void write_save();
    // Why the last write of the save file failed; empty when it succeeded.
    const std::string& save_error() const { return save_error_; }

    // A label whose words the scene gives (a place's name, a hero's name under a bust): it is
    // shown in the player's language each time the camera comes to its screen. `shows` is the
    // image whose picture's owner it names, for "@image" words.
    void add_caption(float x, float y, Label* label, std::string words, const Image* shows);

private:
    struct Caption {
        float x, y;  // its screen's point
        Label* label;
        std::string words;
        const Image* shows;
    };
    void show_captions(const ScreenInfo& screen);

    const platform::Services& services_;
    const Content& content_;
    Parts parts_;
    std::string save_error_;
    bool keep_damaged_file_ = false;  // a damaged save that could not be kept aside stays as it is
    std::vector<Caption> captions_;
};
