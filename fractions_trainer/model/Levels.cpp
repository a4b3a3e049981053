/*
 * One row per level, 0 to 14, read through LevelInfoOf: the prime band, the fraction count, the
 * signs, the starting window size and the result family.
 */
#include "Levels.h"

namespace pellix {

namespace {

using S = Sign;
using R = ResultFamily;

constexpr Band kSmallPrimes = {3, 0};  // 2, 3, 5

// Levels 1 to 3 slide a window over the primes table: two entries from the first, three from the
// second, four from the third. Every other level draws from the first three.
const LevelInfo kLevels[LevelCount] = {
    /*  0 */ {kSmallPrimes, 2, S::Plus, S::Plus, 450, 160, R::SameDenominator},
    /*  1 */ {{2, 0}, 2, S::Plus, S::Plus, 450, 220, R::AddTwo},
    /*  2 */ {{3, 1}, 2, S::Plus, S::Plus, 450, 220, R::AddTwo},
    /*  3 */ {{4, 2}, 2, S::Plus, S::Plus, 450, 220, R::AddTwo},
    /*  4 */ {kSmallPrimes, 3, S::Plus, S::Plus, 520, 270, R::AddThree},
    /*  5 */ {kSmallPrimes, 3, S::Plus, S::Minus, 520, 270, R::AddTwoSubtractOne},
    /*  6 */ {kSmallPrimes, 2, S::Plus, S::Plus, 450, 220, R::AddTwo},
    /*  7 */ {kSmallPrimes, 2, S::Minus, S::Plus, 450, 220, R::SubtractTwo},
    /*  8 */ {kSmallPrimes, 3, S::Plus, S::Plus, 520, 270, R::AddThree},
    /*  9 */ {kSmallPrimes, 3, S::Plus, S::Minus, 520, 270, R::AddTwoSubtractOne},
    /* 10 */ {kSmallPrimes, 3, S::Plus, S::Plus, 520, 270, R::AddThree},
    /* 11 */ {kSmallPrimes, 3, S::Plus, S::Minus, 520, 270, R::AddTwoSubtractOne},
    /* 12 */ {kSmallPrimes, 2, S::Plus, S::Plus, 450, 220, R::AddTwo},
    /* 13 */ {kSmallPrimes, 2, S::Plus, S::Plus, 450, 220, R::AddTwo},
    /* 14 */ {kSmallPrimes, 2, S::Plus, S::Plus, 450, 220, R::AddTwo},
};

}  // namespace

// Out-of-range levels read row 0 instead of reading past the table.
const LevelInfo& LevelInfoOf(int level) { return kLevels[level >= 0 && level < LevelCount ? level : 0]; }

}  // namespace pellix
