// The string states the game compares, named once. The save file and the fields keep their
// plain strings, so an unknown value still falls through every test as the rules say.
#pragma once

#include <string_view>

namespace ids {
// Heroes, the group of the first three during their joint chapter, and no hero yet.
inline constexpr std::string_view kVelko = "velko", kDrenn = "drenn", kTamsa = "tamsa", kTarvok = "tarvok",
                                  kBelcor = "belcor", kTrivex = "trivex", kNone = "none";
// Languages.
inline constexpr std::string_view kRus = "rus", kEng = "eng", kPortu = "portu";
// Hero status.
inline constexpr std::string_view kBlock = "block", kOpen = "open";
// Periods and tarvok's condition.
inline constexpr std::string_view kPresent = "present", kPast = "past", kAdult = "adult", kChild = "child";
// drenn's outfit ("none" is kNone).
inline constexpr std::string_view kBlack = "black";
// belcor's errand.
inline constexpr std::string_view kAccess = "access", kSuccess = "success", kDone = "done";
// The wanted-list duel's result ("none" is kNone, "success" kSuccess).
inline constexpr std::string_view kFail = "fail", kSuccess2 = "success2", kFail2 = "fail2";
}  // namespace ids
