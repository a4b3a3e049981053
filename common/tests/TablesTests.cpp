/*
 * Tests for the two number-picking tables, the multiplication table Form2 and the addition table
 * Form5, and their interplay with the hint form Form4. A click on a cell converts the cell's
 * caption to a number, stores it in the table's pick variable and closes both the table and the
 * hint. An empty caption shows an error and leaves the table open. Closing a table without a pick
 * hides the hint and keeps both picks. The layout tests check each form's size and the exact place
 * of chosen cells and labels, before and after the LCM look and the sign change.
 */
#include <gtest/gtest.h>

#include "Add_Tab.h"
#include "CommonTesting.h"
#include "Hints.h"
#include "Table.h"

using cl::String;
using common::Form2;
using common::Form4;
using common::Form5;

namespace {

class NumberTables : public ::testing::Test {
protected:
    // The main form is created before the three forms, and the journal is cleared afterwards so
    // entries from creating them are not counted.
    NumberTables() {
        commontest::CreateMainFormStandIn();
        cl::Application->CreateForm(Form4);
        cl::Application->CreateForm(Form2);
        cl::Application->CreateForm(Form5);
        testkit::ClearJournal();
    }

    // A picker's instruction, shown modeless while the table is open.
    static void ShowInstruction() {
        // Prepared with hint rule ShowAnyText and shown modeless, so the test can check that
        // picking or closing a table hides it.
        Form4->Prepare(false, "Please, click the right number.", "", "", common::HintButtonRule::ShowAnyText);
        Form4->Show();
    }
};

// A width or height of zero means that size is not checked.
struct Bounds {
    int n, left, top, width, height;
};

void ExpectBounds(const cl::TControl* control, const Bounds& b, const char* what) {
    EXPECT_EQ(control->Left(), b.left) << what << " " << b.n;
    EXPECT_EQ(control->Top(), b.top) << what << " " << b.n;
    if (b.width) {
        EXPECT_EQ(control->Width(), b.width) << what << " " << b.n;
    }
    if (b.height) {
        EXPECT_EQ(control->Height(), b.height) << what << " " << b.n;
    }
}

// Some cells show negative numbers, as the signed-numbers trainer fills them.
int CellNumber(int n) { return 13 * n - 500; }

// Each cell gets CellNumber(n) as its caption, such as -487 for cell 1, so a negative number must
// also be handed back unchanged.
TEST_F(NumberTables, AClickOnAnyCellHandsBackItsNumberAndClosesTheTableAndTheHint) {
    struct Table {
        common::TTableForm* form;
        int cells;
        int32_t* pick;
    };
    // The pick variable differs per table: TablePick for Form2, AddTablePick for Form5.
    const Table tables[] = {{Form2, common::TForm2::CellCount, &common::TablePick},
                            {Form5, common::TForm5::CellCount, &common::AddTablePick}};
    for (const Table& table : tables) {
        for (int n = 1; n <= table.cells; ++n) table.form->Cell(n)->SetCaption(cl::IntToStr(CellNumber(n)));
        for (int n = 1; n <= table.cells; ++n) {
            const String what = table.form->Caption() + ", cell " + cl::IntToStr(n);
            *table.pick = 0;
            // The hint is shown again for every cell because each pick hides it.
            ShowInstruction();
            // The click is scheduled before ShowModal, which only returns after the click has
            // closed the table.
            testkit::OnNextModal([&table, n](cl::TForm&) { testkit::Click(table.form->Cell(n)); });
            table.form->ShowModal();
            EXPECT_EQ(*table.pick, CellNumber(n)) << what;
            EXPECT_FALSE(table.form->Visible()) << what;
            EXPECT_FALSE(Form4->Visible()) << what;
        }
    }
    // Zero unused responders shows every scheduled click ran.
    EXPECT_EQ(testkit::UnusedResponders(), 0u);
}

TEST_F(NumberTables, AnEmptyCellShowsTheConversionErrorAndTheTableStaysOpen) {
    Form2->Cell(5)->SetCaption("");
    Form2->Cell(65)->SetCaption("42");
    common::TablePick = 3;
    // The conversion error box is answered with OK, and the table stays open after it.
    testkit::AnswerNextBox(cl::IDOK);
    testkit::OnNextModal([](cl::TForm& form) {
        testkit::Click(Form2->Cell(5));
        EXPECT_TRUE(form.Visible());
        // After the failed click the pick keeps the value 3 set beforehand.
        EXPECT_EQ(common::TablePick, 3);
        testkit::Click(Form2->Cell(65));
    });
    Form2->ShowModal();
    // Exactly one error box: the click on cell 65 with "42" succeeds and closes the table.
    EXPECT_EQ(testkit::JournalOf("ErrorBox").size(), 1u);
    EXPECT_EQ(common::TablePick, 42);
}

// Closed from the keyboard, or by the window manager's close although the
// tables have no close box.
struct CloseWay {
    const char* name;
    void (*close)(cl::TForm& form);
};

// Close goes through the form's own close; CloseRequestedByUser goes the window manager's way.
const CloseWay kCloseWays[] = {
    {"FromTheKeyboard", [](cl::TForm& form) { form.Close(); }},
    {"ByTheWindowManager", [](cl::TForm& form) { form.CloseRequestedByUser(); }},
};

// Gives each parameter its name in test output.
void PrintTo(const CloseWay& c, std::ostream* out) { *out << c.name; }

class ClosingATable : public NumberTables, public ::testing::WithParamInterface<CloseWay> {};

TEST_P(ClosingATable, WithoutAPickHidesTheHintAndKeepsThePick) {
    // The casts give both pointers the common base type, so the initializer list has one element
    // type.
    for (common::TTableForm* table :
         {static_cast<common::TTableForm*>(Form2), static_cast<common::TTableForm*>(Form5)}) {
        common::TablePick = 7;
        common::AddTablePick = 8;
        ShowInstruction();
        // Both picks are set to different values first, so any write by a closing table would
        // show.
        testkit::OnNextModal([](cl::TForm& form) { GetParam().close(form); });
        table->ShowModal();
        EXPECT_FALSE(Form4->Visible()) << table->Caption();
        EXPECT_EQ(common::TablePick, 7);
        EXPECT_EQ(common::AddTablePick, 8);
    }
}

// Each instance is named by its close way, as in
// "Ways/ClosingATable.WithoutAPickHidesTheHintAndKeepsThePick/FromTheKeyboard".
INSTANTIATE_TEST_SUITE_P(Ways, ClosingATable, ::testing::ValuesIn(kCloseWays),
                         [](const ::testing::TestParamInfo<CloseWay>& info) { return std::string(info.param.name); });

TEST_F(NumberTables, TheMultiplicationTableIsLaidOutByRowsAndColumns) {
    EXPECT_EQ(Form2->Caption(), "Multiplication table");
    EXPECT_EQ(Form2->BorderStyle(), cl::bsSizeToolWin);
    EXPECT_EQ(Form2->BorderIcons(), 0u);
    EXPECT_EQ(Form2->Width(), 381);
    EXPECT_EQ(Form2->Height(), 134);
    ExpectBounds(Form2->ScrollBox1, {0, 0, 0, 373, 100}, "scroll box");

    // Cells 1 to 30 alternate between left 8 and 192, rows 32 pixels apart: cell 29 is in row 14,
    // at top 8 + 14 × 32 = 456. Cells 31 to 60 sit at 56 and 240, and the wider cells 61 to 90 at
    // 108 and 292.
    const Bounds cells[] = {
        {1, 8, 8, 30, 25},   {2, 192, 8, 30, 25},    {3, 8, 40, 30, 25},   {29, 8, 456, 30, 25}, {30, 192, 456, 30, 25},
        {31, 56, 8, 30, 25}, {60, 240, 456, 30, 25}, {61, 108, 8, 50, 25}, {62, 292, 8, 50, 25}, {90, 292, 456, 50, 25},
    };
    for (const Bounds& b : cells) {
        ExpectBounds(Form2->Cell(b.n), b, "cell");
        EXPECT_EQ(Form2->Cell(b.n)->Caption(), "");
        EXPECT_EQ(Form2->Cell(b.n)->Font().Size(), 12);
        EXPECT_EQ(Form2->Cell(b.n)->Font().Style(), cl::fsBold);
    }
    // Unlike the cells, labels fill one column first: labels 1 to 15 at left 40, labels 16 to 30
    // at left 224, label 15 at top 12 + 14 × 32 = 460.
    const Bounds signs[] = {{1, 40, 12, 14, 18}, {15, 40, 460, 14, 18}, {16, 224, 12, 14, 18}, {30, 224, 460, 14, 18}};
    for (const Bounds& b : signs) {
        ExpectBounds(Form2->Label(b.n), b, "sign");
        EXPECT_EQ(Form2->Label(b.n)->Caption(), "r");
        EXPECT_EQ(Form2->Label(b.n)->Font().Name(), "Webdings");
    }
    // The equals labels 31 to 60 fill columns the same way, at left 90 and 274.
    const Bounds equals[] = {{31, 90, 8, 0, 0}, {45, 90, 456, 0, 0}, {46, 274, 8, 0, 0}, {60, 274, 456, 0, 0}};
    for (const Bounds& b : equals) {
        ExpectBounds(Form2->Label(b.n), b, "equals");
        EXPECT_EQ(Form2->Label(b.n)->Caption(), "=");
        EXPECT_EQ(Form2->Label(b.n)->Font().Size(), 14);
    }
}

TEST_F(NumberTables, TheLcmLookChangesOnlySignsWidthsAndTheEqualsPlace) {
    Form2->UseLcmLook();
    // Cells 1 to 60 narrow from 30 to 25 pixels, while cells 61 to 90 keep width 50 and every cell
    // keeps its place.
    const Bounds cells[] = {{1, 8, 8, 25, 25},      {30, 192, 456, 25, 25}, {31, 56, 8, 25, 25},
                            {60, 240, 456, 25, 25}, {61, 108, 8, 50, 25},   {90, 292, 456, 50, 25}};
    for (const Bounds& b : cells) ExpectBounds(Form2->Cell(b.n), b, "cell");
    // Signs become an X in MS Sans Serif, 10 by 16, at the same places.
    const Bounds signs[] = {{1, 40, 12, 10, 16}, {30, 224, 460, 10, 16}};
    for (const Bounds& b : signs) {
        ExpectBounds(Form2->Label(b.n), b, "sign");
        EXPECT_EQ(Form2->Label(b.n)->Caption(), "X");
        EXPECT_EQ(Form2->Label(b.n)->Font().Name(), "MS Sans Serif");
        EXPECT_EQ(Form2->Label(b.n)->Font().Size(), 10);
    }
    // The equals labels move two pixels left, from 90 to 88 and from 274 to 272.
    const Bounds equals[] = {{31, 88, 8, 0, 0}, {45, 88, 456, 0, 0}, {46, 272, 8, 0, 0}, {60, 272, 456, 0, 0}};
    for (const Bounds& b : equals) ExpectBounds(Form2->Label(b.n), b, "equals");
}

TEST_F(NumberTables, TheAdditionTableIsLaidOutByRowsAndColumns) {
    EXPECT_EQ(Form5->Caption(), "Addition table");
    EXPECT_EQ(Form5->BorderIcons(), 0u);
    EXPECT_EQ(Form5->Width(), 379);
    EXPECT_EQ(Form5->Height(), 131);
    EXPECT_EQ(Form5->Font().Size(), 14);
    ExpectBounds(Form5->ScrollBox1, {0, 0, 0, 371, 97}, "scroll box");

    // Ten cells in each of three groups, at left 8 and 192, then 64 and 248, then 120 and 304,
    // alternating columns with rows 32 apart: cell 9 is in row 4, at 8 + 4 × 32 = 136.
    const Bounds cells[] = {{1, 8, 8, 40, 25},   {2, 192, 8, 40, 25},    {9, 8, 136, 40, 25},  {10, 192, 136, 40, 25},
                            {11, 64, 8, 40, 25}, {20, 248, 136, 40, 25}, {21, 120, 8, 40, 25}, {30, 304, 136, 40, 25}};
    for (const Bounds& b : cells) {
        ExpectBounds(Form5->Cell(b.n), b, "cell");
        EXPECT_EQ(Form5->Cell(b.n)->Font().Size(), 12);
    }
    struct LabelCase {
        Bounds at;
        const char* caption;
    };
    // Odd labels hold the sign and even labels "=": labels 1 and 2 sit at left 49 and 105, labels
    // 11 and 12 at 233 and 289.
    const LabelCase labels[] = {{{1, 49, 8, 0, 0}, "+"},     {{2, 105, 8, 0, 0}, "="},   {{9, 49, 136, 0, 0}, "+"},
                                {{10, 105, 136, 0, 0}, "="}, {{11, 233, 8, 0, 0}, "+"},  {{12, 289, 8, 0, 0}, "="},
                                {{19, 233, 136, 0, 0}, "+"}, {{20, 289, 136, 0, 0}, "="}};
    for (const LabelCase& l : labels) {
        ExpectBounds(Form5->Label(l.at.n), l.at, "label");
        EXPECT_EQ(Form5->Label(l.at.n)->Caption(), l.caption) << l.at.n;
    }

    // SetSigns changes only the odd labels; the loop checks that every even label still shows "=".
    Form5->SetSigns("-");
    for (int n = 1; n <= common::TForm5::LabelCount; ++n)
        EXPECT_EQ(Form5->Label(n)->Caption(), n % 2 == 1 ? "-" : "=") << n;
}

}  // namespace
