#include <gtest/gtest.h>

#include "CommonTesting.h"
#include "Hints.h"

using cl::String;
using common::Form4;
using common::HintButtonRule;

namespace {

// Fixture for the hint box; no Find LCD handler is set when a test starts.
class HintBox : public ::testing::Test {
protected:
    HintBox() {
        commontest::CreateMainFormStandIn();
        cl::Application->CreateForm(Form4);
        common::SetFindLcdHandler(nullptr);
    }
    // Clearing the handler again matters because one test installs a handler that captures its own
    // local by reference, and a later click must not reach it.
    ~HintBox() override { common::SetFindLcdHandler(nullptr); }
};

TEST_F(HintBox, IsAToolWindowOfTheDesignSize) {
    EXPECT_EQ(Form4->Caption(), " ");
    EXPECT_EQ(Form4->BorderStyle(), cl::bsToolWindow);
    EXPECT_EQ(Form4->BorderIcons(), 0u);
    EXPECT_EQ(Form4->ClientWidth(), 324);
    EXPECT_EQ(Form4->Height(), 140);
    EXPECT_EQ(Form4->Color(), cl::clInfoBk);
    EXPECT_FALSE(Form4->Visible());
    EXPECT_FALSE(Form4->Image1->Visible());
    EXPECT_FALSE(Form4->Button1->Visible());
    EXPECT_FALSE(Form4->Button2->Visible());
    EXPECT_EQ(Form4->Label1->Font().Name(), "Times New Roman");
    EXPECT_EQ(Form4->Label1->Font().Style(), cl::fsBold | cl::fsItalic);
}

// Worked from the table: a button is 20 pixels plus 7 per character, so "Yes" is 41 and "Return to
// game" is 118. Button2 starts 20 past Button1's end (180 + 41 + 20 = 241), and the box ends 20
// past Button2 (241 + 34 + 20 = 295).
TEST_F(HintBox, ButtonsAreSevenPixelsPerCharacterAndTheBoxFollowsThem) {
    struct Case {
        const char* text1;
        const char* text2;
        HintButtonRule rule;
        int width1, left2, width2, boxWidth;
        bool visible1, visible2;
    };
    const HintButtonRule any = HintButtonRule::ShowAnyText;
    const HintButtonRule percent = HintButtonRule::PercentMeansTallBoxOnly;
    const Case cases[] = {
        {"", "", any, 20, 220, 20, 260, false, false},      {"", "Return to game", any, 20, 220, 118, 358, false, true},
        {"Yes", "No", any, 41, 241, 34, 295, true, true},   {"", "Find LCD", percent, 20, 220, 76, 316, false, true},
        {"", "%", any, 20, 220, 27, 267, false, true},       // the LCM trainer shows any text
        {"", "%", percent, 20, 220, 27, 267, false, false},  // "%" means no second button
        {"%", "", percent, 27, 227, 20, 267, true, false},   // only the second text has that meaning
    };
    for (const Case& c : cases) {
        Form4->Prepare(false, "message", c.text1, c.text2, c.rule);
        const String what = String("\"") + c.text1 + "\", \"" + c.text2 + "\"";
        // Button1 stays at 180 whatever its text.
        EXPECT_EQ(Form4->Button1->Left(), 180) << what;
        EXPECT_EQ(Form4->Button1->Width(), c.width1) << what;
        EXPECT_EQ(Form4->Button2->Left(), c.left2) << what;
        EXPECT_EQ(Form4->Button2->Width(), c.width2) << what;
        EXPECT_EQ(Form4->Width(), c.boxWidth) << what;
        EXPECT_EQ(Form4->Button1->Visible(), c.visible1) << what;
        EXPECT_EQ(Form4->Button2->Visible(), c.visible2) << what;
        EXPECT_EQ(Form4->Button1->Caption(), c.text1) << what;
        EXPECT_EQ(Form4->Button2->Caption(), c.text2) << what;
        // Showing and then hiding between cases lets the hide put back the design look, so each
        // Prepare starts from it.
        Form4->Show();
        Form4->Hide();
    }
}

// 358 is the box width that the "Return to game" button gives, so the label is 238 wide and stands
// right of the picture, at 112.
TEST_F(HintBox, TheLabelIsTheBoxWidthLessOneHundredAndTwentyWithThePicture) {
    Form4->Prepare(true, "Congratulations!", "", "Return to game", HintButtonRule::ShowAnyText);
    EXPECT_TRUE(Form4->Image1->Visible());
    EXPECT_EQ(Form4->Label1->Align(), cl::alNone);
    EXPECT_EQ(Form4->Label1->Left(), 112);
    EXPECT_EQ(Form4->Label1->Width(), 358 - 120);
    EXPECT_EQ(Form4->Label1->Font().Size(), 11);
    EXPECT_EQ(Form4->Label1->Caption(), "Congratulations!");
    EXPECT_EQ(Form4->Height(), 140);
}

TEST_F(HintBox, TheTextOnlyLookFillsTheBoxWithTheLargerText) {
    Form4->Prepare(false, "Sorry, try again.", "", "", HintButtonRule::ShowAnyText);
    EXPECT_FALSE(Form4->Image1->Visible());
    EXPECT_EQ(Form4->Height(), 85);
    EXPECT_EQ(Form4->Label1->Align(), cl::alClient);
    EXPECT_EQ(Form4->Label1->Font().Size(), 12);
    EXPECT_EQ(Form4->Label1->Left(), 0);
    EXPECT_EQ(Form4->Label1->Top(), 0);
    // With client alignment the label takes the whole client area.
    EXPECT_EQ(Form4->Label1->Width(), Form4->ClientWidth());
    EXPECT_EQ(Form4->Label1->Height(), Form4->ClientHeight());
}

// A text-only box is 85 high and a box with the picture is 140. Under PercentMeansTallBoxOnly, a
// second text such as "Close", or the hidden "%", makes a text-only box 140, while ShowAnyText
// keeps it at 85.
TEST_F(HintBox, TheHeightDependsOnTheLookTheTextsAndTheRule) {
    struct Case {
        bool picture;
        const char* text1;
        const char* text2;
        HintButtonRule rule;
        int height;
    };
    const HintButtonRule any = HintButtonRule::ShowAnyText;
    const HintButtonRule percent = HintButtonRule::PercentMeansTallBoxOnly;
    const Case cases[] = {
        {false, "", "", any, 85},           {false, "", "", percent, 85},
        {false, "", "Close", any, 85},  // the LCM trainer leaves the height
        {false, "", "Close", percent, 140}, {false, "", "%", percent, 140},
        {true, "", "", any, 140},           {true, "", "", percent, 140},
    };
    for (const Case& c : cases) {
        Form4->Prepare(c.picture, "message", c.text1, c.text2, c.rule);
        EXPECT_EQ(Form4->Height(), c.height)
            << (c.picture ? "picture, " : "text only, ") << "\"" << c.text1 << "\", \"" << c.text2 << "\"";
        Form4->Show();
        Form4->Hide();
    }
}

// The text-only look sets font size 12 and client alignment; the hide must undo both, along with
// the buttons' visibility.
TEST_F(HintBox, HidingRestoresTheDesignLook) {
    Form4->Prepare(false, "A long message", "Yes", "No", HintButtonRule::ShowAnyText);
    Form4->Show();
    Form4->Hide();
    EXPECT_FALSE(Form4->Image1->Visible());
    EXPECT_FALSE(Form4->Button1->Visible());
    EXPECT_FALSE(Form4->Button2->Visible());
    EXPECT_EQ(Form4->Label1->Font().Size(), 11);
    EXPECT_EQ(Form4->Label1->Font().Name(), "Times New Roman");
    EXPECT_EQ(Form4->Height(), 140);
    EXPECT_EQ(Form4->Label1->Align(), cl::alNone);
    EXPECT_EQ(Form4->Label1->Left(), 112);

    // The next showing with the picture starts from the design look.
    Form4->Prepare(true, "Well done", "", "Return to game", HintButtonRule::ShowAnyText);
    EXPECT_EQ(Form4->Label1->Left(), 112);
    EXPECT_EQ(Form4->Label1->Width(), 238);
    EXPECT_EQ(Form4->Height(), 140);
}

// HintButton is 0 after each Prepare, then 1 or 2 for the clicked button. The caption "Find LCD"
// calls the handler while "Find lcd" does not, and a handler that only counts leaves the box open.
TEST_F(HintBox, TheButtonThatClosedTheBoxIsRecorded) {
    int findLcdRequests = 0;
    common::SetFindLcdHandler([&] { ++findLcdRequests; });
    struct Case {
        const char* text2;
        bool clickFirst;
        int hintButton;
        bool staysOpen;
        int requests;
    };
    const Case cases[] = {
        {"No", true, 1, false, 0},
        {"Close", false, 2, false, 0},
        {"Find lcd", false, 2, false, 0},  // only the exact caption asks for the LCD
        {"Find LCD", false, 2, true, 1},   // the request closes the box only when it succeeds
    };
    for (const Case& c : cases) {
        findLcdRequests = 0;
        Form4->Prepare(false, "message", "Yes", c.text2, HintButtonRule::PercentMeansTallBoxOnly);
        EXPECT_EQ(common::HintButton, 0);
        Form4->Show();
        testkit::Click(c.clickFirst ? Form4->Button1 : Form4->Button2);
        EXPECT_EQ(common::HintButton, c.hintButton) << c.text2;
        EXPECT_EQ(Form4->Visible(), c.staysOpen) << c.text2;
        EXPECT_EQ(findLcdRequests, c.requests) << c.text2;
        Form4->Hide();
    }
}

// OnNextModal clicks Button2 once the modal loop runs, so ShowModal returns. The second showing,
// hidden by the program, leaves HintButton at 0.
TEST_F(HintBox, AModalShowingEndsWithItsButtonAndABoxHiddenByTheProgramKeepsZero) {
    Form4->Prepare(true, "Congratulations!", "", "Return to game", HintButtonRule::ShowAnyText);
    testkit::OnNextModal([](cl::TForm&) { testkit::Click(Form4->Button2); });
    Form4->ShowModal();
    EXPECT_EQ(common::HintButton, 2);
    EXPECT_FALSE(Form4->Visible());
    EXPECT_FALSE(Form4->Image1->Visible());  // FormHide ran at the end of the showing

    Form4->Prepare(false, "Sorry", "", "", HintButtonRule::ShowAnyText);
    Form4->Show();
    Form4->Hide();
    EXPECT_EQ(common::HintButton, 0);
}

// Here the handler closes the box: the click still records 2, and the box ends hidden.
TEST_F(HintBox, TheFindLcdRequestMayCloseTheBox) {
    common::SetFindLcdHandler([] { Form4->Close(); });
    Form4->Prepare(false, "The Least Common Denominator", "", "Find LCD", HintButtonRule::PercentMeansTallBoxOnly);
    Form4->Show();
    testkit::Click(Form4->Button2);
    EXPECT_EQ(common::HintButton, 2);
    EXPECT_FALSE(Form4->Visible());
}

}  // namespace
