// The preferences dialog: the sound switch for this run, and the language
// group, of which only English can be chosen.
#pragma once

#include "Forms.h"
#include "StdCtrls.h"

namespace zentivo {

class TForm3 : public cl::TForm {
public:
    TForm3();

    cl::TRadioGroup* RadioGroup1;  // "Sound": 0 on, 1 off
    cl::TGroupBox* GroupBox1;      // "Language"
    cl::TRadioButton* RadioButton1;
    cl::TRadioButton* RadioButton2;
    cl::TRadioButton* RadioButton3;
    cl::TButton* Button1;

    void Button1Click(cl::TObject* sender);

    bool SoundOn() const { return RadioGroup1->ItemIndex() == 0; }

private:
    cl::TRadioButton* MakeLanguage(const cl::String& caption, int top, bool available);
};

extern TForm3* Form3;

}  // namespace zentivo
