// Uniform random integers.
#pragma once

namespace platform {

class Random {
public:
    virtual ~Random() = default;
    // A uniform integer in [min, max_exclusive).
    virtual int range(int min, int max_exclusive) = 0;
};

}  // namespace platform
