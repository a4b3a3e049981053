// The rules without a window: the signs and brackets per level, the sign
// rules of Step 4, the continuations and what the pickers fill in.
#include <gtest/gtest.h>

#include "AnswerRules.h"
#include "ExpressionTexts.h"
#include "PickRules.h"
#include "SignRules.h"
#include "TableFill.h"

namespace sarnoth {
namespace {

// The minus text as a String, so that it compares with the returned signs.
const cl::String M = MinusText;

// The right key for one level and variant, and the voice and message expected when the opposite
// key is typed.
struct SignCase {
    int32_t level;
    int variant;
    char right;
    const char* wrongVoice;
    const char* wrongMessage;
};

void PrintTo(const SignCase& c, std::ostream* out) { *out << "level " << c.level << " variant " << c.variant; }

constexpr const char* KeepBiggerAfterPlus =
    "Sorry, \"+\" is not a correct sign. \rYou have to keep the sign of the number with the bigger absolute value.";
constexpr const char* KeepBiggerAfterMinus =
    "Sorry, \"-\" is not a correct sign. \rYou have to keep the sign of the number with the bigger absolute value.";

class ResultSign : public ::testing::TestWithParam<SignCase> {};

TEST_P(ResultSign, RightKeyFinishesAndWrongKeyIsExplained) {
    const SignCase& c = GetParam();
    EXPECT_TRUE(CheckResultSign(c.level, c.variant, c.right).Right);
    // The wrong key is always the opposite of the right one.
    const SignVerdict wrong = CheckResultSign(c.level, c.variant, c.right == '+' ? '-' : '+');
    EXPECT_FALSE(wrong.Right);
    EXPECT_STREQ(wrong.Voice, c.wrongVoice);
    EXPECT_EQ(wrong.Message, c.wrongMessage);
}

// Levels 0, 3 and 4 keep the common sign of both numbers: plus at level 0, minus at 3 and 4.
std::vector<SignCase> AllSignCases() {
    const char* plusNumbers = "Sorry, \"-\" is not a correct sign. \rYou have to keep the sign of the numbers.";
    const char* minusNumbers = "Sorry, \"+\" is not a correct sign. \rYou have to keep the sign of the numbers.";
    std::vector<SignCase> cases;
    for (int v = 0; v < 3; ++v) {
        cases.push_back({0, v, '+', "Sorry2.wav", plusNumbers});
        cases.push_back({3, v, '-', "Sorry2.wav", minusNumbers});
        cases.push_back({4, v, '-', "Sorry2.wav", minusNumbers});
    }
    // Variants 0 and 1 have the first number larger. Levels 1 and 5 then want '+' and levels 2 and
    // 6 want '-'; the message quotes the wrong key typed.
    for (int v = 0; v < 4; ++v) {
        const bool firstLarger = v < 2;
        for (int32_t level : {1, 5})
            cases.push_back({level, v, firstLarger ? '+' : '-', "Sorry2.wav",
                             firstLarger ? KeepBiggerAfterMinus : KeepBiggerAfterPlus});
        for (int32_t level : {2, 6})
            cases.push_back({level, v, firstLarger ? '-' : '+', "Sorry2.wav",
                             firstLarger ? KeepBiggerAfterPlus : KeepBiggerAfterMinus});
    }
    // Level 8 variants: 0 has two positives, 1 and 2 mixed signs, 3 two negatives, each with its
    // own voice. Level 9 repeats this for quotients.
    const char* mixed8 =
        "Sorry, \"+\" is not a correct sign. \rThe product of positive and negative numbers is a negative number.";
    cases.push_back(
        {8, 0, '+', "Sorry21.wav",
         "Sorry, \"-\" is not a correct sign. \rThe product of two positive numbers is a positive number."});
    cases.push_back({8, 1, '-', "Sorry6.wav", mixed8});
    cases.push_back({8, 2, '-', "Sorry6.wav", mixed8});
    cases.push_back(
        {8, 3, '+', "Sorry7.wav",
         "Sorry, \"-\" is not a correct sign. \rThe product of two negative numbers is a positive number."});
    const char* mixed9 =
        "Sorry, \"+\" is not a correct sign. \rThe quotient of positive and negative numbers is a negative number.";
    cases.push_back(
        {9, 0, '+', "Sorry22.wav",
         "Sorry, \"-\" is not a correct sign. \rThe quotient of two positive numbers is a positive number."});
    cases.push_back({9, 1, '-', "Sorry8.wav", mixed9});
    cases.push_back({9, 2, '-', "Sorry8.wav", mixed9});
    cases.push_back(
        {9, 3, '+', "Sorry9.wav",
         "Sorry, \"-\" is not a correct sign. \rThe quotient of two negative numbers is a positive number."});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(TwoNumbers, ResultSign, ::testing::ValuesIn(AllSignCases()));

TEST(Removal, FirstKeepsItsSignSecondTakesTheOppositeThenTheLevelFollows) {
    struct Case {
        int variant;
        char first, second;
        int32_t level;
    };
    // Variants 4 to 7 repeat 0 to 3. The two removed signs choose the next level: "+ -" is 1, "+
    // +" is 0, "- -" is 3 and "- +" is 2.
    const Case cases[] = {{0, '+', '-', 1}, {1, '+', '+', 0}, {2, '-', '-', 3}, {3, '-', '+', 2},
                          {4, '+', '-', 1}, {5, '+', '+', 0}, {6, '-', '-', 3}, {7, '-', '+', 2}};
    for (const Case& c : cases) {
        EXPECT_TRUE(CheckFirstRemovedSign(c.variant, c.first).Right) << c.variant;
        const SignVerdict wrongFirst = CheckFirstRemovedSign(c.variant, c.first == '+' ? '-' : '+');
        // A wrong first sign always plays Sorry5. A wrong second sign plays Sorry3 when '+' was
        // right and Sorry4 when '-' was.
        EXPECT_STREQ(wrongFirst.Voice, "Sorry5.wav");
        EXPECT_EQ(wrongFirst.Message, cl::String("Sorry, \"") + (c.first == '+' ? '-' : '+') +
                                          "\" is not a correct sign. \rYou have to keep the sign of the first number");
        EXPECT_TRUE(CheckSecondRemovedSign(c.variant, c.second).Right) << c.variant;
        const SignVerdict wrongSecond = CheckSecondRemovedSign(c.variant, c.second == '+' ? '-' : '+');
        EXPECT_STREQ(wrongSecond.Voice, c.second == '+' ? "Sorry3.wav" : "Sorry4.wav");
        EXPECT_EQ(AfterRemoval(c.variant).Level, c.level);
        // The continuation always starts at variant 0.
        EXPECT_EQ(AfterRemoval(c.variant).LevelVariant, 0);
    }
}

TEST(PartialSum, TheNumberLeftOutGoesOnWithItsSign) {
    // Level 10 variant 5 (a, -b, c), a = 50 and b = 20 picked: 30, then + c.
    const std::array<int32_t, 3> m = {50, 20, 70};
    const int32_t sum = PartialSum(m, {true, true, false}, {true, false, true});
    EXPECT_EQ(sum, 30);
    EXPECT_TRUE(CheckPartialSumSign(sum, '+').Right);
    const SignVerdict wrong = CheckPartialSumSign(sum, '-');
    EXPECT_STREQ(wrong.Voice, "Sorry2.wav");
    // The sum 30 and c = +70 are both positive, so the exercise continues as level 0.
    TwoNumberExercise e = AfterPartialSum(sum, m, {true, true, false}, {true, false, true});
    EXPECT_EQ(e.Level, 0);
    EXPECT_EQ(e.Num1, 30);
    EXPECT_EQ(e.Num2, 70);
    // -40 (the first and second picked) and +70: level 2 with the second larger.
    e = AfterPartialSum(-40, {50, 90, 70}, {true, true, false}, {false, true, true});
    EXPECT_EQ(e.Level, 2);
    EXPECT_EQ(e.LevelVariant, 2);
    // The first left out: it becomes the second number, with its minus sign.
    e = AfterPartialSum(25, {15, 60, 35}, {false, true, true}, {false, true, false});
    EXPECT_EQ(e.Level, 1);
    EXPECT_EQ(e.Num2, 15);
    EXPECT_EQ(e.LevelVariant, 0);
}

TEST(PartialProduct, SignAndTheLevelItContinuesAs) {
    // Level 13 variant 2 (-a, b, -c), a and c picked and clicked: positive.
    const std::array<bool, 3> clicked = {true, false, true};
    // The clicked first and third factors are both negative, so their product is positive.
    EXPECT_FALSE(PartialProductNegative(13, 2, clicked, {false, true, false}));
    // A wrong '-' on two negatives gets the explanation with the Sorry7 voice.
    const SignVerdict wrong = CheckPartialProductSign(false, true, '-');
    EXPECT_STREQ(wrong.Voice, "Sorry7.wav");
    EXPECT_EQ(AfterPartialProduct(13, false, true).Level, 8);
    EXPECT_EQ(AfterPartialProduct(13, false, true).LevelVariant, 0);
    // Level 14 variant 4 (a, -b over -c): negative, then level 9 variant 3.
    EXPECT_TRUE(PartialProductNegative(14, 4, {true, true, false}, {true, false, false}));
    EXPECT_STREQ(CheckPartialProductSign(true, false, '+').Voice, "Sorry6.wav");
    // A negative product over the negative denominator becomes level 9 variant 3.
    EXPECT_EQ(AfterPartialProduct(14, true, false).Level, 9);
    EXPECT_EQ(AfterPartialProduct(14, true, false).LevelVariant, 3);
    // A wrong '-' on a positive product of positives plays Sorry21.
    EXPECT_STREQ(CheckPartialProductSign(false, false, '-').Voice, "Sorry21.wav");
}

TEST(Expression, SignsAndBracketsPerLevel) {
    struct Case {
        int32_t level;
        int variant;
        bool firstShown;
        cl::String first, second, middle;
    };
    // Levels 0 and 1 hide a leading plus on the first number. The middle text shows the brackets
    // between the two numbers.
    const Case cases[] = {
        {0, 0, false, "+", "+", ""}, {1, 2, false, "+", M, ""},         {2, 0, true, M, "+", ""},
        {3, 1, true, M, M, ""},      {4, 0, true, M, M, ")+("},         {5, 3, true, "+", M, ")+("},
        {6, 0, true, M, "+", ")+("}, {7, 3, true, M, M, ")" + M + "("}, {7, 4, true, "+", "+", ")" + M + "("},
        {8, 1, true, "+", M, ") ("}, {9, 2, true, M, "+", ")"},
    };
    for (const Case& c : cases) {
        const TwoNumberSigns signs = TwoNumberSignsOf(c.level, c.variant);
        EXPECT_EQ(signs.FirstShown, c.firstShown) << c.level;
        EXPECT_EQ(signs.First, c.first) << c.level;
        EXPECT_EQ(signs.Second, c.second) << c.level;
        EXPECT_EQ(MiddleBracketText(c.level), c.middle) << c.level;
    }
    // "8" gets a bar of five characters and "12" a wider bar of six.
    EXPECT_EQ(FractionBar("8"), Bar(5));
    EXPECT_EQ(FractionBar("12"), cl::String(6, '\x97'));
    EXPECT_EQ(ProductLookOf(13, 2).Bracket2, ")  ");
    EXPECT_EQ(ProductLookOf(13, 2).Bracket3, "  (");
    EXPECT_EQ(ProductLookOf(14, 4).Bracket2, "  (");
    // Variant 5 has bit 2 clear, so the second number is minus, and bit 1 set, so the third is
    // plus.
    EXPECT_EQ(ThreeNumberSign(5, 1), M);
    EXPECT_EQ(ThreeNumberSign(5, 2), "+");
}

TEST(Tables, AdditionAroundTheSecondAddend) {
    // Rows use 30..39 with 52 as the first addend, so 52 - 30 = 22, 52 - 37 = 15 and 52 - 39 = 13.
    // The positive case gives 52 + 37 = 89.
    const AdditionTable t = FillAdditionTable(52, -37);
    EXPECT_EQ(t.Sign, "-");
    ASSERT_EQ(t.Entries.size(), 10u);
    EXPECT_EQ(t.Entries[0].Second, "30");
    EXPECT_EQ(t.Entries[0].Result, "22");
    EXPECT_EQ(t.Entries[7].Result, "15");
    EXPECT_EQ(t.Entries[9].Result, "13");
    EXPECT_EQ(FillAdditionTable(52, 37).Entries[7].Result, "89");
}

TEST(Tables, MultiplicationAndDivisionAroundTheSecondOperand) {
    // TableBase(7) is 0, so the rows use factors 1..30: row 6 is 6 * 7 = 42 and row 29 is 6 * 30 =
    // 180.
    const auto products = FillMultiplicationTable(6, 7);
    ASSERT_EQ(products.size(), 30u);
    EXPECT_EQ(products[6].Result, "42");
    EXPECT_EQ(products[29].Result, "180");
    EXPECT_EQ(TableBase(24), 0);
    EXPECT_EQ(TableBase(25), 20);
    EXPECT_EQ(TableBase(64), 40);
    // Row 4 divides by 5, giving 16.80. Row 8 divides by 9, giving 9.33. Row 6 divides by 7
    // exactly, giving 12.
    const auto by7 = FillDivisionTable(84, 7);
    EXPECT_EQ(by7[4].Result, "16.80");
    EXPECT_EQ(by7[8].Result, "9.33");
    EXPECT_EQ(by7[6].Result, "12");
    EXPECT_EQ(FillDivisionTable(90, 6)[21].Result, "4.09");
    EXPECT_EQ(DivisionCellValue("4.09"), 1000);
    EXPECT_EQ(DivisionCellValue("15"), 15);
}

TEST(Tables, LongInstructionsStartOnANewLineInTheTallBox) {
    // The level 13 hint reaches the 100-character limit, while the level 8 hint stays under it.
    const cl::String level13 = WrongAnswerMessage(13, "12");
    ASSERT_GE(level13.size(), 100u);
    EXPECT_EQ(PickerHintFor(level13).Message, "\r" + level13);
    EXPECT_EQ(PickerHintFor(level13).Button2, "%");
    const cl::String level8 = WrongAnswerMessage(8, "12");
    ASSERT_LT(level8.size(), 100u);
    EXPECT_EQ(PickerHintFor(level8).Message, level8);
    EXPECT_EQ(PickerHintFor(level8).Button2, "");
}

// Steps 1 and 2 decided and marked on the exercise alone: -a + b at level 2
// (variant 2: b is the larger) hides no sign, so the pupil picks both
// numbers, then clicks both signs.
TEST(Marks, StepsOneAndTwoRunOnTheExerciseAlone) {
    // The exercise is -30 + 70.
    Exercise s;
    s.Level = 2;
    s.LevelVariant = 2;
    s.Num1 = 30;
    s.Num2 = 70;
    StartTwoNumberLine(s);
    EXPECT_EQ(s.Marks.Shown, Instruction::Step1);
    // The third entry is plus even though this line has no third number.
    EXPECT_EQ(s.Marks.SignPlus, (std::array<bool, 3>{false, true, true}));
    EXPECT_TRUE(s.Marks.Picked[Third] && s.Marks.Clicked(Third)) << "the third number counts as done";
    EXPECT_EQ(s.ColumnTop, 70);  // the larger magnitude on top of the difference
    EXPECT_EQ(s.ColumnBottom, 30);
    EXPECT_FALSE(s.ColumnAdds);

    // Clicking a sign does nothing until both numbers are picked.
    EXPECT_FALSE(DecideSignClick(s.Level, s.LevelVariant, s.Marks, First).Acts) << "a sign before the numbers";
    NumberClickDecision first = DecideNumberClick(s.Level, s.Marks, First);
    ASSERT_TRUE(first.Pick);
    EXPECT_FALSE(first.EndStep1);
    // The test marks each pick itself, as the window would after acting on a decision.
    s.Marks.Picked[First] = true;
    NumberClickDecision second = DecideNumberClick(s.Level, s.Marks, Second);
    // Picking the second number completes Step 1.
    ASSERT_TRUE(second.Pick && second.EndStep1);
    s.Marks.Picked[Second] = true;
    // Step 2 only starts once the instruction shown has moved on.
    s.Marks.Shown = Instruction::Steps2And3;

    const SignClickDecision one = DecideSignClick(s.Level, s.LevelVariant, s.Marks, First);
    ASSERT_TRUE(one.Acts && one.Recolour);
    // The first sign's colour depends on whether the two signs match.
    EXPECT_EQ(one.Colour, cl::clGreen) << "the signs differ";
    EXPECT_FALSE(one.SetUpStep3);
    s.Marks.SignColour[First] = one.Colour;
    const SignClickDecision two = DecideSignClick(s.Level, s.LevelVariant, s.Marks, Second);
    ASSERT_TRUE(two.Acts);
    EXPECT_EQ(two.Colour, cl::clBlue);
    // Step 3 is set up only after both signs have been clicked.
    EXPECT_TRUE(two.SetUpStep3);
}

// A product of three with bare positive factors (level 13, variant 7) hides
// every sign, and a three-number sum shows all three.
TEST(Marks, AThreeNumberLineShowsTheSignsOfItsLook) {
    Exercise s;
    s.Level = 13;
    s.LevelVariant = 7;
    StartThreeNumberLine(s);
    // All three factors are positive, so no sign is shown.
    EXPECT_EQ(s.Marks.SignShown, (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(s.Marks.SignPlus, (std::array<bool, 3>{true, true, true}));
    s = Exercise{};
    s.Level = 10;
    s.LevelVariant = 0;
    StartThreeNumberLine(s);
    // Level 10 variant 0 has all three numbers negative, so every minus is shown.
    EXPECT_EQ(s.Marks.SignShown, (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(s.Marks.SignPlus, (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(s.Marks.Shown, Instruction::Step1);
}

}  // namespace
}  // namespace sarnoth
