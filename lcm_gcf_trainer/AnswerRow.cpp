/*
 * These are form-side wrappers around the same-named rule functions that work on the shared State.
 * Each asks the rule function for a result, then applies it to the labels, the sound and the
 * message or hint box. The drop is called only in Step 3. The finish is called at the end of every
 * release and does nothing until the exercise is done.
 */
#include "AnswerRow.h"

#include "Hints.h"
#include "SuiteProtocol.h"

namespace dovrane {

void DropIntoAnswerRow(TForm1& form, int x, int y) {
    // The rule overload updates State.Answer, so Label6 is refreshed from it before the
    // explanation is spoken and shown.
    const Saying explanation = DropIntoAnswerRow(State, x, y);
    form.Label6->SetCaption(cl::IntToStr(State.Answer));
    Say(explanation);
}

void FinishWhenComplete(TForm1& form) {
    const Finish finish = FinishWhenComplete(State);
    // This returns at once on every release that does not complete the exercise.
    if (!finish.finished) return;
    form.Label6->Show();
    form.Label6->SetTop(form.Label16->Top());
    form.Label6->SetLeft(finish.answerLeft);
    PlaySoundFile(finish.congratulation.voice);
    // However the box is closed, the answer is written and the program ends.
    common::Form4->ClosableByDesktop = true;
    ShowHintBox(true, true, finish.congratulation.text, "", "Return to game");
    // The box is closable by the desktop only while this modal hint is open.
    common::Form4->ClosableByDesktop = false;
    // The answer is written only after the modal box returns, and FormHide resets the exercise
    // before Close.
    common::WriteLcmAnswer(State.NoMistakes, form.Label6->Caption());
    form.FormHide(&form);
    form.Close();
}

}  // namespace dovrane
