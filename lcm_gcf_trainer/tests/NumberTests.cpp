// Drawing the numbers: the order of the draws, the copied slots and the
// redraw test of each level group with scripted draws; over many seeds, the
// primes the numbers share; and the factor slots given on the command line.
#include <gtest/gtest.h>

#include <numeric>

#include "DovraneFixture.h"
#include "Numbers.h"

namespace dovrane::testing {
namespace {

DrawnNumbers Draw(int level, const std::vector<String>& args = {"LCM", "0", "SOUND"}) {
    const LevelInfo& info = LevelInfoOf(level);
    return DrawNumbers(level, Band{info.bandSize, info.bandStart}, args);
}

std::vector<int> SlotValues(const DrawnNumbers& d, int count) {
    return std::vector<int>(d.factors.begin() + 1, d.factors.begin() + 1 + count);
}

struct ScriptCase {
    int level;
    std::vector<int> draws;    // the first pass fails the level's test
    std::vector<int> factors;  // F1 .. after the second pass
    std::vector<int> numbers;
};

void PrintTo(const ScriptCase& c, std::ostream* out) { *out << "level " << c.level; }

class ScriptedDraws : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptedDraws, DrawCopyAndRedrawInTheLevelsOrder) {
    const ScriptCase& c = GetParam();
    cl::ScriptRandom(c.draws);
    const DrawnNumbers d = Draw(c.level);
    EXPECT_EQ(cl::ScriptedRandomLeft(), 0u) << "every scripted draw is used, no more";
    EXPECT_EQ(SlotValues(d, static_cast<int>(c.factors.size())), c.factors);
    EXPECT_EQ(d.numbers, c.numbers);
}

INSTANTIATE_TEST_SUITE_P(EveryLevelGroup, ScriptedDraws,
                         ::testing::Values(
                             // 0-2: F1 F2 F3, F4 := F1; redrawn while the numbers are equal.
                             ScriptCase{0, {0, 1, 1, 0, 0, 1}, {2, 2, 3, 2}, {4, 6}},
                             ScriptCase{2, {3, 0, 0, 3, 0, 1}, {13, 5, 7, 13}, {65, 91}},
                             // 3, 5: F1 F2 F4 F6, F3 := F5 := F1; no two numbers equal.
                             ScriptCase{3, {0, 1, 1, 2, 0, 1, 2, 0}, {2, 3, 2, 5, 2, 2}, {6, 10, 4}},
                             // 4, 6: F1 .. F4, F5 := F1, F6 := F2.
                             ScriptCase{4, {0, 0, 1, 1, 0, 0, 1, 2}, {2, 2, 3, 5, 2, 2}, {12, 20}},
                             // 7, 8: F1 F2 F3 F6 F9, F4 F5 and F7 F8 := F1 F2; F3, F6, F9 all differ.
                             ScriptCase{7, {0, 1, 2, 2, 0, 0, 1, 2, 1, 0}, {2, 3, 5, 2, 3, 3, 2, 3, 2}, {30, 18, 12}},
                             // 9, 10: F1 F2 F3 F6, F4 F5 := F1 F2, F7 F8 F9 := F1 F3 F6; F2, F3, F6 all differ.
                             ScriptCase{9, {0, 0, 0, 1, 0, 1, 2, 0}, {2, 3, 5, 2, 3, 2, 2, 5, 2}, {30, 12, 20}},
                             // 11: F1 .. F4 F6 F7 F8, F5 := F1; none of F6 F7 F8 in F2 F3 F4.
                             ScriptCase{
                                 11, {0, 0, 1, 1, 0, 2, 2, 0, 1, 1, 2, 0, 0, 0}, {2, 3, 3, 5, 2, 2, 2, 2}, {90, 16}},
                             // 12: F1 .. F4 F7 F8, F5 F6 := F1 F2; F7 and F8 not in F3 F4.
                             ScriptCase{12, {0, 1, 2, 2, 2, 0, 0, 1, 2, 2, 0, 0}, {2, 3, 5, 5, 2, 3, 2, 2}, {150, 24}},
                             // 13: F1 .. F4 F8, F5 F6 F7 := F1 F2 F3; F8 differs from F4.
                             ScriptCase{13, {0, 0, 0, 1, 1, 0, 0, 0, 1, 2}, {2, 2, 2, 3, 2, 2, 2, 5}, {24, 40}},
                             // 14: F1 F2 F3, F4 from the next band, copies, then F8 F9 F10.
                             ScriptCase{14, {0, 1, 1, 1, 0, 0, 1}, {2, 3, 3, 7, 2, 3, 3, 2, 2, 3}, {126, 216}}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// ---- over many seeds -------------------------------------------------------------------

int Gcd(const std::vector<int>& numbers) {
    return std::accumulate(numbers.begin(), numbers.end(), 0, [](int a, int b) { return std::gcd(a, b); });
}
int Lcm(const std::vector<int>& numbers) {
    return std::accumulate(numbers.begin(), numbers.end(), 1, [](int a, int b) { return std::lcm(a, b); });
}
int Product(const FactorSlots& f, std::initializer_list<int> which) {
    int p = 1;
    for (int s : which) p *= f[static_cast<size_t>(s)];
    return p;
}

class Sharing : public ::testing::TestWithParam<int> {};

TEST_P(Sharing, TheNumbersShareTheirPrimesByConstruction) {
    const int level = GetParam();
    const LevelInfo& info = LevelInfoOf(level);
    const int shared[LevelCount] = {1, 1, 1, 1, 2, 1, 2, 2, 2, 1, 1, 1, 2, 3, 3};
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        cl::RandSeed(seed);
        const DrawnNumbers d = Draw(level);
        const FactorSlots& f = d.factors;
        const std::vector<int>& n = d.numbers;
        SCOPED_TRACE("seed " + std::to_string(seed));
        ASSERT_EQ(static_cast<int>(n.size()), NumberCount(level));
        for (size_t i = 0; i < n.size(); ++i)
            for (size_t j = i + 1; j < n.size(); ++j) EXPECT_NE(n[i], n[j]);
        // Every prime is one of the band's (at level 14 F4 comes from the next band).
        for (int s = 1; s <= TreeChipCount(level); ++s) {
            const int offset = level == 14 && s == 4 ? info.bandSize : 0;
            const auto first = Primes.begin() + info.bandStart + offset;
            EXPECT_NE(std::find(first, first + info.bandSize, f[static_cast<size_t>(s)]), first + info.bandSize)
                << "F" << s;
        }
        // All the numbers share the first slots, and nothing else.
        int sharedProduct = 1;
        for (int s = 1; s <= shared[level]; ++s) sharedProduct *= f[static_cast<size_t>(s)];
        EXPECT_EQ(Gcd(n), sharedProduct);
        // The answer row has a place for every prime factor of the answer.
        EXPECT_EQ(static_cast<int>(PrimeFactors(Lcm(n)).size()), AnswerFactorCount(level, Topic::Lcm));
        EXPECT_EQ(static_cast<int>(PrimeFactors(Gcd(n)).size()), AnswerFactorCount(level, Topic::Gcf));
        if (level == 9 || level == 10) {
            EXPECT_EQ(std::gcd(n[0], n[1]), Product(f, {1, 2}));
            EXPECT_EQ(std::gcd(n[0], n[2]), Product(f, {1, 3}));
            EXPECT_EQ(std::gcd(n[1], n[2]), Product(f, {1, 6}));
        }
        if (level == 14) {
            EXPECT_EQ(PrimeFactors(n[1]).size(), 6u);
            EXPECT_TRUE(f[4] == 5 || f[4] == 7);
            EXPECT_NE(n[1] % f[4], 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, Sharing, ::testing::Range(0, LevelCount));

// ---- factor slots from the command line ------------------------------------------------

struct SlotCase {
    int level;
    std::vector<String> args;
    bool taken;  // the numbers are the arguments' (else drawn)
    std::vector<int> numbers;
};

// The level and the slots as given, e.g. "level 0 slots 2 2 3 0 0 0 0 0 0".
void PrintTo(const SlotCase& c, std::ostream* out) {
    *out << "level " << c.level << " slots";
    for (size_t i = 1; i < c.args.size(); ++i) *out << ' ' << c.args[i];
}

class CommandLineSlots : public ::testing::TestWithParam<SlotCase> {};

TEST_P(CommandLineSlots, AreTakenOnlyWhenAllArePrimesOfTheBandAndPassTheTest) {
    const SlotCase& c = GetParam();
    // Draws of the first prime of the band, then of the second, make the
    // numbers of a drawn exercise recognisable.
    std::vector<int> draws(40, 0);
    for (size_t i = 1; i < draws.size(); i += 2) draws[i] = 1;
    cl::ScriptRandom(draws);
    const DrawnNumbers d = Draw(c.level, c.args);
    EXPECT_EQ(cl::ScriptedRandomLeft() == draws.size(), c.taken);
    if (c.taken) {
        EXPECT_EQ(d.numbers, c.numbers);
    }
}

std::vector<String> Args(const String& level, std::vector<String> factorSlots) {
    std::vector<String> args = {"LCM", level, "SOUND"};
    args.insert(args.end(), factorSlots.begin(), factorSlots.end());
    return args;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineSlots,
    ::testing::Values(SlotCase{0, Args("0", {"2", "2", "3", "0", "0", "0", "0", "0", "0"}), true, {4, 6}},
                      // 6 and 6 fail the test: drawn instead.
                      SlotCase{0, Args("0", {"2", "3", "3", "0", "0", "0", "0", "0", "0"}), false, {}},
                      SlotCase{0, Args("0", {"3", "2", "2", "0", "0", "0", "0", "0", "0"}), false, {}},
                      // A 0, a prime outside the band, or a value outside a byte: drawn.
                      SlotCase{0, Args("0", {"2", "0", "3"}), false, {}},
                      SlotCase{0, Args("0", {"2", "5", "3"}), false, {}},
                      SlotCase{0, Args("0", {"258", "2", "3"}), false, {}},
                      // Fewer arguments than the level reads: drawn.
                      SlotCase{0, Args("0", {"2", "2"}), false, {}},
                      SlotCase{3, Args("3", {"2", "3", "0", "5", "0", "2", "0", "0", "0"}), true, {6, 10, 4}},
                      SlotCase{7, Args("7", {"2", "3", "5", "0", "0", "3", "0", "0", "2"}), true, {30, 18, 12}},
                      SlotCase{12, Args("12", {"2", "3", "5", "2", "0", "0", "3", "3", "0"}), true, {60, 54}},
                      // State.Level 14 never reads them.
                      SlotCase{14, Args("14", {"2", "2", "2", "5", "0", "0", "0", "2", "3"}), false, {}}));

TEST(CommandLineSlotsThatAreNoNumber, RaiseTheConversionError) {
    EXPECT_THROW(Draw(0, Args("0", {"2", "two", "3"})), cl::EConvertError);
}

}  // namespace
}  // namespace dovrane::testing
