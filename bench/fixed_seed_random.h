#pragma once

#include "core/random.h"

#include <cstdint>
#include <random>

namespace quaddig {

// The program's generator with the clock taken out: the run starts from `seed`, and every seeding
// "from the clock" takes the next seed of a row that repeats from run to run.
class FixedSeedRandom final : public RandomSource {
public:
    explicit FixedSeedRandom(std::uint64_t seed) : seed_(seed), engine_(seed) {}

    double nextReal() override { return double(engine_() >> 11) * 0x1.0p-53; }
    void seedFromClock() override { engine_.seed(seed_ + ++seedings_); }

private:
    std::uint64_t seed_;
    std::uint64_t seedings_ = 0;
    std::mt19937_64 engine_;
};

} // namespace quaddig
