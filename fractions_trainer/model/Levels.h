// What changes with the exercise's level: the band of primes the
// denominators are drawn from, how many fractions there are and their signs,
// the window's size, the level Dovrane is asked at for the least common
// denominator, and what the result numerator is made of. Plain data.
#pragma once

#include <array>
#include <cstdint>

namespace pellix {

inline constexpr int LevelCount = 15;  // levels 0 .. 14

// Dovrane's level for each of ours, when it is asked for the least common
// multiple of the denominators.
inline constexpr std::array<uint8_t, LevelCount> LcmKindOfLevel = {0, 0, 1, 2, 3, 3, 4, 4, 7, 7, 9, 9, 11, 12, 13};

// The consecutive entries of the primes table a level draws from.
struct Band {
    uint8_t size;
    uint8_t start;  // index of the first
};

enum class Sign { Plus, Minus };

// How the result numerator is found from the numerators over the common
// denominator, and how a wrong one is explained.
enum class ResultFamily {
    SameDenominator,    // level 0: a1 + a2
    AddTwo,             // a1 + a2
    SubtractTwo,        // a1 - a2
    AddThree,           // a1 + a2 + a3
    AddTwoSubtractOne,  // a1 + a2 - a3
};

struct LevelInfo {
    Band band;
    int fractions;      // 2 or 3
    Sign firstSign;     // between the first and the second fraction
    Sign secondSign;    // before the third
    int width, height;  // the window's outer size when the exercise starts
    ResultFamily result;
};

// Levels outside 0 .. 14 give level 0's entry.
const LevelInfo& LevelInfoOf(int level);

inline bool ThreeFractions(int level) { return LevelInfoOf(level).fractions == 3; }

}  // namespace pellix
