// The trainer's main block.
#pragma once

namespace pellix {

// Creates the main form, the hint box, the multiplication table, the level
// dialog, the addition table and the definitions box, in this order, and
// runs the program.
void MainBlock();

}  // namespace pellix
