// Uniform random integers from a seeded engine, so a run can be repeated with the same seed.
#pragma once

#include <random>

#include "platform/random.h"

namespace platform {

class SeededRandom : public Random {
public:
    explicit SeededRandom(unsigned seed) : engine_(seed) {}
    int range(int min, int max_exclusive) override {
        if (max_exclusive <= min) return min;
        return std::uniform_int_distribution<int>(min, max_exclusive - 1)(engine_);
    }

private:
    std::mt19937 engine_;
};

}  // namespace platform
