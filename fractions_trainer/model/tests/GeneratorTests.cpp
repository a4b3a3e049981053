// Drawing the exercise: one exact exercise per group of levels from
// scripted draws (with its request to Dovrane), and over many seeds the
// rules every exercise keeps.
#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <set>

#include "Generator.h"
#include "Levels.h"
#include "StepRules.h"

#include "Primes.h"

namespace pellix::testing {
namespace {

using cl::String;

DrawnExercise Draw(int level) { return DrawExercise(level, LevelInfoOf(level).band); }

struct ScriptCase {
    int level;
    std::vector<int> draws;  // includes at least one refused draw
    std::vector<int> numerators, denominators;
    const char* request;
};

void PrintTo(const ScriptCase& c, std::ostream* out) { *out << "level " << c.level; }

class ScriptedDraws : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptedDraws, GiveTheExactExerciseAndRequest) {
    const ScriptCase& c = GetParam();
    cl::ScriptRandom(c.draws);
    ExerciseState s;
    s.Level = c.level;
    s.SoundMode = "SOUND";
    StartExercise(s, Draw(c.level));
    EXPECT_EQ(cl::ScriptedRandomLeft(), 0u) << "every scripted draw is used, no more";
    ASSERT_EQ(s.Shown.count, static_cast<int>(c.numerators.size()));
    for (int i = 0; i < s.Shown.count; ++i) {
        EXPECT_EQ(s.Shown.numerators[static_cast<size_t>(i)], c.numerators[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(s.Shown.denominators[static_cast<size_t>(i)], c.denominators[static_cast<size_t>(i)]) << i;
    }
    EXPECT_EQ(s.NoMistakes, 1);
    if (c.level > 0) {
        EXPECT_EQ(LcdRequest(s), c.request);
    } else {
        EXPECT_EQ(s.Factors[1], c.denominators[0]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryLevelGroup, ScriptedDraws,
    ::testing::Values(
        // 0: D = 12; 2/12 shares a prime with 12 and is drawn again with its partner.
        ScriptCase{0, {7, 1, 4, 0, 4}, {1, 5}, {12, 12}, ""},
        ScriptCase{1, {0, 0, 1, 0, 0}, {1, 1}, {4, 6}, "LCM 0 SOUND 2 2 3 2 0 0 0 0 0"},
        // 2: 3 5 5 has F2 = F3 and is drawn again.
        ScriptCase{2, {0, 1, 1, 0, 1, 2, 1, 3}, {2, 4}, {15, 21}, "LCM 1 SOUND 3 5 7 3 0 0 0 0 0"},
        // 5: F2 = F4 drawn again; 1/4 + 1/6 - 9/10 is below 0 and drawn again.
        ScriptCase{
            5, {0, 1, 1, 2, 0, 0, 1, 2, 0, 0, 8, 2, 0, 2}, {3, 1, 3}, {4, 6, 10}, "LCM 3 SOUND 2 2 2 3 2 5 0 0 0"},
        ScriptCase{7, {0, 1, 2, 2, 0, 1, 2, 0, 6, 0}, {7, 1}, {30, 12}, "LCM 4 SOUND 2 3 5 2 2 3 0 0 0"},
        ScriptCase{9, {0, 1, 2, 2, 1, 0, 0, 1, 2, 0, 4, 2, 0}, {5, 3, 1}, {12, 20, 8}, "LCM 7 SOUND 2 2 3 2 2 5 2 2 2"},
        ScriptCase{11, {0, 1, 1, 0, 0, 0, 1, 2, 6, 0, 6}, {7, 1, 7}, {12, 20, 30}, "LCM 9 SOUND 2 2 3 2 2 5 2 3 5"},
        // 12: the first numerator 256 wraps to 0 and is drawn again; 257 wraps to 1.
        ScriptCase{12, {2, 2, 2, 2, 1, 1, 1, 255, 0, 256, 0}, {1, 1}, {625, 135}, "LCM 11 SOUND 5 5 5 5 5 3 3 3 0"},
        ScriptCase{13, {0, 0, 0, 1, 1, 2, 0, 0, 0, 1, 2, 2, 0, 2}, {1, 3}, {24, 100}, "LCM 12 SOUND 2 2 2 3 2 2 5 5 0"},
        ScriptCase{14, {0, 0, 1, 2, 2, 0, 0, 1, 2, 1, 6, 4}, {7, 5}, {60, 36}, "LCM 13 SOUND 2 2 3 5 2 2 3 3 0"}));

// ---- over many seeds ------------------------------------------------------------------

// The slots a level fills, the others stay 0.
const std::vector<int>& UsedSlots(int level) {
    static const std::vector<std::vector<int>> used = {
        {1},
        {1, 2, 3, 4},
        {1, 2, 3, 4},
        {1, 2, 3, 4},
        {1, 2, 3, 4, 5, 6},
        {1, 2, 3, 4, 5, 6},
        {1, 2, 3, 4, 5, 6},
        {1, 2, 3, 4, 5, 6},
        {1, 2, 3, 4, 5, 6, 7, 8, 9},
        {1, 2, 3, 4, 5, 6, 7, 8, 9},
        {1, 2, 3, 4, 5, 6, 7, 8, 9},
        {1, 2, 3, 4, 5, 6, 7, 8, 9},
        {1, 2, 3, 4, 5, 6, 7, 8},
        {1, 2, 3, 4, 5, 6, 7, 8},
        {1, 2, 3, 4, 5, 6, 7, 8},
    };
    return used[static_cast<size_t>(level)];
}

// The slots the level's denominators must differ in, as the level says.
bool Differs(int level, const FactorSlots& f) {
    const auto F = [&](int k) { return f[static_cast<size_t>(k)]; };
    switch (level) {
        case 1:
        case 2:
        case 3: return F(2) != F(3);
        case 4:
        case 5: return F(2) != F(4) && F(2) != F(6) && F(4) != F(6);
        case 6:
        case 7: return F(3) != F(4);
        case 8:
        case 9: return F(3) != F(6) && F(3) != F(9) && F(6) != F(9);
        case 10:
        case 11: return F(2) != F(3) && F(2) != F(6) && F(3) != F(6);
        case 12:
            for (int a : {6, 7, 8})
                for (int b : {2, 3, 4})
                    if (F(a) == F(b)) return false;
            return true;
        case 13: return F(7) != F(3) && F(7) != F(4) && F(8) != F(3) && F(8) != F(4);
        case 14: return F(8) != F(4);
    }
    return true;
}

// The value as an exact fraction over the denominators' product.
std::pair<long long, long long> Value(int level, const Fractions& f) {
    long long num = 0, den = 1;
    for (int i = 0; i < f.count; ++i) den *= f.denominators[static_cast<size_t>(i)];
    for (int i = 0; i < f.count; ++i) {
        const bool minus = (level == 7 && i == 1) || ((level == 5 || level == 9 || level == 11) && i == 2);
        num += (minus ? -1 : 1) * f.numerators[static_cast<size_t>(i)] * (den / f.denominators[static_cast<size_t>(i)]);
    }
    return {num, den};
}

class EveryLevel : public ::testing::TestWithParam<int> {};

TEST_P(EveryLevel, KeepsItsRulesOverManySeeds) {
    const int level = GetParam();
    const Band band = LevelInfoOf(level).band;
    std::set<uint8_t> bandPrimes;
    for (int i = 0; i < band.size; ++i) bandPrimes.insert(common::Primes[static_cast<size_t>(band.start + i)]);
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        cl::RandSeed(seed);
        const DrawnExercise d = Draw(level);
        const Fractions& f = d.fractions;
        SCOPED_TRACE("seed " + std::to_string(seed));
        ASSERT_EQ(f.count, LevelInfoOf(level).fractions);
        for (int k = 1; k <= 9; ++k) {
            const bool used = std::count(UsedSlots(level).begin(), UsedSlots(level).end(), k) > 0;
            const uint8_t slot = d.factors[static_cast<size_t>(k)];
            if (!used) {
                EXPECT_EQ(slot, 0) << "slot " << k;
            } else if (level > 0) {
                EXPECT_TRUE(bandPrimes.count(slot)) << "slot " << k;
            }
        }
        for (int i = 0; i < f.count; ++i) {
            const int32_t a = f.numerators[static_cast<size_t>(i)], den = f.denominators[static_cast<size_t>(i)];
            EXPECT_GE(a, 1);
            EXPECT_LE(a, 255);
            EXPECT_LT(a, den);
            if (level == 0) {
                EXPECT_EQ(std::gcd(a, den), 1);
                continue;
            }
            int product = 1;
            for (int slot : SlotsOfDenominator(level, i)) {
                const int p = d.factors[static_cast<size_t>(slot)];
                product *= p;
                EXPECT_NE(a % p, 0) << "numerator " << a << " and its denominator's prime " << p;
            }
            EXPECT_EQ(den, product) << "denominator " << i;
        }
        if (level > 0) {
            EXPECT_TRUE(Differs(level, d.factors));
        }
        const auto [num, den] = Value(level, f);
        EXPECT_GT(num, 0);
        EXPECT_LT(num, den) << "a result of 1 or more";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, ::testing::Range(0, LevelCount));

TEST(Generator, LevelZeroDrawsOneDenominatorFrom5To54AndLevelOneFourPairs) {
    std::set<int> zero;
    std::set<std::pair<int, int>> one;
    for (uint32_t seed = 1; seed <= 3000; ++seed) {
        cl::RandSeed(seed);
        const Fractions f0 = Draw(0).fractions;
        EXPECT_EQ(f0.denominators[0], f0.denominators[1]);
        zero.insert(f0.denominators[0]);
        const Fractions f1 = Draw(1).fractions;
        one.insert({f1.denominators[0], f1.denominators[1]});
    }
    EXPECT_EQ(*zero.begin(), 5);
    EXPECT_EQ(*zero.rbegin(), 54);
    EXPECT_EQ(one, (std::set<std::pair<int, int>>{{4, 6}, {6, 4}, {6, 9}, {9, 6}}));
}

TEST(Generator, TheLeastCommonDenominatorOfLevel12ReachesFiveDigits) {
    int largest = 0;
    for (uint32_t seed = 1; seed <= 2000; ++seed) {
        cl::RandSeed(seed);
        largest = std::max(largest, LeastCommonDenominator(Draw(12).fractions));
    }
    EXPECT_GE(largest, 10000);
}

}  // namespace
}  // namespace pellix::testing
