// Right-justify numbers with blanks for the fixed-width high-score lines.
// Shared by both games.
#pragma once

#include <cstdint>

#include "Runtime.h"

namespace scores {

// The decimal text of n after as many blanks as make it `width` characters
// wide, found from the widest level down: at each width a number above the
// largest number of one digit less gets no further blank. So a number is
// never cut, and a negative number gets width - 1 blanks before its sign
// (PadLeft(-5, 2) is " -5").
cl::String PadLeft(int32_t n, int width);

cl::String PadLeft2(int32_t n);
cl::String PadLeft3(int32_t n);
cl::String PadLeft4(int32_t n);
cl::String PadLeft5(int32_t n);
cl::String PadLeft6(int32_t n);
cl::String PadLeft7(int32_t n);
cl::String PadLeft8(int32_t n);

}  // namespace scores
