/*
 * Step 3's handlers. Every change of an entry's text turns it into State.TypedValue. Enter on the
 * column (levels 0 to 6 and the partial-sum levels) or on the product entry (levels 8, 9, 13 and
 * 14) compares that value with the task's right value. A wrong value zeroes NoMistakes, plays the
 * sorry voice and opens the matching table with the message, and is then replaced by the right
 * value, so the next step is always drawn from the right result. The column path puts the result
 * under the column and in the line through HandColumnOver; the entry path writes it after "=" and
 * enables the sign entry.
 */
#include "StepThree.h"

#include "AnswerRules.h"
#include "Hints.h"
#include "Layout.h"
#include "Pickers.h"
#include "SuiteServices.h"
#include "TypedNumber.h"
#include "Voices.h"

namespace sarnoth {

// The typed-number warning speaks one of the trainer's voice files too.
static_assert(Voice(common::OnlyDigitsVoice));

namespace {

// Each change first hides the hint box, so a stale hint never stays over the entry. The converter
// is given a callback that plays whatever voice it chooses for bad input, and only the converted
// Value is kept.
void TypedChanged(cl::TEdit* edit) {
    common::Form4->Hide();
    State.TypedValue =
        common::ConvertTypedNumber(edit->Text(), [](const cl::String& voice) { common::PlaySoundFile(voice); }).Value;
}

// A wrong value is explained and corrected through the task's table; the
// step goes on with the right value.
void CorrectIfWrong(const AnswerTask& task, const cl::String& typed) {
    // A right value leaves without a sound and keeps NoMistakes as it is.
    if (State.TypedValue == task.Right) return;
    common::PlaySoundFile(Voice("Sorry1.wav"));
    // Zero marks the exercise as not solved without mistakes; FinishExercise writes this value to
    // the answer file.
    State.NoMistakes = 0;
    const cl::String message = WrongAnswerMessage(State.Level, typed);
    switch (task.Table) {
        case Picker::Addition: PickFromAdditionTable(task.First, task.Second, message); break;
        case Picker::Multiplication: PickFromMultiplicationTable(task.First, task.Second, message); break;
        case Picker::Division: PickFromDivisionTable(task.First, task.Second, message); break;
    }
    // Whatever the pupil does in the table, the step continues with the right value.
    State.TypedValue = task.Right;
}

void ShowStep4(TForm1& f) {
    State.Marks.Shown = Instruction::Step4;
    f.PaintMarks();
    common::PlaySoundFile(Voice("Step4.wav"));
}

void ShowSignEntry(TForm1& f) {
    State.Marks.SignEntryShown = true;
    f.PaintMarks();
}

void CentreOn(cl::TLabel* label, const cl::TLabel* on) {
    // Offsets by half the width difference; for example, with on at Left 100 and width 30 and a
    // label 40 wide, the label's left becomes 95.
    label->SetLeft(on->Left() - (label->Width() - on->Width()) / 2);
}

// The result under the column with its bar, then the first line of Step 4.
void HandColumnOver(TForm1& f) {
    f.AnswerEdit->Hide();
    f.Enter->Hide();
    const cl::String result = cl::IntToStr(State.TypedValue);
    f.S2->SetCaption(result);
    // The right end of S2 lines up with the right edge of N3, as a column result is written.
    f.S2->SetLeft(RightEdge(f.N3) - f.S2->Width());
    f.S2->SetTop(f.N4->Top() + 24);
    f.S2->Show();
    f.Label6->SetAutoSize(true);
    f.Label6->SetTop(f.N4->Top() + 12);
    // The bar's length follows the digits the column allows, so a three-digit answer gets the
    // longer bar.
    f.Label6->SetCaption(ColumnBar(f.AnswerEdit->MaxLength()));
    f.Label6->Show();
    // A sum is centred on its result, which can be wider than the operands; a difference is
    // centred on N3, the larger top operand.
    CentreOn(f.Label6, State.ColumnAdds ? f.S2 : f.N3);
    ShowStep4(f);
    f.S1->SetCaption(result);
    // Levels other than the partial-sum ones end here: S1 goes 20 to the right of the remembered
    // result position, with the sign entry at that position itself.
    if (!IsPartialSumLevel(State.Level)) {
        f.S1->SetLeft(State.ResultLeft + 20);
        f.S1->Show();
        f.Edit3->SetLeft(State.ResultLeft);
        ShowSignEntry(f);
        f.Edit3->SetFocus();
        return;
    }
    // The partial result goes on with the number left out and its sign.
    ShowSignEntry(f);
    f.S1->Show();
    const Marks& marks = State.Marks;
    const std::array<int32_t, 3> magnitudes = State.Magnitudes();
    // The number not clicked is the one left out of the partial result; its sign and magnitude go
    // into Z1 and M2.
    for (Number n : {First, Second, Third})
        if (!marks.Clicked(n)) {
            f.Z1->SetCaption(marks.SignPlus[n] ? PlusText : MinusText);
            f.M2->SetCaption(cl::IntToStr(magnitudes[n]));
        }
    f.Z1->Show();
    f.M2->Show();
    // The line is chained left to right: the sign entry after "=", S1 20 past the sign entry's
    // left, then Z1 and M2. The form is widened so it ends 20 past M2.
    PlaceAfter(f.Edit3, f.Label2);
    f.S1->SetLeft(f.Edit3->Left() + 20);
    PlaceAfter(f.Z1, f.S1);
    PlaceAfter(f.M2, f.Z1);
    f.SetWidth(RightEdge(f.M2) + 20);
    f.Edit3->SetFocus();
}

}  // namespace

void AnswerChanged(TForm1& f) {
    TypedChanged(f.AnswerEdit);
    // Putting the caret back at the start makes the next digit go in front of the ones already
    // typed, so a column answer is written from the right.
    f.AnswerEdit->SetSelStart(0);
}

void AnswerKeyPress(TForm1& f, char& key) {
    const int32_t level = State.Level;
    // Only Enter acts, and only at the column levels; any other key goes on to the edit unchanged.
    if (key != '\r' || !(level <= 6 || IsPartialSumLevel(level))) return;
    const AnswerTask task = ColumnTask(State.ColumnTop, State.ColumnBottom, State.ColumnAdds);
    CorrectIfWrong(task, f.AnswerEdit->Text());
    HandColumnOver(f);
}

void EntryChanged(TForm1& f) { TypedChanged(f.Edit2); }

void EntryKeyPress(TForm1& f, char& key) {
    const int32_t level = State.Level;
    // Only Enter acts, and only at the levels that use the product entry.
    if (key != '\r' || !(level == 8 || level == 9 || level == 13 || level == 14)) return;
    CorrectIfWrong(EntryTask(level, State.Magnitudes(), State.Marks.Picked), f.Edit2->Text());
    f.Enter->Hide();
    ShowStep4(f);
    f.Edit2->Hide();
    f.S1->SetCaption(cl::IntToStr(State.TypedValue));
    f.S1->SetLeft(f.Edit2->Left());
    // From level 13 on the entry stands higher in its line, so the result is moved 4 below the
    // entry's top.
    if (level >= 13) f.S1->SetTop(f.Edit2->Top() + 4);
    f.S1->Show();
    // The sign entry, shown but disabled since Step 3 began, now takes Step 4's key presses.
    State.Marks.SignEntryEnabled = true;
    f.PaintMarks();
    f.Edit3->SetFocus();
}

}  // namespace sarnoth
