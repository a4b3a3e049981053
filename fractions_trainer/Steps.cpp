/*
 * Connects the main form's edits to the rules in StepRules. EntryChanged stores the typed number,
 * and EntryKeyPress runs the step for that edit on Enter. Each step updates State, then moves,
 * shows or hides labels and repaints the drawing. A wrong factor or result opens a table picker
 * that returns only on the right pick, so those steps always advance the exercise.
 */
#include "Steps.h"

#include "Hints.h"
#include "Pickers.h"
#include "StepRules.h"
#include "SuiteServices.h"
#include "TypedNumber.h"
#include "Voices.h"

namespace pellix {

namespace {

constexpr int Step2EnterTop = 96;

// Where the result goes at the finish, by the number of fractions (two
// fractions include level 0).
struct FinishLayout {
    int resultLeft;
    int reducedLeft;
    int reducedWidth;  // the window's width when the result was reduced
};
constexpr FinishLayout kFinishOfTwo = {370, 440, 510};
constexpr FinishLayout kFinishOfThree = {440, 510, 580};

// Where the labels go once every fraction is over the common denominator.
struct CommonDenominatorLayout {
    int secondLeft;
    int thirdLeft;  // 0: no third fraction
    int lcdLeft;
    int width;
};
constexpr CommonDenominatorLayout kOverLcdOfTwo = {300, 0, 370, 450};
constexpr CommonDenominatorLayout kOverLcdOfThree = {300, 370, 440, 520};

// Lefts for the first and second fractions' factor labels only; the last fraction's factor leads
// to ShowOverCommonDenominator instead.
constexpr int FactorLabelLeft[] = {280, 400};

// A wrong denominator plays a voice, shows the hint and returns the focus to the form, leaving the
// step unchanged.
void EnterDenominator(TForm1& form) {
    if (pellix::EnterDenominator(State)) {
        form.ShowEntryEdit();
        form.ShowNumbers();
        form.den_res->SetLeft(370);
        form.den_res->Show();
        PlaySoundFile(Voice("Step4.wav"));
        form.ShowInstruction();
        form.LayEnterOver(Step2EnterTop);
    } else {
        PlaySoundFile(Voice("Denom1.wav"));
        ShowHintBox(false, false, SameDenominatorHint, "", "");
        form.SetFocus();
    }
    form.PaintBox1->Repaint();
}

// The factor labels stand on both lines of the fraction.
void ShowFactorOn(TForm1& form, int fraction) {
    // Only fractions 0 and 1 reach this point, since AcceptFactor expands after the last of at
    // most three fractions.
    const cl::String factor = cl::IntToStr(State.FactorShown[static_cast<size_t>(fraction)]);
    cl::TLabel* top = fraction == 0 ? form.Nom1_3 : form.nom2_3;
    cl::TLabel* bottom = fraction == 0 ? form.Den1_3 : form.Den2_3;
    top->SetCaption(factor);
    bottom->SetCaption(factor);
    top->SetBounds(FactorLabelLeft[fraction], 56, top->Width(), top->Height());
    bottom->SetBounds(FactorLabelLeft[fraction], 88, bottom->Width(), bottom->Height());
    top->Show();
    bottom->Show();
}

void ShowOverCommonDenominator(TForm1& form) {
    const bool three = State.Shown.count == 3;
    const CommonDenominatorLayout& layout = three ? kOverLcdOfThree : kOverLcdOfTwo;
    PlaySoundFile(Voice("Step4.wav"));
    form.ShowInstruction();
    form.LayEnterOver(Step2EnterTop);
    // X(1) to X(2n) are the sign pairs DrawFactorStep shows beside each fraction's factor edit,
    // two per fraction.
    for (int k = 1; k <= (three ? 6 : 4); ++k) form.X(k)->Hide();
    for (cl::TLabel* label : {form.Den1_3, form.Nom1_3, form.Den2_3, form.nom2_3}) label->Hide();
    form.ShowNumbers();
    form.nom2->SetLeft(layout.secondLeft);
    form.den2->SetLeft(layout.secondLeft);
    if (three) {
        form.nom3->SetLeft(layout.thirdLeft);
        form.den3->SetLeft(layout.thirdLeft);
    }
    form.den_res->SetLeft(layout.lcdLeft);
    form.SetWidth(layout.width);
}

// A wrong factor is never retyped: once the picker returns, AcceptFactor proceeds as if the right
// factor had been typed.
void EnterFactor(TForm1& form, int fraction) {
    const FactorCheck check = CheckFactor(State, fraction);
    if (!check.right) {
        PlaySoundFile(Voice("Factor1.wav"));
        PickFromMultiplicationTable(check.denominator, check.factor, cl::IntToStr(State.Lcd), check.message);
    }
    AcceptFactor(State, fraction);
    form.ShowEntryEdit();
    // Only the last fraction's AcceptFactor sets ResultEdit, which separates the final factor step
    // from the others.
    if (State.ShownEdit == ResultEdit) {
        ShowOverCommonDenominator(form);
    } else {
        form.ShowInstruction();
        ShowFactorOn(form, fraction);
    }
    form.PaintBox1->Repaint();
}

void FinishExercise(TForm1& form) {
    const FinishLayout& layout = State.Shown.count == 3 ? kFinishOfThree : kFinishOfTwo;
    Finish(State);
    form.ShowEntryEdit();
    form.Num_res->SetCaption(cl::IntToStr(State.NumRes));
    form.Num_res->SetLeft(layout.resultLeft);
    form.Num_res->Show();
    form.Num_red->SetCaption(cl::IntToStr(State.NumRed));
    form.Den_red->SetCaption(cl::IntToStr(State.DenRed));
    // The reduced labels are always placed, but they are shown and the window widened only when
    // Finish reduced the fraction.
    form.Num_red->SetLeft(layout.reducedLeft);
    form.Den_red->SetLeft(layout.reducedLeft);
    if (State.Reduced) {
        form.Num_red->Show();
        form.Den_red->Show();
        form.SetWidth(layout.reducedWidth);
    }
    form.PaintBox1->Repaint();
    PlaySoundFile(Voice("FoundSum.wav"));
    ShowHintBox(true, true, Congratulation(State.Level), "", "Return to game");
    // A single wrong entry anywhere in the exercise leaves 0 here.
    common::WriteReturnFile(State.NoMistakes);
    form.Close();
}

void EnterResult(TForm1& form) {
    const ResultCheck check = CheckResult(State);
    if (!check.right) {
        PlaySoundFile(check.voice);
        form.ShowNumbers();
        // Two-step families pick two additions in order; TypedValue is then overwritten, so Finish
        // records the right numerator.
        for (const AdditionPick& pick : check.picks) PickFromAdditionTable(pick.x, pick.y, check.message);
        State.TypedValue = check.expected;
    }
    FinishExercise(form);
}

}  // namespace

void EntryChanged(TForm1& form, int edit) {
    common::Form4->Hide();
    const cl::NumberConversion typed = common::ConvertTypedNumber(form.Edit(edit)->Text(), PlaySoundFile);
    if (edit == DenominatorEdit)
        State.TypedDenominator = typed.Value;
    else
        State.TypedValue = typed.Value;
}

// The handler keeps control until the step is done: every picker is modal
// inside it.
void EntryKeyPress(TForm1& form, int edit, char& key) {
    // Only Enter acts; any edit other than the denominator and result edits is a factor edit,
    // counted from FirstFactorEdit.
    common::Form4->Hide();
    if (key != '\r') return;
    if (edit == DenominatorEdit)
        EnterDenominator(form);
    else if (edit == ResultEdit)
        EnterResult(form);
    else
        EnterFactor(form, edit - FirstFactorEdit);
}

}  // namespace pellix
