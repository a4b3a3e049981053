// Drawing the exercise: two or three fractions whose denominators are small
// products of primes with some factors in common, so that the least common
// denominator has to be worked out. Plain functions over the one random
// generator; no window.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Levels.h"

namespace pellix {

// The prime factors of the denominators, Factors[1] .. Factors[9] (index 0
// unused). Level 0 keeps its common denominator in Factors[1]; slots a
// level does not use stay 0.
using FactorSlots = std::array<uint8_t, 10>;

inline constexpr int MaxFractions = 3;

struct Fractions {
    int count = 0;  // 2 or 3
    // Numerators are kept modulo 256 when drawn; denominators are whole
    // numbers (up to 625).
    std::array<int32_t, MaxFractions> numerators{};
    std::array<int32_t, MaxFractions> denominators{};
};

struct DrawnExercise {
    FactorSlots factors{};
    Fractions fractions;
};

// Draws the fractions of a level (0 .. 14) from the band's primes in the
// order the level draws them, until the denominators differ as the level
// wants; then the numerators, until none shares a prime with its own
// denominator and the value condition holds.
DrawnExercise DrawExercise(int level, Band band);

// The slots a level 1 .. 14 draws, in the order it draws them.
const std::vector<int>& DrawOrderOf(int level);

// The slots whose product is denominator i (0-based) at a level 1 .. 14.
const std::vector<int>& SlotsOfDenominator(int level, int fraction);

// The value condition, compared in whole numbers: a sum below 1 (exactly 1
// refused); at level 7 a difference above 0; at levels 5, 9 and 11 a
// result above 0 and below 1. Level 0's sum is below 1 as well.
bool ValueConditionHolds(int level, const Fractions& f);

// The least common multiple of the denominators.
int32_t LeastCommonDenominator(const Fractions& f);

}  // namespace pellix
