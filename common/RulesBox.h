// A game's rules box "The Rules": the rules text in a memo and the button
// "Close this window". Each game gives its sizes and its text.
#pragma once

#include <span>

#include "Forms.h"
#include "StdCtrls.h"

namespace common {

struct RulesBoxLayout {
    int clientWidth;
    int clientHeight;
    int memoHeight;  // the memo spans the client's width from its top
    cl::TRect button;
};

class TRulesBox : public cl::TForm {
public:
    TRulesBox(const RulesBoxLayout& layout, std::span<const char* const> lines);
    cl::TMemo* Memo1;
    cl::TButton* OKBtn;
};

}  // namespace common
