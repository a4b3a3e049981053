// Step 3: the instruction and voice of each kind of Step 3, the column of a
// partial sum, the right value per level, the picker that corrects a wrong
// value and the message that goes with it.
#pragma once

#include <array>
#include <cstdint>

#include "PickRules.h"
#include "Runtime.h"

namespace sarnoth {

struct Step3Texts {
    cl::String Instruction;  // Label4's new caption
    const char* Voice;
    int EnterTop;  // the red "Enter" over the caption's "Enter"
};
// sameSigns tells a partial sum (levels 10 to 12) from a partial difference.
Step3Texts Step3TextsOf(int32_t level, bool sameSigns);

// Whether a two-number level adds the magnitudes (0, 3, 4) rather than
// subtracting them.
bool AddsMagnitudes(int32_t level);

// The column of a partial sum at levels 10 to 12: the picked numbers on top
// and below, and the expected magnitude.
struct PartialColumn {
    Number Top;
    Number Bottom;
    bool Add;
    int32_t Expected;
};
PartialColumn PartialColumnOf(Number clicked, Number partner, bool sameSigns, const std::array<int32_t, 3>& magnitudes);

int32_t ColumnValue(int32_t top, int32_t bottom, bool add);
// The bar over a column result: three em dashes, four over three digits.
cl::String ColumnBar(int answerMaxLength);

enum class Picker { Addition, Multiplication, Division };

// What Step 3 asks for and which table corrects it: the picker's two
// arguments (for a column difference the second is negated) and the value.
struct AnswerTask {
    Picker Table;
    int32_t First;
    int32_t Second;
    int32_t Right;
};
// A column: top and bottom magnitudes and the operation.
AnswerTask ColumnTask(int32_t top, int32_t bottom, bool add);
// Levels 8, 9, 13 and 14: from the numbers shown in N1, N2, N5 and which of
// them are picked (level 13 multiplies the two picked, in that order).
AnswerTask EntryTask(int32_t level, const std::array<int32_t, 3>& shown, const std::array<bool, 3>& picked);

cl::String WrongAnswerMessage(int32_t level, const cl::String& typed);

}  // namespace sarnoth
