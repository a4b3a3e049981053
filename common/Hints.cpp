/*
 * Builds the hint tool window and keeps its shared state: HintButton records which button closed
 * it, and g_findLcd holds the Find LCD request. A driver calls Prepare to choose the picture or
 * text-only look, set the button captions and widths and size the box. It then shows the box with
 * ShowModalBelow or ShowAtLeftEdge. Hiding runs FormHide, which restores the design height, font
 * size and label placement and hides the image and buttons, so the next Prepare starts from the
 * design look.
 */
#include "Hints.h"

#include "BuiltInPictures.h"
#include "SuiteServices.h"

namespace common {

TForm4* Form4 = nullptr;
uint8_t HintButton = 0;

namespace {

// Empty until SetFindLcdHandler runs; Button2Click checks it before calling.
std::function<void()> g_findLcd;

constexpr int DesignHeight = 140;
constexpr int TextOnlyHeight = 85;
constexpr int LabelDesignLeft = 112;
constexpr int DesignFontSize = 11;
constexpr int TextOnlyFontSize = 12;
constexpr int Button1Left = 180;
constexpr int ButtonGap = 20;
constexpr int BoxMarginRight = 20;
constexpr int LabelMargin = 120;

// Example: a six-character caption gets 7 * 6 + 20 = 62 pixels.
int ButtonWidthFor(const cl::String& text) { return 7 * static_cast<int>(text.size()) + 20; }

cl::TButton* MakeButton(cl::TForm* form, const char* caption, int left, int tabOrder) {
    auto* button = new cl::TButton(form);
    // Top 80 and width 75 are only the design values; Prepare resets each button's left and width.
    button->SetBounds(left, 80, 75, 25);
    button->SetCaption(caption);
    button->TabOrder = tabOrder;
    button->SetVisible(false);
    return button;
}

}  // namespace

void SetFindLcdHandler(std::function<void()> handler) { g_findLcd = std::move(handler); }

TForm4::TForm4() {
    SetCaption(" ");
    SetBorderStyle(cl::bsToolWindow);
    SetBorderIcons(0);
    SetClientWidth(324);
    SetClientHeight(106);
    SetColor(cl::clInfoBk);

    Image1 = new cl::TImage(this);
    Image1->SetBounds(0, 0, 105, 105);
    Image1->SetTransparent(true);
    Image1->SetVisible(false);
    // Image1 must exist before LoadPicture, which assigns the face into it.
    LoadPicture();

    Label1 = new cl::TLabel(this);
    Label1->SetAutoSize(false);
    Label1->SetBounds(LabelDesignLeft, 0, 209, 105);
    Label1->SetAlignment(cl::taCenter);
    Label1->SetWordWrap(true);
    Label1->Font().SetName("Times New Roman");
    Label1->Font().SetSize(DesignFontSize);
    Label1->Font().SetStyle(cl::fsBold | cl::fsItalic);

    Button1 = MakeButton(this, "Button1", 144, 0);
    Button2 = MakeButton(this, "Button2", 232, 1);
    Button1->OnClick = [this](cl::TObject* s) { Button1Click(s); };
    Button2->OnClick = [this](cl::TObject* s) { Button2Click(s); };

    OnCreate = [this](cl::TObject* s) { FormCreate(s); };
    OnHide = [this](cl::TObject* s) { FormHide(s); };
}

// The smiling face is built into a program that links the pictures
// library; without it the box simply shows no picture.
void TForm4::LoadPicture() {
    cl::TBitmap face;
    if (LoadBuiltInPicture(face, builtin::HintFace)) Image1->Picture().Assign(face);
}

// The design height is set on create; FormHide sets it again after every showing.
void TForm4::FormCreate(cl::TObject*) { SetHeight(DesignHeight); }

void TForm4::FormHide(cl::TObject*) {
    Image1->SetVisible(false);
    Button1->SetVisible(false);
    Button2->SetVisible(false);
    Label1->Font().SetSize(DesignFontSize);
    SetHeight(DesignHeight);
    // The text-only alClient alignment is undone before the left is restored, so the design left
    // takes effect again.
    Label1->SetAlign(cl::alNone);
    Label1->SetLeft(LabelDesignLeft);
}

void TForm4::Button1Click(cl::TObject*) {
    HintButton = 1;
    Close();
}

void TForm4::Button2Click(cl::TObject*) {
    // Set before the Find LCD branch, so the driver reads 2 even when the request keeps the box
    // open.
    HintButton = 2;
    // Only the Find LCD caption with a registered handler runs the request. The handler closes the
    // box itself, so Close is skipped here.
    if (Button2->Caption() == FindLcdCaption && g_findLcd) {
        g_findLcd();
        return;
    }
    Close();
}

void TForm4::Prepare(bool withPicture, const cl::String& message, const cl::String& button1Text,
                     const cl::String& button2Text, HintButtonRule rule) {
    if (withPicture) {
        Image1->SetVisible(true);
    } else {
        SetHeight(TextOnlyHeight);
        // In the text-only look, the label fills the client area instead of sitting to the right
        // of the picture.
        Label1->SetAlign(cl::alClient);
        Label1->Font().SetSize(TextOnlyFontSize);
    }

    Button1->SetCaption(button1Text);
    Button1->SetLeft(Button1Left);
    Button1->SetWidth(ButtonWidthFor(button1Text));
    Button2->SetCaption(button2Text);
    Button2->SetLeft(Button1->Left() + Button1->Width() + ButtonGap);
    Button2->SetWidth(ButtonWidthFor(button2Text));
    // Example: "Yes" gives Button1 a width of 41 at left 180, so Button2 starts at 241. With "No"
    // (34 wide), the box is 241 + 34 + 20 = 295 wide.
    SetWidth(Button2->Left() + Button2->Width() + BoxMarginRight);

    const bool percentRule = rule == HintButtonRule::PercentMeansTallBoxOnly;
    Button1->SetVisible(!button1Text.empty());
    // Under the percent rule, a second text of "%" hides Button2 even though its caption was set.
    Button2->SetVisible(!button2Text.empty() && !(percentRule && button2Text == "%"));
    // When either text is non-empty, even "%" alone, the height goes back to 140, undoing the 85
    // of the text-only look.
    if (percentRule && (!button1Text.empty() || !button2Text.empty())) SetHeight(DesignHeight);

    // Must follow SetWidth: the label's width is derived from the box width just computed.
    Label1->SetWidth(Width() - LabelMargin);
    Label1->SetCaption(message);
    // Reset last, so a value left from the previous showing is not read as this one's answer.
    HintButton = 0;
}

void TForm4::GrowToShowWholeMessage() {
    int width = 0, height = 0;
    // Measures the caption wrapped at the label's width. Only a taller result changes the client
    // height, which this method never shrinks.
    cl::CaptionExtent(Label1->Font(), Label1->Caption(), true, Label1->Width(), width, height);
    if (height > ClientHeight()) SetClientHeight(height);
}

void TForm4::ShowModalBelow(const cl::TControl& mainForm, const cl::TControl& anchor, int below) {
    // The anchor's Top and Left are relative to the main form, so the form's own position is added
    // to reach screen coordinates.
    SetTop(mainForm.Top() + anchor.Top() + below);
    SetLeft(mainForm.Left() + anchor.Left() + 5);
    ShowModal();
}

void TForm4::ShowAtLeftEdge(const cl::TControl& mainForm, int top) {
    SetTop(top);
    SetLeft(mainForm.Left() + 5);
    Label1->SetHeight(120);
    GrowToShowWholeMessage();
    // Show, not ShowModal: the call returns at once and the box stays up beside the main form.
    Show();
}

}  // namespace common
