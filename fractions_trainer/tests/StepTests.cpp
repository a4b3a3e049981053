// The steps through the real edits: the typed-number rule, the level-0
// denominator, the factors with the multiplication table, the result with
// the addition table, the finish with its reduction, and what is drawn.
#include <QColor>
#include <QImage>

#include "Add_Tab.h"
#include "Hints.h"
#include "PellixFixture.h"
#include "StepRules.h"
#include "Table.h"

namespace pellix::testing {
namespace {

// Level 0: 1/12 + 5/12, and 1/12 + 7/12 (reduced to 2/3).
const DrawnExercise kTwelfths = Exercise({12}, {1, 5}, {12, 12});
const DrawnExercise kEightTwelfths = Exercise({12}, {1, 7}, {12, 12});
// Level 2: 1/15 + 2/21, LCD 105; the first factor is 7.
const DrawnExercise kSevenths = Exercise({3, 5, 7, 3}, {1, 2}, {15, 21});
// Level 12: 1/625 + 1/135, LCD 16875; the factors are 27 and 125.
const DrawnExercise kLargest = Exercise({5, 5, 5, 5, 5, 3, 3, 3}, {1, 1}, {625, 135});

// Adds to the shared fixture the helpers that bring an exercise to its factor or result step, and
// a count of a form's modal showings.
class Steps : public PellixTest {
protected:
    // At level 0 both fractions already share a denominator, so typing the first one is the
    // correct answer and the result edit comes next. Above level 0, the LCM trainer's answer is
    // supplied and Find LCD is pressed, which leaves the first factor edit waiting.
    void Solved(int level, const DrawnExercise& exercise) {
        StartWith(level, exercise);
        if (level == 0) {
            TypeAndEnter(DenominatorEdit, cl::IntToStr(exercise.fractions.denominators[0]));
            return;
        }
        DovraneSolves();
        PressFindLcd();
    }
    // The factors typed right up to the result.
    void FactorsRight() {
        // Each factor is Lcd divided by that fraction's denominator. For 1/15 + 2/21 with LCD 105
        // that gives 7 and then 5. They go in index order because each Enter moves the visible
        // edit on to the next factor.
        for (int i = 0; i < State.Shown.count; ++i)
            TypeAndEnter(FactorEditOf(i), cl::IntToStr(State.Lcd / State.Shown.denominators[static_cast<size_t>(i)]));
    }
    // Counts the journal's ShowModal entries by caption only, so any other form with the same
    // caption would be counted too.
    static int ModalShowingsOf(const cl::TForm* form) {
        int n = 0;
        for (const auto& e : testkit::JournalOf("ShowModal"))
            if (e.caption == form->Caption()) ++n;
        return n;
    }
};

// ---- the typed-number rule ------------------------------------------------------------

struct TypedCase {
    // The text put into the denominator edit.
    const char* text;
    // What TypedDenominator must hold afterwards.
    int32_t value;
    // Whether the digits-only hint box is expected.
    bool warned;
};

// Lets gtest print a failing case as its quoted text; the empty case prints as "".
void PrintTo(const TypedCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class TypedNumber : public PellixTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedNumber, KeepsTheValueReadAndWarnsOfWhatIsNoNumber) {
    const TypedCase& c = GetParam();
    InstallVoices();
    StartWith(0, kTwelfths, "SOUND");
    testkit::ClearJournal();
    // The warning box is modal, so its answer has to be queued before the text changes.
    if (c.warned) testkit::AnswerNextBox(cl::IDOK);
    // A prior value of 7 differs from every expected value (12 or 0), so the check below shows the
    // case's own text was read.
    Form1->Edit(DenominatorEdit)->SetText("7");
    Form1->Edit(DenominatorEdit)->SetText(c.text);
    EXPECT_EQ(State.TypedDenominator, c.value);
    // NoMistakes starts at 1 and a wrong denominator drops it to 0 (see the level-0 test). A
    // digits warning must leave it alone.
    EXPECT_EQ(State.NoMistakes, 1) << "the warning is no mistake";
    if (!c.warned) {
        EXPECT_TRUE(Boxes().empty());
        return;
    }
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "You must enter only digits.");
    EXPECT_EQ(Boxes()[0].caption, "Hint");
    EXPECT_EQ(LastVoice(), "OnlyDigits.wav");
}

// Plain digits; "$C" read as hexadecimal, giving 12; a trailing letter keeps the 12 already read
// but warns; a letter alone gives 0 and warns; empty text gives 0 with no warning.
INSTANTIATE_TEST_SUITE_P(Texts, TypedNumber,
                         ::testing::Values(TypedCase{"12", 12, false}, TypedCase{"$C", 12, false},
                                           TypedCase{"12a", 12, true}, TypedCase{"a", 0, true},
                                           TypedCase{"", 0, false}));

// ---- level 0 ---------------------------------------------------------------------------------

TEST_F(Steps, AWrongCommonDenominatorIsExplainedAndTheStepStays) {
    InstallVoices();
    StartWith(0, kTwelfths, "SOUND");
    EXPECT_EQ(Form1->Label1->Caption(),
              "Step 1. Type the correct denominator of the two fractions.\rPress \"Enter\" when You finished.");
    // 10 is wrong for two twelfths. The hint explains why, and focus stays on the denominator
    // edit.
    TypeAndEnter(DenominatorEdit, "10");
    EXPECT_EQ(LastVoice(), "Denom1.wav");
    EXPECT_EQ(State.NoMistakes, 0);
    EXPECT_TRUE(HintShowing());
    EXPECT_EQ(HintText(), "Sorry, if two fractions have the same denominator, their sum has the same denominator.");
    EXPECT_FALSE(common::Form4->Button2->Visible());
    EXPECT_EQ(VisibleEdit(), DenominatorEdit);
    EXPECT_TRUE(Form1->Edit(DenominatorEdit)->Focused());
    EXPECT_FALSE(Form1->den_res->Visible());

    // The right denominator hides the hint, shows 12 under the result bar and moves on to the
    // numerator.
    TypeAndEnter(DenominatorEdit, "12");
    EXPECT_FALSE(HintShowing());
    EXPECT_EQ(LastVoice(), "Step4.wav");
    EXPECT_TRUE(Form1->den_res->Visible());
    EXPECT_EQ(Form1->den_res->Caption(), "12");
    EXPECT_EQ(Form1->den_res->Left(), 370);
    EXPECT_EQ(VisibleEdit(), ResultEdit);
    EXPECT_TRUE(Form1->Edit(ResultEdit)->Focused());
    EXPECT_EQ(Form1->Label1->Caption(),
              "Step 2. Type the correct numerator of the sum of two fractions.\rPress \"Enter\" when You finished.");
    // A tolerance of 4 pixels allows for how the instruction's lines are laid out.
    EXPECT_NEAR(Form1->Enter->Top(), 96, 4) << "on the instruction's fourth line";
    EXPECT_TRUE(Form1->Enter->Visible());
    EXPECT_EQ(State.Phase, PhaseLcdKnown);
}

TEST_F(Steps, ADenominatorWithATrailingCharacterIsTakenAsTheNumberRead) {
    StartWith(0, kTwelfths);
    testkit::AnswerNextBox(cl::IDOK);
    // The box for the trailing letter is answered OK, and 12 is still taken as the denominator.
    TypeAndEnter(DenominatorEdit, "12a");
    EXPECT_EQ(Form1->den_res->Caption(), "12") << "the number accepted, not the text typed";
    EXPECT_EQ(State.NoMistakes, 1);
    // The finish box is modal, so its return is set up before the last Enter.
    ReturnToGameNext();
    // 1 + 5 = 6, so the answer is 6/12, which reduces by 6 to 1/2.
    TypeAndEnter(ResultEdit, "6");
    EXPECT_EQ(State.NumRed, 1);
    EXPECT_EQ(State.DenRed, 2);
    EXPECT_EQ(AnswerFile(), Byte(1));
}

// ---- factors ---------------------------------------------------------------------------------

TEST_F(Steps, AWrongFactorLeadsThroughTheMultiplicationTableUntilTheFactorIsClicked) {
    InstallVoices();
    StartWith(2, kSevenths, "SOUND");
    DovraneSolves();
    PressFindLcd();
    common::TForm2& table = *common::Form2;
    // Cell 1 shows the denominator 15 and cells 31 to 60 show the second factors 1 to 30. Products
    // therefore start after two rows of Entries cells, and productCell(7) is 15 × 7 = 105.
    auto productCell = [&](int k) { return table.Cell(2 * common::TForm2::Entries + k); };
    // First showing: nothing marked; the product 105 is clicked, not the factor.
    testkit::OnNextModal([&](cl::TForm&) {
        EXPECT_EQ(HintText(),
                  "Sorry, 5 is not a correct factor. Please, choose the correct number from the "
                  "multiplication table.");
        EXPECT_TRUE(HintShowing());
        EXPECT_EQ(table.Cell(1)->Caption(), "15");
        EXPECT_EQ(table.Cell(31)->Caption(), "1");
        EXPECT_EQ(table.Cell(60)->Caption(), "30");
        EXPECT_EQ(productCell(7)->Caption(), "105");
        for (int k = 1; k <= 30; ++k) EXPECT_NE(productCell(k)->Font().Color(), cl::clRed) << k;
        EXPECT_EQ(table.ScrollBox1->VertScrollPosition(), 0);
        // Clicking the product instead of the factor brings the table back a second time.
        testkit::Click(productCell(7));
    });
    // Second showing: the product is red and in view; the factor is clicked.
    testkit::OnNextModal([&](cl::TForm&) {
        EXPECT_EQ(productCell(7)->Font().Color(), cl::clRed);
        EXPECT_NE(productCell(8)->Font().Color(), cl::clRed);
        // The table is scrolled so that the red product is in view.
        EXPECT_EQ(table.ScrollBox1->VertScrollPosition(), 64);
        // Cell 31 holds 1, so cell 37 holds the factor 7.
        testkit::Click(table.Cell(37));
    });
    // The wrong factor 5 starts both showings queued above, and they are handled in the order they
    // were queued.
    TypeAndEnter(FactorEditOf(0), "5");
    EXPECT_EQ(LastVoice(), "Factor1.wav");
    EXPECT_EQ(ModalShowingsOf(&table), 2);
    EXPECT_EQ(State.NoMistakes, 0);
    // The table is placed at a fixed offset from the trainer window.
    EXPECT_EQ(table.Left(), Form1->Left() + 288 + 4);
    EXPECT_EQ(table.Top(), Form1->Top() + 84 + 54);
    EXPECT_EQ(productCell(7)->Font().Color(), cl::clBlack) << "the marks are reset";
    EXPECT_EQ(table.ScrollBox1->VertScrollPosition(), 0);
    // The step goes on as if 7 had been typed.
    EXPECT_EQ(VisibleEdit(), FactorEditOf(1));
    // The clicked factor is written in as if it had been typed.
    EXPECT_EQ(Form1->Nom1_3->Caption(), "7");
    EXPECT_TRUE(Form1->Den1_3->Visible());
    EXPECT_EQ(Form1->Den1_3->Left(), 280);
    EXPECT_EQ(Form1->Den1_3->Top(), 88);
}

struct RangeCase {
    // Index of the fraction whose factor is wrong.
    int fraction;
    // The correct factor: 16875/625 = 27 and 16875/135 = 125.
    int32_t factor;
    // The second factor shown in cell 31. The column shows 30 numbers from here, so 27 falls in
    // 21..50 and 125 in 121..150.
    int32_t firstSecond;
};

// For example, {0, 27, 21} is named "Fraction1Factor27". The same name serves gtest's suffix and
// PrintTo.
std::string NameOf(const RangeCase& c) {
    return "Fraction" + std::to_string(c.fraction + 1) + "Factor" + std::to_string(c.factor);
}
void PrintTo(const RangeCase& c, std::ostream* out) { *out << NameOf(c); }

class FactorRange : public PellixTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(FactorRange, TheTableHoldsTheFactorAmongItsSecondFactors) {
    const RangeCase& c = GetParam();
    StartWith(12, kLargest);
    DovraneSolves();
    PressFindLcd();
    EXPECT_EQ(Form1->den_res->Caption(), "16875");
    // For the second fraction, the first factor has to be typed correctly first.
    if (c.fraction == 1) TypeAndEnter(FactorEditOf(0), "27");
    testkit::OnNextModal([&c](cl::TForm&) {
        common::TForm2& table = *common::Form2;
        EXPECT_EQ(table.Cell(31)->Caption(), cl::IntToStr(c.firstSecond));
        EXPECT_EQ(table.Cell(60)->Caption(), cl::IntToStr(c.firstSecond + 29));
        // Cell 31 holds firstSecond, so the factor sits in cell 30 + (factor − firstSecond) + 1.
        // For 27 from 21 that is cell 37; for 125 from 121 it is cell 35.
        testkit::Click(table.Cell(30 + c.factor - c.firstSecond + 1));
    });
    // The factor 1 is wrong in both cases and opens the table.
    TypeAndEnter(FactorEditOf(c.fraction), "1");
    EXPECT_EQ(VisibleEdit(), c.fraction == 0 ? FactorEditOf(1) : ResultEdit);
}

INSTANTIATE_TEST_SUITE_P(Factors, FactorRange, ::testing::Values(RangeCase{0, 27, 21}, RangeCase{1, 125, 121}),
                         [](const auto& info) { return NameOf(info.param); });

TEST_F(Steps, TheLastFactorBringsEveryFractionOverTheCommonDenominator) {
    // 1/4 + 1/6 + 3/10 with LCD 60 gives the factors 15, 10 and 6.
    Solved(4, Exercise({2, 2, 2, 3, 2, 5}, {1, 1, 3}, {4, 6, 10}));
    TypeAndEnter(FactorEditOf(0), "15");
    EXPECT_EQ(Form1->Label1->Caption(),
              "Step 2. To create the same denominators (LCD=60)\ra) type the correct number as a factor on the top "
              "and on the bottom of the first fraction\rb) type the correct number as a factor on the top and on the "
              "bottom of the second fraction");
    TypeAndEnter(FactorEditOf(1), "10");
    EXPECT_EQ(Form1->nom2_3->Caption(), "10");
    EXPECT_EQ(Form1->nom2_3->Left(), 400);
    // With the third factor still to come, the window is at its widest.
    EXPECT_EQ(Form1->Width(), 660) << "the third factor's layout";
    EXPECT_EQ(Form1->den_res->Left(), 590);
    // After the last factor, every fraction is drawn over 60: 1·15, 1·10 and 3·6 = 18. The X signs
    // and factor labels are hidden and the window narrows.
    TypeAndEnter(FactorEditOf(2), "6");
    EXPECT_EQ(VisibleEdit(), ResultEdit);
    EXPECT_EQ(Form1->nom1->Caption(), "15");
    EXPECT_EQ(Form1->nom2->Caption(), "10");
    EXPECT_EQ(Form1->nom3->Caption(), "18");
    EXPECT_EQ(Form1->den3->Caption(), "60");
    EXPECT_EQ(Form1->nom3->Left(), 370);
    EXPECT_EQ(Form1->den_res->Left(), 440);
    EXPECT_EQ(Form1->Width(), 520);
    for (int k = 1; k <= 6; ++k) EXPECT_FALSE(Form1->X(k)->Visible()) << k;
    EXPECT_FALSE(Form1->Nom1_3->Visible());
    EXPECT_FALSE(Form1->nom2_3->Visible());
    EXPECT_EQ(Form1->Label1->Caption(),
              "Step 3. Type the correct numerator of the sum of three fractions.\rPress \"Enter\" when You finished.");
    EXPECT_TRUE(Form1->Enter->Visible());
    EXPECT_NEAR(Form1->Enter->Top(), 96, 4) << "on the instruction's fourth line";
}

// ---- the result --------------------------------------------------------------------------------

struct ResultCase {
    const char* name;
    int level;
    DrawnExercise exercise;
    // A negative value means that step of the table subtracts.
    std::vector<int32_t> sums;  // clicked, in order
    // The sign label the addition table shows at the end.
    const char* sign;
    // The first voice played for the wrong result.
    const char* voice;
    // The correct numerator that ends up in Num_res.
    int32_t result;
};

void PrintTo(const ResultCase& c, std::ostream* out) { *out << c.name; }

// Built on Steps so that FactorsRight can be used.
class WrongResult : public Steps, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(WrongResult, IsExplainedAndFoundThroughTheAdditionTable) {
    const ResultCase& c = GetParam();
    InstallVoices();
    StartWith(c.level, c.exercise, "SOUND");
    if (c.level == 0) {
        // The only level-0 case uses kTwelfths, whose common denominator is 12.
        TypeAndEnter(DenominatorEdit, "12");
    } else {
        DovraneSolves();
        PressFindLcd();
        FactorsRight();
    }
    // The path here has no mistakes, so the wrong result below is the first one.
    ASSERT_EQ(State.NoMistakes, 1);
    // The message is worked out on a copy, which leaves State untouched for the real Enter below.
    ExerciseState copy = State;
    const cl::String message = CheckResult(copy).message;
    for (int32_t sum : c.sums) {
        // One handler is queued for each sum. Each showing of the addition table clicks its own
        // sum, in order.
        testkit::OnNextModal([sum, &c, &message](cl::TForm& form) {
            ASSERT_EQ(&form, common::Form5);
            EXPECT_EQ(HintText(), message);
            EXPECT_FALSE(common::Form4->Button2->Visible()) << "the \"%\" shows no button";
            EXPECT_GE(common::Form4->Height(), 140);
            if (sum < 0) {
                EXPECT_EQ(common::Form5->Label(1)->Caption(), "-");
            }
            // The sums sit in cells 21 to 20 + Entries and are shown without their sign.
            for (int k = 1; k <= common::TForm5::Entries; ++k)
                if (common::Form5->Cell(20 + k)->Caption() == cl::IntToStr(std::abs(sum))) {
                    testkit::Click(common::Form5->Cell(20 + k));
                    return;
                }
            FAIL() << "the sum " << sum << " is not in the table";
        });
    }
    ReturnToGameNext();
    testkit::ClearJournal();
    // 1 is wrong in every case (the results are 6, 5, 9, 43 and 37), so the table path starts.
    TypeAndEnter(ResultEdit, "1");
    ASSERT_FALSE(VoicesPlayed().empty());
    EXPECT_EQ(VoicesPlayed().front(), c.voice);
    EXPECT_EQ(common::Form5->Label(1)->Caption(), c.sign);
    // At level 0 the numerators stay black; otherwise they are marked red.
    for (int i = 0; i < State.Shown.count; ++i)
        EXPECT_EQ(Form1->Nom(i)->Font().Color(), c.level == 0 ? cl::clBlack : cl::clRed) << i;
    EXPECT_EQ(Form1->Num_res->Caption(), cl::IntToStr(c.result));
    EXPECT_TRUE(testkit::ProgramEnded());
    // After a wrong result the answer file holds 0, meaning not solved.
    EXPECT_EQ(AnswerFile(), Byte(0));
}

// For example: 7/30 − 1/12 over 60 is 14 − 5 = 9, clicked as −9. For 3/4 + 1/6 − 3/10, 45 + 10 =
// 55 and then 55 − 18 = 37.
INSTANTIATE_TEST_SUITE_P(
    Families, WrongResult,
    ::testing::Values(
        ResultCase{"level 0", 0, kTwelfths, {6}, "+", "Num1.wav", 6},
        ResultCase{"two added", 1, Exercise({2, 2, 3, 2}, {1, 1}, {4, 6}), {5}, "+", "Num2.wav", 5},
        ResultCase{"two subtracted", 7, Exercise({2, 3, 5, 2, 2, 3}, {7, 1}, {30, 12}), {-9}, "-", "Num3.wav", 9},
        ResultCase{
            "three added", 4, Exercise({2, 2, 2, 3, 2, 5}, {1, 1, 3}, {4, 6, 10}), {25, 43}, "+", "Num5.wav", 43},
        ResultCase{"two added, one subtracted",
                   5,
                   Exercise({2, 2, 2, 3, 2, 5}, {3, 1, 3}, {4, 6, 10}),
                   {55, -37},
                   "-",
                   "Num4.wav",
                   37}));

// ---- the finish ----------------------------------------------------------------------------------

TEST_F(Steps, AReducedResultIsShownBesideTheSumAndWidensTheWindow) {
    InstallVoices();
    StartWith(0, kEightTwelfths, "SOUND");
    TypeAndEnter(DenominatorEdit, "12");
    // The checks run while the congratulation box is open. By then the reduction is already drawn
    // and the program has not yet ended.
    testkit::OnNextModal([](cl::TForm& form) {
        const common::TForm4& box = *common::Form4;
        ASSERT_EQ(&form, &box);
        EXPECT_EQ(box.Label1->Caption(),
                  "Congratulations!\rYou have found the sum of two fractions!\rNow You may return to the game.");
        EXPECT_TRUE(box.Image1->Visible());
        EXPECT_FALSE(box.Button1->Visible());
        EXPECT_EQ(box.Left(), Form1->Left() + Form1->den1->Left() + 5);
        EXPECT_EQ(box.Top(), Form1->Top() + Form1->den1->Top() + 70);
        EXPECT_FALSE(testkit::ProgramEnded());
        // 8/12 reduces by 4 to 2/3, which is shown to the right of the sum.
        EXPECT_EQ(Form1->Num_red->Caption(), "2");
        EXPECT_EQ(Form1->Den_red->Caption(), "3");
        EXPECT_TRUE(Form1->Num_red->Visible());
        EXPECT_EQ(Form1->Num_red->Left(), 440);
        EXPECT_EQ(Form1->Width(), 510);
        EXPECT_EQ(Form1->Num_res->Left(), 370);
        EXPECT_EQ(Form1->Num_res->Caption(), "8");
        EXPECT_FALSE(Form1->Edit(ResultEdit)->Visible());
        // Button2 closes the box, and only then is the answer written.
        testkit::Click(box.Button2);
    });
    TypeAndEnter(ResultEdit, "8");
    EXPECT_EQ(LastVoice(), "FoundSum.wav");
    EXPECT_TRUE(testkit::ProgramEnded());
    EXPECT_EQ(AnswerFile(), Byte(1)) << "written after the box was closed";
}

TEST_F(Steps, AResultThatCannotBeReducedKeepsTheWindowsWidth) {
    // 1/4 + 1/6 = 3/12 + 2/12 = 5/12, which has no common factor to reduce.
    Solved(1, Exercise({2, 2, 3, 2}, {1, 1}, {4, 6}));
    FactorsRight();
    testkit::OnNextModal([](cl::TForm&) {
        EXPECT_EQ(Form1->Num_res->Caption(), "5");
        EXPECT_FALSE(Form1->Num_red->Visible());
        EXPECT_FALSE(Form1->Den_red->Visible());
        EXPECT_EQ(Form1->Width(), 450);
        testkit::Click(common::Form4->Button2);
    });
    TypeAndEnter(ResultEdit, "5");
    EXPECT_EQ(AnswerFile(), Byte(1));
}

TEST_F(Steps, TheResultEditTakesFiveDigitsAtLevel12) {
    // The LCD is 11250, so the factors are 18 and 125. The numerators become 414 and 9625, which
    // sum to the five-digit 10039.
    Solved(12, Exercise({5, 5, 5, 5, 5, 2, 3, 3}, {23, 77}, {625, 90}));
    FactorsRight();
    ASSERT_EQ(State.Lcd, 11250);
    const int32_t result = State.Shown.numerators[0] + State.Shown.numerators[1];
    ASSERT_GE(result, 10000);
    ReturnToGameNext();
    TypeAndEnter(ResultEdit, cl::IntToStr(result));
    EXPECT_EQ(AnswerFile(), Byte(1));
}

// ---- the drawing --------------------------------------------------------------------------------------

bool Inked(int x, int y) {
    // The surface is captured again on every call, so each check sees the latest painting.
    const QImage s = testkit::Surface(Form1->PaintBox1);
    return QColor(s.pixel(x, y)) == QColor(Qt::black);
}

TEST_F(Steps, TheSurfaceShowsTheBarsAndSignsOfEachStep) {
    StartWith(7, Exercise({2, 3, 5, 2, 2, 3}, {7, 1}, {30, 12}));
    // Two fractions with a minus, and the equals sign.
    EXPECT_TRUE(Inked(250, 82));
    EXPECT_TRUE(Inked(320, 82));
    // The minus sign's stroke between the two bars.
    EXPECT_TRUE(Inked(287, 82));
    EXPECT_FALSE(Inked(287, 78)) << "a minus has no vertical line";
    // Rows 79 and 86 hold the two strokes of the equals sign.
    EXPECT_TRUE(Inked(357, 79));
    EXPECT_TRUE(Inked(357, 86));
    EXPECT_FALSE(Inked(390, 82)) << "no result bar yet";
    DovraneSolves();
    PressFindLcd();
    // The first factor: a longer first bar, the labels moved apart.
    EXPECT_TRUE(Inked(320, 82));
    EXPECT_TRUE(Inked(337, 82));
    EXPECT_TRUE(Inked(407, 79));
    EXPECT_TRUE(Inked(440, 82));
    EXPECT_FALSE(Inked(287, 78));
    EXPECT_EQ(Form1->X(1)->Left(), 270);
    EXPECT_EQ(Form1->X(2)->Top(), 88);
    EXPECT_EQ(Form1->nom2->Left(), 350);
    EXPECT_EQ(Form1->Width(), 490);
    // Drawing again changes nothing more.
    Form1->PaintBox1->Repaint();
    EXPECT_EQ(Form1->Width(), 490);
    EXPECT_EQ(Form1->nom2->Left(), 350);
    // 60/30 = 2 is the first factor.
    TypeAndEnter(FactorEditOf(0), "2");
    EXPECT_EQ(Form1->X(3)->Left(), 390);
    EXPECT_EQ(Form1->Edit(FactorEditOf(1))->Top(), 84);
    EXPECT_TRUE(Inked(440, 82)) << "the second bar is longer";
    EXPECT_TRUE(Inked(457, 79));
    EXPECT_EQ(Form1->Width(), 540);
    // 60/12 = 5 completes the factors, and the drawing returns to a narrower layout.
    TypeAndEnter(FactorEditOf(1), "5");
    // Over the common denominator: the result bar follows the equals sign.
    EXPECT_TRUE(Inked(390, 82));
    EXPECT_FALSE(Inked(440, 82));
    EXPECT_EQ(Form1->Width(), 450);
    // The box that SpeedButton2 raises is modal, so its answer is queued before the click.
    testkit::AnswerNextBox(cl::IDYES);
    testkit::Click(Form1->SpeedButton2);
}

// The inked runs of a row of the surface, from x = 200 on: [first, last].
std::vector<std::pair<int, int>> InkedRuns(int y) {
    // Neighbouring black pixels are merged into runs. For example, black from 228 to 326 becomes
    // {228, 326}.
    const QImage s = testkit::Surface(Form1->PaintBox1);
    std::vector<std::pair<int, int>> runs;
    for (int x = 200; x < s.width(); ++x) {
        if (QColor(s.pixel(x, y)) != QColor(Qt::black)) continue;
        // A pixel right after the last run's end extends that run; any gap starts a new one.
        if (!runs.empty() && runs.back().second == x - 1)
            runs.back().second = x;
        else
            runs.push_back({x, x});
    }
    return runs;
}

using Runs = std::vector<std::pair<int, int>>;

TEST_F(Steps, EachFactorOfThreeFractionsMovesTheBarsSignsAndEquals) {
    Solved(4, Exercise({2, 2, 2, 3, 2, 5}, {1, 1, 3}, {4, 6, 10}));
    ASSERT_EQ(State.Lcd, 60);
    // The bars and the signs' strokes lie on row 82; rows 79 and 86 cross
    // the two plus signs' upright strokes and hold the equals sign.
    const struct {
        // The expected runs on row 82 before that fraction's factor is typed.
        Runs bars;
        // The expected runs on rows 79 and 86. A plus sign's upright stroke is a one-pixel run,
        // and the equals sign is the wider run.
        Runs equals;
    } steps[] = {
        {{{228, 326}, {332, 342}, {348, 396}, {402, 412}, {418, 466}, {488, 536}},
         {{337, 337}, {407, 407}, {472, 482}}},
        {{{228, 326}, {332, 342}, {348, 446}, {452, 462}, {468, 516}, {538, 586}},
         {{337, 337}, {457, 457}, {522, 532}}},
        {{{228, 326}, {332, 342}, {348, 446}, {452, 462}, {468, 566}, {588, 646}},
         {{337, 337}, {457, 457}, {572, 582}}},
    };
    // Each factor lengthens its fraction's bar by 50 pixels and moves everything after it by 50.
    // For example, the equals sign goes from 472–482 to 522–532.
    for (int fraction = 0; fraction < 3; ++fraction) {
        EXPECT_EQ(InkedRuns(82), steps[fraction].bars) << "fraction " << fraction;
        EXPECT_EQ(InkedRuns(79), steps[fraction].equals) << "fraction " << fraction;
        // The equals sign's two strokes must match on both rows.
        EXPECT_EQ(InkedRuns(86), steps[fraction].equals) << "fraction " << fraction;
        TypeAndEnter(FactorEditOf(fraction),
                     cl::IntToStr(60 / State.Shown.denominators[static_cast<size_t>(fraction)]));
    }
    testkit::AnswerNextBox(cl::IDYES);
    testkit::Click(Form1->SpeedButton2);
}

TEST_F(Steps, EachFactorOfTwoFractionsMovesTheBarsAndEquals) {
    Solved(7, Exercise({2, 3, 5, 2, 2, 3}, {7, 1}, {30, 12}));
    const struct {
        Runs bars;
        Runs equals;
    } steps[] = {
        {{{228, 326}, {332, 342}, {348, 396}, {418, 466}}, {{402, 412}}},
        {{{228, 326}, {332, 342}, {348, 446}, {468, 516}}, {{452, 462}}},
    };
    // With a minus sign, row 79 crosses only the equals sign, because a minus has no upright
    // stroke.
    for (int fraction = 0; fraction < 2; ++fraction) {
        EXPECT_EQ(InkedRuns(82), steps[fraction].bars) << "fraction " << fraction;
        EXPECT_EQ(InkedRuns(79), steps[fraction].equals) << "fraction " << fraction;
        TypeAndEnter(FactorEditOf(fraction),
                     cl::IntToStr(State.Lcd / State.Shown.denominators[static_cast<size_t>(fraction)]));
    }
    testkit::AnswerNextBox(cl::IDYES);
    testkit::Click(Form1->SpeedButton2);
}

}  // namespace
}  // namespace pellix::testing
