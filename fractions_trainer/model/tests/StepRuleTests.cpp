// The rules of the steps without a window: taking Dovrane's answer, the
// factor and result checks with their explanations and picker calls, the
// reduction, and what the pickers put into the tables.
#include <gtest/gtest.h>

#include "StepRules.h"
#include "TableFills.h"

namespace pellix::testing {
namespace {

using cl::String;

// An exercise as drawn, without the generator.
ExerciseState Exercise(int level, std::vector<int32_t> numerators, std::vector<int32_t> denominators) {
    ExerciseState s;
    s.Level = level;
    s.SoundMode = "SOUND";
    DrawnExercise d;
    d.fractions.count = static_cast<int>(numerators.size());
    for (size_t i = 0; i < numerators.size(); ++i) {
        d.fractions.numerators[i] = numerators[i];
        d.fractions.denominators[i] = denominators[i];
    }
    StartExercise(s, d);
    return s;
}

// ---- Dovrane's answer ----------------------------------------------------------------

struct LcdCase {
    const char* name;
    bool started;
    uint8_t flag;
    int32_t number;
    bool taken;
    uint8_t noMistakes;
};

void PrintTo(const LcdCase& c, std::ostream* out) { *out << c.name; }

class LcdAnswer : public ::testing::TestWithParam<LcdCase> {};

TEST_P(LcdAnswer, IsTakenOnlyWhenItIsTheLeastCommonMultiple) {
    const LcdCase& c = GetParam();
    ExerciseState s = Exercise(6, {1, 5}, {12, 18});  // LCD 36
    const ExerciseState before = s;
    EXPECT_EQ(TakeLcd(s, c.started, c.flag, c.number), c.taken);
    EXPECT_EQ(s.NoMistakes, c.noMistakes);
    if (!c.taken) {
        EXPECT_EQ(s.Phase, PhaseLcdUnknown);
        EXPECT_EQ(s.Lcd, 0);
        EXPECT_EQ(s.ShownEdit, NoEdit);
        EXPECT_EQ(s.Instruction, before.Instruction);
        return;
    }
    EXPECT_EQ(s.Phase, PhaseLcdKnown);
    EXPECT_EQ(s.Lcd, 36);
    EXPECT_EQ(s.ShownEdit, FactorEditOf(0));
    EXPECT_EQ(s.Instruction,
              "Step 2. To create the same denominators (LCD=36)\ra) type the correct number as a factor on the top "
              "and on the bottom of the first fraction");
}

INSTANTIATE_TEST_SUITE_P(Answers, LcdAnswer,
                         ::testing::Values(LcdCase{"solved", true, 1, 36, true, 1},
                                           LcdCase{"solved with help", true, 0, 36, true, 0},
                                           LcdCase{"not solved", true, 0, 0, false, 1},
                                           LcdCase{"a multiple, not the least", true, 1, 72, false, 1},
                                           LcdCase{"a common factor", true, 1, 6, false, 1},
                                           LcdCase{"not started", false, 1, 36, false, 1},
                                           LcdCase{"a flag that is not 1", true, 2, 36, true, 0}));

TEST(LcdAnswer, IsTakenOnce) {
    ExerciseState s = Exercise(1, {1, 1}, {4, 6});
    EXPECT_TRUE(TakeLcd(s, true, 1, 12));
    EXPECT_FALSE(TakeLcd(s, true, 0, 12));
    EXPECT_EQ(s.NoMistakes, 1);
}

TEST(LcdHint, NamesTheFractionsAndTheirDenominators) {
    EXPECT_EQ(LcdHintText(Exercise(1, {1, 1}, {4, 6}).Shown),
              "The Least Common \rDenominator of 1/4 and 1/6 is equal to \rthe Least Common Multiple of 4 and 6");
    EXPECT_EQ(LcdHintText(Exercise(4, {1, 1, 3}, {4, 6, 10}).Shown),
              "The Least Common Denominator \rof 1/4, 1/6 and 3/10 is equal to the \rLeast Common Multiple of 4, 6 "
              "and 10");
}

// ---- level 0 ---------------------------------------------------------------------------

TEST(Denominator, ARightOneBecomesTheResultsDenominatorAndAWrongOneKeepsTheStep) {
    ExerciseState s = Exercise(0, {1, 5}, {12, 12});
    EXPECT_EQ(s.ShownEdit, DenominatorEdit);
    s.TypedDenominator = 10;
    EXPECT_FALSE(EnterDenominator(s));
    EXPECT_EQ(s.NoMistakes, 0);
    EXPECT_EQ(s.ShownEdit, DenominatorEdit);
    EXPECT_EQ(s.Phase, PhaseLcdUnknown);
    s.TypedDenominator = 12;
    EXPECT_TRUE(EnterDenominator(s));
    EXPECT_EQ(s.Lcd, 12);
    EXPECT_EQ(s.Phase, PhaseLcdKnown);
    EXPECT_EQ(s.ShownEdit, ResultEdit);
    EXPECT_EQ(s.Instruction,
              "Step 2. Type the correct numerator of the sum of two fractions.\rPress \"Enter\" when You finished.");
}

// ---- factors -------------------------------------------------------------------------------

TEST(Factors, ThreeFractionsGoThroughEachFactorAndEndOverTheCommonDenominator) {
    ExerciseState s = Exercise(4, {1, 1, 3}, {4, 6, 10});
    ASSERT_TRUE(TakeLcd(s, true, 1, 60));
    s.TypedValue = 14;
    FactorCheck check = CheckFactor(s, 0);
    EXPECT_FALSE(check.right);
    EXPECT_EQ(check.factor, 15);
    EXPECT_EQ(check.denominator, 4);
    EXPECT_EQ(check.message,
              "Sorry, 14 is not a correct factor. Please, choose the correct number from the multiplication table.");
    EXPECT_EQ(s.NoMistakes, 0);
    AcceptFactor(s, 0);
    EXPECT_EQ(s.ShownEdit, FactorEditOf(1));
    EXPECT_EQ(s.FactorShown[0], 15);
    s.TypedValue = 10;
    EXPECT_TRUE(CheckFactor(s, 1).right);
    AcceptFactor(s, 1);
    EXPECT_EQ(s.ShownEdit, FactorEditOf(2));
    EXPECT_EQ(s.FactorShown[1], 10);
    EXPECT_EQ(s.Instruction,
              "Step 2. To create the same denominators (LCD=60)\ra) type the correct number as a factor on the top "
              "and on the bottom of the first fraction\rb) type the correct number as a factor on the top and on the "
              "bottom of the second fraction\rc) type the correct number as a factor on the top and on the bottom of "
              "the third fraction");
    s.TypedValue = 6;
    EXPECT_TRUE(CheckFactor(s, 2).right);
    AcceptFactor(s, 2);
    EXPECT_EQ(s.ShownEdit, ResultEdit);
    EXPECT_EQ(s.Shown.numerators, (std::array<int32_t, 3>{15, 10, 18}));
    EXPECT_EQ(s.Shown.denominators, (std::array<int32_t, 3>{60, 60, 60}));
    EXPECT_EQ(s.FactorShown, (std::array<int32_t, 2>{0, 0}));
    EXPECT_EQ(s.Instruction,
              "Step 3. Type the correct numerator of the sum of three fractions.\rPress \"Enter\" when You finished.");
}

TEST(Factors, TwoFractionsEndOverTheCommonDenominatorWithTheSumOfTwo) {
    ExerciseState s = Exercise(1, {1, 1}, {4, 6});
    ASSERT_TRUE(TakeLcd(s, true, 1, 12));
    s.TypedValue = 3;
    ASSERT_TRUE(CheckFactor(s, 0).right);
    AcceptFactor(s, 0);
    s.TypedValue = 2;
    ASSERT_TRUE(CheckFactor(s, 1).right);
    AcceptFactor(s, 1);
    EXPECT_EQ(s.ShownEdit, ResultEdit);
    EXPECT_EQ(s.Shown.numerators[0], 3);
    EXPECT_EQ(s.Shown.numerators[1], 2);
    EXPECT_EQ(s.Instruction,
              "Step 3. Type the correct numerator of the sum of two fractions.\rPress \"Enter\" when You finished.");
}

// ---- the result ------------------------------------------------------------------------------

struct ResultCase {
    int level;
    std::vector<int32_t> numerators;  // over the common denominator
    int32_t expected;
    const char* voice;
    const char* message;
    std::vector<AdditionPick> picks;
};

void PrintTo(const ResultCase& c, std::ostream* out) { *out << "level " << c.level; }

class Result : public ::testing::TestWithParam<ResultCase> {};

TEST_P(Result, AWrongNumeratorIsExplainedByTheLevelsFamily) {
    const ResultCase& c = GetParam();
    std::vector<int32_t> denominators(c.numerators.size(), 60);
    ExerciseState s = Exercise(c.level, c.numerators, denominators);
    s.TypedValue = c.expected;
    EXPECT_TRUE(CheckResult(s).right);
    EXPECT_EQ(s.NoMistakes, 1);
    s.TypedValue = c.expected + 1;
    const ResultCheck check = CheckResult(s);
    EXPECT_FALSE(check.right);
    EXPECT_EQ(check.expected, c.expected);
    EXPECT_STREQ(check.voice, c.voice);
    EXPECT_EQ(check.message, c.message);
    ASSERT_EQ(check.picks.size(), c.picks.size());
    for (size_t i = 0; i < c.picks.size(); ++i) {
        EXPECT_EQ(check.picks[i].x, c.picks[i].x);
        EXPECT_EQ(check.picks[i].y, c.picks[i].y);
    }
    EXPECT_EQ(s.NoMistakes, 0);
    EXPECT_EQ(s.NumeratorsRed, c.level != 0);
}

INSTANTIATE_TEST_SUITE_P(
    Families, Result,
    ::testing::Values(
        ResultCase{0,
                   {1, 5},
                   6,
                   "Num1.wav",
                   "Sorry, if two fractions have the same denominator, You need to add numerators. Please, choose the "
                   "correct number from the table.",
                   {{1, 5}}},
        ResultCase{3,
                   {15, 8},
                   23,
                   "Num2.wav",
                   "Sorry, You have to add numerators of the fractions reduced to the Least Common Denominator. "
                   "Please, choose the correct number from the table.",
                   {{15, 8}}},
        ResultCase{7,
                   {14, 5},
                   9,
                   "Num3.wav",
                   "Sorry, You have to subtract numerators of the fractions reduced to the Least Common Denominator. "
                   "Please, choose the correct number from the table.",
                   {{14, -5}}},
        ResultCase{8,
                   {15, 10, 18},
                   43,
                   "Num5.wav",
                   "Sorry, You have to add numerators of the first and the second fractions and then add numerator "
                   "of the third fraction to the result obtained. Please, choose the correct number from the table.",
                   {{15, 10}, {25, 18}}},
        ResultCase{11,
                   {35, 3, 14},
                   24,
                   "Num4.wav",
                   "Sorry, You have to add numerators of the first and the second fractions and then subtract "
                   "numerator of the third fraction from the result obtained. Please, choose the correct number from "
                   "the table.",
                   {{35, 3}, {38, -14}}}));

struct ReduceCase {
    int32_t n, d, rn, rd;
    bool reduced;
};

std::string NameOf(const ReduceCase& c) { return std::to_string(c.n) + "Over" + std::to_string(c.d); }
void PrintTo(const ReduceCase& c, std::ostream* out) { *out << c.n << "/" << c.d; }

class Reduction : public ::testing::TestWithParam<ReduceCase> {};

TEST_P(Reduction, DividesByTheLargestCommonPrimeUntilNoneIsLeft) {
    const ReduceCase& c = GetParam();
    const auto r = Reduce(c.n, c.d);
    EXPECT_EQ(r.numerator, c.rn);
    EXPECT_EQ(r.denominator, c.rd);
    EXPECT_EQ(r.reduced, c.reduced);
}

INSTANTIATE_TEST_SUITE_P(Results, Reduction,
                         ::testing::Values(ReduceCase{4, 12, 1, 3, true}, ReduceCase{8, 12, 2, 3, true},
                                           ReduceCase{10, 30, 1, 3, true}, ReduceCase{5, 12, 5, 12, false},
                                           ReduceCase{9375, 16875, 5, 9, true}),
                         [](const auto& info) { return NameOf(info.param); });

TEST(Finish, ShowsTheResultAndItsReductionAndEndsThePhase) {
    ExerciseState s = Exercise(0, {1, 3}, {12, 12});
    s.TypedDenominator = 12;
    ASSERT_TRUE(EnterDenominator(s));
    s.TypedValue = 4;
    Finish(s);
    EXPECT_EQ(s.Phase, PhaseSolved);
    EXPECT_EQ(s.ShownEdit, NoEdit);
    EXPECT_EQ(s.NumRes, 4);
    EXPECT_EQ(s.Reduced, 1);
    EXPECT_EQ(s.NumRed, 1);
    EXPECT_EQ(s.DenRed, 3);
    EXPECT_EQ(Congratulation(0),
              "Congratulations!\rYou have found the sum of two fractions!\rNow You may return to the game.");
    EXPECT_EQ(Congratulation(9),
              "Congratulations!\rYou have found the sum of three fractions!\rNow You may return to the game.");
}

// ---- table fills ------------------------------------------------------------------------------

TEST(AdditionFill, ExchangesTheAddendsAndCountsFromTheTenBelow) {
    const AdditionFill f = FillAdditionTable(17, 25);
    EXPECT_EQ(f.sign, "+");
    EXPECT_EQ(f.firstAddend, 25);
    EXPECT_EQ(f.second.front(), 10);
    EXPECT_EQ(f.second.back(), 19);
    EXPECT_EQ(f.sum.front(), 35);
    EXPECT_EQ(f.sum.back(), 44);
    EXPECT_EQ(f.rightSum, 42);
    EXPECT_EQ(f.sum[7], 42) << "entry 8";
    EXPECT_EQ(ScrollPositionOfRow(RowOfEntry(8)), 64);
}

TEST(AdditionFill, ANegativeAddendSubtracts) {
    const AdditionFill f = FillAdditionTable(30, -23);
    EXPECT_EQ(f.sign, "-");
    EXPECT_EQ(f.firstAddend, 30);
    EXPECT_EQ(f.second.front(), 20);
    EXPECT_EQ(f.second.back(), 29);
    EXPECT_EQ(f.sum.front(), 10);
    EXPECT_EQ(f.sum.back(), 1);
    EXPECT_EQ(f.sum[3], 7) << "entry 4";
    EXPECT_EQ(ScrollPositionOfRow(RowOfEntry(4)), 0);
}

struct MultiplicationCase {
    int32_t denominator, factor, g;
};

std::string NameOf(const MultiplicationCase& c) {
    return "Denominator" + std::to_string(c.denominator) + "Factor" + std::to_string(c.factor);
}
void PrintTo(const MultiplicationCase& c, std::ostream* out) { *out << NameOf(c); }

class MultiplicationFillRange : public ::testing::TestWithParam<MultiplicationCase> {};

TEST_P(MultiplicationFillRange, HoldsTheFactorAmongThirtySecondFactors) {
    const auto& c = GetParam();
    const MultiplicationFill f = FillMultiplicationTable(c.denominator, c.factor);
    EXPECT_EQ(f.g, c.g);
    EXPECT_EQ(f.second.front(), c.g + 1);
    EXPECT_EQ(f.second.back(), c.g + 30);
    EXPECT_EQ(f.second[static_cast<size_t>(c.factor - c.g - 1)], c.factor);
    EXPECT_EQ(f.product[static_cast<size_t>(c.factor - c.g - 1)], c.denominator * c.factor);
    EXPECT_EQ(f.first, c.denominator);
}

INSTANTIATE_TEST_SUITE_P(Factors, MultiplicationFillRange,
                         ::testing::Values(MultiplicationCase{12, 7, 0}, MultiplicationCase{4, 1, 0},
                                           MultiplicationCase{8, 27, 20}, MultiplicationCase{5, 125, 120},
                                           MultiplicationCase{3, 25, 20}, MultiplicationCase{3, 24, 0}),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
}  // namespace pellix::testing
