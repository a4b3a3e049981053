// Step 1: the conversion of what is typed, the factor test, how a wrong
// number is explained and corrected through a picker, what an accepted
// prime opens, and the text and voice that open Step 2.
#include "DovraneFixture.h"
#include "Hints.h"
#include "Prime.h"
#include "Step1.h"
#include "Table.h"

namespace dovrane::testing {
namespace {

// State.Level 0 with 6 = 2 x 3 and 4 = 2 x 2.
const std::vector<String> kSixAndFour = {"LCM", "0", "SOUND", "2", "3", "2"};
// State.Level 12 with 60 = 2 x 3 x 5 x 2 and 54 = 2 x 3 x 3 x 3.
const std::vector<String> kSixtyAndFiftyFour = {"LCM", "12", "SOUND", "2", "3", "5", "2", "0", "0", "3", "3"};

// ---- the typed-number rule ----------------------------------------------------------------

struct TypedCase {
    String text;
    int32_t value;
    int warnings;  // one for every text on the way that is not a number
};

void PrintTo(const TypedCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class Typing : public DovraneTest, public ::testing::WithParamInterface<TypedCase> {};

// Each warning is a modal box, so one IDOK answer is queued per expected warning before typing
// starts. The box keeps the raw text, and TypedValue holds the last value that parsed on the way.
// For example, "3x" keeps 3 after warning once, and "x3" warns twice and keeps 0.
TEST_P(Typing, StoresTheValueReadAndWarnsWithoutCountingAMistake) {
    const TypedCase& c = GetParam();
    InstallVoices();
    Start(kSixAndFour);
    for (int i = 0; i < c.warnings; ++i) testkit::AnswerNextBox(cl::IDOK);
    testkit::TypeText(Form1->Edit(1), c.text);
    EXPECT_EQ(State.TypedValue[1], c.value);
    EXPECT_EQ(Form1->Edit(1)->Text(), c.text);
    // NoMistakes stays at 1, so a digit warning is not counted as a mistake.
    EXPECT_EQ(State.NoMistakes, 1);
    // ASSERT rather than EXPECT, so the loop below checks exactly the warnings expected.
    ASSERT_EQ(static_cast<int>(Boxes().size()), c.warnings);
    for (const auto& box : Boxes()) {
        EXPECT_EQ(box.text, "You must enter only digits.");
        EXPECT_EQ(box.caption, "Hint");
        // The detail field carries the box flags as a decimal string, so it is compared with
        // IntToStr of the same flags.
        EXPECT_EQ(box.detail, cl::IntToStr(cl::MB_OK | cl::MB_ICONINFORMATION));
    }
    const std::vector<String> voices = VoicesPlayed();
    // One "OnlyDigits.wav" is played per warning. The voices are available because InstallVoices
    // was called first.
    EXPECT_EQ(std::count(voices.begin(), voices.end(), "OnlyDigits.wav"), c.warnings);
    // Emptying the box stores 0 and says nothing.
    Form1->Edit(1)->SetText("");
    // SetText bypasses typing. The empty text stores 0 and raises no box, so the box count is
    // unchanged.
    EXPECT_EQ(State.TypedValue[1], 0);
    EXPECT_EQ(static_cast<int>(Boxes().size()), c.warnings);
}

INSTANTIATE_TEST_SUITE_P(Texts, Typing,
                         ::testing::Values(TypedCase{"3", 3, 0}, TypedCase{"13", 13, 0}, TypedCase{"07", 7, 0},
                                           TypedCase{"3x", 3, 1}, TypedCase{"x", 0, 1}, TypedCase{"-", 0, 1},
                                           // The "-" alone warns; "-5" is a number.
                                           TypedCase{"-5", -5, 1}, TypedCase{"$F", 15, 1}, TypedCase{" 7", 7, 1},
                                           TypedCase{"x3", 0, 2}));

// ---- the factor test --------------------------------------------------------------------------

TEST(FactorTest, AcceptsExactlyThePrimesOfTheQuotient) {
    struct Case {
        int32_t v, quotient;
        bool accepted;
    };
    const Case cases[] = {
        {2, 12, true},   {3, 12, true},  {4, 12, false},  {6, 12, false},  {12, 12, false}, {5, 12, false},
        {1, 12, false},  {0, 12, false}, {-2, 12, false}, {-3, 12, false}, {7, 7, true},    {13, 91, true},
        {91, 91, false}, {2, 2, true},   {3, 2, false},   {89, 89, true},  {97, 2, false},
    };
    // A value is accepted only when it is prime and divides the quotient. So 4 and 6 of 12 are
    // refused although they divide it, 97 of 2 and 91 of 91 are refused, and 0, 1 and negatives
    // are always refused.
    for (const Case& c : cases) EXPECT_EQ(IsPrimeFactorOf(c.v, c.quotient), c.accepted) << c.v << " of " << c.quotient;
}

// Accepting repeated primes in order adds one chip each, shows no box and counts no mistake.
TEST_F(DovraneTest, TwelveAsTwoTwoThreeIsAcceptedInThatOrder) {
    Start({"LCM", "4", "NOSOUND", "2", "2", "3", "5"});  // 12 and 20
    // VisibleBox gives the box currently shown, which moves on after each accepted prime.
    for (const char* prime : {"2", "2", "3"}) TypeAndEnter(VisibleBox(), prime);
    EXPECT_EQ(State.ChipCount, 3);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(State.NoMistakes, 1);
}

// ---- explaining and correcting a wrong number ---------------------------------------------

struct CorrectionCase {
    const char* name;
    std::vector<String> args;
    std::vector<int> draws;      // scripted, for the levels that take no arguments
    std::vector<String> before;  // typed right first
    // The wrong text entered into the box that is shown after the `before` primes.
    String typed;
    // Digit warnings raised while typing, such as one for the "-" of "-5". Their voices come
    // before the explanation voice.
    int digitWarnings;
    // The voice expected right after the digit-warning voices.
    const char* voice;
    // The caption expected in the hint box (Form4) beside the picker.
    String message;
    bool primeList;  // else the multiplication table
    // The number expected in cell 1 of the multiplication table. It is 0 when the prime list is
    // used.
    int multiplicand;
    std::vector<int> picks;  // a prime of the list, or a cell of the table, per showing
    int becomes;             // the chip's value
};

// Gtest prints the case by its name.
void PrintTo(const CorrectionCase& c, std::ostream* out) { *out << c.name; }

class Correction : public DovraneTest, public ::testing::WithParamInterface<CorrectionCase> {};

// The wrong number is counted as one mistake. A picker is shown until a right pick, and the pick
// becomes the new chip while the box keeps the typed text.
TEST_P(Correction, ExplainsShowsThePickerUntilARightPickAndTakesThePick) {
    const CorrectionCase& c = GetParam();
    InstallVoices();
    // The scripted draws matter only where the level chooses its own numbers. The other cases pass
    // an empty list.
    cl::ScriptRandom(c.draws);
    Start(c.args);
    for (const String& prime : c.before) TypeAndEnter(VisibleBox(), prime);
    const int box = VisibleBox();
    // The correction adds the next chip, so its index is known before the wrong number is entered.
    const int chip = State.ChipCount + 1;
    for (int i = 0; i < c.digitWarnings; ++i) testkit::AnswerNextBox(cl::IDOK);
    // One modal handler is queued per showing of the picker, in order, and handler i makes pick i.
    for (size_t i = 0; i < c.picks.size(); ++i) {
        const int pick = c.picks[i];
        const bool first = i == 0;
        // The case is captured by value so the handler does not depend on the reference to
        // GetParam.
        testkit::OnNextModal([c, pick, first](cl::TForm& form) {
            // The explanation stands in the hint box beside the picker (the
            // prime list shows it once, the table at every showing).
            if (first || !c.primeList) {
                EXPECT_TRUE(common::Form4->Visible());
                EXPECT_EQ(common::Form4->Label1->Caption(), c.message);
            }
            if (c.primeList) {
                EXPECT_EQ(form.Caption(), "Prime numbers");
                // Buttons are numbered from 1 in the order of Primes. The button whose prime
                // equals the pick is clicked, and a pick absent from Primes clicks nothing.
                for (int k = 1; k <= static_cast<int>(Primes.size()); ++k)
                    if (Primes[static_cast<size_t>(k - 1)] == pick) testkit::Click(Form3->Button(k));
            } else {
                EXPECT_EQ(form.Caption(), "Multiplication table");
                EXPECT_EQ(common::Form2->Cell(1)->Caption(), cl::IntToStr(c.multiplicand));
                // The pick is a cell index of the table, as listed in the case, not the product
                // shown in it.
                testkit::Click(common::Form2->Cell(pick));
            }
        });
    }
    // Counting the voices first lets the explanation voice be found past the voices this entry
    // produces.
    const size_t voicesBefore = VoicesPlayed().size();
    testkit::TypeText(Form1->Edit(box), c.typed);
    testkit::PressEnter(Form1->Edit(box));

    const std::vector<String> voices = VoicesPlayed();
    // Guards the index used on the next line.
    ASSERT_GT(voices.size(), voicesBefore + c.digitWarnings);
    EXPECT_EQ(voices[voicesBefore + c.digitWarnings], c.voice);
    EXPECT_EQ(State.ChipCount, chip);
    EXPECT_EQ(State.Chips[static_cast<size_t>(chip)].Value, c.becomes);
    // NoMistakes drops to 0, so a wrong number is a mistake, unlike a digit warning.
    EXPECT_EQ(State.NoMistakes, 0);
    // The hint box is hidden once a right pick is taken.
    EXPECT_FALSE(common::Form4->Visible());
    EXPECT_EQ(Form1->Edit(box)->Text(), c.typed) << "the box keeps what was typed";
}

// Carriage returns break the message lines, as the hint label shows them.
const String kNotPrime = " is not a prime number.\rPlease, choose the correct prime number from the following list.";
const String kFromTable = ". Please, choose the correct number from the multiplication table.";

// The fourth argument names each instantiated test after the case's name field.
INSTANTIATE_TEST_SUITE_P(
    WrongNumbers, Correction,
    ::testing::Values(
        CorrectionCase{
            "NothingTyped", kSixAndFour, {}, {}, "", 0, "NotPrime.wav", "Sorry, 0" + kNotPrime, true, 0, {2}, 2},
        CorrectionCase{"One", kSixAndFour, {}, {}, "1", 0, "NotPrime.wav", "Sorry, 1" + kNotPrime, true, 0, {3}, 3},
        CorrectionCase{
            "TheNumberItself", kSixAndFour, {}, {}, "6", 0, "NotPrime.wav", "Sorry, 6" + kNotPrime, true, 0, {2}, 2},
        CorrectionCase{
            "Negative", kSixAndFour, {}, {}, "-5", 1, "NotPrime.wav", "Sorry, -5" + kNotPrime, true, 0, {2}, 2},
        CorrectionCase{"PrimeTheListLacks",
                       kSixAndFour,
                       {},
                       {},
                       "89",
                       0,
                       "NotPrime.wav",
                       "Sorry, 89" + kNotPrime,
                       true,
                       0,
                       {3},
                       3},
        // After 2 of 6: the table of 2 (factors 2 and 3); the multiplier 3 is right.
        CorrectionCase{"AlreadyChosen",
                       kSixAndFour,
                       {},
                       {"2"},
                       "2",
                       0,
                       "ExistedFactor.wav",
                       "Sorry, 2 is already chosen" + kFromTable,
                       false,
                       2,
                       {33},
                       3},
        CorrectionCase{"NotAFactor",
                       kSixAndFour,
                       {},
                       {"2"},
                       "5",
                       0,
                       "NotFactor.wav",
                       "Sorry, 5 is not a factor of 6" + kFromTable,
                       false,
                       2,
                       {33},
                       3},
        // 60 after 2, 3, 5 (10 shown, 2 left): the table of 2 for 5 and 2. A
        // pick of 5 ends the table but fails again, so the table comes back.
        CorrectionCase{"AlreadyChosenPickedAgain",
                       kSixtyAndFiftyFour,
                       {},
                       {"2", "3", "5"},
                       "5",
                       0,
                       "ExistedFactor.wav",
                       "Sorry, 5 is already chosen" + kFromTable,
                       false,
                       2,
                       {35, 1},
                       2},
        CorrectionCase{"NotAFactorOfTheQuotient",
                       kSixtyAndFiftyFour,
                       {},
                       {"2", "3", "5"},
                       "7",
                       0,
                       "NotFactor.wav",
                       "Sorry, 7 is not a factor of 10" + kFromTable,
                       false,
                       2,
                       {1},
                       2},
        // State.Level 14 with 40 and 216: 36 as a prime of 216.
        CorrectionCase{"ProductOfPrimes",
                       {"LCM", "14", "SOUND"},
                       {0, 0, 0, 0, 1, 1, 1},
                       {"2", "2", "2", "5"},
                       "36",
                       0,
                       "NotPrime.wav",
                       "Sorry, 36" + kNotPrime,
                       true,
                       0,
                       {3},
                       3}),
    [](const ::testing::TestParamInfo<CorrectionCase>& info) { return String(info.param.name); });

// ---- the table's factors ------------------------------------------------------------------

TEST(TableFactors, TheSixPrimeNumberOffersTheSmallestPrimeAndWhatGoesWithIt) {
    // State is set directly, without Start, so only TableFactorsFor and RoleOf are exercised.
    State.Level = 14;
    // Index 0 is unused. Entries 1 to 4 are 40 = 2 x 2 x 2 x 5, and entries 5 to 10 are 216 = 2 x
    // 2 x 2 x 3 x 3 x 3.
    State.Factors = {0, 2, 2, 2, 5, 2, 2, 2, 3, 3, 3};  // 40 and 216
    State.TypedValue = {0, 2, 2, 2, 3, 3, 0};
    // Resets TypedValue, then zeroes it from index `prime` on, so only the primes before that
    // index count as accepted. For example, factorsFor(6, 2) leaves one accepted 2 of 216, so 108
    // remains.
    const auto factorsFor = [](int box, int prime) {
        State.TypedValue = {0, 2, 2, 2, 3, 3, 0};
        std::fill(State.TypedValue.begin() + prime, State.TypedValue.end(), 0);
        return TableFactorsFor(State, RoleOf(14, box));
    };
    EXPECT_EQ(factorsFor(4, 1), (std::array<int, 3>{2, 2, 2}));   // the first three primes of 216
    EXPECT_EQ(factorsFor(6, 2), (std::array<int, 3>{2, 3, 1}));   // s and r of 108
    EXPECT_EQ(factorsFor(7, 3), (std::array<int, 3>{2, 27, 1}));  // s and 54 / s
    EXPECT_EQ(factorsFor(10, 6), (std::array<int, 3>{3, 3, 1}));  // the prime before and the last
}

// Level 4 with 30 and 12. The prime accepted first is left out of what the table offers.
TEST(TableFactors, ThreePrimeNumbersLeaveOutTheFirstPrimeAccepted) {
    State.Level = 4;
    State.Factors = {0, 2, 3, 5, 2, 2, 3};  // 30 and 12
    // With 3 accepted first, box 2's table offers 2 and 5, the rest of 30.
    State.TypedValue = {0, 3, 0, 0, 0, 0, 0};
    EXPECT_EQ(TableFactorsFor(State, RoleOf(4, 2)), (std::array<int, 3>{2, 5, 1}));
    // With 2 accepted first, box 4's table offers 2 and 3.
    State.TypedValue = {0, 2, 0, 0, 0, 0, 0};
    EXPECT_EQ(TableFactorsFor(State, RoleOf(4, 4)), (std::array<int, 3>{2, 3, 1}));
}

// ---- what an accepted prime opens ---------------------------------------------------------------

TEST_F(DovraneTest, AnAcceptedPrimeBecomesAChipAboveItsBoxAndOpensTheNextBox) {
    // The scripted draws make level 14 choose 40 and 216.
    cl::ScriptRandom({0, 0, 0, 0, 1, 1, 1});  // level 14: 40 and 216
    Start({"LCM", "14", "NOSOUND"});
    // ASSERT, because the positions checked below are given relative to box 1's top of 113.
    ASSERT_EQ(Form1->Edit(1)->Top(), 113);
    TypeAndEnter(1, "2");
    // Accepting 2 hides box 1 and shows box 2 with focus, 60 pixels lower.
    EXPECT_FALSE(Form1->Edit(1)->Visible());
    EXPECT_TRUE(Form1->Edit(2)->Visible());
    EXPECT_TRUE(Form1->Edit(2)->Focused());
    EXPECT_EQ(Form1->Edit(2)->Left(), 210);
    EXPECT_EQ(Form1->Edit(2)->Top(), 173);
    // The chip sign appears beside the accepted box 4 pixels lower, and Label17 shows the quotient
    // 40 / 2 = 20 at the box's height.
    EXPECT_TRUE(Form1->X(1)->Visible());
    EXPECT_EQ(Form1->X(1)->Top(), 117);
    EXPECT_TRUE(Form1->Label17->Visible());
    EXPECT_EQ(Form1->Label17->Caption(), "20");
    EXPECT_EQ(Form1->Label17->Top(), 113);
    EXPECT_EQ(State.ChipCount, 1);
    // The accepted prime becomes chip 1 at grid column 12, row 5, in silver.
    EXPECT_EQ(State.Chips[1].Col, 12);
    EXPECT_EQ(State.Chips[1].Row, 5);
    EXPECT_EQ(State.Chips[1].Color, cl::clSilver);
    // The second number's boxes follow the first's; its sixth prime is the last.
    for (const char* p : {"2", "2", "5", "2", "2", "2", "3", "3"}) TypeAndEnter(VisibleBox(), p);
    // After 3 primes of 40 and 5 of 216, box 10 is the only one left.
    EXPECT_EQ(VisibleBox(), 10);
    EXPECT_EQ(Form1->Label9->Caption(), "9");
    TypeAndEnter(10, "3");
    // Once the last prime is accepted, no box is shown and the exercise moves to choosing common
    // factors.
    EXPECT_EQ(VisibleBox(), 0);
    // The last chip goes to grid column 39, row 21.
    EXPECT_EQ(State.Chips[10].Col, 39);
    EXPECT_EQ(State.Chips[10].Row, 21);
    EXPECT_EQ(State.ExerciseState, StateChoosingCommon);
}

// At level 0, 6's two primes take boxes 1 and 2 and 4's take boxes 3 and 4.
TEST_F(DovraneTest, LevelsZeroToTwoUseTheFirstFourBoxesInTurn) {
    Start(kSixAndFour);
    std::vector<int> boxes;
    for (const char* p : {"2", "3", "2", "2"}) {
        boxes.push_back(VisibleBox());
        TypeAndEnter(boxes.back(), p);
    }
    EXPECT_EQ(boxes, (std::vector<int>{1, 2, 3, 4}));
}

// The start arguments, plus the Step 2 caption and voice expected for them.
struct OpeningCase {
    std::vector<String> args;
    const char* text;
    const char* voice;
};

// "Lcm_Level1": the topic and level started with.
std::string NameOf(const OpeningCase& c) { return std::string(c.args[0]) + "_Level" + std::string(c.args[1]); }
// Gtest prints the case under the same name as the generated test name.
void PrintTo(const OpeningCase& c, std::ostream* out) { *out << NameOf(c); }

class StepTwoOpening : public DovraneTest, public ::testing::WithParamInterface<OpeningCase> {};

// Accepting every prime through FactoriseAll opens Step 2. Label11 shows the level's instruction,
// and the matching voice is the last one played.
TEST_P(StepTwoOpening, TheLastPrimeOpensStepTwoWithItsTextAndVoice) {
    InstallVoices();
    Start(GetParam().args);
    FactoriseAll();
    EXPECT_EQ(State.ExerciseState, StateChoosingCommon);
    EXPECT_TRUE(Form1->Label11->Visible());
    EXPECT_EQ(Form1->Label11->Caption(), GetParam().text);
    EXPECT_EQ(LastVoice(), GetParam().voice);
}

// Used by the two-number level 1.
const char* const kBoth = "Step2. Click the same (common) factors of both numbers.";
// Used by levels 4, 9 and 13.
const char* const kAll = "Step2. Click the same (common) factors of all numbers.";

INSTANTIATE_TEST_SUITE_P(
    Levels, StepTwoOpening,
    ::testing::Values(OpeningCase{{"LCM", "1", "SOUND"}, kBoth, "Step2_1.wav"},
                      OpeningCase{{"GCF", "4", "SOUND"}, kAll, "Step2_2.wav"},
                      OpeningCase{{"GCF", "9", "SOUND"}, kAll, "Step2_2.wav"},
                      OpeningCase{{"LCM", "10", "SOUND"},
                                  "Step2. 1) Click the same (common) factors of all numbers; 2) Click the same "
                                  "(common) factors of two numbers.",
                                  "Step2_3.wav"},
                      OpeningCase{{"LCM", "13", "SOUND"}, kAll, "Step2_2.wav"}),
    [](const auto& info) { return NameOf(info.param); });

// ShowHintBox opens the hint box. A key typed in box 1 hides it, but after Enter opens box 2, a
// key typed there leaves it shown.
TEST_F(DovraneTest, KeysInTheFirstBoxHideTheHintBoxKeysInOthersDoNot) {
    Start(kSixAndFour);
    ShowHintBox(false, false, "Sorry.", "", "");
    testkit::TypeText(Form1->Edit(1), "2");
    EXPECT_FALSE(common::Form4->Visible());
    testkit::PressEnter(Form1->Edit(1));
    ShowHintBox(false, false, "Sorry.", "", "");
    testkit::TypeText(Form1->Edit(2), "3");
    EXPECT_TRUE(common::Form4->Visible());
}

}  // namespace
}  // namespace dovrane::testing
