/*
 * Builds the main form, starts the trainer and routes the form's events; also holds the
 * program-wide State and Form1. The constructor makes every control hidden or at fixed coordinates
 * and wires their clicks. FormCreate links the level, sound mode, last sound file and media player
 * to the suite, makes AnswerEdit and reads the arguments. FormShow asks for any settings not
 * given, stops on a level outside 0 to 14, and draws the first exercise. Every click and key event
 * only forwards to the step functions, which change State and then call PaintMarks or PaintNumbers
 * so the controls follow it.
 */
#include "Unit1.h"

#include "Hints.h"
#include "Layout.h"
#include "Levels.h"
#include "Rules.h"
#include "StepFour.h"
#include "StepThree.h"
#include "StepsOneTwo.h"
#include "SuiteProtocol.h"
#include "SuiteServices.h"
#include "TrainerForm.h"
#include "Unit2.h"

namespace sarnoth {

// The one exercise every step reads and changes; the form keeps no copy of it.
Exercise State;
// Null here, while ShowHintBox and FinishExercise dereference it, so it must point at the form
// before either runs.
TForm1* Form1 = nullptr;

namespace {

// The top of the expression's row, which all its labels share.
constexpr int FirstRowTop = 56;
constexpr int InstructionLeft = 8;
constexpr int InstructionTop = 48;
constexpr int InstructionWidth = 168;
constexpr int InstructionHeight = 121;
// Sign labels have this fixed width, so a centred "+" or "-" stays in place when the caption
// changes.
constexpr int SignWidth = 20;
// The top shared by the product entry and the column's answer edit.
constexpr int AnswerTop = 140;

void UseInstructionFont(cl::TLabel* label) {
    label->Font().SetName("MS Sans Serif");
    // Style 0 is the empty style set, so these labels are not bold like the form's font.
    label->Font().SetHeight(13);
    label->Font().SetStyle(0);
}

}  // namespace

void TMyEdit::CreateParams(cl::TCreateParams& params) {
    TEdit::CreateParams(params);
    // The base parameters come first; ES_RIGHT is then added so a Windows edit control draws its
    // text right-aligned.
    params.Style |= cl::ES_RIGHT;
}

// ---- the form ------------------------------------------------------------------

TForm1::TForm1() {
    SetCaption("Signed Numbers");
    SetBorderStyle(cl::bsDialog);
    SetBorderIcons(cl::biMinimize | cl::biMaximize);
    Position = cl::poDefault;
    Font().SetName("Courier New");
    Font().SetHeight(19);
    Font().SetStyle(cl::fsBold);
    // The client size at design; FormShow later sets the outer size to 450 by 150.
    SetClientWidth(442);
    SetClientHeight(188);
    CreateButtons();
    CreateStepLabels();
    CreateExpressionLabels();
    CreateEntries();
    common::WireTrainerEvents(*this);
}

// The unit's texts are cleared when the program ends.
TForm1::~TForm1() {
    State.SoundMode.clear();
    State.LastSoundFile.clear();
}

void TForm1::CreateButtons() {
    SpeedButton1 = common::MakeDefinitionsButton(this, 8, 8, 30, 30);
    SpeedButton2 = common::MakeExitButton(this, 40, 8);
    SpeedButton2->Font().SetHeight(13);
}

// The instructions lie left of the expression; the red "Enter" goes over
// the word of the one shown.
void TForm1::CreateStepLabels() {
    Label1 = MakeInstruction("Type the correct answer. Press \"Enter\" when You finished.");
    Label3 = MakeInstruction("");
    Label4 = MakeInstruction("");
    Label5 = MakeInstruction("");
    // FormCreate sets the same left again; the top is moved later by PutEnterOver.
    Enter = MakeLabel("Enter", 51, 96);
    UseInstructionFont(Enter);
    Enter->Font().SetColor(cl::clRed);
    // An opaque background lets this label cover the black word beneath it.
    Enter->SetTransparent(false);
}

void TForm1::CreateExpressionLabels() {
    // Each sign stands 20 to the left of its number. N1, N2, Sign1 and Sign2 are visible from the
    // start; N5 and Sign5 stay hidden until a layout shows them.
    Sign1 = MakeSignLabel(196);
    N1 = MakeLabel("", 216, FirstRowTop, true);
    Sign2 = MakeSignLabel(260);
    N2 = MakeLabel("", 280, FirstRowTop, true);
    Sign5 = MakeSignLabel(320);
    N5 = MakeLabel("", 340, FirstRowTop);
    for (cl::TLabel* number : {N1, N2, N5}) number->SetAlignment(cl::taCenter);
    Sign1->Show();
    Sign2->Show();
    Label2 = MakeSignLabel(380);
    Label2->SetCaption("=");
    Label2->Show();
    Label6 = MakeLabel("=", 0, FirstRowTop);
    S1 = MakeLabel("", 0, FirstRowTop);
    S2 = MakeLabel("", 0, FirstRowTop);
    // The column's rows: the top operand at 96, the bottom at 120, and the operation between them
    // at 108.
    N3 = MakeLabel("", 0, 96);
    N4 = MakeLabel("", 0, 120);
    Sign3 = MakeLabel("", 0, 108);
    Bracket1 = MakeLabel("(", 0, FirstRowTop);
    Bracket2 = MakeLabel(")", 0, FirstRowTop);
    Bracket3 = MakeLabel(")", 0, FirstRowTop);
    Bracket4 = MakeLabel(")", 0, FirstRowTop);
    M1 = MakeLabel("", 0, FirstRowTop);
    M2 = MakeLabel("", 0, FirstRowTop);
    Z1 = MakeSignLabel(0);
    Z2 = MakeSignLabel(0);
    r = MakeLabel("", 0, FirstRowTop);
    r2 = MakeLabel("", 0, FirstRowTop);
    // In the symbol face "r" is the multiplication cross.
    for (cl::TLabel* cross : {r, r2}) {
        cross->Font().SetName("Webdings");
        cross->Font().SetHeight(16);
        cross->SetCaption("r");
    }
    // Each label's click is routed to the member handler, which forwards it to the step functions.
    N1->OnClick = [this](cl::TObject* s) { N1Click(s); };
    N2->OnClick = [this](cl::TObject* s) { N2Click(s); };
    N5->OnClick = [this](cl::TObject* s) { N5Click(s); };
    Sign1->OnClick = [this](cl::TObject* s) { Sign1Click(s); };
    Sign2->OnClick = [this](cl::TObject* s) { Sign2Click(s); };
    Sign5->OnClick = [this](cl::TObject* s) { Sign5Click(s); };
}

void TForm1::CreateEntries() {
    Edit2 = new cl::TEdit(this);
    Edit2->SetBounds(0, AnswerTop, 50, 27);
    // This limit holds only until ShowProductEntry sets the entry to two digits.
    Edit2->SetMaxLength(4);
    Edit2->SetVisible(false);
    Edit2->OnChange = [this](cl::TObject* s) { Edit2Change(s); };
    Edit2->OnKeyPress = [this](cl::TObject* s, char& key) { Edit2KeyPress(s, key); };
    Edit3 = new cl::TEdit(this);
    // One sign fits in its 20-pixel width. It has no change handler because Step 4 works from key
    // presses alone, and its visibility and enabled state are set by PaintMarks.
    Edit3->SetBounds(0, 52, 20, 27);
    Edit3->SetVisible(false);
    Edit3->OnKeyPress = [this](cl::TObject* s, char& key) { Edit3KeyPress(s, key); };
}

cl::TLabel* TForm1::MakeLabel(const cl::String& caption, int left, int top, bool visible) {
    auto* label = new cl::TLabel(this);
    label->SetLeft(left);
    label->SetTop(top);
    label->SetCaption(caption);
    label->SetTransparent(true);
    // Hidden by default; only the callers that pass true make a label visible from the start.
    label->SetVisible(visible);
    return label;
}

cl::TLabel* TForm1::MakeSignLabel(int left) {
    cl::TLabel* sign = MakeLabel("+", left, FirstRowTop);
    // Auto-size is turned off before SetBounds, so the fixed 20 by 22 box is kept and the caption
    // is centred inside it.
    sign->SetAutoSize(false);
    sign->SetAlignment(cl::taCenter);
    sign->SetBounds(left, FirstRowTop, SignWidth, 22);
    return sign;
}

cl::TLabel* TForm1::MakeInstruction(const cl::String& caption) {
    cl::TLabel* label = MakeLabel(caption, InstructionLeft, InstructionTop);
    UseInstructionFont(label);
    // A fixed 168 by 121 box with word wrap lets the long instructions break into lines inside it.
    label->SetAutoSize(false);
    label->SetWordWrap(true);
    label->SetBounds(InstructionLeft, InstructionTop, InstructionWidth, InstructionHeight);
    return label;
}

cl::TLabel* TForm1::NumberLabel(Number n) const {
    const std::array<cl::TLabel*, 3> labels = {N1, N2, N5};
    // n indexes the array directly, so Number's values must be 0, 1 and 2 for First, Second and
    // Third.
    return labels[n];
}

cl::TLabel* TForm1::SignLabel(Number n) const {
    const std::array<cl::TLabel*, 3> labels = {Sign1, Sign2, Sign5};
    return labels[n];
}

// Every mark is rewritten on each call, so a change to State.Marks shows only after the next call.
// Exactly one instruction label, the one matching Shown, stays visible.
void TForm1::PaintMarks() {
    const Marks& m = State.Marks;
    for (Number n : {First, Second, Third}) {
        NumberLabel(n)->Font().SetColor(m.Picked[n] ? cl::clRed : cl::clWindowText);
        cl::TLabel* sign = SignLabel(n);
        sign->Font().SetColor(m.SignColour[n]);
        sign->SetCaption(m.SignPlus[n] ? PlusText : MinusText);
        sign->SetVisible(m.SignShown[n]);
    }
    Label3->SetVisible(m.Shown == Instruction::Step1);
    Label4->SetVisible(m.Shown == Instruction::Steps2And3);
    Label5->SetVisible(m.Shown == Instruction::Step4);
    Edit3->SetVisible(m.SignEntryShown);
    Edit3->SetEnabled(m.SignEntryEnabled);
}

void TForm1::PaintNumbers() {
    // Only the first two numbers are written here; N5 is not.
    N1->SetCaption(cl::IntToStr(State.Num1));
    N2->SetCaption(cl::IntToStr(State.Num2));
}

// ---- start-up ---------------------------------------------------------------------

// The answer edit is made before the arguments are read, so that a first
// argument that is not a number leaves a working form behind its error box.
void TForm1::FormCreate(cl::TObject*) {
    // Seeds the random numbers before DrawExercise draws the first exercise.
    cl::Randomize();
    common::SetTrainerLink({&State.Level, &State.SoundMode, &State.LastSoundFile, &MediaPlayer1});
    // All three instructions share one top; PaintMarks shows one of them at a time.
    for (cl::TLabel* instruction : {Label3, Label4, Label5}) instruction->SetTop(InstructionTop);
    Enter->SetLeft(51);
    AnswerEdit = new TMyEdit(this);
    AnswerEdit->SetTop(AnswerTop);
    AnswerEdit->SetMaxLength(4);
    AnswerEdit->SetVisible(false);
    // Its events reach the members named after TMyEdit, which forward to Step 3's column handlers.
    AnswerEdit->OnChange = [this](cl::TObject* s) { MyEditChange(s); };
    AnswerEdit->OnKeyPress = [this](cl::TObject* s, char& key) { MyEditKeyPress(s, key); };
    common::ReadLevelAndSound(State.Level, State.SoundMode);
}

// A negative level ends the program like a level above 14: nothing could
// be drawn for it.
void TForm1::FormShow(cl::TObject*) {
    common::AskLevelAndSoundWhenNotGiven(State.SoundMode);
    if (State.Level > 14 || State.Level < 0) cl::Halt();
    // The outer size is set before the first exercise is drawn and laid out; the layouts can widen
    // it later.
    SetHeight(150);
    SetWidth(450);
    NewExercise();
}

void TForm1::NewExercise() {
    // The exercise is drawn from the command-line arguments, its numbers are painted, and then the
    // layout for two or three numbers places the labels.
    DrawExercise(State, common::Arguments());
    PaintNumbers();
    if (HasThreeNumbers(State.Level))
        LayoutThreeNumbers(*this);
    else
        LayoutTwoNumbers(*this);
}

// ---- the buttons ---------------------------------------------------------------------

void TForm1::SpeedButton1Click(cl::TObject*) { DefBox->ShowModal(); }

// Leaving keeps the not-solved answer written at start-up.
void TForm1::SpeedButton2Click(cl::TObject*) { common::HaltWhenExitConfirmed(); }

// ---- the steps' events -----------------------------------------------------------------

void TForm1::N1Click(cl::TObject*) { NumberClick(*this, First); }
void TForm1::N2Click(cl::TObject*) { NumberClick(*this, Second); }
void TForm1::N5Click(cl::TObject*) { NumberClick(*this, Third); }
void TForm1::Sign1Click(cl::TObject*) { SignClick(*this, First); }
void TForm1::Sign2Click(cl::TObject*) { SignClick(*this, Second); }
void TForm1::Sign5Click(cl::TObject*) { SignClick(*this, Third); }
void TForm1::MyEditChange(cl::TObject*) { AnswerChanged(*this); }
void TForm1::MyEditKeyPress(cl::TObject*, char& key) { AnswerKeyPress(*this, key); }
void TForm1::Edit2Change(cl::TObject*) { EntryChanged(*this); }
void TForm1::Edit2KeyPress(cl::TObject*, char& key) { EntryKeyPress(*this, key); }
// Step 4's key handler takes every key of the sign entry.
void TForm1::Edit3KeyPress(cl::TObject*, char& key) { SignKeyPress(*this, key); }

}  // namespace sarnoth
