/*
 * Builds a centred rules dialog from the game's layout. The memo spans the client width from the
 * top, and the close button sits wherever layout.button places it.
 */
#include "RulesBox.h"

namespace common {

TRulesBox::TRulesBox(const RulesBoxLayout& layout, std::span<const char* const> lines) {
    SetCaption("The Rules");
    SetBorderStyle(cl::bsDialog);
    Position = cl::poScreenCenter;
    SetClientWidth(layout.clientWidth);
    SetClientHeight(layout.clientHeight);

    Memo1 = new cl::TMemo(this);
    Memo1->SetBounds(0, 0, layout.clientWidth, layout.memoHeight);
    Memo1->Font().SetName("Times New Roman");
    Memo1->Font().SetHeight(15);
    Memo1->Font().SetStyle(cl::fsBold | cl::fsItalic);
    Memo1->TabStop = false;
    // Each entry of the span becomes one memo line, in order.
    Memo1->Lines().AddStrings({lines.begin(), lines.end()});

    OKBtn = new cl::TButton(this);
    OKBtn->SetCaption("Close this window");
    OKBtn->SetBounds(layout.button.Left, layout.button.Top, layout.button.Width(), layout.button.Height());
    // A click on the button ends a modal showing with mrOk.
    OKBtn->ModalResult = cl::mrOk;
    OKBtn->SetDefault(true);
    SetActiveControl(OKBtn);  // the memo takes no focus: Enter closes the box
}

}  // namespace common
