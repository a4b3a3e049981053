/*
 * Tests the level dialog Form3. Each speed button n writes level n - 1 through the trainer link
 * and closes the dialog, while closing without a button leaves the level. The buttons sit 32
 * pixels apart in one row.
 */
#include <gtest/gtest.h>

#include "CommonTesting.h"
#include "SuiteServices.h"
#include "Unit2.h"

using common::Form3;

namespace {

class LevelDialog : public ::testing::Test {
protected:
    LevelDialog() {
        commontest::CreateMainFormStandIn();
        cl::Application->CreateForm(Form3);
        // Only the link's first slot is set, pointing at level_; the destructor empties the link
        // so nothing keeps a pointer into a finished fixture.
        common::SetTrainerLink({&level_, nullptr, nullptr, nullptr});
    }
    ~LevelDialog() override { common::SetTrainerLink({}); }

    int32_t level_ = 0;
};

TEST_F(LevelDialog, EachButtonSetsItsLevelAndClosesTheDialog) {
    for (int n = 1; n <= common::TForm3::Levels; ++n) {
        // A value that no click is expected to write, so a click that writes nothing shows up.
        level_ = 99;
        testkit::OnNextModal([n](cl::TForm&) { testkit::Click(Form3->SpeedButton(n)); });
        Form3->ShowModal();
        EXPECT_EQ(level_, n - 1) << "button " << n;
        EXPECT_FALSE(Form3->Visible());
    }
}

TEST_F(LevelDialog, ClosedWithoutAButtonItLeavesTheLevel) {
    for (int32_t before : {0, 9}) {
        level_ = before;
        testkit::OnNextModal([](cl::TForm& form) { form.Close(); });
        Form3->ShowModal();
        EXPECT_EQ(level_, before);
    }
}

TEST_F(LevelDialog, FifteenButtonsInARow) {
    EXPECT_EQ(Form3->Caption(), "Select your level");
    EXPECT_EQ(Form3->BorderStyle(), cl::bsDialog);
    EXPECT_EQ(Form3->BorderIcons(), 0u);
    EXPECT_EQ(Form3->Position, cl::poScreenCenter);
    EXPECT_EQ(Form3->ClientWidth(), 488);
    EXPECT_EQ(Form3->ClientHeight(), 39);
    for (int n = 1; n <= common::TForm3::Levels; ++n) {
        cl::TSpeedButton* button = Form3->SpeedButton(n);
        EXPECT_EQ(button->Caption(), cl::IntToStr(n - 1));
        // Button 3 stands at 8 + 32 * 2 = 72.
        EXPECT_EQ(button->Left(), 8 + 32 * (n - 1));
        EXPECT_EQ(button->Top(), 8);
        EXPECT_EQ(button->Width(), 25);
        EXPECT_EQ(button->Height(), 25);
    }
}

}  // namespace
