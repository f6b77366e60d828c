// The screen registry: every screen's fixed point on the canvas, its fade entry and, for the
// dialogue panels, its text-box pair. The scene file must place its screens at these points.
#pragma once

#include <array>
#include <string_view>

struct ScreenInfo {
    std::string_view name;  // registry name, as the scene file and the driver spell it
    float x, y;
    int fade;  // -1: the screen has no fade entry
    int pair;  // -1: not a dialogue panel
};

namespace screens {
// Dialogue panels: pair k sits at (0, -1000 k).
inline constexpr ScreenInfo kIntro{"intro", 0, 0, 0, 0};
inline constexpr ScreenInfo kOfficeScene{"office_scene", 0, -1000, 5, 1};
inline constexpr ScreenInfo kTrainingScene{"training_scene", 0, -2000, 7, 2};
inline constexpr ScreenInfo kBrothwickScene{"brothwick_scene", 0, -3000, 8, 3};
inline constexpr ScreenInfo kPlazaScene{"plaza_scene", 0, -4000, 9, 4};
inline constexpr ScreenInfo kShopScene{"shop_scene", 0, -5000, 10, 5};
inline constexpr ScreenInfo kDrakhalScene{"drakhal_scene", 0, -6000, 12, 6};
inline constexpr ScreenInfo kMeadowScene{"meadow_scene", 0, -7000, 13, 7};
inline constexpr ScreenInfo kGateScene{"gate_scene", 0, -8000, 14, 8};
inline constexpr ScreenInfo kBuyCharacter{"buy_character", 0, -9000, 18, 9};
inline constexpr ScreenInfo kBuySuit{"buy_suit", 0, -10000, 19, 10};
inline constexpr ScreenInfo kMemorialScene{"memorial_scene", 0, -11000, 24, 11};
inline constexpr ScreenInfo kDangoScene{"dango_scene", 0, -12000, 26, 12};
inline constexpr ScreenInfo kForestScene{"forest_scene", 0, -13000, 27, 13};
inline constexpr ScreenInfo kHomeScene{"home_scene", 0, -14000, 28, 14};
inline constexpr ScreenInfo kSpare15{"spare_15", 0, -15000, -1, 15};  // keeps the numbering
inline constexpr ScreenInfo kRoadScene{"road_scene", 0, -16000, 29, 16};
inline constexpr ScreenInfo kMushroomScene{"mushroom_scene", 0, -17000, 32, 17};
inline constexpr ScreenInfo kGorrunScene{"gorrun_scene", 0, -18000, 31, 18};
inline constexpr ScreenInfo kNoInternet{"no_internet", 0, -19000, 34, 19};

// Towns and gates.
inline constexpr ScreenInfo kPresentTown{"present_town", 2000, 0, 2, -1};
inline constexpr ScreenInfo kPastTown{"past_town", 2000, -1000, 25, -1};
inline constexpr ScreenInfo kPresentGate{"present_gate", 2000, -2000, 11, -1};
inline constexpr ScreenInfo kPastGate{"past_gate", 2000, -3000, 33, -1};

// Menus and locations.
inline constexpr ScreenInfo kLanguage{"language", 4000, 0, -1, -1};
inline constexpr ScreenInfo kHome{"home", 4000, -1000, 3, -1};
inline constexpr ScreenInfo kOffice{"office", 4000, -2000, 4, -1};
inline constexpr ScreenInfo kTraining{"training", 4000, -3000, 6, -1};
inline constexpr ScreenInfo kFirstChoice{"first_choice", 4000, -4000, 1, -1};
inline constexpr ScreenInfo kCarousel{"carousel", 4000, -5000, 17, -1};
inline constexpr ScreenInfo kMemorial{"memorial", 4000, -6000, 23, -1};
inline constexpr ScreenInfo kWantedList{"wanted_list", 4000, -7000, 22, -1};
inline constexpr ScreenInfo kFlowers{"flowers", 4000, -8000, 16, -1};

// Advert screens, the duel display and the video screen.
inline constexpr ScreenInfo kCoins{"coins", 6000, 0, 20, -1};
inline constexpr ScreenInfo kPower{"power", 6000, -1000, 21, -1};
inline constexpr ScreenInfo kSigns{"signs", -2000, 0, 15, -1};
inline constexpr ScreenInfo kVideo{"video", -2000, -1000, -1, -1};

inline constexpr std::array kAll = {
    kIntro,       kOfficeScene,  kTrainingScene, kBrothwickScene, kPlazaScene, kShopScene,
    kDrakhalScene, kMeadowScene, kGateScene,     kBuyCharacter,   kBuySuit,    kMemorialScene,
    kDangoScene,  kForestScene,  kHomeScene,     kSpare15,        kRoadScene,  kMushroomScene,
    kGorrunScene, kNoInternet,   kPresentTown,   kPastTown,       kPresentGate, kPastGate,
    kLanguage,    kHome,         kOffice,        kTraining,       kFirstChoice, kCarousel,
    kMemorial,    kWantedList,   kFlowers,       kCoins,          kPower,      kSigns,
    kVideo,
};

// The clips each fade entry must carry (entry 30 belongs to no screen and carries none).
struct FadeClips {
    int entry;
    std::array<std::string_view, 7> clips;  // unused tail entries are empty
};
inline constexpr std::array<FadeClips, 35> kFadeClips = {{
    {0, {"Intro"}},
    {1, {"Firstchoice"}},
    {2, {"Corvane4", "Corvane4_tarvok"}},
    {3, {"Home"}},
    {4, {"Eldrun"}},
    {5, {"Eldrun_quest", "Eldrun_quest2", "Ticco_show"}},
    {6, {"Training", "Training2"}},
    {7, {"Training_quest", "Training_quest2", "Training_quest3", "Training_quest4", "Training_quest_hide",
         "Training_quest_hide2", "Training_quest_osgar"}},
    {8, {"Brothwick"}},
    {9, {"Plaza", "Plaza2", "Plaza_hadrel"}},
    {10, {"Shop"}},
    {11, {"Gate_present", "Gate_present2"}},
    {12, {"Drakhal", "Drakhal2"}},
    {13, {"Meadow", "Meadow2"}},
    {14, {"Gate_quest3", "Gate_quest4", "Gate_wendt_show", "Gate_tarvok_hide"}},
    {15, {"Combo3", "Combo5", "Print"}},
    {16, {"Flowers"}},
    {17, {"Choice"}},
    {18, {"Buy_character", "No_buy_character"}},
    {19, {"Buy_suit", "No_buy_suit"}},
    {20, {"Get_money"}},
    {21, {"Get_skilm3", "Get_skilm4"}},
    {22, {"Vendra", "Vendra2"}},
    {23, {"Memorial"}},
    {24, {"Memorial_quest", "Memorial_quest2"}},
    {25, {"Corvane3", "Corvane3_past"}},
    {26, {"Dango"}},
    {27, {"Forest", "Forest2"}},
    {28, {"Home_quest"}},
    {29, {"Road"}},
    {30, {}},
    {31, {"Gorrun_brothers"}},
    {32, {"Mushroom", "Developer"}},
    {33, {"Gate_past", "Gate_past2"}},
    {34, {"Internet"}},
}};
}  // namespace screens
