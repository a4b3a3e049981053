/*
 * Holds the player's preferences for this run: a sound switch that starts on and a language group
 * where only English is enabled and checked. OK just closes the dialog, so the form keeps its
 * choices between openings and the main window reads sound through SoundOn when it starts a game.
 */
#include "Unit3.h"

namespace zentivo {

TForm3* Form3 = nullptr;

TForm3::TForm3() {
    SetCaption("Your Preferences");
    SetBorderStyle(cl::bsDialog);
    SetBorderIcons(cl::biSystemMenu | cl::biMinimize | cl::biMaximize);
    Font().SetName("MS Sans Serif");
    Font().SetHeight(16);
    Font().SetStyle(cl::fsBold);
    SetClientWidth(280);
    SetClientHeight(119);

    RadioGroup1 = new cl::TRadioGroup(this);
    RadioGroup1->SetCaption("Sound");
    RadioGroup1->Items().Add("Sound is ON");
    RadioGroup1->Items().Add("Sound in OFF");
    RadioGroup1->SetBounds(8, 8, 145, 73);
    // Index 0 is "on"; SoundOn tests exactly for 0.
    RadioGroup1->SetItemIndex(0);

    GroupBox1 = new cl::TGroupBox(this);
    GroupBox1->SetCaption("Language");
    GroupBox1->SetBounds(160, 8, 113, 105);
    RadioButton1 = MakeLanguage("English", 24, true);
    RadioButton2 = MakeLanguage("Espanol", 50, false);
    RadioButton3 = MakeLanguage("Russian", 76, false);
    RadioButton1->SetChecked(true);

    Button1 = new cl::TButton(this);
    Button1->SetCaption("Ok");
    Button1->SetBounds(8, 88, 75, 25);
    Button1->OnClick = [this](cl::TObject* s) { Button1Click(s); };
}

cl::TRadioButton* TForm3::MakeLanguage(const cl::String& caption, int top, bool available) {
    // Parented to the group box, so positions are relative to it and the three buttons form one
    // exclusive choice.
    auto* button = new cl::TRadioButton(GroupBox1);
    button->SetCaption(caption);
    button->SetBounds(8, top, 97, 20);
    button->SetEnabled(available);
    return button;
}

// Closing keeps the form and its settings, which later openings and SoundOn see.
void TForm3::Button1Click(cl::TObject*) { Close(); }

}  // namespace zentivo
