// The pickers: the multiplication table and the prime list are shown again
// and again until a right number is clicked; the table marks the number in
// red from its second showing on and is reset afterwards.
#include "DovraneFixture.h"
#include "Hints.h"
#include "Prime.h"
#include "Table.h"

namespace dovrane::testing {
namespace {

using common::Form2;

cl::TSpeedButton* Product(int entry) { return Form2->Cell(60 + entry); }

class Pickers : public DovraneTest {
protected:
    void SetUp() override { Start({"LCM", "0", "NOSOUND"}); }

    // One showing of the table: what it shows is checked, then a cell clicked.
    void ExpectTableShowing(int clickCell, int markedEntry, int scroll) {
        testkit::OnNextModal([=](cl::TForm&) {
            EXPECT_TRUE(common::Form4->Visible()) << "the explanation stands beside the table";
            for (int k = 1; k <= 30; ++k)
                EXPECT_EQ(Product(k)->Font().Color() == cl::clRed, k == markedEntry) << "entry " << k;
            EXPECT_EQ(Form2->ScrollBox1->VertScrollPosition(), scroll);
            testkit::Click(Form2->Cell(clickCell));
        });
    }
};

TEST_F(Pickers, TheTableShowsTheMultiplesOfTheSmallestFactorAndAsksAgainUntilAFactorIsClicked) {
    // 6 from 3, 2 and 1: the table of 2; its product 6 is no factor.
    ExpectTableShowing(63, 0, 0);
    ExpectTableShowing(33, 3, 0);
    State.NoMistakes = 1;
    PickFromMultiplicationTable(3, 2, 1, 6, "Sorry.");
    EXPECT_EQ(common::TablePick, 3);
    EXPECT_EQ(State.NoMistakes, 0);
    for (int k = 1; k <= 30; ++k) {
        EXPECT_EQ(Form2->Cell(k)->Caption(), "2");
        EXPECT_EQ(Form2->Cell(30 + k)->Caption(), cl::IntToStr(k));
        EXPECT_EQ(Product(k)->Caption(), cl::IntToStr(2 * k));
        EXPECT_EQ(Product(k)->Font().Color(), cl::clBlack);
    }
    EXPECT_EQ(testkit::JournalOf("ShowModal").size(), 2u);
    EXPECT_FALSE(common::Form4->Visible());
}

TEST_F(Pickers, TheMarkedRowIsScrolledToTheMiddleAndTheTableScrolledBackAfterwards) {
    // 30 from 5, 3 and 2: the table of 2, whose entry 15 is 30.
    ExpectTableShowing(75, 0, 0);     // 30 itself
    ExpectTableShowing(35, 15, 192);  // 5
    PickFromMultiplicationTable(5, 3, 2, 30, "Sorry.");
    EXPECT_EQ(common::TablePick, 5);
    EXPECT_EQ(Form2->ScrollBox1->VertScrollPosition(), 0);
    EXPECT_EQ(Product(15)->Font().Color(), cl::clBlack);
}

TEST_F(Pickers, EqualFactorsAcceptOnlyThatFactor) {
    // 8 from 2, 2 and 2: only a 2 ends it; 4 and 8 do not.
    ExpectTableShowing(34, 0, 0);
    ExpectTableShowing(64, 4, 0);  // row 2 shows in the first three rows
    ExpectTableShowing(1, 4, 0);
    PickFromMultiplicationTable(2, 2, 2, 8, "Sorry.");
    EXPECT_EQ(common::TablePick, 2);
}

TEST_F(Pickers, TheTableClosedWithoutAPickComesBack) {
    testkit::OnNextModal([](cl::TForm&) { Form2->Close(); });
    ExpectTableShowing(1, 3, 0);
    PickFromMultiplicationTable(3, 2, 1, 6, "Sorry.");
    EXPECT_EQ(common::TablePick, 2);
}

TEST_F(Pickers, ThePrimeListComesBackAtItsLeftEndUntilAPrimeIsClicked) {
    testkit::OnNextModal([](cl::TForm& form) {
        EXPECT_EQ(&form, Form3);
        EXPECT_TRUE(common::Form4->Visible());
        EXPECT_EQ(common::Form4->Label1->Caption(), "Sorry, 1 is not a prime number.");
        Form3->ScrollBox1->SetHorzScrollPosition(300);
        Form3->Close();
    });
    testkit::OnNextModal([](cl::TForm&) {
        EXPECT_EQ(Form3->ScrollBox1->HorzScrollPosition(), 0);
        EXPECT_FALSE(common::Form4->Visible()) << "the list's closing hid the hint box";
        testkit::Click(Form3->Button(22));
    });
    State.NoMistakes = 1;
    PickFromPrimeList("Sorry, 1 is not a prime number.");
    EXPECT_EQ(common::TablePick, 83);
    EXPECT_EQ(State.NoMistakes, 0);
}

TEST_F(Pickers, ThePrimeListHoldsTheTwentyTwoPrimesWithout79) {
    std::vector<String> captions;
    for (int k = 1; k <= 22; ++k) captions.push_back(Form3->Button(k)->Caption());
    EXPECT_EQ(captions, (std::vector<String>{"2",  "3",  "5",  "7",  "11", "13", "17", "19", "23", "29", "31",
                                             "37", "41", "43", "47", "53", "59", "61", "67", "71", "73", "83"}));
    EXPECT_EQ(Form3->Caption(), "Prime numbers");
}

TEST_F(DovraneTest, ThePickerStandsBesideTheEntryBoxInUse) {
    Start({"LCM", "0", "NOSOUND", "2", "3", "2"});
    TypeAndEnter(1, "2");
    TypeAndEnter(2, "3");
    ASSERT_EQ(VisibleBox(), 3);
    testkit::OnNextModal([](cl::TForm& form) {
        EXPECT_EQ(form.Left(), Form1->Left() + 255 + 4);
        EXPECT_EQ(form.Top(), Form1->Top() + 128 + 54);
        testkit::Click(Form3->Button(1));
    });
    TypeAndEnter(3, "1");
}

}  // namespace
}  // namespace dovrane::testing
