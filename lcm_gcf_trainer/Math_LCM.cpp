/*
 * This is the trainer's main form together with the small services the other units call. The
 * constructor builds every control hidden and wires its events to member handlers. FormCreate
 * checks that three arguments were given, and FormShow reads the level, lays out the form and
 * begins an exercise in the shared State. Mouse and entry events are forwarded to free functions
 * that apply the rules to State and the controls. FormHide resets State and every control, and
 * both Exit and the finish go through it before closing.
 */
#include "Math_LCM.h"

#include "AnswerRow.h"
#include "CommonFactors.h"
#include "Drawing.h"
#include "Hints.h"
#include "Labels.h"
#include "Overlays.h"
#include "Rules.h"
#include "Step1.h"
#include "SuiteProtocol.h"
#include "SuiteServices.h"
#include "TrainerForm.h"
#include "Voices.h"

namespace dovrane {

// ShowHintBox and PlaySoundFile dereference this pointer, so it must be set before either is
// called.
TForm1* Form1 = nullptr;

namespace {

constexpr int ToolBarHeight = 41;
// The form's size while no exercise is shown, restored on Exit.
constexpr int IdleWidth = 472;
constexpr int IdleHeight = 340;
// The entry boxes' row. FormHide moves every box back to it.
constexpr int EditTop = 128;

// Everything the reset hides besides the signs.
cl::TLabel* TForm1::*const kExerciseLabels[] = {
    &TForm1::Enter,   &TForm1::prime,   &TForm1::Label2,  &TForm1::Label3,  &TForm1::Label4,  &TForm1::Label5,
    &TForm1::Label6,  &TForm1::Label7,  &TForm1::Label8,  &TForm1::Label9,  &TForm1::Label11, &TForm1::Label15,
    &TForm1::Label16, &TForm1::Label17, &TForm1::Label18, &TForm1::Label21, &TForm1::Label23,
};

// The labels that show quotients, by their number.
struct NumberedLabel {
    // Matches the number in the label's member name.
    int number;
    cl::TLabel* TForm1::*label;
};
// QuotientLabel searches these entries by number.
constexpr NumberedLabel kQuotientLabels[] = {
    {7, &TForm1::Label7},   {8, &TForm1::Label8},   {9, &TForm1::Label9},   {17, &TForm1::Label17},
    {18, &TForm1::Label18}, {21, &TForm1::Label21}, {23, &TForm1::Label23},
};

}  // namespace

// ---- the form ----------------------------------------------------------------

TForm1::TForm1() {
    // The caption stays blank until FormCreate sets it from argument 1.
    SetCaption(" ");
    SetBorderStyle(cl::bsSingle);
    SetBorderIcons(0);
    Position = cl::poDefault;
    Font().SetName("Arial");
    Font().SetHeight(13);
    CreateSurface();
    CreateToolBar();
    CreateInstructions();
    CreateTreeLabels();
    CreateEntryBoxes();
    common::WireTrainerEvents(*this);
    // FormHide is the hide handler and is also called directly by Exit and by the finish.
    OnHide = [this](cl::TObject* s) { FormHide(s); };
}

void TForm1::CreateSurface() {
    PaintBox1 = new cl::TPaintBox(this);
    // Every surface event is forwarded to a member handler through the captured form.
    PaintBox1->OnPaint = [this](cl::TObject* s) { PaintBox1Paint(s); };
    PaintBox1->OnMouseDown = [this](cl::TObject* s, cl::TMouseButton b, cl::TShiftState sh, int x, int y) {
        PaintBox1MouseDown(s, b, sh, x, y);
    };
    PaintBox1->OnMouseMove = [this](cl::TObject* s, cl::TShiftState sh, int x, int y) {
        PaintBox1MouseMove(s, sh, x, y);
    };
    PaintBox1->OnMouseUp = [this](cl::TObject* s, cl::TMouseButton b, cl::TShiftState sh, int x, int y) {
        PaintBox1MouseUp(s, b, sh, x, y);
    };
}

void TForm1::CreateToolBar() {
    ToolBar1 = new cl::TToolBar(this);
    ToolBar1->SetHeight(ToolBarHeight);
    SpeedButton1 = common::MakeDefinitionsButton(ToolBar1, 0, 0, 40, 37);
    SpeedButton2 = new cl::TSpeedButton(ToolBar1);
    SpeedButton2->SetBounds(0, 0, 60, 37);
    SpeedButton2->Font().SetColor(cl::clRed);
    SpeedButton2->Font().SetStyle(cl::fsBold);
    SpeedButton2->SetCaption("EXIT");
    SpeedButton2->SetHint("Exit current example");
    // The buttons are arranged only after both have been added to the bar.
    ToolBar1->ArrangeButtons();
}

// The steps' instructions, the numbers and the answer row's caption and answer.
void TForm1::CreateInstructions() {
    Label2 = MakeLabel("Step 1. Prime factorization. Type the correct prime number. Press \"Enter\" when You finished.",
                       8, 56);
    Label2->SetAutoSize(false);
    Label2->SetWordWrap(true);
    Label2->SetBounds(8, 56, 161, 65);
    // "prime" and "Enter" cover the same words of the instruction's second
    // and third line.
    Enter = MakeLabel("Enter", 102, 88);
    // Enter and prime are opaque, so they cover the words beneath them in Label2 and show them in
    // colour.
    Enter->SetTransparent(false);
    Enter->Font().SetColor(cl::clRed);
    common::LayOver(Enter, Label2, "number. Press \"", 88);
    prime = MakeLabel("prime", 106, 72);
    prime->SetTransparent(false);
    prime->Font().SetColor(cl::clBlue);
    common::LayOver(prime, Label2, "Type the correct ", 72);

    // NewExercise replaces these captions with the exercise's numbers. FormHide sets Label15's
    // caption back to "L15".
    Label3 = MakeNumberLabel("L3", 200);
    Label4 = MakeNumberLabel("L4", 250);
    Label15 = MakeNumberLabel("L15", 340);

    Label11 = MakeLabel("", 8, 128);
    Label5 = MakeLabel("", 8, 185);
    // Both step instructions wrap at 152 pixels.
    for (cl::TLabel* instruction : {Label11, Label5}) {
        instruction->SetWordWrap(true);
        instruction->SetWidth(152);
    }
    Label11->SetCaption("Step2. Click the same (common) factors of both numbers.");
    // Label16 is right-justified in a 56-pixel box ending at x 220. FinishWhenComplete later moves
    // Label6 to Label16's top.
    Label16 = MakeLabel("", 164, 202);
    Label16->SetAutoSize(false);
    Label16->SetAlignment(cl::taRightJustify);
    Label16->SetBounds(164, 202, 56, 22);
    Label16->Font().SetHeight(16);
    Label16->Font().SetStyle(cl::fsBold);
    Label6 = MakeLabel("", 365, 202);
    Label6->Font().SetHeight(19);
    Label6->Font().SetStyle(cl::fsBold);
}

// The quotients and the multiplication signs of the factor trees and the
// answer row.
void TForm1::CreateTreeLabels() {
    // Each quotient sits in a circle; its label is as wide as centres the
    // number in the circle from where it is shown.
    Label7 = MakeQuotientLabel(35);
    Label8 = MakeQuotientLabel(45);
    Label9 = MakeQuotientLabel(10);
    Label17 = MakeQuotientLabel(45);
    Label18 = MakeQuotientLabel(45);
    Label21 = MakeQuotientLabel(45);
    Label23 = MakeQuotientLabel(35);
    // Every sign is a bold "X". Only X(3), X(9) and X(10) get fixed places here, and FormHide
    // restores exactly these.
    for (cl::TLabel*& sign : signs_) {
        sign = MakeLabel("X", 0, 0);
        sign->Font().SetStyle(cl::fsBold);
    }
    X(3)->SetLeft(288);
    X(3)->SetTop(132);
    X(9)->SetLeft(468);
    X(10)->SetLeft(513);
}

void TForm1::CreateEntryBoxes() {
    // Ten boxes sit 45 pixels apart from x 165, each taking two characters. Each handler captures
    // its box number k, counted from 1, and the box is stored at index k − 1.
    for (int k = 1; k <= 10; ++k) {
        auto* edit = new cl::TEdit(this);
        edit->SetBounds(165 + 45 * (k - 1), EditTop, 30, 24);
        edit->SetMaxLength(2);
        edit->SetVisible(false);
        edit->OnChange = [this, k](cl::TObject*) { EditChange(k); };
        edit->OnKeyPress = [this, k](cl::TObject*, char& key) { EditKeyPress(k, key); };
        edits_[static_cast<size_t>(k - 1)] = edit;
    }
}

// The search is linear and returns nullptr for a number not in kQuotientLabels.
cl::TLabel* TForm1::QuotientLabel(int number) const {
    for (const NumberedLabel& entry : kQuotientLabels)
        if (entry.number == number) return this->*entry.label;
    return nullptr;
}

// Every label of the form starts hidden and transparent and is shown only by the exercise.
cl::TLabel* TForm1::MakeLabel(const cl::String& caption, int left, int top) {
    cl::TLabel* label = common::MakeLabel(this, caption, left, top);
    label->SetTransparent(true);
    label->SetVisible(false);
    return label;
}

// The exercise's numbers are centred in 50-pixel boxes on the row at top 64.
cl::TLabel* TForm1::MakeNumberLabel(const cl::String& caption, int left) {
    cl::TLabel* label = MakeLabel(caption, left, 64);
    label->SetAutoSize(false);
    label->SetBounds(left, 64, 50, 25);
    label->SetAlignment(cl::taCenter);
    label->Font().SetHeight(19);
    return label;
}

// The width comes from the caller, so each quotient can be centred in its circle.
cl::TLabel* TForm1::MakeQuotientLabel(int width) {
    cl::TLabel* label = MakeLabel("", 0, 0);
    label->SetAutoSize(false);
    label->SetBounds(0, 0, width, 20);
    label->SetAlignment(cl::taCenter);
    label->Font().SetHeight(16);
    return label;
}

void TForm1::FormCreate(cl::TObject*) {
    cl::Randomize();
    // The surface fills the client area and is sent behind the other controls, so labels and edits
    // stay visible over the drawing.
    PaintBox1->SetAlign(cl::alClient);
    PaintBox1->SendToBack();
    SetWidth(IdleWidth);
    SetHeight(IdleHeight);
    // These lefts, 210, 345 and 480, equal the left edges of the first circles in trees C and D.
    Label17->SetLeft(210);
    Label17->SetTop(128);
    Label18->SetLeft(345);
    Label18->SetTop(128);
    Label21->SetLeft(480);
    Label21->SetTop(128);
    State.ExerciseState = StateIdle;
    // The trainer needs three arguments: argument 1 selects the topic, argument 2 the level and
    // argument 3 the sound switch. With fewer it shows a message and halts.
    if (cl::ParamCount() < 3) {
        ShowMessage(common::NotStandAloneText, common::TerminationCaption);
        cl::Halt();
    }
    // Only the exact texts "LCM" and "GCF" set a caption; any other value leaves it blank.
    if (cl::ParamStr(1) == "LCM") SetCaption("Least Common Multiple");
    if (cl::ParamStr(1) == "GCF") SetCaption("Greatest Common Factor");
}

// The level is checked on its whole value; a value written another way
// ("05", "+5") is that level.
void TForm1::FormShow(cl::TObject*) {
    common::Form4->Hide();
    // A not-solved answer, flag 0 and "0", is written first, so leaving before the finish keeps
    // it.
    common::WriteLcmAnswer(0, "0");
    const int32_t level = cl::StrToInt(cl::ParamStr(2));
    // Levels outside 0 to LevelCount − 1 end the program without a message.
    if (level < 0 || level >= LevelCount) cl::Halt();
    State.Level = level;
    State.Topic = TopicOf(cl::ParamStr(1));
    // The layout comes first, because NewExercise shows Edit(1), whose top the layout may set.
    LayOutForLevel();
    const LevelInfo& info = LevelInfoOf(State.Level);
    NewExercise(info.bandSize, info.bandStart);
    PaintBox1->Repaint();
}

void TForm1::LayOutForLevel() {
    const LevelInfo& info = LevelInfoOf(State.Level);
    Label4->SetLeft(info.label4Left);
    // A zero position in LevelInfo means this control keeps the place it already has.
    if (info.label15Left) Label15->SetLeft(info.label15Left);
    Label11->SetTop(info.label11Top);
    Label5->SetTop(info.label5Top);
    Label16->SetTop(info.label16Top);
    SetHeight(info.height);
    SetWidth(info.width);
    if (info.edit1Top) Edit(1)->SetTop(info.edit1Top);
}

void TForm1::NewExercise(uint8_t bandSize, uint8_t bandStart) {
    BeginExercise(State, Band{bandSize, bandStart}, common::Arguments());
    cl::TLabel* numberLabels[] = {Label3, Label4, Label15};
    // numberLabels has three entries, so BeginExercise must never pick more than three numbers.
    // Label15 is shown only when there are three.
    for (size_t i = 0; i < State.Numbers.size(); ++i) numberLabels[i]->SetCaption(cl::IntToStr(State.Numbers[i]));
    if (State.Numbers.size() == 3) Label15->Show();

    Label2->Show();
    PlaySoundFile(Voice("Step1.wav"));
    Enter->Show();
    prime->Show();
    Label3->Show();
    Label4->Show();
    X(1)->Hide();
    X(3)->Hide();
    Edit(1)->Show();
    // The focus goes to the first box so typing starts Step 1 at once.
    Edit(1)->SetFocus();
    PaintBox1->Repaint();
}

void TForm1::SpeedButton1Click(cl::TObject*) { DefBox->ShowModal(); }

// Leaving the exercise unfinished keeps the not-solved answer written at
// start-up.
void TForm1::SpeedButton2Click(cl::TObject*) {
    // Any answer other than Yes leaves the exercise running.
    if (cl::Application->MessageBox(common::ExitQuestion, common::ExitCaption, cl::MB_YESNO | cl::MB_ICONQUESTION) !=
        cl::IDYES)
        return;
    // The reset runs before the form shrinks back to its idle size, and both link switches are
    // cleared for the next start.
    FormHide(this);
    SetCaption(" ");
    SetWidth(IdleWidth);
    SetHeight(IdleHeight);
    State.ShowLinks = 0;
    State.ShowGrayLinks = 0;
    Close();
}

void TForm1::FormHide(cl::TObject*) {
    ResetExercise(State);
    // These are the same places CreateTreeLabels gives them, since exercises may move these signs.
    X(3)->SetLeft(288);
    X(3)->SetTop(132);
    X(9)->SetLeft(468);
    X(10)->SetLeft(513);
    for (cl::TLabel* sign : signs_) sign->Hide();
    for (cl::TLabel* TForm1::*label : kExerciseLabels) (this->*label)->Hide();
    Label15->SetCaption("L15");
    for (cl::TEdit* edit : edits_) {
        edit->SetTop(EditTop);
        edit->SetText("");
        edit->Hide();
    }
}

void TForm1::PaintBox1Paint(cl::TObject*) { DrawExercise(*this); }

void TForm1::PaintBox1MouseDown(cl::TObject*, cl::TMouseButton button, cl::TShiftState, int x, int y) {
    // Only the left and right buttons are told apart; any other button passes false for both.
    PressOnSurface(State, button == cl::mbLeft, button == cl::mbRight, x, y);
}

void TForm1::PaintBox1MouseMove(cl::TObject*, cl::TShiftState, int x, int y) { DragOutline(*this, x, y); }

void TForm1::PaintBox1MouseUp(cl::TObject*, cl::TMouseButton, cl::TShiftState, int x, int y) {
    // Only Steps 2 and 3 act on a release, but EndRelease runs after every release, in any state.
    if (State.ExerciseState == StateChoosingCommon)
        ChooseCommonFactor(*this, x, y);
    else if (State.ExerciseState == StateBuildingAnswer)
        DropIntoAnswerRow(*this, x, y);
    EndRelease(*this);
}

// The box number k lets the shared handler know which box changed.
void TForm1::EditChange(int k) { EntryChanged(*this, k); }

void TForm1::EditKeyPress(int k, char& key) { EntryKeyPress(*this, k, key); }

// ---- the trainer's own services ----------------------------------------------

void ShowHintBox(bool modal, bool withPicture, const cl::String& message, const cl::String& button1Caption,
                 const cl::String& button2Caption) {
    // The label is first set 65 pixels high and, for a box that is not modal, raised to 110 after
    // growing.
    common::TForm4& box = *common::Form4;
    box.Prepare(withPicture, message, button1Caption, button2Caption, common::HintButtonRule::ShowAnyText);
    box.Label1->SetHeight(65);
    const TForm1& main = *Form1;
    if (modal) {
        // A modal box opens 70 pixels below Label16's top and 5 pixels right of its left, measured
        // from the form's corner.
        box.SetTop(main.Top() + main.Label16->Top() + 70);
        box.SetLeft(main.Left() + main.Label16->Left() + 5);
        box.ShowModal();
        return;
    }
    box.GrowToShowWholeMessage();
    box.SetLeft(main.Left() + (main.Width() - box.Width()) / 2);
    // The box sits above the form when it fits above its top, and otherwise below it. For example,
    // with the form's top at 300 and a box 200 high, the box goes to top 100.
    if (box.Height() < main.Top())
        box.SetTop(main.Top() - box.Height());
    else
        box.SetTop(main.Top() + main.Height());
    box.Label1->SetHeight(110);
    box.Show();
}

// Sounds are found beside the executable, whatever the folders above it are
// called.
// The shared player's steps, with the sound switch read from argument 3 at
// every call.
void PlaySoundFile(const cl::String& name) {
    // The variable is static so the address handed to SetTrainerLink stays valid after this call
    // returns. It is reassigned from argument 3 on every call.
    static cl::String soundSwitch;
    soundSwitch = cl::ParamStr(3);
    common::SetTrainerLink({nullptr, &soundSwitch, &State.LastSoundFile, &Form1->MediaPlayer1});
    common::PlaySoundFile(name);
}

void ShowMessage(const cl::String& text, const cl::String& caption, unsigned icon) {
    cl::Application->MessageBox(text, caption, cl::MB_OK | icon);
}

void Say(const Saying& saying) {
    // The voice is skipped when its first character is zero, and the box when the text is empty.
    // The voice starts before the message box opens.
    if (*saying.voice) PlaySoundFile(saying.voice);
    if (!saying.text.empty()) ShowMessage(saying.text);
}

}  // namespace dovrane
