/*
 * Implements the fixture's helpers: starting the program in a temporary suite folder, reading a
 * number's signed value off the main form, typing column digits units first, and queuing
 * responders that act on the next modal form (the hint box or one of the three tables). A reset
 * registered with the test kit clears the trainer's globals and the collected hint texts before
 * each test. TearDown fails any test that leaves a queued responder unused, so each queuing helper
 * must be followed by the action that shows that form.
 */
#include "SarnothFixture.h"

#include <algorithm>

#include "Hints.h"
#include "Add_Tab.h"
#include "Div_Tab.h"
#include "ProgramMain.h"
#include "Rules.h"
#include "SharedState.h"

namespace sarnoth::testing {

namespace {

// The trainer's own state as a new process has it (the test kit puts the
// layer back): no form variables, no pick, no hint read, a fresh exercise.
const bool kFreshTrainer = testkit::ResetBeforeEachTest([] {
    // HintTexts is a function-local static that outlives each test, so it is cleared here along
    // with State and the form pointers.
    Form1 = nullptr;
    Form6 = nullptr;
    DefBox = nullptr;
    DivTablePick = 0;
    common::testing::ResetSharedState();
    State = Exercise{};
    SarnothTest::HintTexts().clear();
});

}  // namespace

// An unused responder means an expected hint box or table never showed.
void SarnothTest::TearDown() { EXPECT_EQ(testkit::UnusedResponders(), 0u) << "a responder was never used"; }

void SarnothTest::Start(const std::vector<String>& args) {
    // The folder is made first because the executable path and Return.ret both lie in it.
    suite.MakeFolder("Sarnoth");
    testkit::StartProgram(MainBlock, suite.Path("Sarnoth/Sarnoth.exe"), args);
}

int32_t SarnothTest::Signed(Number n) {
    const int32_t magnitude = cl::StrToInt(Form1->NumberLabel(n)->Caption());
    // Only a minus caption negates, so a hidden sign reading "+" gives a positive value. For
    // example, a sign of MinusText with "60" gives -60.
    return Form1->SignLabel(n)->Caption() == MinusText ? -magnitude : magnitude;
}

void SarnothTest::TypeColumn(const String& digits) {
    // For example, "105" is typed as "501", since each column digit goes in front.
    String reversed(digits.rbegin(), digits.rend());
    testkit::TypeText(Form1->AnswerEdit, reversed);
}

void SarnothTest::CloseHintNext() {
    testkit::OnNextModal([](cl::TForm& form) {
        ASSERT_EQ(&form, common::Form4);
        // The caption is recorded before the click, while the box is still showing.
        HintTexts().push_back(common::Form4->Label1->Caption());
        testkit::Click(common::Form4->Button2);
    });
}

common::TTableForm* SarnothTest::TableForm(Table table) {
    switch (table) {
        case Table::Addition: return common::Form5;
        case Table::Multiplication: return common::Form2;
        case Table::Division: return Form6;
    }
    // Reached only for a value outside the three enumerators.
    return nullptr;
}

void SarnothTest::PickCellNext(Table which, int cell) {
    testkit::OnNextModal([which, cell](cl::TForm& form) {
        common::TTableForm* table = TableForm(which);
        ASSERT_EQ(&form, table);
        testkit::Click(table->Cell(cell));
    });
}

void SarnothTest::PickResultNext(Table which, const String& result) {
    testkit::OnNextModal([which, result](cl::TForm& form) {
        common::TTableForm* table = TableForm(which);
        ASSERT_EQ(&form, table);
        // The result cells are the last third.
        const int cells = which == Table::Addition ? 30 : 90;
        // Result cells run from 21 to 30 in the addition table and from 61 to 90 in the others.
        for (int n = cells / 3 * 2 + 1; n <= cells; ++n)
            if (table->Cell(n)->Caption() == result) {
                testkit::Click(table->Cell(n));
                // The callback stops at the first match, so FAIL is reached only when no result
                // cell shows the number.
                return;
            }
        FAIL() << "no cell shows " << result;
    });
}

std::vector<String>& SarnothTest::HintTexts() {
    static std::vector<String> texts;
    return texts;
}

}  // namespace sarnoth::testing
