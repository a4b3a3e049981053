/*
 * Steps 1 and 2, the hint box and the finish. A click on a number or a sign asks DecideNumberClick
 * or DecideSignClick what to do, copies the decision into State.Marks, and repaints through
 * PaintMarks. Ending Step 1 plays the Step 2 voice and sends the decision's signs to SignClick as
 * if they had been clicked. The sign click that sets up Step 3 chooses one of three layouts by
 * level: the prepared two-number column up to level 6, the partial column at the partial-sum
 * levels, and the product entry at every other level. Each set-up writes Label4's instruction,
 * plays its voice, lays the red "Enter" over it and focuses the entry that Step 3 reads.
 */
#include "StepsOneTwo.h"

#include "AnswerRules.h"
#include "Hints.h"
#include "Layout.h"
#include "Overlays.h"
#include "SignRules.h"
#include "SuiteServices.h"
#include "Voices.h"

namespace sarnoth {

namespace {

// The product entry's width and its limit of two typed digits.
constexpr int EntryWidth = 50;
constexpr int EntryDigits = 2;

void ShowEnterFor(TForm1& f, const Step3Texts& texts) {
    f.Label4->SetCaption(texts.Instruction);
    common::PlaySoundFile(texts.Voice);
    // The instruction goes behind the other controls, so the red "Enter" label placed next covers
    // the instruction's own word.
    f.Label4->SendToBack();
    f.Enter->Show();
    PutEnterOver(f, f.Label4, texts.EnterTop);
}

// Levels 0 to 6: the column the layout prepared. A sum of two two-digit
// numbers that carries into the hundreds gets room for the third digit.
void SetUpTwoNumberColumn(TForm1& f) {
    for (cl::TControl* c : std::initializer_list<cl::TControl*>{f.N3, f.N4, f.Sign3, f.AnswerEdit}) c->Show();
    f.Label4->SetTop(64);
    ShowEnterFor(f, Step3TextsOf(State.Level, true));
    const int32_t sum = State.ColumnTop + State.ColumnBottom;
    // This applies only while the edit is still sized for two digits. For example, at level 0, 57
    // + 68 = 125 is more than 99, so the sign and the edit move 11 to the left, the edit grows by
    // 11, and it takes three digits.
    if (AddsMagnitudes(State.Level) && sum > 99 && f.AnswerEdit->MaxLength() <= 2) {
        f.Sign3->SetLeft(f.Sign3->Left() - 11);
        f.AnswerEdit->SetLeft(f.AnswerEdit->Left() - 11);
        f.AnswerEdit->SetWidth(f.AnswerEdit->Width() + 11);
        f.AnswerEdit->SetMaxLength(f.AnswerEdit->MaxLength() + 1);
    }
    f.AnswerEdit->SetFocus();
}

// Products and quotients: the disabled sign entry right of "=", and the
// entry for the magnitude right of it.
void ShowProductEntry(TForm1& f, int signEntryGap) {
    // The sign entry is shown but disabled; EntryKeyPress enables it once the magnitude is
    // confirmed.
    State.Marks.SignEntryShown = true;
    State.Marks.SignEntryEnabled = false;
    f.PaintMarks();
    f.Edit3->SetLeft(RightEdge(f.Label2) + signEntryGap);
    f.Edit2->Show();
    PlaceAfter(f.Edit2, f.Edit3);
    f.Edit2->SetWidth(EntryWidth);
    f.Edit2->SetMaxLength(EntryDigits);
}

void SetUpProductEntry(TForm1& f) {
    const int32_t level = State.Level;
    f.Label4->SetTop(48);
    if (level == 14) f.Label4->SetWidth(300);
    ShowEnterFor(f, Step3TextsOf(level, true));
    // At level 14 the entry shares the sign entry's top; otherwise it stands at 52.
    f.Edit2->SetTop(level == 14 ? f.Edit3->Top() : 52);
    ShowProductEntry(f, level >= 13 ? 2 : 0);
    // Level 9 moves both entries and S1 lower.
    if (level == 9) {
        f.Edit2->SetTop(68);
        f.Edit3->SetTop(f.Edit2->Top());
        f.S1->SetTop(72);
    }
    if (level >= 13) f.SetWidth(RightEdge(f.Edit2) + 20);
    f.Edit2->SetFocus();
}

// Levels 10 to 12: the column of the picked pair, right-aligned to the
// width of the expected result.
void SetUpPartialColumn(TForm1& f, Number clicked, Number partner) {
    // Equal signs make the partial column a sum; different signs make it a difference.
    const bool sameSigns = State.Marks.SignPlus[clicked] == State.Marks.SignPlus[partner];
    const std::array<int32_t, 3> magnitudes = State.Magnitudes();
    const PartialColumn column = PartialColumnOf(clicked, partner, sameSigns, magnitudes);
    State.ColumnTop = magnitudes[column.Top];
    State.ColumnBottom = magnitudes[column.Bottom];
    State.ColumnAdds = column.Add;
    f.N3->SetCaption(cl::IntToStr(State.ColumnTop));
    f.N4->SetCaption(cl::IntToStr(State.ColumnBottom));
    f.M1->SetCaption(cl::IntToStr(column.Expected));
    f.Sign3->SetCaption(State.ColumnAdds ? PlusText : MinusText);
    const int left = f.Sign2->Left();
    f.Label4->SetTop(64);
    ShowEnterFor(f, Step3TextsOf(State.Level, sameSigns));
    // A sum aligns to the width of M1, which holds the expected value and can have one digit more
    // than the operands. A difference aligns to N3, the larger operand on top. Both operands are
    // right-aligned to that width.
    const int alignWidth = sameSigns ? f.M1->Width() : f.N3->Width();
    f.N3->SetLeft(left + alignWidth - f.N3->Width());
    f.N4->SetLeft(left + alignWidth - f.N4->Width());
    f.AnswerEdit->SetWidth(alignWidth + 10);
    for (cl::TControl* c : std::initializer_list<cl::TControl*>{f.N3, f.N4, f.Sign3, f.AnswerEdit, f.Enter}) c->Show();
    f.Sign3->SetLeft(left - 20);
    f.AnswerEdit->SetLeft(left - 6);
    // The edit takes as many digits as the expected value has; for example, an expected 125 gives
    // a limit of 3.
    f.AnswerEdit->SetMaxLength(static_cast<int>(cl::IntToStr(column.Expected).size()));
    f.AnswerEdit->SetFocus();
}

}  // namespace

void PutEnterOver(TForm1& f, const cl::TLabel* instruction, int top) {
    // The red label is laid over the instruction's word, with the text that comes before that word
    // given to LayOver.
    common::LayOver(f.Enter, instruction, "Press \"", top);
}

void NumberClick(TForm1& f, Number n) {
    common::Form4->Hide();
    const NumberClickDecision d = DecideNumberClick(State.Level, State.Marks, n);
    // The number turns red on the next PaintMarks only if the decision picks it.
    if (d.Pick) State.Marks.Picked[n] = true;
    if (d.EndStep1) State.Marks.Shown = Instruction::Steps2And3;
    f.PaintMarks();
    // A click that does not end Step 1 stops after the repaint, with no voice.
    if (!d.EndStep1) return;
    common::PlaySoundFile(Voice("Step2_.wav"));
    // Each sign the decision lists goes through the full SignClick, so one of them can set up Step
    // 3.
    for (Number sign : d.SignsToClick) SignClick(f, sign);
}

void SignClick(TForm1& f, Number n) {
    const SignClickDecision d = DecideSignClick(State.Level, State.LevelVariant, State.Marks, n);
    // A click the decision ignores changes nothing, not even the paint.
    if (!d.Acts) return;
    if (d.Recolour) State.Marks.SignColour[n] = d.Colour;
    // This recolours the first sign, whichever sign was clicked.
    if (d.HiddenFirstTurnsGreen) State.Marks.SignColour[First] = cl::clGreen;
    f.PaintMarks();
    if (!d.SetUpStep3) return;
    // The checks run in order: levels up to 6 first, then the partial-sum levels, and the product
    // entry for the rest.
    if (State.Level <= 6)
        SetUpTwoNumberColumn(f);
    else if (IsPartialSumLevel(State.Level))
        SetUpPartialColumn(f, n, d.Partner);
    else
        SetUpProductEntry(f);
}

void ShowHintBox(bool modal, bool withPicture, const cl::String& message, const cl::String& button1Text,
                 const cl::String& button2Text) {
    common::TForm4& box = *common::Form4;
    box.Prepare(withPicture, message, button1Text, button2Text, common::HintButtonRule::PercentMeansTallBoxOnly);
    const TForm1& main = *Form1;
    if (modal) {
        // The modal box grows until the whole message fits and opens 90 below the first number.
        box.GrowToShowWholeMessage();
        box.ShowModalBelow(main, *main.N1, 90);
        return;
    }
    // The modeless box is placed lower than the form's top by an amount that depends on the
    // instruction shown: 112 at Step 1, 210 at Steps 2 and 3, and 144 otherwise.
    int top = main.Top() + 144;
    if (State.Marks.Shown == Instruction::Step1) top = main.Top() + 112;
    if (State.Marks.Shown == Instruction::Steps2And3) top = main.Top() + 210;
    box.ShowAtLeftEdge(main, top);
}

// The voice and the modal congratulation come first; the answer file with NoMistakes is written
// after the box, and then the form closes.
void FinishExercise() {
    common::PlaySoundFile(Voice("Return.wav"));
    ShowHintBox(true, true, SolvedText, "", ReturnCaption);
    common::WriteReturnFile(State.NoMistakes);
    Form1->Close();
}

}  // namespace sarnoth
