// The main form's behaviour through its real controls: which clicks count
// in which step, the column entry, Step 3's corrections and their tables,
// the tables' marks, the sign entry's letters and the expression's texts.
#include <tuple>

#include "Add_Tab.h"
#include "Div_Tab.h"
#include "ExpressionTexts.h"
#include "Hints.h"
#include "SarnothFixture.h"
#include "SignRules.h"
#include "Table.h"

namespace sarnoth::testing {
namespace {

using Table = SarnothTest::Table;

// A picked number turns red.
bool IsPicked(Number n) { return Form1->NumberLabel(n)->Font().Color() == cl::clRed; }
// A counted sign is any colour but the window text colour, such as the green and blue checked at
// level 0.
bool IsClicked(Number n) { return Form1->SignLabel(n)->Font().Color() != cl::clWindowText; }

// Steps 1 and 2 as a pupil does them: the first two numbers, then their
// signs that show.
void PickFirstTwo() {
    testkit::Click(Form1->N1);
    testkit::Click(Form1->N2);
    // Only signs that are visible are clicked, because some levels hide the first sign.
    for (Number n : {First, Second})
        if (Form1->SignLabel(n)->Visible()) testkit::Click(Form1->SignLabel(n));
}

// Sums and differences take the column entry. Every other step takes Edit2.
cl::TEdit* Step3Entry() { return Form1->AnswerEdit->Visible() ? Form1->AnswerEdit : Form1->Edit2; }

// A value into Step 3's entry; a column is written units first.
void EnterValue(const String& digits) {
    cl::TEdit* entry = Step3Entry();
    // Column digits go in front, so a value is typed in reverse. For example, "34" is typed as "4"
    // then "3", which reads back as "34".
    testkit::TypeText(entry, entry == Form1->AnswerEdit ? String(digits.rbegin(), digits.rend()) : digits);
    testkit::PressEnter(entry);
}

// Clicks the controls one after the other, as a pupil would.
void ClickInTurn(std::initializer_list<cl::TControl*> controls) {
    for (cl::TControl* control : controls) testkit::Click(control);
}

// A string of n BarDash characters, as the bar labels show it.
String Dashes(int n) { return String(static_cast<size_t>(n), BarDash); }

// ---- which clicks count ---------------------------------------------------------

// Each case starts an exercise, clicks out of turn and checks that only the
// clicks of the step counted.
class StepGate : public SarnothTest {};

// Before any number is picked, both sign clicks are ignored. N1 is still picked afterwards.
TEST_F(StepGate, SignsBeforeTheNumbersDoNotCount) {
    Start({"2", "NOSOUND", "0", "75", "23"});
    ClickInTurn({Form1->Sign1, Form1->Sign2, Form1->N1});
    EXPECT_FALSE(IsClicked(First));
    EXPECT_FALSE(IsClicked(Second));
    EXPECT_TRUE(IsPicked(First));
    EXPECT_TRUE(Form1->Label3->Visible());
}

// Sign2 is clicked while only N1 is picked, and Sign5 belongs to the third number. Neither click
// counts, so Step 3's entry never opens.
TEST_F(StepGate, ASignInStep2BeforeTheOtherNumberDoesNotCount) {
    Start({"10", "NOSOUND", "0", "50", "20", "70"});
    ClickInTurn({Form1->N1, Form1->Sign2, Form1->N2, Form1->Sign5});
    EXPECT_FALSE(IsClicked(Second));
    EXPECT_FALSE(IsClicked(Third));
    EXPECT_TRUE(Form1->Label4->Visible());
    EXPECT_FALSE(Form1->AnswerEdit->Visible());
}

// In level 7 variant 3 the sign entry shows from the start, so the click on N1 leaves it unpicked
// and Label4 never appears.
TEST_F(StepGate, ANumberWhileTheSignEntryShowsDoesNotCount) {
    Start({"7", "NOSOUND", "3", "62", "21"});
    testkit::Click(Form1->N1);
    EXPECT_FALSE(IsPicked(First));
    EXPECT_TRUE(Form1->Label3->Visible());
    EXPECT_FALSE(Form1->Label4->Visible());
}

TEST_F(StepGate, AtLevel0ItsOneSignEndsStep2) {
    Start({"0", "NOSOUND", "0", "40", "50"});
    PickFirstTwo();
    // Once both numbers are picked, the shown sign turns green and the hidden one counts as blue,
    // and the column entry opens with focus.
    EXPECT_EQ(Form1->Sign1->Font().Color(), cl::clGreen);
    EXPECT_EQ(Form1->Sign2->Font().Color(), cl::clBlue);
    EXPECT_TRUE(Form1->AnswerEdit->Visible());
    EXPECT_TRUE(Form1->AnswerEdit->Focused());
}

// In variant 7 no factor has a bracket, so picking the two numbers alone marks their signs as
// clicked. Edit2 opens because this step asks for a product.
TEST_F(StepGate, AtLevel13BareFactorsHaveTheirSignsClicked) {
    Start({"13", "NOSOUND", "7", "2", "5", "3"});
    ClickInTurn({Form1->N1, Form1->N2});
    EXPECT_TRUE(IsClicked(First));
    EXPECT_TRUE(IsClicked(Second));
    EXPECT_FALSE(IsClicked(Third));
    EXPECT_TRUE(Form1->Edit2->Visible());
    EXPECT_TRUE(Form1->Edit2->Focused());
}

// N5 is clicked before anything else and is not picked, and Sign5 after the pair is not counted.
// Step 3's Edit2 therefore stays hidden.
TEST_F(StepGate, AtLevel14TheDenominatorDoesNotCount) {
    Start({"14", "NOSOUND", "4", "3", "2", "4"});
    ClickInTurn({Form1->N5, Form1->N1, Form1->N2, Form1->Sign5});
    EXPECT_FALSE(IsPicked(Third));
    EXPECT_FALSE(IsClicked(Third));
    EXPECT_TRUE(Form1->Label4->Visible());
    EXPECT_FALSE(Form1->Edit2->Visible());
}

TEST_F(StepGate, TheSignLeftOutDoesNotCountInStep4) {
    Start({"10", "NOSOUND", "5", "50", "20", "70"});
    PickFirstTwo();
    // M1 shows the right partial sum, so this entry is correct and moves to Step 4.
    EnterValue(Form1->M1->Caption());
    // In Step 4 only the sign entry counts, so the third number's sign stays unclicked.
    testkit::Click(Form1->Sign5);
    EXPECT_FALSE(IsClicked(Third));
    EXPECT_TRUE(Form1->Label5->Visible());
    EXPECT_TRUE(Form1->Edit3->Visible());
    EXPECT_FALSE(Form1->AnswerEdit->Visible());
}

// ---- the column entry -------------------------------------------------------------

TEST_F(SarnothTest, ColumnDigitsGoInFrontAndStopAtTheColumnsWidth) {
    Start({"0", "NOSOUND", "0", "40", "50"});
    PickFirstTwo();
    // Each digit goes in front: "4" and then "3" give "34".
    testkit::TypeText(Form1->AnswerEdit, "4");
    testkit::TypeText(Form1->AnswerEdit, "3");
    EXPECT_EQ(Form1->AnswerEdit->Text(), "34");
    // The column holds two digits for 40 + 50, so a third digit is refused and the typed value
    // stays 34.
    testkit::TypeText(Form1->AnswerEdit, "1");
    EXPECT_EQ(Form1->AnswerEdit->Text(), "34");
    EXPECT_EQ(State.TypedValue, 34);
}

// Delete takes away the digit at the caret (the one typed last) and types
// nothing, so nothing is there to warn of.
TEST_F(SarnothTest, ColumnEntryTakesDeleteWithoutAWarning) {
    Start({"0", "NOSOUND", "0", "40", "50"});
    PickFirstTwo();
    // The journal is cleared first, so Boxes only holds boxes raised from here on.
    testkit::ClearJournal();
    TypeColumn("34");
    // After typing, the caret sits at the front, so Delete removes the "3" of "34" and leaves "4"
    // with the caret still at 0. The next "9" then goes in front, giving "94".
    testkit::PressKey(Form1->AnswerEdit, cl::VK_DELETE);
    EXPECT_EQ(Form1->AnswerEdit->Text(), "4");
    EXPECT_EQ(State.TypedValue, 4);
    EXPECT_EQ(Form1->AnswerEdit->SelStart(), 0);
    testkit::TypeText(Form1->AnswerEdit, "9");
    EXPECT_EQ(Form1->AnswerEdit->Text(), "94");
    EXPECT_TRUE(Boxes().empty());
}

// One paste: the text pasted, the text and value the column must then hold, and whether the
// only-digits box must appear.
struct PasteCase {
    const char* name;
    const char* pasted;
    const char* text;
    int32_t value;
    bool warned;
};

// The three ways a pupil pastes into the column: the clipboard by its key,
// the desktop's selection by the middle button, and a drop.
enum class PasteWay { CtrlV, MiddleButton, Drop };
// Indexed by PasteWay's order to name the parameterised cases.
const char* const kPasteWayNames[] = {"ByCtrlV", "ByMiddleButton", "ByDrop"};

void Paste(cl::TEdit* edit, PasteWay way, const String& text) {
    // Mouse pastes and drops land at the edit's centre.
    const int x = edit->Width() / 2, y = edit->Height() / 2;
    switch (way) {
        case PasteWay::CtrlV:
            testkit::SetClipboardText(text);
            testkit::PressKey(edit, 'V', cl::ssCtrl);
            return;
        case PasteWay::MiddleButton:
            testkit::SetSelectionText(text);
            testkit::MouseDown(edit, cl::mbMiddle, x, y);
            testkit::MouseUp(edit, cl::mbMiddle, x, y);
            return;
        case PasteWay::Drop: testkit::DropText(edit, text, x, y); return;
    }
}

class ColumnPaste : public SarnothTest, public ::testing::WithParamInterface<std::tuple<PasteCase, PasteWay>> {};

// A pasted text is held to the column's width and checked as a typed one,
// whichever way it came.
TEST_P(ColumnPaste, IsCheckedAsTypedTextIs) {
    const auto& [c, way] = GetParam();
    // Voices are installed and the program starts with "SOUND", so the warning's voice shows in
    // the journal.
    InstallVoices();
    Start({"0", "SOUND", "0", "40", "50"});
    PickFirstTwo();
    testkit::ClearJournal();
    // A box responder is queued only when a warning is expected. TearDown fails on a responder
    // that was never used.
    if (c.warned) testkit::AnswerNextBox(cl::IDOK);
    Paste(Form1->AnswerEdit, way, c.pasted);
    EXPECT_EQ(Form1->AnswerEdit->Text(), c.text);
    EXPECT_EQ(State.TypedValue, c.value);
    // ASSERT stops the case here, so the box's text is never read when the count is wrong.
    ASSERT_EQ(Boxes().size(), c.warned ? 1u : 0u);
    if (!c.warned) return;
    EXPECT_EQ(Boxes()[0].text, "You must enter only digits.");
    EXPECT_EQ(Boxes()[0].caption, "Hint");
    EXPECT_EQ(LastVoice(), "OnlyDigits.wav");
}

// Pasted text is not reversed. It is cut to the two-digit width before it is checked, so "12a"
// becomes "12" without a warning, while "9a" fits, warns, and leaves the value 9. A tab or a 0x01
// byte is dropped without a warning.
INSTANTIATE_TEST_SUITE_P(Clipboards, ColumnPaste,
                         ::testing::Combine(::testing::Values(PasteCase{"Digits", "90", "90", 90, false},
                                                              PasteCase{"DigitAndLetter", "9a", "9a", 9, true},
                                                              PasteCase{"CutToTheWidth", "12a", "12", 12, false},
                                                              PasteCase{"FiveDigits", "12345", "12", 12, false},
                                                              PasteCase{"DigitsAndATab", "9\t0", "90", 90, false},
                                                              PasteCase{"DigitsAndByte01",
                                                                        "\x01"
                                                                        "9",
                                                                        "9", 9, false}),
                                            ::testing::Values(PasteWay::CtrlV, PasteWay::MiddleButton, PasteWay::Drop)),
                         [](const auto& info) {
                             // Case names join the two parameters, for example "DigitsByCtrlV".
                             return String(std::get<0>(info.param).name) +
                                    kPasteWayNames[static_cast<int>(std::get<1>(info.param))];
                         });

TEST_F(SarnothTest, ACarryAfterAContinuationWidensTheColumnToThreeDigits) {
    Start({"10", "NOSOUND", "2", "75", "15", "45"});  // -75 + 15 - 45
    PickFirstTwo();
    // The partial -75 + 15 has the magnitude 60, and "-" then gives its sign.
    EnterValue("60");
    CloseHintNext();
    TypeSign('-');
    // The continuation -60 - 45 runs as level 3, and its magnitude 105 needs a third column digit.
    ASSERT_EQ(State.Level, 3);  // -60 - 45
    PickFirstTwo();
    ASSERT_TRUE(Form1->AnswerEdit->Visible());
    EXPECT_EQ(Form1->AnswerEdit->MaxLength(), 3);
    // The entry widens to N3's width plus 10 and 11 pixels, and MaxLength becomes 3.
    EXPECT_EQ(Form1->AnswerEdit->Width(), Form1->N3->Width() + 10 + 11);
    TypeColumn("105");
    EXPECT_EQ(Form1->AnswerEdit->Text(), "105");
    testkit::PressEnter(Form1->AnswerEdit);
    EXPECT_EQ(Form1->S2->Caption(), "105");
    EXPECT_EQ(Form1->Label6->Caption(), Dashes(4));
    // NoMistakes stays 1 when no wrong value was entered. The correction cases expect 0 after one.
    EXPECT_EQ(State.NoMistakes, 1);
}

// ---- Step 3's corrections ----------------------------------------------------------

struct CorrectionCase {
    // firstCell and secondCell are captured from the table's first showing. right is the cell
    // clicked and the value Step 3 must go on with.
    const char* name;
    std::vector<String> args;
    const char* typed;
    Table table;
    String firstCell;   // the first operand of entry 1
    String secondCell;  // the second operand of entry 1
    String right;
    String message;               // as the hint box shows it
    std::vector<int> draws = {};  // level 14: which numerator factor takes the denominator
};

// gtest prints only the case's name for a failing parameter.
void PrintTo(const CorrectionCase& c, std::ostream* out) { *out << c.name; }

// What the pupil saw in the table's first showing.
struct FirstShowing {
    // The table closes once a cell is clicked, so what it showed is copied here while it is still
    // up.
    common::TTableForm* form = nullptr;
    String firstCell, secondCell, hint;
    int hintHeight = 0;
    bool anyRed = false;
    // The -1 makes the scroll check fail if the table never showed.
    int scroll = -1;
};

bool AnyRedCell(const common::TTableForm& table, int cells) {
    // Cells are numbered from 1 to cells inclusive.
    for (int n = 1; n <= cells; ++n)
        if (table.Cell(n)->Font().Color() == cl::clRed) return true;
    return false;
}

class Correction : public SarnothTest, public ::testing::WithParamInterface<CorrectionCase> {};

TEST_P(Correction, AWrongValueIsPickedFromItsTableAndTheStepGoesOnWithTheRightOne) {
    const CorrectionCase& c = GetParam();
    // Draws are scripted before Start, so level 14's random choice is fixed for the case.
    cl::ScriptRandom(c.draws);
    Start(c.args);
    PickFirstTwo();
    FirstShowing seen;
    // The responder runs when the wrong value's Enter shows the table modally. It checks that the
    // expected table is the one shown.
    testkit::OnNextModal([&seen, &c](cl::TForm& form) {
        common::TTableForm* table = TableForm(c.table);
        ASSERT_EQ(&form, table);
        // The addition table has 30 cells and the others 90, so cells / 3 + 1 is the first cell of
        // the second third: 11 or 31. For 52 - 37, the addition table shows 52 and 30 there.
        const int cells = c.table == Table::Addition ? 30 : 90;
        seen = {table,
                table->Cell(1)->Caption(),
                table->Cell(cells / 3 + 1)->Caption(),
                common::Form4->Label1->Caption(),
                common::Form4->Height(),
                AnyRedCell(*table, cells),
                table->ScrollBox1->VertScrollPosition()};
        // Result cells are the last third: 21 to 30, or 61 to 90. The callback returns after
        // clicking the first match.
        for (int n = cells / 3 * 2 + 1; n <= cells; ++n)
            if (table->Cell(n)->Caption() == c.right) return testkit::Click(table->Cell(n));
        FAIL() << "no cell shows " << c.right;
    });
    EnterValue(c.typed);
    EXPECT_EQ(seen.firstCell, c.firstCell);
    EXPECT_EQ(seen.secondCell, c.secondCell);
    EXPECT_EQ(seen.hint, c.message);
    // Only hints longer than 100 characters, such as the product messages, need the box to grow to
    // at least 140 pixels.
    if (c.message.size() > 100) {
        EXPECT_GE(seen.hintHeight, 140);
    }
    EXPECT_FALSE(seen.anyRed);
    EXPECT_EQ(seen.scroll, 0);
    // A wrong value costs the clean record, yet the step continues with the right value from the
    // table.
    EXPECT_EQ(State.NoMistakes, 0);
    EXPECT_EQ(cl::IntToStr(State.TypedValue), c.right);
    EXPECT_EQ(Form1->S1->Caption(), c.right);
    EXPECT_TRUE(Form1->Label5->Visible());
    EXPECT_TRUE(Form1->Edit3->Visible() && Form1->Edit3->Enabled());
}

String ShortMessage(const char* typed) {
    return String("Sorry, ") + typed + " is not a correct answer. Please, choose the correct number from the table.";
}
String ProductMessage(const char* typed) {
    // The product message breaks its lines with "\r", unlike the short one.
    return String("\rSorry, ") + typed +
           " is not a correct answer.\rPlease, choose the correct multiplication of selected numbers from the table.";
}

INSTANTIATE_TEST_SUITE_P(
    Families, Correction,
    ::testing::Values(
        CorrectionCase{
            "sum", {"0", "NOSOUND", "0", "40", "50"}, "80", Table::Addition, "40", "50", "90", ShortMessage("80")},
        CorrectionCase{"difference",
                       {"1", "NOSOUND", "0", "52", "37"},
                       "25",
                       Table::Addition,
                       "52",
                       "30",
                       "15",
                       ShortMessage("25")},
        CorrectionCase{"product",
                       {"8", "NOSOUND", "2", "7", "13"},
                       "90",
                       Table::Multiplication,
                       "7",
                       "1",
                       "91",
                       ShortMessage("90")},
        CorrectionCase{
            "quotient", {"9", "NOSOUND", "3", "6", "14"}, "7", Table::Division, "84", "1", "6", ShortMessage("7")},
        CorrectionCase{"partial_sum",
                       {"10", "NOSOUND", "5", "50", "20", "70"},
                       "40",
                       Table::Addition,
                       "50",
                       "20",
                       "30",
                       ShortMessage("40")},
        CorrectionCase{"product_of_three",
                       {"13", "NOSOUND", "3", "4", "3", "6"},
                       "11",
                       Table::Multiplication,
                       "4",
                       "1",
                       "12",
                       ProductMessage("11")},
        CorrectionCase{"fraction",
                       {"14", "NOSOUND", "4", "3", "2", "4"},
                       "5",
                       Table::Multiplication,
                       "12",
                       "1",
                       "24",
                       ProductMessage("5"),
                       {1}}),
    [](const auto& info) { return String(info.param.name); });

// ---- the tables' marks --------------------------------------------------------------

TEST_F(SarnothTest, AfterAWrongCellTheRightResultIsRedAndInViewAndTheTableIsClearedAtTheEnd) {
    // The first showing is answered with cell 61, the first result cell, which holds a wrong value
    // here.
    Start({"8", "NOSOUND", "2", "7", "13"});  // 7 x 13: the product 91 is entry 13, row 7
    PickFirstTwo();
    PickCellNext(Table::Multiplication, 61);
    bool shownAgain = false;
    testkit::OnNextModal([&shownAgain](cl::TForm&) {
        shownAgain = true;
        const common::TForm2* table = common::Form2;
        EXPECT_EQ(table->Cell(73)->Caption(), "91");
        EXPECT_EQ(table->Cell(73)->Font().Color(), cl::clRed);
        EXPECT_NE(table->Cell(72)->Font().Color(), cl::clRed);
        // Cell 73 is result entry 13 (60 + 13), shown red alone, with the box scrolled by five
        // 32-pixel rows.
        EXPECT_EQ(table->ScrollBox1->VertScrollPosition(), 32 * 5);
        testkit::Click(table->Cell(73));
    });
    // The wrong "90" opens the table once for cell 61, then again with the right result marked.
    // The second click ends Step 3.
    EnterValue("90");
    EXPECT_TRUE(shownAgain);
    // After the step, no cell is left red and the scroll is back at the top.
    EXPECT_FALSE(AnyRedCell(*common::Form2, 90));
    EXPECT_EQ(common::Form2->ScrollBox1->VertScrollPosition(), 0);
    EXPECT_EQ(Form1->S1->Caption(), "91");
}

// ---- the sign entry -----------------------------------------------------------------

TEST_F(SarnothTest, ALetterForTheSignAsksForPlusOrMinusAndCostsNothing) {
    Start({"2", "NOSOUND", "0", "75", "23"});
    PickFirstTwo();
    EnterValue("52");
    // The responder answers the box that the letter raises.
    testkit::AnswerNextBox(cl::IDOK);
    TypeSign('x');
    EXPECT_EQ(Boxes().back().text, EitherOrText);
    EXPECT_TRUE(Form1->Edit3->Visible());
    EXPECT_EQ(Form1->Edit3->Text(), "");
    // The letter leaves the sign entry empty and open, with NoMistakes still 1 and the program
    // running.
    EXPECT_EQ(State.NoMistakes, 1);
    EXPECT_FALSE(testkit::ProgramEnded());
}

// ---- the expression's texts -----------------------------------------------------------

struct LookCase {
    // Hidden labels are compared as "". bar is checked only when it is not empty.
    const char* name;
    std::vector<String> args;
    bool sign1Shown;
    String sign1, sign2;
    String bracket2;  // "" when hidden
    String bracket3;
    String bar;  // r's caption at level 9, "" elsewhere
};

void PrintTo(const LookCase& c, std::ostream* out) { *out << c.name; }

class ExpressionLook : public SarnothTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(ExpressionLook, TheLabelsCarryTheLevelsTexts) {
    const LookCase& c = GetParam();
    Start(c.args);
    EXPECT_EQ(Form1->Sign1->Visible(), c.sign1Shown);
    // A hidden Sign1 is compared as "", so a leftover caption does not matter.
    EXPECT_EQ(Form1->Sign1->Visible() ? Form1->Sign1->Caption() : "", c.sign1);
    EXPECT_EQ(Form1->Sign2->Caption(), c.sign2);
    EXPECT_EQ(Form1->Bracket2->Visible() ? Form1->Bracket2->Caption() : "", c.bracket2);
    EXPECT_EQ(Form1->Bracket3->Visible() ? Form1->Bracket3->Caption() : "", c.bracket3);
    EXPECT_EQ(Form1->r->Visible() && c.bar.size() ? Form1->r->Caption() : "", c.bar);
}

// A String copy of MinusText, so that the bracket texts below can be joined with + to ")" and "(".
const String Minus = MinusText;

INSTANTIATE_TEST_SUITE_P(
    Levels, ExpressionLook,
    ::testing::Values(
        LookCase{"level1_difference", {"1", "NOSOUND", "0", "52", "37"}, false, "", Minus, "", "", ""},
        LookCase{"level5_brackets", {"5", "NOSOUND", "0", "52", "37"}, true, "+", Minus, ")+(", ")", ""},
        LookCase{"level7_removal", {"7", "NOSOUND", "2", "60", "45"}, true, Minus, "+", ")" + Minus + "(", ")", ""},
        LookCase{"level8_product", {"8", "NOSOUND", "3", "7", "13"}, true, Minus, Minus, ") (", ")", ""},
        LookCase{"level9_one_digit_numerator", {"9", "NOSOUND", "1", "2", "3"}, true, "+", Minus, ")", ")", Dashes(5)},
        LookCase{"level9_two_digits", {"9", "NOSOUND", "3", "6", "14"}, true, Minus, Minus, ")", ")", Dashes(6)},
        LookCase{"level13_all_bracketed", {"13", "NOSOUND", "0", "4", "3", "6"}, true, Minus, Minus, ") (", ") (", ""},
        LookCase{"level13_middle_bare", {"13", "NOSOUND", "2", "4", "3", "6"}, true, Minus, "+", ")  ", "  (", ""},
        LookCase{"level13_all_bare", {"13", "NOSOUND", "7", "2", "5", "3"}, false, "", "+", "", "", ""}),
    [](const auto& info) { return String(info.param.name); });

TEST_F(SarnothTest, TheFractionBarSpansTheWholeNumerator) {
    // ResetProgram ends each run, so every variant starts a fresh program.
    for (const char* variant : {"0", "4", "7"}) {
        SCOPED_TRACE(variant);
        Start({"14", "NOSOUND", variant, "13", "12", "4"});
        // The numerator starts at Bracket1 when it shows, otherwise at N1, and ends at Bracket3 or
        // N2 in the same way.
        const int numeratorLeft = Form1->Bracket1->Visible() ? Form1->Bracket1->Left() : Form1->N1->Left();
        const cl::TControl* last = Form1->Bracket3->Visible() ? static_cast<cl::TControl*>(Form1->Bracket3) : Form1->N2;
        EXPECT_LE(Form1->r2->Left(), numeratorLeft);
        EXPECT_GE(Form1->r2->Left() + Form1->r2->Width(), last->Left() + last->Width());
        // Label2 must lie wholly to the right of the bar.
        EXPECT_GT(Form1->Label2->Left(), Form1->r2->Left() + Form1->r2->Width());
        testkit::ResetProgram();
    }
}

}  // namespace
}  // namespace sarnoth::testing
