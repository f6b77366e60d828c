// The two advert unit identifiers, settings of the build (CMake cache variables; test units by
// default). They select the account's units and are never logged or shown.
#pragma once

#ifndef CORVANE_REWARDED_UNIT
#define CORVANE_REWARDED_UNIT "test-rewarded-unit"
#endif
#ifndef CORVANE_INTERSTITIAL_UNIT
#define CORVANE_INTERSTITIAL_UNIT "test-interstitial-unit"
#endif

inline constexpr const char* kRewardedUnit = CORVANE_REWARDED_UNIT;
inline constexpr const char* kInterstitialUnit = CORVANE_INTERSTITIAL_UNIT;
