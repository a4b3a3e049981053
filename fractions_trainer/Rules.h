// The definitions box: what the least common denominator is. It changes
// nothing and closes with its one button.
#pragma once

#include "Forms.h"
#include "StdCtrls.h"

namespace pellix {

class TDefBox : public cl::TForm {
public:
    TDefBox();

    cl::TLabel* Label1;
    cl::TLabel* LCM;
    cl::TLabel* LCMDef;
    cl::TButton* OKBtn;
};

extern TDefBox* DefBox;

}  // namespace pellix
