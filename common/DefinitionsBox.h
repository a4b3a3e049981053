// A trainer's definitions box "Definitions": a fixed dialog in the middle
// of the screen, in bold "MS Sans Serif", with the button "Close this
// window" at its bottom left. Each trainer writes its definitions into it
// and gives the font its size.
#pragma once

#include "Forms.h"
#include "StdCtrls.h"

namespace common {

class TDefinitionsBox : public cl::TForm {
public:
    TDefinitionsBox(int clientWidth, int clientHeight, int buttonTop);

    cl::TButton* OKBtn;
};

}  // namespace common
