/*
 * Handles the keys typed into the sign entry, by level: the final sign of the result, the two
 * signs that are left when level 7's brackets are removed, and the sign of a partial sum or
 * product at levels 10 to 14. A right sign is written into the expression. A finished removal or
 * partial result then rewrites State's level, variant and numbers and lays the line out again as a
 * two-number exercise. A wrong sign only explains and leaves the step where it was, so the key can
 * be typed again.
 */
#include "StepFour.h"

#include "ExpressionTexts.h"
#include "Layout.h"
#include "SignRules.h"
#include "StepsOneTwo.h"
#include "SuiteServices.h"

namespace sarnoth {

namespace {

void Explain(const SignVerdict& verdict) {
    // Any wrong sign clears NoMistakes.
    State.NoMistakes = 0;
    common::PlaySoundFile(verdict.Voice);
    ShowHintBox(true, false, verdict.Message, "", CloseCaption);
}

void Congratulate(const char* text) { ShowHintBox(true, false, text, "", ContinueCaption); }

void HideAll(std::initializer_list<cl::TControl*> controls) {
    for (cl::TControl* c : controls) c->Hide();
}

void HideSignEntry(TForm1& f) {
    State.Marks.SignEntryShown = false;
    f.PaintMarks();
}

// The marks of a continuation's new line; the layout gives the signs of
// the new level.
void ClearMarks(TForm1& f) {
    ClearMarksForNewLine(State);
    f.PaintMarks();
}

// The final sign in front of the result, then the finish.
void WriteFinalSign(TForm1& f, char key, int left) {
    HideSignEntry(f);
    f.S1->SetCaption(SignOfKey(key) + cl::IntToStr(State.TypedValue));
    f.S1->SetLeft(left);
    FinishExercise();
}

void FinalSign(TForm1& f, char key) {
    const SignVerdict verdict = CheckResultSign(State.Level, State.LevelVariant, key);
    if (!verdict.Right) return Explain(verdict);
    // Levels up to 6 get the sign at the ResultLeft set by the layout; higher levels get it at the
    // sign entry's left.
    WriteFinalSign(f, key, State.Level <= 6 ? State.ResultLeft : f.Edit3->Left());
}

void RemovedSign(TForm1& f, char key) {
    const int variant = State.LevelVariant;
    // Level 7 asks for two signs in turn, and FirstSignTyped tells which of them this key answers.
    if (!State.FirstSignTyped) {
        const SignVerdict verdict = CheckFirstRemovedSign(variant, key);
        if (!verdict.Right) return Explain(verdict);
        State.FirstSignTyped = true;
        f.Z1->SetCaption(SignOfKey(key));
        f.Z1->Show();
        // The entry moves past M1, to where the second sign goes.
        PlaceAfter(f.Edit3, f.M1);
        f.Label3->SetCaption(Level7SecondStep);
        return;
    }
    const SignVerdict verdict = CheckSecondRemovedSign(variant, key);
    if (!verdict.Right) return Explain(verdict);
    f.Z2->SetCaption(SignOfKey(key));
    f.Z2->Show();
    HideSignEntry(f);
    Congratulate(RemovedText);
    HideAll({f.Bracket1, f.Bracket2, f.Bracket3, f.M1, f.M2, f.Z1, f.Z2});
    ClearMarks(f);
    f.Enter->Show();
    f.Label1->Show();
    const Continuation next = AfterRemoval(variant);
    // The level and variant are set before LayoutTwoNumbers, because it reads them.
    State.Level = next.Level;
    State.LevelVariant = next.LevelVariant;
    LayoutTwoNumbers(f);
}

void PartialSumSign(TForm1& f, char key) {
    // Marks is copied because ClearMarks below changes State.Marks, while AfterPartialSum still
    // needs the picks and signs.
    const Marks marks = State.Marks;
    const std::array<int32_t, 3> magnitudes = State.Magnitudes();
    const int32_t sum = PartialSum(magnitudes, marks.Picked, marks.SignPlus);
    const SignVerdict verdict = CheckPartialSumSign(sum, key);
    if (!verdict.Right) return Explain(verdict);
    HideSignEntry(f);
    // A sum of zero shows the minus text.
    f.Z2->SetCaption(sum > 0 ? PlusText : MinusText);
    f.Z2->SetLeft(f.Edit3->Left());
    f.Z2->Show();
    Congratulate(SumFoundText);

    const TwoNumberExercise next = AfterPartialSum(sum, magnitudes, marks.Picked, marks.SignPlus);
    State.Num1 = next.Num1;
    State.Num2 = next.Num2;
    State.Num3 = 0;
    HideAll({f.Z2, f.Z1, f.S1, f.S2, f.M1, f.M2, f.N3, f.N4, f.N5, f.Sign3, f.Label6});
    ClearMarks(f);
    f.Enter->SetTop(64);
    f.Enter->Show();
    f.Label1->Show();
    f.AnswerEdit->SetText("");
    State.Level = next.Level;
    State.LevelVariant = next.LevelVariant;
    f.PaintNumbers();
    LayoutTwoNumbers(f);
}

// The number the partial product leaves: the denominator at level 14, the
// number whose sign was not clicked at level 13.
Number RemainingNumber(const Marks& marks, int32_t level) {
    if (level == 14) return Third;
    // Otherwise this is the first number whose sign was not clicked, or Third when all of them
    // were clicked.
    for (Number n : {First, Second, Third})
        if (!marks.Clicked(n)) return n;
    return Third;
}

void PartialProductSign(TForm1& f, char key) {
    const int32_t level = State.Level;
    const Marks marks = State.Marks;
    const bool negative = PartialProductNegative(level, State.LevelVariant, marks.ClickedSigns(), marks.SignPlus);
    const Number left = RemainingNumber(marks, level);
    // This is true when every number other than the remaining one has a minus sign: signs -, -, +
    // with Third remaining give true.
    bool bothNegative = true;
    for (Number n : {First, Second, Third})
        if (n != left && marks.SignPlus[n]) bothNegative = false;
    const SignVerdict verdict = CheckPartialProductSign(negative, bothNegative, key);
    if (!verdict.Right) return Explain(verdict);

    HideSignEntry(f);
    f.S1->SetCaption(SignOfKey(key) + cl::IntToStr(State.TypedValue));
    f.S1->SetLeft(f.Edit3->Left());
    f.S2->Show();
    f.Label6->Show();
    const int32_t remaining = State.Magnitudes()[left];
    f.S2->SetCaption((marks.SignPlus[left] ? PlusText : MinusText) + cl::IntToStr(remaining));
    if (level == 14) {
        // The signed product over the signed denominator.
        f.Label6->SetAutoSize(true);
        // A product longer than two characters, sign included, gets a three-dash bar; a shorter
        // one gets two.
        f.Label6->SetCaption(Bar(f.S1->Caption().size() > 2 ? 3 : 2));
        f.Label6->SetTop(f.S1->Top() + 16);
        f.Label6->SetLeft(f.S1->Left() + (f.S1->Width() - f.Label6->Width()) / 2);
        f.S2->SetTop(f.S1->Top() + 32);
        f.S2->SetLeft(f.S1->Left() + (f.S1->Width() - f.S2->Width()) / 2);
    } else {
        // The signed product times the signed number left.
        f.Label6->Font().Assign(f.r->Font());
        f.Label6->SetCaption("r");
        f.Label6->SetTop(f.S1->Top());
        PlaceAfter(f.Label6, f.S1);
        f.S2->SetTop(f.S1->Top());
        PlaceAfter(f.S2, f.Label6);
    }
    Congratulate(ProductFoundText);

    // Label6 gets Label2's font back after the congratulation, having taken the cross's font for
    // level 13.
    f.Label6->Font().Assign(f.Label2->Font());
    f.Bracket4->Hide();
    f.Bracket3->SetCaption(")");
    // The partial product and the number left make the new line.
    const Continuation next = AfterPartialProduct(level, negative, marks.SignPlus[left]);
    State.Level = next.Level;
    State.LevelVariant = next.LevelVariant;
    // The typed product and the remaining magnitude become the new numbers. Their signs reach the
    // new line only through the level and variant that AfterPartialProduct picks.
    State.Num1 = State.TypedValue;
    State.Num2 = remaining;
    ClearMarks(f);
    f.PaintNumbers();
    f.S1->SetCaption("");
    HideAll({f.S1, f.S2, f.Label6, f.N5, f.r2});
    f.Label4->SetWidth(168);
    f.Edit2->SetText("");
    f.Edit3->SetText("");
    LayoutTwoNumbers(f);
}

}  // namespace

void SignKeyPress(TForm1& f, char& key) {
    const char typed = key;
    // The caller gets 0 back for every key, whether it is a sign or not.
    key = 0;
    if (!IsSignKey(typed)) {
        cl::Application->MessageBox(EitherOrText, "", cl::MB_OK);
        return;
    }
    switch (State.Level) {
        case 7: RemovedSign(f, typed); break;
        case 10:
        case 11:
        case 12: PartialSumSign(f, typed); break;
        case 13:
        case 14: PartialProductSign(f, typed); break;
        default: FinalSign(f, typed); break;
    }
}

}  // namespace sarnoth
