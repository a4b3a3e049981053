// The table pickers: after a wrong number the pupil clicks the right one in
// the addition or the multiplication table, shown modally with the
// instruction in the hint box, and is asked again until it is the right
// one. From the second showing on, the right result is red and in view.
#pragma once

#include <cstdint>

#include "Runtime.h"

namespace pellix {

// Returns once the pupil has clicked the sum x + y (y may be negative).
void PickFromAdditionTable(int32_t x, int32_t y, const cl::String& message);

// Returns once the pupil has clicked the factor that turns the denominator
// into the least common denominator (productText); the products equal to
// it are marked.
void PickFromMultiplicationTable(int32_t denominator, int32_t factor, const cl::String& productText,
                                 const cl::String& message);

}  // namespace pellix
