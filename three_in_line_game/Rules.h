// The rules box "The Rules": the rules of the game in a memo and a button
// that closes it.
#pragma once

#include "RulesBox.h"

namespace trevast {

class TDefBox : public common::TRulesBox {
public:
    TDefBox();
};

extern TDefBox* DefBox;

// The rules text, line by line (Windows-1252).
extern const char* const RulesLines[23];

}  // namespace trevast
