// The steps the trainers share: the typed-number rule with its warning, the
// pickers' marking, the hint box's growth, a word laid over a sentence, the
// primes table and the compile-time asset-name check.
#include <gtest/gtest.h>

#include "AssetCheck.h"
#include "AssetNames.h"
#include "CommonTesting.h"
#include "Hints.h"
#include "Overlays.h"
#include "Primes.h"
#include "Table.h"
#include "Add_Tab.h"
#include "TypedNumber.h"

using cl::String;

namespace {

// ---- the typed-number rule ------------------------------------------------------

struct TypedCase {
    // Names the instance in test output, through PrintTo and the suite's name generator.
    const char* name;
    String text;
    bool ok;
    // The value expected even when the text fails, for example 3 for "3x".
    int32_t value;
    // Whether a spoken warning and a message box are expected.
    bool warns;
};

void PrintTo(const TypedCase& c, std::ostream* out) { *out << c.name; }

class TypedNumber : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedNumber, ANonEmptyTextThatIsNoNumberIsSpokenAndShownAndItsValueKept) {
    const TypedCase& c = GetParam();
    // Clears earlier entries so the journal holds only what this conversion shows.
    testkit::ClearJournal();
    std::vector<String> spoken;
    // An OK answer is queued only when a box is expected, so a case that should stay quiet gets no
    // queued answer.
    if (c.warns) testkit::AnswerNextBox(cl::IDOK);
    const cl::NumberConversion typed =
        common::ConvertTypedNumber(c.text, [&](const String& voice) { spoken.push_back(voice); });
    EXPECT_EQ(typed.Ok, c.ok);
    EXPECT_EQ(typed.Value, c.value);
    const auto boxes = testkit::JournalOf("MessageBox");
    ASSERT_EQ(boxes.size(), c.warns ? 1u : 0u);
    EXPECT_EQ(spoken, c.warns ? std::vector<String>{"OnlyDigits.wav"} : std::vector<String>{});
    if (!c.warns) return;
    EXPECT_EQ(boxes[0].text, "You must enter only digits.");
    EXPECT_EQ(boxes[0].caption, "Hint");
    // The box's detail is the flags written as a decimal number.
    EXPECT_EQ(boxes[0].detail, cl::IntToStr(cl::MB_OK | cl::MB_ICONINFORMATION));
}

// Digits and a negative number convert, and empty text fails silently with 0. "3x" keeps its
// leading 3 and "-" keeps 0, and both warn.
INSTANTIATE_TEST_SUITE_P(Texts, TypedNumber,
                         ::testing::Values(TypedCase{"Digits", "12", true, 12, false},
                                           TypedCase{"Empty", "", false, 0, false},
                                           TypedCase{"LetterAfter", "3x", false, 3, true},
                                           TypedCase{"MinusAlone", "-", false, 0, true},
                                           TypedCase{"Negative", "-5", true, -5, false}),
                         [](const auto& info) { return String(info.param.name); });

TEST(TypedNumber, WithoutAPlayerTheWarningIsStillShown) {
    testkit::ClearJournal();
    testkit::AnswerNextBox(cl::IDOK);
    // With a null voice callback nothing is spoken, yet the box still appears and the conversion
    // fails.
    EXPECT_FALSE(common::ConvertTypedNumber("x", nullptr).Ok);
    EXPECT_EQ(testkit::JournalOf("MessageBox").size(), 1u);
}

// ---- the pickers' marking --------------------------------------------------------------

class Marking : public ::testing::Test {
protected:
    Marking() {
        commontest::CreateMainFormStandIn();
        cl::Application->CreateForm(common::Form4);
        cl::Application->CreateForm(common::Form2);
        cl::Application->CreateForm(common::Form5);
        // Shown, as a picker shows it, so that its scroll box can scroll.
        common::Form2->Show();
    }

    // The multiplication table of 2: product k is 2k.
    static void FillTableOfTwo() {
        // The products of 2 run 2, 4, 6 and so on, so number 2k is found at entry k.
        for (int k = 1; k <= common::TForm2::Entries; ++k) {
            common::Form2->Cell(k)->SetCaption("2");
            common::Form2->Cell(30 + k)->SetCaption(cl::IntToStr(k));
            common::Form2->Cell(60 + k)->SetCaption(cl::IntToStr(2 * k));
        }
    }
};

TEST_F(Marking, TheResultCellsWithTheNumberTurnRedAndTheTableScrollsToTheFirst) {
    struct Case {
        int32_t number;
        int markedEntry;  // 0: none
        int scroll;
    };
    // Two entries share a row, so entry e is in row (e + 1) / 2, and the table scrolls to 32 *
    // (row - 2), never below 0. For example, 30 is entry 15 in row 8, which gives 32 * 6 = 192.
    const Case cases[] = {
        {2, 1, 0},      // row 1
        {8, 4, 0},      // row 2: not below 0
        {12, 6, 32},    // row 3
        {30, 15, 192},  // row 8
        {52, 26, 352},  // row 13
        {7, 0, 0},      // no product: nothing marked, no scrolling
    };
    FillTableOfTwo();
    for (const Case& c : cases) {
        common::Form2->ResetMarks();
        // ResetMarks before each case, so only this number's marks and scroll remain.
        common::Form2->MarkCells(c.number);
        for (int k = 1; k <= common::TForm2::Entries; ++k) {
            EXPECT_EQ(common::Form2->Cell(60 + k)->Font().Color() == cl::clRed, k == c.markedEntry)
                << c.number << " entry " << k;
            // The factors are never marked, also where one shows the number.
            EXPECT_NE(common::Form2->Cell(30 + k)->Font().Color(), cl::clRed) << c.number << " entry " << k;
        }
        EXPECT_EQ(common::Form2->ScrollBox1->VertScrollPosition(), c.scroll) << c.number;
    }
}

TEST_F(Marking, ResetTurnsEveryMarkBlackAndScrollsBack) {
    FillTableOfTwo();
    // 40 is entry 20 in row 10, so the table scrolls to 256 before the reset.
    common::Form2->MarkCells(40);
    ASSERT_NE(common::Form2->ScrollBox1->VertScrollPosition(), 0);
    common::Form2->ResetMarks();
    EXPECT_EQ(common::Form2->ScrollBox1->VertScrollPosition(), 0);
    // Cells 61 to 90 are the product column.
    for (int n = 61; n <= 90; ++n) EXPECT_EQ(common::Form2->Cell(n)->Font().Color(), cl::clBlack) << n;
}

TEST_F(Marking, TheAdditionTableMarksItsSums) {
    // Sum cells 21 to 30 show k - 5, from -4 to 5, so -1 is in cell 24, entry 4.
    for (int k = 1; k <= 10; ++k) common::Form5->Cell(20 + k)->SetCaption(cl::IntToStr(k - 5));
    common::Form5->MarkCells(-1);
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(common::Form5->Cell(20 + k)->Font().Color() == cl::clRed, k == 4) << k;
}

// ---- the hint box's growth -----------------------------------------------------------

class Growth : public ::testing::Test {
protected:
    Growth() {
        commontest::CreateMainFormStandIn();
        cl::Application->CreateForm(common::Form4);
    }
};

// A short message keeps the 85-pixel text-only height. A long one makes the client height equal to
// the wrapped height that CaptionExtent measures at the label's width.
TEST_F(Growth, ATextOnlyMessageGetsAllTheHeightItNeedsAndAShortOneNone) {
    const String longText =
        "Sorry, 5 is not a factor of 12. Please, choose the correct number from the multiplication table.";
    common::Form4->Prepare(false, "Sorry.", "", "", common::HintButtonRule::ShowAnyText);
    common::Form4->GrowToShowWholeMessage();
    EXPECT_EQ(common::Form4->Height(), 85);

    common::Form4->Prepare(false, longText, "", "", common::HintButtonRule::ShowAnyText);
    common::Form4->GrowToShowWholeMessage();
    int width = 0, needed = 0;
    cl::CaptionExtent(common::Form4->Label1->Font(), longText, true, common::Form4->Label1->Width(), width, needed);
    ASSERT_GT(needed, common::Form4->ClientHeight() - 1) << "the message needs more than two lines";
    EXPECT_EQ(common::Form4->ClientHeight(), needed);
    EXPECT_EQ(common::Form4->Label1->Height(), needed);  // the label fills the box
}

// ---- a word laid over a sentence ----------------------------------------------------------

class Overlay : public ::testing::Test {
protected:
    // A bare form with two labels; the sentence is Arial, 13 pixels high, so measured widths and
    // line heights follow that font.
    Overlay() {
        commontest::CreateMainFormStandIn();
        cl::Application->CreateForm(form_);
        sentence_ = new cl::TLabel(form_);
        word_ = new cl::TLabel(form_);
        sentence_->Font().SetName("Arial");
        sentence_->Font().SetHeight(13);
    }

    // Measures text in the given label's font, or in the sentence's font when none is given.
    int Width(const String& text, const cl::TLabel* in = nullptr) const {
        cl::TCanvas measure;
        measure.Font.Assign((in ? in : sentence_)->Font());
        return measure.TextWidth(text);
    }

    // The height of one unwrapped line in the sentence's font; "Xg" spans both ascender and
    // descender.
    int LineHeight() const {
        int width = 0, height = 0;
        cl::CaptionExtent(sentence_->Font(), "Xg", false, 0, width, height);
        return height;
    }

    cl::TForm* form_ = nullptr;
    cl::TLabel* sentence_ = nullptr;
    cl::TLabel* word_ = nullptr;
};

TEST_F(Overlay, OnOneLineTheWordStandsAfterTheTextBeforeItOnTheSentencesLine) {
    sentence_->SetCaption("The smallest number divisible by all the numbers.");
    sentence_->SetLeft(24);
    sentence_->SetTop(64);
    word_->SetCaption("all");
    // The design top 66 differs from the sentence top 64; on the first line the word takes the
    // sentence's real top.
    common::LayOver(word_, sentence_, "The smallest number divisible by ", 66);
    EXPECT_EQ(word_->Left(), 24 + Width("The smallest number divisible by "));
    EXPECT_EQ(word_->Top(), 64);
    EXPECT_EQ(word_->Width(), Width("all", word_));
}

// A top designed for 16-pixel lines is off by a pixel a line in a font
// whose lines are spaced otherwise; the word follows the real lines.
TEST_F(Overlay, OnALowerLineTheWordStandsWhereThePlatformsLineSpacingPutsIt) {
    sentence_->SetCaption("Add absolute values of the both numbers.\rPress \"Enter\" when you finished.");
    sentence_->SetLeft(8);
    sentence_->SetTop(64);
    word_->SetCaption("Enter");
    int width = 0, oneLine = 0, twoLines = 0;
    cl::CaptionExtent(sentence_->Font(), "Xg", false, 0, width, oneLine);
    // The difference between the one-line and two-line heights is the font's real line spacing,
    // which replaces the 16 pixels that the design top 80 assumes.
    cl::CaptionExtent(sentence_->Font(), "Xg\rXg", false, 0, width, twoLines);
    common::LayOver(word_, sentence_, "Press \"", 64 + 16);
    EXPECT_EQ(word_->Top(), 64 + (twoLines - oneLine));
    EXPECT_EQ(word_->Left(), 8 + Width("Press \""));
}

TEST_F(Overlay, WhereTheFontWrapsTheSentenceOtherwiseTheWordFollowsItsRealLine) {
    // Designed for a wrap after "the correct ": this width wraps after "Type".
    sentence_->SetAutoSize(false);
    sentence_->SetWordWrap(true);
    sentence_->SetCaption("Prime factorization. Type the correct prime number.");
    // The width fits only "Prime factorization. Type ", so "the correct prime" moves to line two
    // and the word follows "the correct " there.
    sentence_->SetBounds(8, 56, Width("Prime factorization. Type "), 4 * LineHeight());
    word_->SetCaption("prime");
    common::LayOver(word_, sentence_, "Type the correct ", 72);
    EXPECT_EQ(word_->Left(), 8 + Width("the correct "));
    EXPECT_EQ(word_->Top(), 56 + LineHeight());
}

TEST_F(Overlay, AWordThatStartsALineStandsAtTheSentencesLeftEdge) {
    sentence_->SetAutoSize(false);
    sentence_->SetWordWrap(true);
    sentence_->SetCaption("Press Enter when You finished.");
    // A width up to "Press Ent" leaves no room for "Enter" on line one, so it wraps to line two
    // and starts at the sentence's left edge, 8.
    sentence_->SetBounds(8, 10, Width("Press Ent"), 6 * LineHeight());
    word_->SetCaption("Enter");
    common::LayOver(word_, sentence_, "Press ", 10);
    EXPECT_EQ(word_->Left(), 8);
    EXPECT_EQ(word_->Top(), 10 + LineHeight());
}

// ---- the primes table and the asset-name check ----------------------------------------------

TEST(Primes, TheListedPrimesAreTheTwentyTwoAndNoOtherNumber) {
    EXPECT_EQ(common::Primes.size(), 22u);
    EXPECT_EQ(common::Primes.front(), 2);
    EXPECT_EQ(common::Primes.back(), 83);
    int listed = 0;
    // Counting over -5 to 200 shows that nothing outside the 22 entries is accepted, negatives and
    // 1 included.
    for (int32_t v = -5; v <= 200; ++v) listed += common::IsListedPrime(v) ? 1 : 0;
    EXPECT_EQ(listed, 22);
    // 79 is prime and below 83, yet it is not listed, so the check is list membership, not
    // primality.
    EXPECT_FALSE(common::IsListedPrime(79));  // a prime, but not on the list
    EXPECT_FALSE(common::IsListedPrime(1));
    EXPECT_TRUE(common::IsListedPrime(73));
}

// A name that is not listed does not build; these do.
static_assert(std::string_view(common::Listed(assets::dovrane::Voices, "OnlyDigits.wav")) == "OnlyDigits.wav");
// Listed returns its name unchanged; here the same voice is found in both programs' lists.
static_assert(std::string_view(common::Listed(assets::pellix::Voices, "OnlyDigits.wav")) == "OnlyDigits.wav");

}  // namespace
