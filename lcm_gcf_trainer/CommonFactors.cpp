/*
 * These form handlers drive the mouse on the drawing surface during Steps 2 and 3. A move redraws
 * the dragged chip's outline, and a Step 2 release asks the rules for a choice. That choice may be
 * refused or may open Step 3. Every release ends through EndRelease, which clears the drag,
 * repaints from State, and then lets the finish check run.
 */
#include "CommonFactors.h"

#include "AnswerRow.h"

namespace dovrane {

namespace {

// Repaint runs first so the surface reflects Step 3. Label5 then gets the Step 3 instruction and
// its voice, and Label16 gets the answer row's caption.
void ShowStepThree(TForm1& form, const CommonChoice& choice) {
    form.PaintBox1->Repaint();
    form.Label5->Show();
    form.Label16->Show();
    form.Label5->SetLeft(8);
    form.Label16->SetLeft(164);
    form.Label5->SetCaption(choice.stepThreeSaying.text);
    PlaySoundFile(choice.stepThreeSaying.voice);
    form.Label16->SetCaption(choice.answerCaption);
}

}  // namespace

// Drawn inverting, so each outline drawn again over itself disappears.
void DragOutline(TForm1& form, int x, int y) {
    // When nothing is being dragged, drawn is false and nothing is painted. The pen stays in
    // pmNotXor afterwards; DrawExercise switches it back to pmCopy for every paint.
    const OutlineMove move = MoveOutline(State, x, y);
    if (!move.drawn) return;
    cl::TCanvas& canvas = *form.PaintBox1->Canvas();
    canvas.Pen.Mode = cl::pmNotXor;
    canvas.Ellipse(move.oldLeft, move.oldTop, move.oldRight, move.oldBottom);
    canvas.Ellipse(move.newLeft, move.newTop, move.newRight, move.newBottom);
}

void ChooseCommonFactor(TForm1& form, int x, int y) {
    const CommonChoice choice = ChooseCommonFactor(State, x, y);
    // Say plays nothing when the voice's first character is zero and shows no box when the text is
    // empty, so a choice with no refusal stays silent.
    Say(choice.refusal);
    if (choice.stepThree) ShowStepThree(form, choice);
}

void EndRelease(TForm1& form) {
    // The drag ends and the surface is redrawn before the finish check. The finish may open a
    // modal box and close the form.
    EndDrag(State);
    form.PaintBox1->Repaint();
    FinishWhenComplete(form);
}

}  // namespace dovrane
