/*
 * Positions the labels of the exercise line for the current State.Level, most of them at the right
 * edge of the one before, starting from a fixed left. It also chooses which brackets, crosses,
 * bars and fraction rows show, writes the step texts and plays the level's first voice. Both entry
 * points read State, so the caller must set the level, variant and numbers before calling.
 * LayoutTwoNumbers also sets ResultLeft, where the final sign is written later.
 */
#include "Layout.h"

#include "ExpressionTexts.h"
#include "SuiteServices.h"

namespace sarnoth {

namespace {

constexpr int ChainLeft = 196;
constexpr int RowGap = 32;  // from a numerator's top to its denominator's
constexpr int WindowWidth = 450;
constexpr int WindowHeight = 222;

// The first label keeps its own left; each later one is placed at the right edge of the label
// before it.
void Chain(std::initializer_list<cl::TControl*> labels) {
    const cl::TControl* before = nullptr;
    for (cl::TControl* label : labels) {
        if (before) PlaceAfter(label, before);
        before = label;
    }
}

// Every layout first sets the window to 450 by 222 and hides Label1 and Enter; level 7 widens the
// window afterwards.
void ShowStep1(TForm1& f, const StepTexts& texts) {
    f.SetWidth(WindowWidth);
    f.SetHeight(WindowHeight);
    f.Label1->Hide();
    f.Enter->Hide();
    f.Label3->SetCaption(texts.Step1);
}

// A parenthesised product's chain: a sign after its bracket when the
// bracket shows (else in its place), a number after its sign when the sign
// shows; a bare factor keeps 20 pixels for the cross before it.
void ChainFactors(TForm1& f, bool toEnd) {
    auto after = [](cl::TControl* label, cl::TControl* before, int gapWhenHidden) {
        if (before->Visible())
            PlaceAfter(label, before);
        else
            label->SetLeft(before->Left() + gapWhenHidden);
    };
    f.Bracket1->SetLeft(ChainLeft);
    after(f.Sign1, f.Bracket1, 0);
    after(f.N1, f.Sign1, 0);
    PlaceAfter(f.Bracket2, f.N1);
    after(f.Sign2, f.Bracket2, 20);
    after(f.N2, f.Sign2, 0);
    PlaceAfter(f.Bracket3, f.N2);
    // Level 14 stops after the numerator's closing bracket, because its third number is placed
    // below as the denominator.
    if (!toEnd) return;
    after(f.Sign5, f.Bracket3, 20);
    after(f.N5, f.Sign5, 0);
    PlaceAfter(f.Bracket4, f.N5);
    after(f.Label2, f.Bracket4, 0);
}

// A cross in the blank of the bracket text between two factors.
void PlaceCross(cl::TLabel* cross, const cl::TLabel* bracket) {
    cross->Show();
    // A hidden bracket takes no width, so the cross stands 2 pixels right of its left. A visible
    // bracket gets the cross centred in its width and moved by CrossShift of its caption.
    if (!bracket->Visible()) {
        cross->SetLeft(bracket->Left() + 2);
        return;
    }
    cross->SetLeft(bracket->Left() + (bracket->Width() - cross->Width()) / 2 + CrossShift(bracket->Caption()));
}

void PlaceColumn(TForm1& f) {
    f.N3->SetCaption(cl::IntToStr(State.ColumnTop));
    f.N4->SetCaption(cl::IntToStr(State.ColumnBottom));
    f.Sign3->SetCaption(State.ColumnAdds ? PlusText : MinusText);
    const int left = f.Sign2->Left();
    f.N3->SetLeft(left);
    // N4 is right-aligned under N3 and the sign sits 20 pixels left of both, so the digits of the
    // column line up.
    f.N4->SetLeft(left + f.N3->Width() - f.N4->Width());
    f.Sign3->SetLeft(left - 20);
    const int maxLength = static_cast<int>(cl::IntToStr(State.ColumnTop).size());
    f.Edit2->SetLeft(left - 5);
    f.Edit2->SetWidth(f.N3->Width() + 10);
    f.Edit2->SetMaxLength(maxLength);
    f.AnswerEdit->SetLeft(left - 6);
    f.AnswerEdit->SetWidth(f.N3->Width() + 10);
    f.AnswerEdit->SetMaxLength(maxLength);
}

void LayOutFraction(TForm1& f) {
    f.Bracket1->SetLeft(ChainLeft);
    f.Bracket1->Show();
    f.Bracket2->SetCaption(MiddleBracketText(9));
    f.Bracket2->Show();
    Chain({f.Bracket1, f.Sign1, f.N1, f.Bracket2});
    f.Label6->SetCaption("(");
    f.Label6->SetAutoSize(true);
    f.Label6->Show();
    f.Label6->SetLeft(f.Bracket1->Left());
    // The denominator row is RowGap below the numerator. With N1 at top 40, the "(" label, Sign2,
    // N2 and Bracket3 go to 72, and Label2 goes halfway between, to 56.
    f.Label6->SetTop(f.N1->Top() + RowGap);
    // Sign2 is shifted by half the width difference of N1 and N2, so the denominator is centred
    // under the numerator.
    f.Sign2->SetLeft(RightEdge(f.Label6) + (f.N1->Width() - f.N2->Width()) / 2);
    f.Sign2->SetTop(f.Label6->Top());
    PlaceAfter(f.N2, f.Sign2);
    f.N2->SetTop(f.Label6->Top());
    f.Bracket3->Show();
    f.Bracket3->SetLeft(f.Bracket2->Left());
    f.Bracket3->SetTop(f.Label6->Top());
    PlaceAfter(f.Label2, f.Bracket3);
    f.Label2->SetTop((f.N1->Top() + f.N2->Top()) / 2);
    f.r->Show();
    f.r->SetTop(f.Label2->Top());
    f.r->Font().Assign(f.Font());
    // The fraction bar is sized from the first number's text and starts 2 pixels left of the
    // opening bracket.
    f.r->SetCaption(FractionBar(cl::IntToStr(State.Num1)));
    f.r->SetLeft(f.Bracket1->Left() - 2);
}

}  // namespace

int RightEdge(const cl::TControl* control) { return control->Left() + control->Width(); }

void PlaceAfter(cl::TControl* label, const cl::TControl* before) { label->SetLeft(RightEdge(before)); }

void LayoutTwoNumbers(TForm1& f) {
    const int32_t level = State.Level;
    StartTwoNumberLine(State);
    f.PaintMarks();

    if (level <= 3) {
        Chain({f.N1, f.Sign2, f.N2, f.Label2});
    } else if (level <= 8) {
        for (cl::TLabel* bracket : {f.Bracket1, f.Bracket2, f.Bracket3}) bracket->Show();
        f.Bracket2->SetCaption(MiddleBracketText(level));
        f.Bracket1->SetLeft(ChainLeft);
        Chain({f.Bracket1, f.Sign1, f.N1, f.Bracket2, f.Sign2, f.N2, f.Bracket3, f.Label2});
        if (level == 8) {
            f.r->Show();
            f.r->SetLeft(f.Bracket2->Left() + 1 + (f.Bracket2->Width() - f.r->Width()) / 2);
        }
    } else {
        LayOutFraction(f);
    }
    // This is read after the line is placed; FinalSign writes the result sign here for levels up
    // to 6.
    State.ResultLeft = RightEdge(f.Label2);

    const StepTexts& texts = StepTextsOf(level);
    ShowStep1(f, texts);
    if (level == 7) {
        f.SetWidth(500);
        f.M1->SetCaption(cl::IntToStr(State.Num1));
        f.M2->SetCaption(cl::IntToStr(State.Num2));
        f.M1->Show();
        f.M2->Show();
        // Level 7 puts the sign entry after Label2 with Z1 at its left, then M1 and Z2, and M2 20
        // pixels past Z2's left.
        PlaceAfter(f.Edit3, f.Label2);
        f.Z1->SetLeft(f.Edit3->Left());
        PlaceAfter(f.M1, f.Edit3);
        PlaceAfter(f.Z2, f.M1);
        f.M2->SetLeft(f.Z2->Left() + 20);
    }
    common::PlaySoundFile(texts.Voice);
    f.Label4->SetCaption(texts.Step2);
    f.Label5->SetCaption(texts.Step4);

    PlaceColumn(f);

    if (level == 9) {
        for (cl::TLabel* instruction : {f.Label3, f.Label4, f.Label5}) instruction->SetTop(64);
    } else {
        f.Label6->SetLeft(f.Label2->Left());
    }
    // Level 7 begins with the sign entry, the only entry shown.
    if (level == 7) f.Edit3->SetFocus();
}

void LayoutThreeNumbers(TForm1& f) {
    const int32_t level = State.Level;
    const int variant = State.LevelVariant;
    f.N5->SetCaption(cl::IntToStr(State.Num3));
    f.N5->Show();
    for (cl::TLabel* label : {f.N5, f.Sign5, f.Bracket4}) label->SetTop(f.N1->Top());
    StartThreeNumberLine(State);
    f.PaintMarks();

    if (level <= 12) {
        f.Sign1->SetLeft(ChainLeft);
        Chain({f.Sign1, f.N1, f.Sign2, f.N2, f.Sign5, f.N5, f.Label2});
    } else {
        // From level 13 on, the product's look (which brackets show and what their captions are)
        // depends on the variant as well as the level.
        const ProductLook look = ProductLookOf(level, variant);
        f.Bracket1->SetVisible(look.Sign1Shown);
        f.Bracket2->SetVisible(look.Bracket2Shown);
        if (look.Bracket2Shown) f.Bracket2->SetCaption(look.Bracket2);
        f.Bracket3->SetVisible(look.Bracket3Shown);
        if (look.Bracket3Shown) f.Bracket3->SetCaption(look.Bracket3);
        if (level == 13) {
            f.Bracket4->SetVisible(look.Sign5Shown);
            ChainFactors(f, true);
            PlaceCross(f.r, f.Bracket2);
            PlaceCross(f.r2, f.Bracket3);
        } else {
            ChainFactors(f, false);
            PlaceCross(f.r, f.Bracket2);
            // The denominator, centred under the numerator, and the bar.
            f.Sign5->SetTop(f.N1->Top() + RowGap);
            f.N5->SetTop(f.Sign5->Top());
            f.Label2->SetTop((f.N1->Top() + f.N5->Top()) / 2);
            const int right = f.Bracket3->Visible() ? RightEdge(f.Bracket3) : f.Bracket3->Left();
            const int signWidth = f.Sign5->Visible() ? f.Sign5->Width() : 0;
            // Centres the sign and the denominator under the span from Bracket1 to right. With
            // Bracket1 at 196, right at 300, a sign 10 wide and a number 20 wide, Sign5 goes to
            // 233, so N5 spans 243 to 263 around the midpoint 248.
            f.Sign5->SetLeft((f.Bracket1->Left() + right - signWidth - f.N5->Width()) / 2);
            if (f.Sign5->Visible())
                PlaceAfter(f.N5, f.Sign5);
            else
                f.N5->SetLeft(f.Sign5->Left());
            // This equals right minus Bracket1's left, up to rounding: with the numbers above, 67
            // + 37 = 104 = 300 - 196.
            const int barWidth = (RightEdge(f.N5) - f.Bracket1->Left()) + (f.Sign5->Left() - f.Bracket1->Left());
            f.r2->Font().Assign(f.Font());
            f.r2->SetLeft(f.Bracket1->Left() - 2);
            f.r2->Show();
            f.r2->SetTop(f.Label2->Top());
            int dashes = 1;
            f.r2->SetCaption(Bar(dashes));
            while (barWidth > f.r2->Width()) f.r2->SetCaption(Bar(++dashes));
            f.Label2->SetLeft(RightEdge(f.r2) + 2);
        }
    }
    const StepTexts& texts = StepTextsOf(level);
    ShowStep1(f, texts);
    f.Label4->SetCaption(texts.Step2);
    f.Label5->SetCaption(texts.Step4);
    common::PlaySoundFile(texts.Voice);
}

}  // namespace sarnoth
