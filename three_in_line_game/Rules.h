// The rules box "The Rules": the rules of the game in a memo and a button
// that closes it.
#pragma once

#include "Forms.h"
#include "StdCtrls.h"

namespace trevast {

class TDefBox : public cl::TForm {
public:
    TDefBox();
    cl::TMemo* Memo1;
    cl::TButton* OKBtn;
};

extern TDefBox* DefBox;

// The rules text, line by line (Windows-1252).
extern const char* const RulesLines[23];

}  // namespace trevast
