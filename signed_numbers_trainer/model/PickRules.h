// Steps 1 and 2: which clicks on the numbers and their signs count, and
// what they lead to. The forms ask here with the exercise's marks, mark
// what is decided and paint it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Colors.h"
#include "Exercise.h"
#include "Runtime.h"

namespace sarnoth {

struct NumberClickDecision {
    bool Pick = false;                 // the number turns red
    bool EndStep1 = false;             // Label3 hidden, Label4 shown, "Step2_.wav"
    std::vector<Number> SignsToClick;  // hidden signs clicked on the pupil's behalf, in order
};
NumberClickDecision DecideNumberClick(int32_t level, const Marks& marks, Number number);

// The three kinds of Step 3 a pair of clicked signs sets up.
enum class Step3Kind { TwoNumberColumn, ProductEntry, PartialSumColumn };

struct SignClickDecision {
    bool Acts = false;
    bool Recolour = false;  // the sign takes Colour (only in Steps 2 and 3)
    cl::TColor Colour = cl::clWindowText;
    bool HiddenFirstTurnsGreen = false;  // levels 0 and 1: Sign1 completes Step 2 with Sign2
    bool SetUpStep3 = false;
    Number Partner = First;  // levels 10 to 12: the other number of the pair
};
// Decided on the marks as they are before the click; the sign's own
// recolouring (and Sign1's at levels 0 and 1) counts as done for the set-up.
SignClickDecision DecideSignClick(int32_t level, int variant, const Marks& marks, Number sign);

}  // namespace sarnoth
