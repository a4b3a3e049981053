/*
 * Builds the trainer's main window, draws the exercise and hands the search for the least common
 * denominator to the external LCM/GCF trainer program. The constructor creates the paint box, the
 * tool buttons, the texts, the number labels and five hidden entry edits. FormCreate then links
 * the shared units to the global State and stops the program when the LCM/GCF trainer is missing.
 * FormShow sizes the window and draws through NewExercise. The rules in StepRules.h change State,
 * and ShowNumbers, ShowInstruction and ShowEntryEdit copy it into the controls, so they run after
 * each rule call.
 */
#include "Unit1.h"

#include "Drawing.h"
#include "Hints.h"
#include "Labels.h"
#include "Overlays.h"
#include "Rules.h"
#include "Steps.h"
#include "StepRules.h"
#include "SuiteProtocol.h"
#include "SuiteServices.h"
#include "TrainerForm.h"
#include "TrainerRun.h"
#include "Unit2.h"
#include "Voices.h"

namespace pellix {

// FormCreate hands the addresses of Level, SoundMode and LastSoundFile to the trainer link, so
// this object lives for the whole run.
ExerciseState State;
// FindLcd and ShowHintBox dereference this pointer, so they may only run once it points at the
// form.
TForm1* Form1 = nullptr;

namespace {

// Each number label is 50 by 20 pixels; the numerator row lies 32 pixels above the denominator
// row.
constexpr int NumberWidth = 50;
constexpr int NumberHeight = 20;
constexpr int NumeratorTop = 56;
constexpr int DenominatorTop = 88;
// With two fractions, Edit1 and Edit2 move from 442 into the column the third fraction would use
// (nom3 at 370).
constexpr int TwoFractionEditLeft = 370;
// The result numerator of level 12 can have five digits.
constexpr int LongestResultLevel = 12;

// The instruction's last line begins with these characters before "Enter".
constexpr const char* BeforeEnter = "Press \"";

// The designed top of the red "Enter" at level 0; LayEnterOver may move it to where the font
// really puts the line.
constexpr int Step1EnterTop = 80;

cl::String MissingLcmGcfTrainerText() {
    return "File " + LcmGcfTrainerPath() + " can not be found. Please " +
           "check name, path and be sure that the file exist. Then try again.";
}

// For example, level 4 gives a window of 520 by 270, and level 1 one of 450 by 220.
void ApplyWindowSize(TForm1& form, int level) {
    const LevelInfo& info = LevelInfoOf(level);
    form.SetWidth(info.width);
    form.SetHeight(info.height);
}

}  // namespace

cl::String LcmGcfTrainerPath() { return common::SuiteFolder() + common::LcmGcfTrainerProgram; }

// ---- the form ---------------------------------------------------------------------

TForm1::TForm1() {
    SetCaption("Fractions");
    SetBorderStyle(cl::bsDialog);
    SetBorderIcons(cl::biMinimize | cl::biMaximize);
    Font().SetName("MS Sans Serif");
    Font().SetSize(12);
    Font().SetStyle(cl::fsBold);
    // The paint box is created first; its paint handler redraws the whole exercise from State.
    PaintBox1 = new cl::TPaintBox(this);
    PaintBox1->OnPaint = [this](cl::TObject* s) { PaintBox1Paint(s); };
    CreateToolButtons();
    CreateTexts();
    CreateNumberLabels();
    CreateEdits();
    common::WireTrainerEvents(*this);
}

// The program's end forgets the sound switch and the voice file.
TForm1::~TForm1() {
    State.SoundMode.clear();
    State.LastSoundFile.clear();
}

void TForm1::CreateToolButtons() {
    SpeedButton1 = common::MakeDefinitionsButton(this, 0, 0, 30, 30);
    SpeedButton2 = common::MakeExitButton(this, 32, 0);
    SpeedButton2->Font().SetSize(10);
}

void TForm1::CreateTexts() {
    // Label1 is a fixed 193 by 297 box with word wrap, so LayEnterOver measures the text wrapped
    // at Label1's width.
    Label1 = common::MakeLabel(this, "", 8, 48);
    Label1->SetAutoSize(false);
    Label1->SetWordWrap(true);
    Label1->SetTransparent(true);
    Label1->SetBounds(8, 48, 193, 297);
    Label1->Font().SetSize(10);
    Label1->Font().SetStyle(0);
    Enter = common::MakeLabel(this, "Enter", 56, Step1EnterTop);
    // Opaque, so the red copy hides the black word under it in Label1.
    Enter->SetTransparent(false);
    Enter->Font().SetSize(10);
    Enter->Font().SetStyle(0);
    Enter->Font().SetColor(cl::clRed);
    // Six hidden sign labels, 14 by 18 pixels, in the Webdings font.
    for (cl::TLabel*& sign : signs_) {
        sign = common::MakeLabel(this, "r", 0, 0);
        sign->SetAutoSize(false);
        sign->SetTransparent(true);
        sign->Font().SetName("Webdings");
        sign->Font().SetSize(10);
        sign->Font().SetStyle(cl::fsBold);
        sign->SetBounds(0, 0, 14, 18);
        sign->Hide();
    }
}

cl::TLabel* TForm1::MakeNumberLabel(int left, int top, bool visible) {
    cl::TLabel* label = common::MakeLabel(this, "", left, top);
    label->SetAutoSize(false);
    label->SetAlignment(cl::taCenter);
    label->SetTransparent(true);
    label->SetBounds(left, top, NumberWidth, NumberHeight);
    label->SetVisible(visible);
    return label;
}

// Fraction columns sit at 230, 300 and 370, the result at 504 and the reduced result at 568; the
// factor labels use rows 120 and 152 on the left.
void TForm1::CreateNumberLabels() {
    nom1 = MakeNumberLabel(230, NumeratorTop, true);
    den1 = MakeNumberLabel(230, DenominatorTop, true);
    nom2 = MakeNumberLabel(300, NumeratorTop, true);
    den2 = MakeNumberLabel(300, DenominatorTop, true);
    nom3 = MakeNumberLabel(370, NumeratorTop, false);
    den3 = MakeNumberLabel(370, DenominatorTop, false);
    Num_res = MakeNumberLabel(504, NumeratorTop, false);
    den_res = MakeNumberLabel(504, DenominatorTop, false);
    Num_red = MakeNumberLabel(568, NumeratorTop, false);
    Den_red = MakeNumberLabel(568, DenominatorTop, false);
    Nom1_3 = MakeNumberLabel(8, 120, false);
    Den1_3 = MakeNumberLabel(8, 152, false);
    nom2_3 = MakeNumberLabel(64, 120, false);
    Den2_3 = MakeNumberLabel(64, 152, false);
    nom3_3 = MakeNumberLabel(120, 120, false);
    den3_3 = MakeNumberLabel(120, 152, false);
}

void TForm1::CreateEdits() {
    struct Design {
        int left, top, width, maxLength;
    };
    // Edit1 sits on the denominator row and Edit2 on the numerator row, and the factor edits sit
    // at top 116. A denominator has up to three digits and the result numerator four; NewExercise
    // raises the latter to five at level 12.
    static constexpr Design designs[] = {
        {442, 84, 50, 3}, {442, 52, 50, 4}, {288, 116, 30, 3}, {408, 116, 30, 3}, {536, 116, 30, 3}};
    for (int k = 1; k <= 5; ++k) {
        const Design& d = designs[k - 1];
        auto* edit = new cl::TEdit(this);
        edit->SetBounds(d.left, d.top, d.width, 28);
        edit->SetMaxLength(d.maxLength);
        edit->SetVisible(false);
        // k is captured by value so that each handler reports its own 1-based edit number, the
        // same number Edit(k) takes.
        edit->OnChange = [this, k](cl::TObject*) { EditChange(k); };
        edit->OnKeyPress = [this, k](cl::TObject*, char& key) { EditKeyPress(k, key); };
        edits_[static_cast<size_t>(k - 1)] = edit;
    }
}

// i must be 0, 1 or 2.
cl::TLabel* TForm1::Nom(int i) const {
    cl::TLabel* const labels[] = {nom1, nom2, nom3};
    return labels[i];
}

cl::TLabel* TForm1::Den(int i) const {
    cl::TLabel* const labels[] = {den1, den2, den3};
    return labels[i];
}

void TForm1::ShowNumbers() {
    const Fractions& f = State.Shown;
    // Only the drawn fractions are written, so the third column's labels keep their captions when
    // there are two fractions.
    for (int i = 0; i < f.count; ++i) {
        Nom(i)->SetCaption(cl::IntToStr(f.numerators[static_cast<size_t>(i)]));
        Den(i)->SetCaption(cl::IntToStr(f.denominators[static_cast<size_t>(i)]));
        Nom(i)->Font().SetColor(State.NumeratorsRed ? cl::clRed : cl::clBlack);
    }
    // den_res stays unchanged until the common denominator is known, because Lcd is 0 before then.
    if (State.Lcd != 0) den_res->SetCaption(cl::IntToStr(State.Lcd));
}

void TForm1::ShowInstruction() { Label1->SetCaption(State.Instruction); }

// The word's line lies where the platform's font puts it: the last line of
// the instruction up to the word, which may be a few pixels from the
// designed top. The red word hides the black one under it.
void TForm1::LayEnterOver(int designedTop) {
    const cl::String& text = Label1->Caption();
    // The search looks for "Press \"Enter" as a whole. When the search fails, the word keeps its
    // designed top.
    const size_t at = text.find(cl::String(BeforeEnter) + Enter->Caption());
    int top = designedTop;
    if (at != cl::String::npos) {
        int width = 0, lineHeight = 0, height = 0;
        // The height of a single unwrapped line, measured with a tall and a descending letter.
        cl::CaptionExtent(Label1->Font(), "Xg", false, 0, width, lineHeight);
        const size_t end = at + std::char_traits<char>::length(BeforeEnter) + Enter->Caption().size();
        cl::CaptionExtent(Label1->Font(), text.substr(0, end), true, Label1->Width(), width, height);
        // The text up to and including the word, wrapped at Label1's width, ends on the word's
        // line. For example, with Label1 at top 48, three lines of 16 pixels give 48 + 48 - 16 =
        // 80.
        if (lineHeight > 0 && height >= lineHeight) top = Label1->Top() + height - lineHeight;
    }
    common::LayOver(Enter, Label1, BeforeEnter, top);
    Enter->Show();
}

void TForm1::ShowEntryEdit() {
    for (int k = 1; k <= 5; ++k)
        if (k != State.ShownEdit) Edit(k)->Hide();
    if (State.ShownEdit == NoEdit) return;
    cl::TEdit* edit = Edit(State.ShownEdit);
    edit->Show();
    // Focus is given after Show because a hidden control cannot take it.
    edit->SetFocus();
}

// ---- start-up ------------------------------------------------------------------------

// The trainer link comes first: the level dialog and the voice player reach
// the state through it. A first argument that is no number ends the handler
// in the run time's error box, before the presence check.
void TForm1::FormCreate(cl::TObject*) {
    common::SetTrainerLink({&State.Level, &State.SoundMode, &State.LastSoundFile, &MediaPlayer1});
    // The handler that FindLcd runs when the hint box's "Find LCD" button is used.
    common::SetFindLcdHandler(FindLcd);
    PaintBox1->SetAlign(cl::alClient);
    PaintBox1->Canvas()->Pen.Width = 1;
    PaintBox1->SendToBack();
    // The generator is seeded here, before FormShow makes the first draw.
    cl::Randomize();
    State.Phase = PhaseLcdUnknown;
    common::ReadLevelAndSound(State.Level, State.SoundMode);
    if (!common::FileAvailable(LcmGcfTrainerPath())) {
        cl::Application->MessageBox(MissingLcmGcfTrainerText(), common::TerminationCaption, cl::MB_OK);
        cl::Halt();
    }
}

// A level below 0 ends the program as one above 14 does: no exercise
// belongs to it.
void TForm1::FormShow(cl::TObject*) {
    common::AskLevelAndSoundWhenNotGiven(State.SoundMode);
    if (State.Level < 0 || State.Level >= LevelCount) cl::Halt();
    ApplyWindowSize(*this, State.Level);
    const Band band = LevelInfoOf(State.Level).band;
    NewExercise(band.size, band.start);
    PaintBox1->Repaint();
    // Level 0 asks for the denominator directly. Other levels open the modeless hint box with the
    // LCD explanation, no first button and a second "Find LCD" button.
    if (State.Level == 0) {
        ShowInstruction();
        LayEnterOver(Step1EnterTop);
    } else {
        ShowHintBox(false, false, LcdHintText(State.Shown), "", common::FindLcdCaption);
    }
    PaintBox1->Repaint();
}

void TForm1::NewExercise(uint8_t bandSize, uint8_t bandStart) {
    StartExercise(State, DrawExercise(State.Level, Band{bandSize, bandStart}));
    ShowNumbers();
    // Only a three-fraction draw shows the third column; with two fractions the denominator and
    // result edits move left instead.
    if (State.Shown.count == 3) {
        nom3->Show();
        den3->Show();
    } else {
        Edit(DenominatorEdit)->SetLeft(TwoFractionEditLeft);
        Edit(ResultEdit)->SetLeft(TwoFractionEditLeft);
    }
    if (State.Level == LongestResultLevel) Edit(ResultEdit)->SetMaxLength(5);
    if (State.Level == 0) {
        PlaySoundFile(Voice("Step1.wav"));
        ShowEntryEdit();
    }
    den1->Show();
    den2->Show();
    PaintBox1->Repaint();
    // Level 0 returns here, which keeps its Step 1 text and red "Enter". The other levels hide the
    // word and show the "Find the LCD" instruction.
    if (State.Level == 0) return;
    PlaySoundFile(Voice("Step2.wav"));
    Enter->Hide();
    ShowInstruction();
}

void TForm1::SpeedButton1Click(cl::TObject*) { DefBox->ShowModal(); }

// Leaving the exercise unfinished keeps the not-solved answer written at
// start-up.
void TForm1::SpeedButton2Click(cl::TObject*) { common::HaltWhenExitConfirmed(); }

void TForm1::PaintBox1Paint(cl::TObject*) { DrawExercise(*this); }

void TForm1::EditChange(int k) { EntryChanged(*this, k); }

void TForm1::EditKeyPress(int k, char& key) { EntryKeyPress(*this, k, key); }

// ---- the least common denominator from Dovrane ----------------------------------------

// What lies in Dovrane's answer file is read only after a start that left
// no old answer behind.
void FindLcd() {
    TForm1& form = *Form1;
    // Any voice still playing is stopped before the other program starts.
    if (form.MediaPlayer1.Mode() == cl::mpPlaying) form.MediaPlayer1.Stop();
    const cl::String program = LcmGcfTrainerPath();
    // The window stays minimized while the LCM/GCF trainer runs.
    cl::Application->Minimize();
    const bool started = common::RunTrainer(program, LcdRequest(State));
    cl::Application->Restore();
    common::LcmAnswer answer;
    if (started) answer = common::ReadLcmAnswer(program);
    // TakeLcd accepts only an answer that is the true least common multiple of the denominators,
    // and only while it is still unknown. Otherwise nothing changes and the hint box stays open.
    if (!TakeLcd(State, started, answer.Flag, answer.Number)) return;
    form.ShowNumbers();
    form.den_res->Show();
    form.ShowInstruction();
    // After TakeLcd, the shown edit is Edit3, the first fraction's factor.
    form.ShowEntryEdit();
    PlaySoundFile(Voice("Step3.wav"));
    common::Form4->Close();
    // The factor step's layout is drawn by the paint handler.
    form.PaintBox1->Repaint();
}

// ---- the trainer's own services ------------------------------------------------------------

void ShowHintBox(bool modal, bool withPicture, const cl::String& message, const cl::String& button1Text,
                 const cl::String& button2Text) {
    common::TForm4& box = *common::Form4;
    box.Prepare(withPicture, message, button1Text, button2Text, common::HintButtonRule::PercentMeansTallBoxOnly);
    const TForm1& main = *Form1;
    // The modal box sits 70 pixels below the first denominator. The modeless box sits at the left
    // edge, 144 pixels below the form's top.
    if (modal)
        box.ShowModalBelow(main, *main.den1, 70);
    else
        box.ShowAtLeftEdge(main, main.Top() + 144);
}

void PlaySoundFile(const cl::String& name) { common::PlaySoundFile(name); }

}  // namespace pellix
