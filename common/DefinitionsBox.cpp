/*
 * Builds the fixed definitions dialog centred on the screen. The caller picks its client size and
 * the close button's top, then writes the definitions and sets the font size itself.
 */
#include "DefinitionsBox.h"

namespace common {

TDefinitionsBox::TDefinitionsBox(int clientWidth, int clientHeight, int buttonTop) {
    SetCaption("Definitions");
    SetBorderStyle(cl::bsDialog);
    Position = cl::poScreenCenter;
    SetClientWidth(clientWidth);
    SetClientHeight(clientHeight);
    Font().SetName("MS Sans Serif");
    Font().SetStyle(cl::fsBold);

    OKBtn = new cl::TButton(this);
    OKBtn->SetBounds(7, buttonTop, 138, 25);
    OKBtn->SetCaption("Close this window");
    OKBtn->ModalResult = cl::mrOk;
    OKBtn->SetDefault(true);
}

}  // namespace common
