/*
 * Helpers that the trainers' main forms share to build their tool buttons and to settle the level
 * and the sound at start-up.
 */
#include "TrainerForm.h"

#include "BuiltInPictures.h"
#include "Forms.h"
#include "SuiteProtocol.h"
#include "SuiteServices.h"
#include "Unit2.h"

namespace common {

cl::TSpeedButton* MakeDefinitionsButton(cl::TWinControl* parent, int left, int top, int width, int height) {
    auto* button = new cl::TSpeedButton(parent);
    button->SetBounds(left, top, width, height);
    button->SetHint("Definitions");
    // GlyphChanged is called only when the picture loaded.
    if (LoadBuiltInPicture(button->Glyph(), builtin::DefinitionsGlyph)) button->GlyphChanged();
    return button;
}

cl::TSpeedButton* MakeExitButton(cl::TWinControl* parent, int left, int top) {
    auto* button = new cl::TSpeedButton(parent);
    button->SetBounds(left, top, 49, 30);
    button->SetCaption("EXIT");
    button->Font().SetName("Arial");
    button->Font().SetStyle(cl::fsBold);
    button->Font().SetColor(cl::clRed);
    return button;
}

void ReadLevelAndSound(int32_t& level, cl::String& soundMode) {
    // With fewer than two arguments, both outputs are left as they were.
    if (cl::ParamCount() < 2) return;
    level = cl::StrToInt(cl::ParamStr(1));
    soundMode = cl::ParamStr(2);
}

void AskLevelAndSoundWhenNotGiven(cl::String& soundMode) {
    if (cl::ParamCount() < 2) {
        // The level dialog sets the level itself; this function only asks the sound question
        // afterwards.
        Form3->ShowModal();
        const int answer = cl::Application->MessageBox("With sound?", "", cl::MB_YESNO);
        soundMode = answer == cl::IDYES ? SoundOn : SoundOff;
    }
    // Written whether the values came from the arguments or from the dialog.
    WriteReturnFile(0);
}

void HaltWhenExitConfirmed() {
    if (ConfirmExit()) cl::Halt();
}

}  // namespace common
