#include "Drawing.h"

#include "Hints.h"

namespace pellix {

namespace {

constexpr int BarY = 82;
constexpr int PlusTop = 77;
constexpr int PlusBottom = 88;
constexpr int EqualsUpperY = 79;
constexpr int EqualsLowerY = 86;

struct Span {
    int x1, x2;
};

void Line(cl::TCanvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

void Bar(cl::TCanvas& c, Span s) { Line(c, s.x1, BarY, s.x2, BarY); }

// A minus, or a plus: a minus with a vertical line at its middle.
void SignAt(cl::TCanvas& c, Span s, Sign sign) {
    Line(c, s.x1, BarY, s.x2, BarY);
    if (sign == Sign::Plus) {
        const int middle = (s.x1 + s.x2) / 2;
        Line(c, middle, PlusTop, middle, PlusBottom);
    }
}

void Equals(cl::TCanvas& c, Span s) {
    Line(c, s.x1, EqualsUpperY, s.x2, EqualsUpperY);
    Line(c, s.x1, EqualsLowerY, s.x2, EqualsLowerY);
}

// The fractions as drawn: their bars, the signs and the equals sign.
void DrawFractions(cl::TCanvas& c, const LevelInfo& info) {
    Bar(c, {228, 277});
    Bar(c, {298, 347});
    SignAt(c, {282, 293}, info.firstSign);
    if (info.fractions == 2) {
        Equals(c, {352, 363});
        return;
    }
    Bar(c, {368, 417});
    SignAt(c, {352, 363}, info.secondSign);
    Equals(c, {422, 433});
}

void ShowAt(cl::TControl* control, int left, int top) {
    control->SetBounds(left, top, control->Width(), control->Height());
    control->Show();
}

// The factor of fraction i is asked for: the bars after the first and the
// signs between them, its sign pair, its edit, the labels after it moved
// right and the window widened. With two fractions the equals sign takes
// the place of the second sign and the result bar that of the third bar.
struct FactorLayout {
    Span secondBar;
    Span secondSign;  // or the equals sign of two fractions
    Span thirdBar;    // or the result bar of two fractions
    Span equals;      // of three fractions
    Span resultBar;   // of three fractions
    int signLeft;
    int secondLeft;  // nom2/den2; 0: unchanged
    int thirdLeft;   // nom3/den3; 0: unchanged
    int lcdLeft[2];  // den_res with two, three fractions
    int width[2];
};
constexpr FactorLayout kFactorLayouts[] = {
    {{348, 397}, {402, 413}, {418, 467}, {472, 483}, {488, 537}, 270, 350, 420, {420, 490}, {490, 560}},
    {{348, 447}, {452, 463}, {468, 517}, {522, 533}, {538, 587}, 390, 0, 470, {470, 540}, {540, 610}},
    {{348, 447}, {452, 463}, {468, 567}, {572, 583}, {588, 647}, 510, 0, 0, {590, 590}, {660, 660}},
};

void DrawFactorStep(TForm1& form, cl::TCanvas& c, const LevelInfo& info, int fraction) {
    const bool three = info.fractions == 3;
    const FactorLayout& layout = kFactorLayouts[fraction];
    Bar(c, {228, 327});
    SignAt(c, {332, 343}, info.firstSign);
    Bar(c, layout.secondBar);
    Bar(c, layout.thirdBar);
    if (three) {
        SignAt(c, layout.secondSign, info.secondSign);
        Equals(c, layout.equals);
        Bar(c, layout.resultBar);
    } else {
        Equals(c, layout.secondSign);
    }
    ShowAt(form.X(2 * fraction + 1), layout.signLeft, 56);
    ShowAt(form.X(2 * fraction + 2), layout.signLeft, 88);
    form.Edit(FactorEditOf(fraction))->SetTop(84);
    if (layout.secondLeft) {
        form.nom2->SetLeft(layout.secondLeft);
        form.den2->SetLeft(layout.secondLeft);
    }
    if (layout.thirdLeft) {
        form.nom3->SetLeft(layout.thirdLeft);
        form.den3->SetLeft(layout.thirdLeft);
    }
    form.den_res->SetLeft(layout.lcdLeft[three ? 1 : 0]);
    form.SetWidth(layout.width[three ? 1 : 0]);
}

bool ModalWindowShowing() {
    for (const cl::TForm* f : cl::Application->Forms())
        if (f->Modal()) return true;
    return false;
}

}  // namespace

void DrawExercise(TForm1& form) {
    cl::TCanvas& c = *form.PaintBox1->Canvas();
    c.Pen.Color = cl::clBlack;
    c.Pen.Width = 1;
    c.Pen.Mode = cl::pmCopy;
    const LevelInfo& info = LevelInfoOf(State.Level);
    const bool three = info.fractions == 3;
    if (State.Phase == PhaseLcdUnknown || State.Level == 0) DrawFractions(c, info);
    if (State.Level == 0 && State.Phase != PhaseLcdUnknown) Bar(c, {368, 417});
    if (State.Reduced && !three) {
        Equals(c, {422, 433});
        Bar(c, {438, 487});
    }
    if (State.Reduced && three) {
        Equals(c, {492, 503});
        Bar(c, {508, 557});
    }
    if (State.Phase == PhaseSolved || (State.Phase == PhaseLcdKnown && State.ShownEdit == ResultEdit)) {
        DrawFractions(c, info);
        Bar(c, three ? Span{438, 487} : Span{368, 417});
    }
    for (int fraction = 0; fraction < 3; ++fraction)
        if (State.ShownEdit == FactorEditOf(fraction)) DrawFactorStep(form, c, info, fraction);
    // The hint box takes the focus, but never from a modal window.
    if (State.Level != 0 && common::Form4 && common::Form4->Visible() && !ModalWindowShowing())
        common::Form4->SetFocus();
}

}  // namespace pellix
