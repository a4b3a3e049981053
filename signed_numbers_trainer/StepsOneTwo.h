// Steps 1 and 2: the pupil clicks the magnitudes (they turn red) and then
// their signs (green or blue); the second sign sets up Step 3 for the level.
// Also the trainer's driver of the hint box and the finish.
#pragma once

#include "Unit1.h"

namespace sarnoth {

void NumberClick(TForm1& f, Number n);
void SignClick(TForm1& f, Number n);

// Fills the hint box and shows it: modal below the first number, or
// modeless under the form's instruction. A second text "%" means no second
// button but the box's height for buttons.
void ShowHintBox(bool modal, bool withPicture, const cl::String& message, const cl::String& button1Text,
                 const cl::String& button2Text);

// The end of a solved exercise: the congratulation, then the answer file,
// then the program ends.
void FinishExercise();

// The red "Enter" over the word "Enter" of an instruction.
void PutEnterOver(TForm1& f, const cl::TLabel* instruction, int top);

}  // namespace sarnoth
