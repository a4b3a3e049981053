// The definitions box: what the least common denominator is. It changes
// nothing and closes with its one button.
#pragma once

#include "DefinitionsBox.h"

namespace pellix {

class TDefBox : public common::TDefinitionsBox {
public:
    TDefBox();

    cl::TLabel* Label1;
    cl::TLabel* LCM;
    cl::TLabel* LCMDef;
};

extern TDefBox* DefBox;

}  // namespace pellix
