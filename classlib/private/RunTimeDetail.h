// Private to the run time and the test kit.
#pragma once

namespace cl::detail {

// The generator as at the program's start: its first seed, no scripted
// values, no draws counted.
void ResetRandom();

}  // namespace cl::detail
