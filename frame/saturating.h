// 32-bit sums that stop at the limits instead of wrapping round. A save may hold any 32-bit
// value, and a reward on top of the largest sum must not turn it negative; the same holds for
// the counters that taps move on.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

inline int32_t saturating_add(int32_t a, int32_t b) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} + b, std::numeric_limits<int32_t>::min(),
                                                     std::numeric_limits<int32_t>::max()));
}
