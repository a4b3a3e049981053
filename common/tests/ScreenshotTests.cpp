// Renders the common forms as a pupil sees them, for a person to look at
// (written to screenshots/ in the test build folder), and checks the
// picture of the hint box.
#include <gtest/gtest.h>

#include <filesystem>

#include "Add_Tab.h"
#include "CommonTesting.h"
#include "Hints.h"
#include "Table.h"

using cl::String;
using common::Form2;
using common::Form4;
using common::Form5;

namespace {

// Creates screenshots/ under the test build folder when needed and returns the full path of a file
// in it.
String ShotPath(const String& name) {
    const std::filesystem::path folder = std::filesystem::path(TEST_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

// Cell k holds the multiplicand, cell 30 + k the factor k and cell 60 + k the product; with 7,
// cell 64 shows 28.
void FillMultiplicationTable(int multiplicand) {
    for (int k = 1; k <= common::TForm2::Entries; ++k) {
        Form2->Cell(k)->SetCaption(cl::IntToStr(multiplicand));
        Form2->Cell(30 + k)->SetCaption(cl::IntToStr(k));
        Form2->Cell(60 + k)->SetCaption(cl::IntToStr(multiplicand * k));
    }
}

class CommonScreenshots : public ::testing::Test {
protected:
    CommonScreenshots() {
        commontest::CreateMainFormStandIn();
        cl::Application->CreateForm(Form4);
        cl::Application->CreateForm(Form2);
        cl::Application->CreateForm(Form5);
    }
};

TEST_F(CommonScreenshots, HintBoxWithPictureAndTwoButtons) {
    Form4->Prepare(true, "Congratulations! You have found the Least Common Multiple! Now You may return to the game.",
                   "Again", "Return to game", common::HintButtonRule::ShowAnyText);
    Form4->Show();
    // The grab covers the client area only, as the size checks confirm.
    const QImage shot = testkit::Grab(Form4);
    testkit::SaveScreenshot(Form4, ShotPath("hint_box_picture.png"));
    EXPECT_EQ(shot.width(), Form4->ClientWidth());
    EXPECT_EQ(shot.height(), Form4->ClientHeight());
#ifdef SUITE_BUILTIN_PICTURES
    EXPECT_EQ(Form4->Image1->Picture().Bitmap().Width(), 109);
    EXPECT_EQ(Form4->Image1->Picture().Bitmap().Height(), 108);
    // The face is yellow: its middle is neither the box's colour nor grey.
    const QColor middle = shot.pixelColor(52, 52);
    EXPECT_GT(middle.red(), 180);
    EXPECT_GT(middle.green(), 150);
    EXPECT_LT(middle.blue(), 120);
#endif
}

TEST_F(CommonScreenshots, HintBoxTextOnly) {
    Form4->Prepare(false, "Sorry, if two fractions have the same denominator, their sum has the same denominator.", "",
                   "", common::HintButtonRule::PercentMeansTallBoxOnly);
    Form4->Show();
    testkit::SaveScreenshot(Form4, ShotPath("hint_box_text.png"));
}

TEST_F(CommonScreenshots, MultiplicationTableInBothLooks) {
    FillMultiplicationTable(7);
    // Cell 64 is the product 7 x 4, coloured red as a mark is.
    Form2->Cell(64)->Font().SetColor(cl::clRed);
    Form2->Show();
    testkit::SaveScreenshot(Form2, ShotPath("multiplication_table.png"));
    // 96 pixels down, three steps of 32; it is scrolled back to 0 before the LCM look, so that
    // shot starts at the top.
    Form2->ScrollBox1->SetVertScrollPosition(32 * 3);
    testkit::SaveScreenshot(Form2, ShotPath("multiplication_table_scrolled.png"));
    Form2->ScrollBox1->SetVertScrollPosition(0);
    Form2->UseLcmLook();
    // The cells are filled again after UseLcmLook, here with the table of 2.
    FillMultiplicationTable(2);
    testkit::SaveScreenshot(Form2, ShotPath("multiplication_table_lcm.png"));
}

TEST_F(CommonScreenshots, AdditionTable) {
    // Each row shows 47, then 19 + k, then their difference: k = 1 gives 47, 20 and 27, and
    // SetSigns draws the table with "-".
    for (int k = 1; k <= common::TForm5::Entries; ++k) {
        Form5->Cell(k)->SetCaption("47");
        Form5->Cell(10 + k)->SetCaption(cl::IntToStr(19 + k));
        Form5->Cell(20 + k)->SetCaption(cl::IntToStr(47 - 19 - k));
    }
    Form5->SetSigns("-");
    Form5->Show();
    testkit::SaveScreenshot(Form5, ShotPath("addition_table.png"));
}

}  // namespace
