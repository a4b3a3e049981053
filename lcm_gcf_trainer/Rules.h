// The definitions box: what the greatest common factor and the least common
// multiple are. It changes nothing and closes with its one button.
#pragma once

#include "DefinitionsBox.h"

namespace dovrane {

class TDefBox : public common::TDefinitionsBox {
public:
    TDefBox();

    cl::TLabel* Label1;
    cl::TLabel* GCF;
    cl::TLabel* Label2;
    cl::TLabel* Label5;
    cl::TLabel* Label3;
    cl::TLabel* LCM;
    cl::TLabel* Label4;
    cl::TLabel* Label6;

private:
    cl::TLabel* MakeLabel(const cl::String& caption, int left, int top, bool bold);
};

extern TDefBox* DefBox;

}  // namespace dovrane
