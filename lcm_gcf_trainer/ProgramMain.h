// The trainer's main block.
#pragma once

namespace dovrane {

// Creates the main form, the multiplication table, the prime list, the hint
// box and the definitions box, in this order, and runs the program.
void MainBlock();

}  // namespace dovrane
