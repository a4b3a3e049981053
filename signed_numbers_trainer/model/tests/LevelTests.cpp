// The drawing of the numbers: every level and variant over many seeds keeps
// its ranges and its acceptance rule, and the numbers of the command line
// are taken only when they fit.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Levels.h"

namespace sarnoth {
namespace {

// Inclusive limits for one drawn number.
struct Bounds {
    int32_t lo, hi;
};

// The ranges of the random draws, written out per level and variant.
std::vector<Bounds> DrawnRanges(int32_t level, int variant) {
    // Levels that share their limits are grouped. Levels 0, 3 and 4 have three variants, and those
    // index the arrays.
    switch (level) {
        case 0:
        case 3:
        case 4: {
            const Bounds first[] = {{10, 89}, {100, 399}, {100, 299}};
            const Bounds second[] = {{10, 89}, {10, 99}, {100, 299}};
            return {first[variant], second[variant]};
        }
        case 1:
        case 2:
        case 5:
        case 6:
            // Even variants draw two-digit numbers, odd ones three-digit numbers.
            if (variant % 2 == 0) return {{10, 89}, {10, 89}};
            return {{100, 499}, {100, 399}};
        case 7:
            if (variant < 4) return {{10, 89}, {10, 89}};
            return {{100, 499}, {100, 399}};
        case 8:
        // Both factors, or the quotient and the divisor, lie in 2..16.
        case 9: return {{2, 16}, {2, 16}};
        case 10: return {{10, 89}, {10, 89}, {10, 89}};
        case 11: return {{10, 289}, {10, 289}, {10, 289}};
        case 12: return {{10, 489}, {10, 489}, {10, 489}};
        // Levels 13 and 14 draw three small factors.
        default: return {{2, 16}, {2, 16}, {2, 16}};
    }
}

// Turns a variant bit into the factor +1 or -1, so the test can rebuild the signed total.
int32_t Sign(bool positive) { return positive ? 1 : -1; }

class EveryLevel : public ::testing::TestWithParam<int> {};

TEST_P(EveryLevel, EveryVariantKeepsItsRangesAndAcceptanceOverManySeeds) {
    const int32_t level = GetParam();
    for (int variant = 0; variant < VariantCount(level); ++variant) {
        // Reseeding each round makes every draw reproducible; 300 seeds run per variant.
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            cl::RandSeed(seed);
            Exercise s;
            s.Level = level;
            // The arguments are the level, the sound flag and the variant, so the variant is fixed
            // and not drawn.
            DrawExercise(s, {cl::IntToStr(level), "NOSOUND", cl::IntToStr(variant)});
            ASSERT_EQ(s.LevelVariant, variant);
            ASSERT_EQ(s.NoMistakes, 1);
            int32_t a = s.Num1, b = s.Num2, c = s.Num3;
            // Undo the numerator products to see the drawn factors.
            if (level == 9) {
                // The numerator is the quotient times the divisor, so it divides exactly.
                ASSERT_EQ(s.Num1 % s.Num2, 0);
                a = s.Num1 / s.Num2;
            }
            if (level == 14) {
                // One of the two numerator factors was multiplied by the denominator.
                auto small = [](int32_t v) { return v >= 2 && v <= 16; };
                // A factor counts as multiplied only if dividing it by the denominator leaves
                // 2..16 and the other factor is in range too. Both can hold at once, and then the
                // first is undone.
                const bool firstMultiplied = s.Num1 % c == 0 && small(s.Num1 / c) && small(s.Num2);
                const bool secondMultiplied = s.Num2 % c == 0 && small(s.Num2 / c) && small(s.Num1);
                ASSERT_TRUE(firstMultiplied || secondMultiplied) << s.Num1 << " " << s.Num2 << " " << c;
                if (firstMultiplied)
                    a = s.Num1 / c;
                else
                    b = s.Num2 / c;
            }
            // Two-number levels return two ranges, so their unused third value is never checked.
            const std::vector<Bounds> ranges = DrawnRanges(level, variant);
            const int32_t values[] = {a, b, c};
            for (size_t i = 0; i < ranges.size(); ++i) {
                ASSERT_GE(values[i], ranges[i].lo) << "number " << i << " seed " << seed;
                ASSERT_LE(values[i], ranges[i].hi) << "number " << i << " seed " << seed;
            }
            switch (level) {
                case 0:
                case 3:
                // Sum levels keep the total below 100 for variant 0 and below 500 for the larger
                // variants.
                case 4: ASSERT_LT(a + b, variant == 0 ? 100 : 500); break;
                case 1:
                case 2:
                case 5:
                // Variants 0 and 1 have the first number larger, 2 and 3 the second. The gap must
                // exceed 10 for small numbers and 100 for large ones.
                case 6: ASSERT_GT(variant < 2 ? a - b : b - a, variant % 2 == 0 ? 10 : 100); break;
                case 7:
                    // Level 7 always has the first number larger, and its small variants also keep
                    // the sum below 100.
                    ASSERT_GT(a - b, variant < 4 ? 10 : 100);
                    if (variant < 4) {
                        ASSERT_LT(a + b, 100);
                    }
                    break;
                case 8:
                case 9: ASSERT_LT(a * b, 100); break;
                case 10:
                case 11:
                case 12: {
                    // The three numbers differ pairwise by more than 10.
                    ASSERT_GT(std::abs(a - b), 10);
                    ASSERT_GT(std::abs(b - c), 10);
                    ASSERT_GT(std::abs(a - c), 10);
                    // Bit 4 signs the first number, bit 2 the second and bit 1 the third, with a
                    // set bit meaning plus. Variant 5 is a - b + c.
                    const int32_t total = Sign(variant & 4) * a + Sign(variant & 2) * b + Sign(variant & 1) * c;
                    ASSERT_NE(total, 0);
                    ASSERT_LT(std::abs(total), 1000);
                    break;
                }
                default:
                    // Level 14 is checked only by its ranges above.
                    if (level == 13) {
                        ASSERT_LT(a * b * c, 100);
                    }
                    break;
            }
        }
    }
}

// Range(0, 15) covers levels 0 to 14, named Level0 to Level14.
INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, ::testing::Range(0, 15),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

TEST(Variant, RandomWhenNotGivenOrOutsideTheLevel) {
    // None of these is a level 0 variant. 356 modulo 256 is 100, which is out of range too, so
    // each must fall back to drawing.
    for (const char* given : {"100", "abc", "5", "356"}) {  // 356 is 100 modulo 256
        cl::ScriptRandom({2, 50, 30});
        Exercise s;
        s.Level = 0;
        DrawExercise(s, {"0", "SOUND", given});
        EXPECT_EQ(s.LevelVariant, 2) << given;
        // All three scripted values are consumed: the variant and then the numbers.
        EXPECT_EQ(cl::ScriptedRandomLeft(), 0u) << given;
    }
    cl::ScriptRandom({3});
    Exercise s;
    s.Level = 8;
    // With no variant argument, the scripted value becomes the variant.
    DrawExercise(s, {"8", "SOUND"});
    EXPECT_EQ(s.LevelVariant, 3);
    // 258 modulo 256 is a variant of level 1.
    Exercise t;
    t.Level = 1;
    // 258 modulo 256 is 2, which level 1 has, so the given variant is kept.
    DrawExercise(t, {"1", "SOUND", "258", "60", "20"});
    EXPECT_EQ(t.LevelVariant, 2);
}

// One command line: its arguments, whether the given numbers should be kept, and the numbers
// expected when they are.
struct GivenCase {
    const char* name;
    std::vector<cl::String> args;
    bool taken;
    Magnitudes expected;
};

// Names each parameter by its case name in gtest output.
void PrintTo(const GivenCase& c, std::ostream* out) { *out << c.name; }

class GivenNumbers : public ::testing::TestWithParam<GivenCase> {};

TEST_P(GivenNumbers, AreTakenOnlyWhenInRangeAndAccepted) {
    const GivenCase& c = GetParam();
    cl::RandSeed(7);
    Exercise s;
    s.Level = cl::StrToInt(c.args[0]);
    // The generator's call count shows whether the given numbers were kept or drawn afresh.
    const uint64_t before = cl::RandomCallCount();
    DrawExercise(s, c.args);
    if (c.taken) {
        EXPECT_EQ(s.Num1, c.expected.a);
        EXPECT_EQ(s.Num2, c.expected.b);
        EXPECT_EQ(s.Num3, c.expected.c);
        // Only level 14's choice of the numerator factor is drawn.
        EXPECT_EQ(cl::RandomCallCount() - before, s.Level == 14 ? 1u : 0u);
    } else {
        // Rejected numbers are replaced by random draws, which take more than one call.
        EXPECT_GT(cl::RandomCallCount() - before, 1u);
    }
}

// For example, 50 + 60 = 110 breaks the sum limit, 5 is below 10, and the quotient case gives 4 *
// 6 = 24. Variant 7 adds 480 + 470 + 60 = 1010, variant 0 negates all three to -1010, and -499 -
// 440 - 60 = -999 is kept.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, GivenNumbers,
    ::testing::Values(GivenCase{"sum_shown", {"0", "SOUND", "0", "40", "50"}, true, {40, 50, 0}},
                      GivenCase{"sum_too_big", {"0", "SOUND", "0", "50", "60"}, false, {}},
                      GivenCase{"out_of_range", {"1", "SOUND", "0", "5", "20"}, false, {}},
                      GivenCase{"not_a_number", {"1", "SOUND", "0", "x", "20"}, false, {}},
                      GivenCase{"quotient", {"9", "SOUND", "3", "4", "6"}, true, {24, 6, 0}},
                      GivenCase{"product_huge", {"8", "SOUND", "0", "2000000000", "2000000000"}, false, {}},
                      GivenCase{
                          "three_given_reach_10_further", {"10", "SOUND", "7", "99", "40", "12"}, true, {99, 40, 12}},
                      GivenCase{"total_1010", {"12", "SOUND", "7", "480", "470", "60"}, false, {}},
                      GivenCase{"total_minus_1010", {"12", "SOUND", "0", "480", "470", "60"}, false, {}},
                      GivenCase{"total_minus_999", {"12", "SOUND", "0", "499", "440", "60"}, true, {499, 440, 60}},
                      GivenCase{"three_need_six", {"11", "SOUND", "7", "99", "40"}, false, {}},
                      GivenCase{"level13_with_five_arguments", {"13", "SOUND", "7", "2", "3"}, false, {}},
                      GivenCase{"level13_given", {"13", "SOUND", "7", "2", "3", "4"}, true, {2, 3, 4}}),
    [](const auto& info) { return info.param.name; });

TEST(Level14, NumeratorFactorIsAMultipleOfTheDenominator) {
    for (int choice : {0, 1}) {
        // The scripted choice picks the factor to multiply: 0 gives 3 * 4 = 12 as the second
        // numerator factor, and 1 gives 2 * 4 = 8 as the first.
        cl::ScriptRandom({choice});
        Exercise s;
        s.Level = 14;
        DrawExercise(s, {"14", "SOUND", "7", "2", "3", "4"});
        EXPECT_EQ(s.Num1, choice == 1 ? 8 : 2);
        EXPECT_EQ(s.Num2, choice == 1 ? 3 : 12);
        EXPECT_EQ(s.Num3, 4);
    }
}

}  // namespace
}  // namespace sarnoth
