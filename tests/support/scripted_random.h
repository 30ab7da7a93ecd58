#pragma once

#include "core/random.h"

#include <deque>

namespace quaddig::testing {

// A random source whose draws a test writes down in advance. Once the script is used up it goes
// on with a fixed-seed generator, so that a test needs to script only the draws it looks at.
class ScriptedRandom final : public RandomSource {
public:
    // The next draw below `k` gives `value`.
    ScriptedRandom& thenDraw(int value, int k)
    {
        reals_.push_back((value + 0.5) / k);
        return *this;
    }
    // The next slot draw over `slotCount` slots gives `slot`.
    ScriptedRandom& thenSlot(int slot, int slotCount) { return thenDraw(slot - 1, slotCount); }

    double nextReal() override
    {
        ++drawCount;
        if (reals_.empty())
            return afterScript_.nextReal();
        const double real = reals_.front();
        reals_.pop_front();
        return real;
    }
    void seedFromClock() override { ++seedCount; }

    bool scriptUsedUp() const { return reals_.empty(); }

    int drawCount = 0;
    int seedCount = 0;

private:
    std::deque<double> reals_;
    FixedSeedRandom afterScript_{20261216};
};

} // namespace quaddig::testing
