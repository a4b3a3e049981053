#include "Unit2.h"

#include "SuiteProtocol.h"
#include "Unit1.h"

namespace zentivo {

TForm2* Form2 = nullptr;

TForm2::TForm2() {
    SetCaption("Enter your name, then press \"Enter\"");
    SetBorderStyle(cl::bsDialog);
    SetBorderIcons(cl::biMinimize | cl::biMaximize);  // no close box: Enter takes the name
    Font().SetName("MS Sans Serif");
    Font().SetHeight(16);
    SetClientWidth(407);
    SetClientHeight(43);

    Edit1 = new cl::TEdit(this);
    Edit1->SetBounds(8, 8, 393, 28);
    Edit1->SetMaxLength(static_cast<int>(common::MaxPlayerName));
    Edit1->OnKeyPress = [this](cl::TObject* s, char& key) { Edit1KeyPress(s, key); };
    SetActiveControl(Edit1);
}

void TForm2::Edit1KeyPress(cl::TObject*, char& key) {
    if (key != 13) return;
    // The greeting shows what "Start" will store, which is cut to the
    // length the file keeps.
    Form1->Label2->SetCaption(Edit1->Text().substr(0, common::MaxPlayerName));
    Form1->PlaceExclamation();
    Close();
}

}  // namespace zentivo
