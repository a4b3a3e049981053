/*
 * Builds the level dialog, whose buttons report their level to the current trainer's link and then
 * close the dialog.
 */
#include "Unit2.h"

#include "SuiteServices.h"

namespace common {

TForm3* Form3 = nullptr;

TForm3::TForm3() {
    SetCaption("Select your level");
    SetBorderStyle(cl::bsDialog);
    SetBorderIcons(0);
    Position = cl::poScreenCenter;
    SetClientWidth(488);
    SetClientHeight(39);
    Font().SetSize(12);
    Font().SetStyle(cl::fsBold);

    for (int n = 1; n <= Levels; ++n) {
        auto* button = new cl::TSpeedButton(this);
        // Button 15 sits at 8 + 32 * 14 = 456 and ends at 481, inside the 488-pixel client width.
        button->SetBounds(8 + 32 * (n - 1), 8, 25, 25);
        button->SetCaption(cl::IntToStr(n - 1));
        button->OnClick = [this, n](cl::TObject*) { SpeedButtonClick(n); };
        buttons_[static_cast<size_t>(n - 1)] = button;
    }
}

void TForm3::SpeedButtonClick(int n) {
    // With no Level linked, the dialog just closes.
    if (int32_t* level = CurrentTrainerLink().Level) *level = n - 1;
    Close();
}

}  // namespace common
