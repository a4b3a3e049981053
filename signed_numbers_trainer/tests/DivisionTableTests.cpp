// The division table's look: its cells and the "/" and "=" of every row.
#include "Div_Tab.h"
#include "SarnothFixture.h"

namespace sarnoth::testing {
namespace {

// Each case builds its own main form and division table through the application, so the checks
// read a freshly laid-out Form6.
class DivisionTable : public ::testing::Test {
protected:
    DivisionTable() {
        cl::TForm* main = nullptr;
        cl::Application->CreateForm(main);
        cl::Application->CreateForm(Form6);
    }
};

struct Place {
    int n, left, top;
};

TEST_F(DivisionTable, EveryRowHasItsSlashAndEqualsBetweenTheCells) {
    EXPECT_EQ(Form6->Caption(), "Division table");
    // Each group of 30 cells fills two halves of 15 rows spaced 32 pixels apart (8 + 14*32 = 456),
    // with the right half 176 pixels further right (8 to 184, 48 to 224, 100 to 276). The pairs
    // here check the first and last cell of each group.
    const Place cells[] = {{1, 8, 8}, {30, 184, 456}, {31, 48, 8}, {60, 224, 456}, {61, 100, 8}, {90, 276, 456}};
    for (const Place& p : cells) {
        EXPECT_EQ(Form6->Cell(p.n)->Left(), p.left) << "cell " << p.n;
        EXPECT_EQ(Form6->Cell(p.n)->Top(), p.top) << "cell " << p.n;
    }
    // Slash labels 1 to 15 sit in the left half and 16 to 30 in the right half, at 40 + 176 = 216,
    // with tops 4 pixels below their row's cells.
    const Place slashes[] = {{1, 40, 12}, {15, 40, 460}, {16, 216, 12}, {17, 216, 44}, {18, 216, 76}, {30, 216, 460}};
    for (const Place& p : slashes) {
        const cl::TLabel* slash = Form6->Label(p.n);
        EXPECT_EQ(slash->Caption(), "/") << p.n;
        EXPECT_EQ(slash->Left(), p.left) << p.n;
        EXPECT_EQ(slash->Top(), p.top) << p.n;
        // The first two slashes of the right half keep the form's font.
        const bool formFont = p.n == 16 || p.n == 17;
        // Labels 16 and 17 are expected to be a non-Arial font at size 12. Every other slash must
        // be Arial at size 16.
        EXPECT_EQ(slash->Font().Name() == "Arial", !formFont) << p.n;
        EXPECT_EQ(slash->Font().Size(), formFont ? 12 : 16) << p.n;
    }
    // Equals labels 31 to 45 and 46 to 60 follow the same two halves, 176 pixels apart, at size
    // 14.
    const Place equals[] = {{31, 82, 8}, {45, 82, 456}, {46, 258, 8}, {60, 258, 456}};
    for (const Place& p : equals) {
        const cl::TLabel* sign = Form6->Label(p.n);
        EXPECT_EQ(sign->Caption(), "=") << p.n;
        EXPECT_EQ(sign->Left(), p.left) << p.n;
        EXPECT_EQ(sign->Top(), p.top) << p.n;
        EXPECT_EQ(sign->Font().Size(), 14) << p.n;
    }
}

}  // namespace
}  // namespace sarnoth::testing
