/*
 * Draws the fractions of one exercise. For levels 1 to 14, a recipe per group of levels fills the
 * prime slots from the level's band in a fixed order. It then copies some slots onto others so
 * that denominators share primes, and redraws every slot while chosen slots coincide. Each
 * denominator is the product of its slots. The numerators are then redrawn together until none is
 * divisible by a prime of its own denominator and the value condition holds. Level 0 draws one
 * denominator for both fractions instead.
 */
#include "Generator.h"

#include <numeric>
#include <utility>

#include "Primes.h"
#include "Runtime.h"

namespace pellix {

namespace {

using DifferenceTest = bool (*)(const FactorSlots&);

uint8_t Slot(const FactorSlots& f, int k) { return f[static_cast<size_t>(k)]; }

// Whether any two of the listed slots hold the same prime; for example, slots 2, 4 and 6 holding
// 3, 5 and 3 give true.
bool AnyTwoEqual(const FactorSlots& f, std::initializer_list<int> slots) {
    for (auto a = slots.begin(); a != slots.end(); ++a)
        for (auto b = a + 1; b != slots.end(); ++b)
            if (Slot(f, *a) == Slot(f, *b)) return true;
    return false;
}

// Whether any slot of the first list holds the same prime as any slot of the second.
bool AnyMeets(const FactorSlots& f, std::initializer_list<int> these, std::initializer_list<int> those) {
    for (int a : these)
        for (int b : those)
            if (Slot(f, a) == Slot(f, b)) return true;
    return false;
}

// How one group of levels builds its denominators.
struct Recipe {
    std::vector<int> levels;
    // The random calls are made in this order, so changing it changes which exercise a given seed
    // yields.
    std::vector<int> draws;                   // in order
    // Applied after every round of draws, so a copied slot always repeats its source's fresh
    // prime.
    std::vector<std::pair<int, int>> copies;  // slot := slot
    std::vector<std::vector<int>> denominators;
    // When true, the whole round is drawn again.
    DifferenceTest drawAgain;
};

// Level 1, for example, draws slots 1, 2 and 3 and copies slot 1 into slot 4. With 2, 3 and 2, the
// denominators are 2 * 3 = 6 and 2 * 2 = 4, and the LCD is 12. The round is redrawn when slot 2
// equals slot 3.
const Recipe kRecipes[] = {
    {{1, 2, 3}, {1, 2, 3}, {{4, 1}}, {{1, 2}, {3, 4}}, [](const FactorSlots& f) { return Slot(f, 2) == Slot(f, 3); }},
    {{4, 5},
     {1, 2, 4, 6},
     {{3, 1}, {5, 1}},
     {{1, 2}, {3, 4}, {5, 6}},
     [](const FactorSlots& f) {
         return AnyTwoEqual(f, {2, 4, 6});
     }},
    {{6, 7},
     {1, 2, 3, 4},
     {{5, 1}, {6, 2}},
     {{1, 2, 3}, {4, 5, 6}},
     [](const FactorSlots& f) { return Slot(f, 3) == Slot(f, 4); }},
    {{8, 9},
     {1, 2, 3, 6, 9},
     {{4, 1}, {5, 2}, {7, 1}, {8, 2}},
     {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}},
     [](const FactorSlots& f) {
         return AnyTwoEqual(f, {3, 6, 9});
     }},
    {{10, 11},
     {1, 2, 3, 6},
     {{4, 1}, {5, 2}, {7, 1}, {8, 3}, {9, 6}},
     {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}},
     [](const FactorSlots& f) {
         return AnyTwoEqual(f, {2, 3, 6});
     }},
    {{12},
     {1, 2, 3, 4, 6, 7, 8},
     {{5, 1}},
     {{1, 2, 3, 4}, {5, 6, 7, 8}},
     [](const FactorSlots& f) {
         return AnyMeets(f, {6, 7, 8}, {2, 3, 4});
     }},
    {{13},
     {1, 2, 3, 4, 7, 8},
     {{5, 1}, {6, 2}},
     {{1, 2, 3, 4}, {5, 6, 7, 8}},
     [](const FactorSlots& f) {
         return AnyMeets(f, {7, 8}, {3, 4});
     }},
    {{14},
     {1, 2, 3, 4, 8},
     {{5, 1}, {6, 2}, {7, 3}},
     {{1, 2, 3, 4}, {5, 6, 7, 8}},
     [](const FactorSlots& f) { return Slot(f, 8) == Slot(f, 4); }},
};

const Recipe& RecipeOf(int level) {
    for (const Recipe& r : kRecipes)
        for (int l : r.levels)
            if (l == level) return r;
    // A level no recipe lists, such as 0, gets the first recipe.
    return kRecipes[0];
}

// A numerator for its denominator, kept modulo 256 as the byte it is.
int32_t DrawNumerator(int32_t denominator) { return (cl::Random(denominator - 1) + 1) % 256; }

bool SharesAListedPrime(int32_t a, int32_t b) {
    // Only primes in the table count; a common factor outside it is not seen.
    for (uint8_t p : common::Primes)
        if (a % p == 0 && b % p == 0) return true;
    return false;
}

// A fitting numerator shares no listed prime with d and, unless it is 1, does not divide d.
bool SameDenominatorNumeratorFits(int32_t a, int32_t d) { return !SharesAListedPrime(a, d) && (a == 1 || d % a != 0); }

Fractions DrawLevelZero(FactorSlots& factors) {
    Fractions f;
    f.count = 2;
    // The one denominator is 5 more than the draw. It is kept in slot 1 so that it goes out with
    // the other factor slots.
    const int32_t d = cl::Random(50) + 5;
    factors[1] = static_cast<uint8_t>(d);
    f.denominators = {d, d, 0};
    do {
        f.numerators[0] = DrawNumerator(d);
        f.numerators[1] = DrawNumerator(d);
    } while (!(SameDenominatorNumeratorFits(f.numerators[0], d) && SameDenominatorNumeratorFits(f.numerators[1], d) &&
               ValueConditionHolds(0, f)));
    return f;
}

void DrawDenominators(const Recipe& recipe, Band band, FactorSlots& factors) {
    do {
        for (int slot : recipe.draws)
            factors[static_cast<size_t>(slot)] =
                common::Primes[static_cast<size_t>(band.start + cl::Random(band.size))];
        for (const auto& [to, from] : recipe.copies) factors[static_cast<size_t>(to)] = Slot(factors, from);
    } while (recipe.drawAgain(factors));
}

// A repeated prime is simply tested twice.
bool DivisibleByAPrimeOf(int32_t numerator, const FactorSlots& factors, const std::vector<int>& slots) {
    for (int slot : slots)
        if (numerator % Slot(factors, slot) == 0) return true;
    return false;
}

}  // namespace

const std::vector<int>& DrawOrderOf(int level) { return RecipeOf(level).draws; }

const std::vector<int>& SlotsOfDenominator(int level, int fraction) {
    return RecipeOf(level).denominators.at(static_cast<size_t>(fraction));
}

bool ValueConditionHolds(int level, const Fractions& f) {
    // Everything over the product of the denominators: at most 625^3 and
    // 255 * 625^2, well inside 64 bits.
    const int64_t d1 = f.denominators[0], d2 = f.denominators[1];
    const int64_t d3 = f.count == 3 ? f.denominators[2] : 1;
    const int64_t whole = d1 * d2 * d3;
    int64_t value = f.numerators[0] * d2 * d3;
    const Sign first = LevelInfoOf(level).firstSign;
    value += (first == Sign::Minus ? -1 : 1) * f.numerators[1] * d1 * d3;
    if (f.count == 3) value += (LevelInfoOf(level).secondSign == Sign::Minus ? -1 : 1) * f.numerators[2] * d1 * d2;
    // For example, 1/2 + 1/3 gives 3 + 2 = 5 over 6 and holds. 1/2 + 1/2 gives 4 over 4 and fails,
    // because exactly 1 is refused.
    return value > 0 && value < whole;
}

int32_t LeastCommonDenominator(const Fractions& f) {
    int32_t lcm = 1;
    // For example, 6 and 4 give 12; a count of 0 would give 1.
    for (int i = 0; i < f.count; ++i) lcm = std::lcm(lcm, f.denominators[static_cast<size_t>(i)]);
    return lcm;
}

DrawnExercise DrawExercise(int level, Band band) {
    DrawnExercise drawn;
    if (level == 0) {
        drawn.fractions = DrawLevelZero(drawn.factors);
        return drawn;
    }
    const Recipe& recipe = RecipeOf(level);
    DrawDenominators(recipe, band, drawn.factors);
    Fractions& f = drawn.fractions;
    f.count = static_cast<int>(recipe.denominators.size());
    for (int i = 0; i < f.count; ++i) {
        int32_t d = 1;
        for (int slot : recipe.denominators[static_cast<size_t>(i)]) d *= Slot(drawn.factors, slot);
        f.denominators[static_cast<size_t>(i)] = d;
    }
    const auto fits = [&] {
        for (int i = 0; i < f.count; ++i)
            if (DivisibleByAPrimeOf(f.numerators[static_cast<size_t>(i)], drawn.factors,
                                    recipe.denominators[static_cast<size_t>(i)]))
                return false;
        return ValueConditionHolds(level, f);
    };
    // All numerators are redrawn together until every one of them fits.
    do {
        for (int i = 0; i < f.count; ++i)
            f.numerators[static_cast<size_t>(i)] = DrawNumerator(f.denominators[static_cast<size_t>(i)]);
    } while (!fits());
    return drawn;
}

}  // namespace pellix
