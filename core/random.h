#pragma once

#include "codes.h"
#include "short_text.h"

#include <cstdint>
#include <random>

namespace quaddig {

// Where every draw of the game comes from: one generator for the whole run. Tests hand in a
// scripted source to make draws exact.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // The next uniformly distributed real r with 0 <= r < 1.
    virtual double nextReal() = 0;
    virtual void seedFromClock() = 0;
};

// The program's generator, seeded from the clock at the moments that the game asks for.
class ClockSeededRandom final : public RandomSource {
public:
    double nextReal() override;
    void seedFromClock() override;

private:
    std::mt19937_64 engine_;
};

// The same generator with the clock taken out, for runs that must repeat: it starts from `seed`,
// and each seeding "from the clock" takes the next seed of a row that is the same in every run.
class FixedSeedRandom final : public RandomSource {
public:
    explicit FixedSeedRandom(std::uint64_t seed) : seed_(seed), engine_(seed) {}

    double nextReal() override;
    void seedFromClock() override { engine_.seed(seed_ + ++seedings_); }

private:
    std::uint64_t seed_;
    std::uint64_t seedings_ = 0;
    std::mt19937_64 engine_;
};

// The integer part of r * k: 0 to k - 1.
int drawBelow(RandomSource& random, int k);
// The integer part of r * n + 1: a slot from 1 to n, and 1 when n is 0.
int slotDraw(RandomSource& random, int slotCount);

// ramdom of Quaddig: a first guess of four different digits, read from the decimal text of a
// draw below 10000 with missing digits taken as 0, drawn again until its digits differ. Never
// begins with 0; codes ending in 0 come twice as often as the rest.
Code ramdomDistinctDigits(RandomSource& random);
// ramdom of Quaddig2: seeds the generator, then reads one draw as above, with no redraw.
Code ramdomAnyDigits(RandomSource& random);

// bik011 of Quaddig: seeds the generator and draws four different digits, uniformly.
ShortText bik011DistinctDigits(RandomSource& random);
// bik011 of Quaddig2: seeds the generator and draws any four digits, uniformly.
ShortText bik011AnyDigits(RandomSource& random);

// ramdom1, ramdom2 and ramdom3: the next guess, drawn from slots 1 to `count` of `list` until
// it differs from `guess`, at most 200 draws; after 200 misses the guess stays as it was.
Code pickNextGuess(RandomSource& random, const CodeList& list, int count, Code guess);

} // namespace quaddig
