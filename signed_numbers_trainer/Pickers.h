// The table pickers of Step 3: the table filled around the exercise's
// operands is shown beside the entry, with the instruction in the hint box,
// until the right number is clicked; from the second showing on the right
// result is marked red and scrolled into view.
#pragma once

#include <cstdint>

#include "Runtime.h"

namespace sarnoth {

// second may be negative: the entries are then differences.
void PickFromAdditionTable(int32_t first, int32_t second, const cl::String& message);
void PickFromMultiplicationTable(int32_t factor, int32_t other, const cl::String& message);
// The dividend is a multiple of the divisor.
void PickFromDivisionTable(int32_t dividend, int32_t divisor, const cl::String& message);

}  // namespace sarnoth
