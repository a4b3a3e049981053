// What a person would check on the common forms by eye: every text shown in
// full. A caption that needs more room than its control has, or a control
// that reaches past its parent's inside, cuts text off; each such control is
// named with the room it needs. A failing form's picture is written to
// whole_text/ in the test build folder for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "Add_Tab.h"
#include "CommonTesting.h"
#include "Hints.h"
#include "Table.h"

using cl::String;
using common::Form2;
using common::Form4;
using common::Form5;

namespace {

// A button's caption needs this much room besides its text.
constexpr int ButtonTextMargin = 6;

struct Extent {
    int width = 0;
    int height = 0;
};

Extent CaptionNeeds(cl::TControl& control, const String& caption, bool wordWrap) {
    Extent needed;
    cl::CaptionExtent(control.Font(), caption, wordWrap, control.Width(), needed.width, needed.height);
    return needed;
}

// The caption of a label, a static text or a button, when the control is
// one; the kind of control names it in a report.
const char* CaptionOf(cl::TControl& control, String& caption, bool& wordWrap, int& margin) {
    margin = 0;
    wordWrap = false;
    if (auto* label = dynamic_cast<cl::TLabel*>(&control)) {
        caption = label->Caption(), wordWrap = label->WordWrap();
        return "label";
    }
    if (auto* text = dynamic_cast<cl::TStaticText*>(&control)) {
        caption = text->Caption(), wordWrap = text->WordWrap();
        return "static text";
    }
    margin = ButtonTextMargin;
    if (auto* button = dynamic_cast<cl::TButton*>(&control)) {
        caption = button->Caption();
        return "button";
    }
    if (auto* speedButton = dynamic_cast<cl::TSpeedButton*>(&control)) {
        caption = speedButton->Caption();
        return "speed button";
    }
    return nullptr;
}

void CheckControl(cl::TControl& control, const cl::TWinControl& parent, const String& path, std::ostream& faults) {
    String caption;
    bool wordWrap = false;
    int margin = 0;
    const char* kind = CaptionOf(control, caption, wordWrap, margin);
    if (!kind || caption.empty()) return;
    const Extent needed = CaptionNeeds(control, caption, wordWrap);
    // A scroll box shows its rows below the fold when scrolled: only its
    // width limits them.
    const bool scrolls = dynamic_cast<const cl::TScrollBox*>(&parent) != nullptr;
    const int shownWidth = std::min(control.Width(), parent.ClientWidth() - control.Left());
    const int shownHeight =
        scrolls ? control.Height() : std::min(control.Height(), parent.ClientHeight() - control.Top());
    if (needed.width + margin > shownWidth || needed.height > shownHeight || control.Left() < 0 || control.Top() < 0)
        faults << "  " << path << " " << kind << " \"" << caption << "\" needs " << needed.width + margin << " x "
               << needed.height << ", shows " << shownWidth << " x " << shownHeight << " at (" << control.Left() << ", "
               << control.Top() << ")\n";
}

void CheckChildren(const cl::TWinControl& parent, const String& path, std::ostream& faults) {
    int index = 0;
    for (cl::TControl* child : parent.Controls()) {
        const String childPath = path + "/" + std::to_string(index++);
        if (!child->Visible()) continue;
        CheckControl(*child, parent, childPath, faults);
        if (auto* inner = dynamic_cast<cl::TWinControl*>(child)) CheckChildren(*inner, childPath, faults);
    }
}

String ShotPath(const String& name) {
    const std::filesystem::path folder = std::filesystem::path(TEST_BINARY_DIR) / "whole_text";
    std::filesystem::create_directories(folder);
    return (folder / (name + ".png")).string();
}

// Empty when every visible text of the form is shown whole.
String CutTexts(cl::TForm& form, const String& name) {
    std::ostringstream faults;
    CheckChildren(form, "\"" + form.Caption() + "\"", faults);
    if (!faults.str().empty()) testkit::SaveScreenshot(&form, ShotPath(name));
    return faults.str();
}

void FillMultiplicationTable(int multiplicand) {
    for (int k = 1; k <= common::TForm2::Entries; ++k) {
        Form2->Cell(k)->SetCaption(cl::IntToStr(multiplicand));
        Form2->Cell(30 + k)->SetCaption(cl::IntToStr(k));
        Form2->Cell(60 + k)->SetCaption(cl::IntToStr(multiplicand * k));
    }
}

class WholeText : public ::testing::Test {
protected:
    WholeText() {
        commontest::CreateMainFormStandIn();
        cl::Application->CreateForm(Form4);
        cl::Application->CreateForm(Form2);
        cl::Application->CreateForm(Form5);
    }
};

// The longest texts the trainers put into the hint box, in both looks.
struct HintCase {
    const char* name;
    bool withPicture;
    const char* message;
    const char* button1;
    const char* button2;
    common::HintButtonRule rule;
};

void PrintTo(const HintCase& c, std::ostream* out) { *out << c.name; }

const HintCase kHintCases[] = {
    {"PictureAndTwoButtons", true,
     "Congratulations! You have found the Least Common Multiple! Now You may return to the game.", "Again",
     "Return to game", common::HintButtonRule::ShowAnyText},
    {"PictureAndFindLcd", true, "Sorry, You have to find the least common denominator first.", "OK",
     common::FindLcdCaption, common::HintButtonRule::PercentMeansTallBoxOnly},
    {"TextOnlyTwoLines", false,
     "Sorry, if two fractions have the same denominator, their sum has the same denominator.", "", "",
     common::HintButtonRule::PercentMeansTallBoxOnly},
    {"TextOnlyThreeLines", false,
     "Sorry, 5 is not a factor of 12. Please, choose the correct number from the multiplication table.", "", "",
     common::HintButtonRule::ShowAnyText},
};

class HintBoxText : public WholeText, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintBoxText, ShowsTheWholeMessageAndBothButtonTexts) {
    const HintCase& c = GetParam();
    Form4->Prepare(c.withPicture, c.message, c.button1, c.button2, c.rule);
    if (!c.withPicture) Form4->GrowToShowWholeMessage();
    Form4->Show();
    EXPECT_EQ(CutTexts(*Form4, c.name), "");
}

INSTANTIATE_TEST_SUITE_P(Messages, HintBoxText, ::testing::ValuesIn(kHintCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WholeText, TheMultiplicationTableShowsEveryNumberInBothLooks) {
    FillMultiplicationTable(97);  // the widest products: four digits
    Form2->Show();
    EXPECT_EQ(CutTexts(*Form2, "multiplication_table"), "");
    Form2->UseLcmLook();
    EXPECT_EQ(CutTexts(*Form2, "multiplication_table_lcm"), "");
}

TEST_F(WholeText, TheAdditionTableShowsEveryNumber) {
    for (int k = 1; k <= common::TForm5::Entries; ++k) {
        Form5->Cell(k)->SetCaption("-147");
        Form5->Cell(10 + k)->SetCaption(cl::IntToStr(-190 - k));
        Form5->Cell(20 + k)->SetCaption(cl::IntToStr(-337 - k));
    }
    Form5->SetSigns("-");
    Form5->Show();
    EXPECT_EQ(CutTexts(*Form5, "addition_table"), "");
}

// The check itself: a caption wider than its label is reported.
TEST_F(WholeText, ACutCaptionIsReportedWithTheRoomItNeeds) {
    Form2->Show();
    Form2->Cell(1)->SetCaption("12345678901234567890");
    const String faults = CutTexts(*Form2, "cut_caption");
    EXPECT_NE(faults.find("\"12345678901234567890\" needs"), String::npos) << faults;
}

}  // namespace
