#include "Step1.h"

#include "Hints.h"
#include "Prime.h"
#include "Table.h"
#include "TypedNumber.h"
#include "Voices.h"

namespace dovrane {

// The typed-number warning speaks one of the trainer's voices.
static_assert(Voice(common::OnlyDigitsVoice));

namespace {

// The pupil picks the right number in the picker the rule names; using it
// counts as help.
int32_t Correct(const CorrectionStep& step) {
    PlaySoundFile(step.saying.voice);
    if (step.picker == Correction::FromPrimeList) {
        PickFromPrimeList(step.saying.text);
        return common::TablePick;
    }
    const std::array<int, 3>& f = step.tableFactors;
    PickFromMultiplicationTable(static_cast<uint8_t>(f[0]), static_cast<uint8_t>(f[1]), static_cast<uint8_t>(f[2]),
                                step.shownNumber, step.saying.text);
    return common::TablePick;
}

void ShowAt(cl::TControl* control, Point at) {
    control->SetLeft(at.x);
    control->SetTop(at.y);
    control->Show();
}

// The next box, the sign after the prime and the quotient left over
// appear; the accepted box goes; Step 2's instruction comes after the last.
void Apply(TForm1& form, int box, const Opening& opening) {
    if (opening.nextBox) {
        cl::TEdit* next = form.Edit(opening.nextBox);
        ShowAt(next, opening.nextBoxAt);
        next->SetFocus();
    }
    if (opening.sign) ShowAt(form.X(opening.sign), opening.signAt);
    if (opening.quotientLabel) {
        cl::TLabel* label = form.QuotientLabel(opening.quotientLabel);
        label->SetCaption(cl::IntToStr(opening.quotient));
        ShowAt(label, opening.quotientAt);
    }
    form.Edit(box)->Hide();
    if (opening.stepTwo) {
        form.Label11->SetCaption(opening.stepTwoSaying.text);
        PlaySoundFile(opening.stepTwoSaying.voice);
        form.Label11->Show();
    }
    form.PaintBox1->Repaint();
}

}  // namespace

void EntryChanged(TForm1& form, int box) {
    const BoxRole role = RoleOf(State.Level, box);
    if (!role.place) return;
    const cl::NumberConversion typed = common::ConvertTypedNumber(form.Edit(box)->Text(), PlaySoundFile);
    State.TypedValue[static_cast<size_t>(role.prime)] = typed.Value;
}

// The handler keeps control until the prime is accepted: every picker is
// modal inside it.
void EntryKeyPress(TForm1& form, int box, char& key) {
    if (box == 1 || box == 7) common::Form4->Hide();
    if (key != '\r') return;
    const BoxRole role = RoleOf(State.Level, box);
    if (!role.place) return;
    const int32_t quotient = QuotientBefore(State, role);
    int32_t& v = State.TypedValue[static_cast<size_t>(role.prime)];
    while (!IsPrimeFactorOf(v, quotient)) v = Correct(CorrectionFor(State, role, v));
    Apply(form, box, AcceptPrime(State, role, v));
}

}  // namespace dovrane
