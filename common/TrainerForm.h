// The pieces the trainers' main forms are built from: the definitions and
// EXIT buttons and the start-up steps that read or ask the level and the
// sound switch.
#pragma once

#include <cstdint>

#include "StdCtrls.h"
#include "Forms.h"
#include "Runtime.h"

namespace common {

// The definitions button: hint "Definitions" and the built-in glyph; a
// program that does not link the pictures library shows no picture.
cl::TSpeedButton* MakeDefinitionsButton(cl::TWinControl* parent, int left, int top, int width, int height);

// The red, bold "EXIT" in Arial, 49 x 30; the trainer gives the font its
// size.
cl::TSpeedButton* MakeExitButton(cl::TWinControl* parent, int left, int top);

// The level from argument 1 and the sound switch from argument 2, when the
// command line has both. A level that is no number raises EConvertError.
void ReadLevelAndSound(int32_t& level, cl::String& soundMode);

// Started with fewer than two arguments, the trainer asks the level (the
// level dialog) and "With sound?". Then the answer file says "not solved"
// until the exercise is done.
void AskLevelAndSoundWhenNotGiven(cl::String& soundMode);

// "Are You sure You want to exit?": on yes the program ends, leaving the
// answer written at start-up.
void HaltWhenExitConfirmed();

// The trainers' main forms answer start-up and their two tool buttons with
// handlers of the same names.
template <class TrainerForm>
void WireTrainerEvents(TrainerForm& form) {
    form.OnCreate = [&form](cl::TObject* s) { form.FormCreate(s); };
    form.OnShow = [&form](cl::TObject* s) { form.FormShow(s); };
    form.SpeedButton1->OnClick = [&form](cl::TObject* s) { form.SpeedButton1Click(s); };
    form.SpeedButton2->OnClick = [&form](cl::TObject* s) { form.SpeedButton2Click(s); };
}

}  // namespace common
