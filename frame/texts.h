// Ids of the texts that content/texts.toml supplies: every word a screen or notice shows that
// is not dialogue. A "{0}" in a text stands for a number.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "frame/format.h"
#include "frame/ids.h"
#include "platform/layout.h"

namespace texts {

// Nothing ties these constants to kFixed below: an id added here and not entered there still
// compiles, but the content check's list lacks it. Each one views a string literal, so it stays
// valid for the whole run and may be kept without a copy.
inline constexpr std::string_view kOutfitBlack = "outfit.black";
inline constexpr std::string_view kYes = "offer.yes";
inline constexpr std::string_view kNo = "offer.no";
inline constexpr std::string_view kClearly = "offer.clearly";
inline constexpr std::string_view kHeroAsk = "offer.hero_ask";
inline constexpr std::string_view kPriceTail = "offer.price_tail";
inline constexpr std::string_view kHeroRefusal = "offer.hero_refusal";
inline constexpr std::string_view kInDevelopment = "offer.in_development";
inline constexpr std::string_view kSuitAsk = "offer.suit_ask";
inline constexpr std::string_view kSuitRefusal = "offer.suit_refusal";
inline constexpr std::string_view kCoinsWaiting = "coins.waiting";
inline constexpr std::string_view kCoinsReady = "coins.ready";
inline constexpr std::string_view kCoinsBack = "coins.back";
inline constexpr std::string_view kPowerWaiting = "power.waiting";
inline constexpr std::string_view kPowerReady = "power.ready";
inline constexpr std::string_view kPowerAtCap = "power.at_cap";
inline constexpr std::string_view kPowerBack = "power.back";
inline constexpr std::string_view kNoNet1 = "notice.no_net.1";
inline constexpr std::string_view kNoNet2 = "notice.no_net.2";
inline constexpr std::string_view kRewardReceived = "notice.received";
inline constexpr std::string_view kChangeHero = "home.change_hero";
inline constexpr std::string_view kGetCoins = "home.get_coins";
inline constexpr std::string_view kGoOut = "home.go_out";
inline constexpr std::string_view kToPresent = "town.to_present";
inline constexpr std::string_view kOfficeMission = "office.mission";
inline constexpr std::string_view kBook = "office.book";
inline constexpr std::string_view kTrainingMission = "training.mission";
inline constexpr std::string_view kTrain = "training.train";
inline constexpr std::string_view kToPast = "memorial.to_past";
inline constexpr std::string_view kLeave = "memorial.leave";
// Book_vendra puts the target's reward into this text and appends it directly to the target's
// name, adding nothing between the two. Any space or line break there has to come from the texts
// themselves.
inline constexpr std::string_view kWantedReward = "wanted.reward";
// Shown by the desktop's house advert around its countdown.
inline constexpr std::string_view kAdvertRewardIn = platform::kAdvertRewardIn;
// The advert ids are defined on the platform side and only aliased here, so a string changed there
// reaches kFixed too.
inline constexpr std::string_view kAdvertEndsIn = platform::kAdvertEndsIn;
inline constexpr std::string_view kAdvertRewardReady = platform::kAdvertRewardReady;

// The fixed ids above, for the content check.
inline constexpr std::array kFixed = {kOutfitBlack, kYes, kNo, kClearly, kHeroAsk, kPriceTail, kHeroRefusal, kInDevelopment, kSuitAsk, kSuitRefusal, kCoinsWaiting, kCoinsReady, kCoinsBack, kPowerWaiting, kPowerReady, kPowerAtCap, kPowerBack, kNoNet1, kNoNet2, kRewardReceived, kChangeHero, kGetCoins, kGoOut, kToPresent, kOfficeMission, kBook, kTrainingMission, kTrain, kToPast, kLeave, kWantedReward, kAdvertRewardIn, kAdvertEndsIn, kAdvertRewardReady};

// Each hero's powers on the training screen: three for heroes 1 to 3, four for 4 and 5.
struct HeroPowers {
    std::string_view hero;
    int count;
};
// The size is fixed at five: a sixth entry would not compile, while a missing one would leave an
// empty hero with a count of 0.
inline constexpr std::array<HeroPowers, 5> kPowers = {{
    {ids::kVelko, 3}, {ids::kDrenn, 3}, {ids::kTamsa, 3}, {ids::kTarvok, 4}, {ids::kBelcor, 4}}};

// Builds the id of one power's text: hero "abc" and n 2 give "power.abc.2". The second dot keeps
// these ids distinct from fixed ones such as "power.ready". Neither argument is checked against
// kPowers, so the caller keeps n in range. The result is a new string; a view of it must not
// outlive it.
inline std::string power(std::string_view hero, int n) {
    return "power." + std::string(hero) + "." + std::to_string(n);
}

using ::with_number;

}  // namespace texts
